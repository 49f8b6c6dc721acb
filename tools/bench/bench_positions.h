#pragma once
// The fixed positions the computer-player benchmarks search, taken from real arena games, and the
// count of the candidates a search of the seat to move scores.

#include <cstdint>

#include "game/game.h"

namespace korvani {

// A position as the board shows it, row y = 1..13 top to bottom, x = 1..9 left to right; rows
// 10..13 are the hands of seats 1..4, a count per kind.
using Rows = int8_t[13][9];

struct BenchPosition {
  const char* name;
  Seat seat_to_move;
  Rows rows;
};

inline constexpr int kBenchPositions = 4;
extern const BenchPosition kPositions[kBenchPositions];

// A singles match on the position, the seat to move to play, every seat of the strength.
void SetUpBenchPosition(Game& game, const BenchPosition& position, int strength);

// The candidates a search of the seat to move scores when nothing ends it early, and how many of
// them are drops. Works on a copy, so the game is left as it was.
struct CandidateCount {
  int all = 0;
  int drops = 0;
};
CandidateCount CountCandidates(const Game& game);

}  // namespace korvani
