#pragma once
// Start-up tables, the initial position and the reset to it.

#include "game/game.h"
#include "game/piece.h"

namespace korvani {

// Start-up values of the match and the zero level 0 of every map. Leaves Board alone.
// (The movement table is constant data and needs no filling.)
void InitTables(Game& game);

// Sets Board level 0 row y (1..9) to the nine codes given, x = 1..9.
void SetRow(Game& game, int y, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
            int c9);

// Puts the initial position on levels 0 and 1, clears mates and standings and enters setup.
// GameMode, PlayerType and every other field and level are left as they are.
void ResetGame(Game& game);

}  // namespace korvani
