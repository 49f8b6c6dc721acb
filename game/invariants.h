#pragma once
// What must hold of a match after every move, whatever the input: the arena's --check and the
// soak tests run this after every event.

#include <string>

#include "game/game.h"

namespace korvani {

// An empty string when the live game is sound, else a sentence naming the first fault found:
// 36 pieces on board and in hands; only valid codes on the board; hand counts not negative and
// hand columns 6..9 empty; level 0 of every map all zero; the live OwnerMap, when taken as
// current, matches the board; the position's text (game/notation.h) reads back as the same
// position; and during play, the seat to move is
// not mated, at most one seat is mated in singles and none in doubles, and Standing[4] is the
// first mated seat; a finished game ranks every seat once.
std::string CheckInvariants(const Game& game);

}  // namespace korvani
