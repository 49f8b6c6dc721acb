// Speed of the computer player: one ComputerMove at each strength on fixed positions taken
// from real arena games (korvani-arena --seed 1 --rotate: the game's seed and ply are given with
// each), from the opening to a position a move away from mate. Each case reports the time of a
// ComputerMove and the candidates it scores (every move and drop of the seat to move, each
// played on level 2 and scored by the strength), so the time per candidate can be compared too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "ai/search.h"
#include "ai/tries.h"
#include "game/owner_map.h"
#include "game/setup.h"

namespace korvani {
namespace {

// A position as the board shows it, row y = 1..13 top to bottom, x = 1..9 left to right; rows
// 10..13 are the hands of seats 1..4, a count per kind.
using Rows = int8_t[13][9];

struct BenchPosition {
  const char* name;
  Seat seat_to_move;
  Rows rows;
};

// clang-format off
constexpr BenchPosition kPositions[] = {
    // The opening (game seed 1, after 8 plies).
    {"opening", kLeftSeat, {
        {0, 0, 22, 0, 24, 25, 22, 0, 0},
        {0, 0, 0, 21, 23, 21, 0, 0, 0},
        {12, 0, 25, 0, 21, 0, 0, 0, 32},
        {15, 11, 0, 0, 0, 0, 0, 31, 35},
        {14, 13, 11, 0, 0, 0, 31, 33, 34},
        {15, 11, 0, 0, 0, 31, 0, 0, 35},
        {0, 0, 0, 0, 1, 0, 0, 0, 32},
        {0, 0, 5, 1, 3, 1, 0, 0, 0},
        {0, 0, 0, 0, 4, 5, 2, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // A middle game, every seat holding pieces in hand (game seed 1, after 35 plies).
    {"middle game, hands", kBottomSeat, {
        {0, 0, 0, 0, 24, 25, 22, 0, 0},
        {0, 0, 23, 0, 0, 0, 0, 0, 0},
        {12, 0, 0, 21, 21, 0, 0, 0, 0},
        {15, 0, 0, 0, 0, 32, 0, 0, 35},
        {14, 0, 0, 25, 11, 0, 31, 33, 34},
        {0, 15, 0, 0, 0, 31, 0, 0, 35},
        {0, 0, 0, 0, 0, 0, 0, 0, 32},
        {0, 0, 0, 1, 4, 1, 2, 0, 0},
        {0, 0, 0, 0, 0, 5, 0, 0, 0},
        {2, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 2, 1, 0, 1, 0, 0, 0, 0},
        {2, 0, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // The seat to move in check (game seed 3, after 20 plies).
    {"in check", kTopSeat, {
        {0, 0, 22, 25, 24, 0, 22, 0, 0},
        {0, 0, 0, 0, 0, 12, 0, 0, 0},
        {15, 0, 0, 0, 0, 0, 0, 35, 32},
        {0, 11, 0, 0, 0, 0, 0, 31, 0},
        {14, 13, 11, 0, 0, 0, 31, 33, 34},
        {15, 11, 0, 0, 0, 0, 0, 31, 35},
        {12, 0, 0, 0, 1, 1, 0, 32, 0},
        {0, 0, 0, 3, 0, 0, 0, 2, 0},
        {0, 0, 2, 5, 4, 5, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0},
        {3, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
    }},
    // Near mate: the seat to move can mate another in one (game seed 1, after 40 plies).
    {"near mate", kLeftSeat, {
        {0, 0, 0, 0, 24, 25, 22, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 12, 0, 21, 32, 0, 0, 0, 0},
        {15, 0, 0, 0, 0, 0, 0, 0, 35},
        {14, 0, 0, 25, 11, 0, 31, 33, 34},
        {0, 15, 0, 0, 0, 4, 0, 0, 35},
        {0, 0, 0, 0, 0, 0, 0, 0, 32},
        {0, 0, 28, 1, 0, 1, 2, 0, 0},
        {0, 0, 0, 0, 0, 5, 0, 0, 0},
        {3, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 2, 1, 0, 1, 0, 0, 0, 0},
        {2, 0, 1, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
};
// clang-format on

constexpr const char* kStrengthNames[] = {"", "", "pink", "yellow", "yellow-green", "blue"};

void SetUp(Game& game, const BenchPosition& position, int strength) {
  InitTables(game);
  ResetGame(game);
  for (int y = 1; y <= 13; ++y) {
    for (int x = 1; x <= 9; ++x) game.Board[1].at(x, y) = position.rows[y - 1][x - 1];
  }
  MarkLevelChanged(game, 1);
  game.GameMode = kSingles;
  game.GameState = TurnState(position.seat_to_move);
  for (const Seat seat : kAllSeats) game.PlayerType[seat] = static_cast<PlayerType>(strength);
}

// The candidates a search of the seat to move scores when nothing ends it early.
int CountCandidates(Game& game) {
  const int mover = game.SeatToMove();
  BuildOwnerMap(game, 1);
  int count = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[1].at(x, y) != mover) continue;
      AnyTry(game, 1, Square(x, y), nullptr, [&](Move) {
        ++count;
        return false;
      });
    }
  }
  return count;
}

void BM_ComputerMove(benchmark::State& state) {
  const BenchPosition& position = kPositions[state.range(0)];
  const int strength = static_cast<int>(state.range(1));
  Game game(1);
  SetUp(game, position, strength);
  const int candidates = CountCandidates(game);
  state.SetLabel(std::string(position.name) + ", " + kStrengthNames[strength]);
  for (auto _ : state) benchmark::DoNotOptimize(ComputerMove(game));
  state.counters["candidates"] = candidates;
  state.counters["time_per_candidate"] = benchmark::Counter(
      candidates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ComputerMove)
    ->ArgsProduct({{0, 1, 2, 3}, {2, 3, 4, 5}})
    ->ArgNames({"position", "strength"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvani
