// Speed of the rules: move generation, check tests and escape search.

#include <benchmark/benchmark.h>

#include <cstring>

#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/setup.h"

namespace korvani {
namespace {

void SetUpInitial(Game& game) {
  InitTables(game);
  ResetGame(game);
}

void BM_GenerateTargetsInitialPosition(benchmark::State& state) {
  Game g(1);
  SetUpInitial(g);
  BuildOwnerMap(g, 1);
  for (auto _ : state) {
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        if (g.Board[1].at(x, y) != 0) GenerateTargets(g, 1, Square(x, y));
      }
    }
    benchmark::DoNotOptimize(g.MoveTargets[1]);
  }
}
BENCHMARK(BM_GenerateTargetsInitialPosition);

void BM_InCheckQuiet(benchmark::State& state) {
  Game g(1);
  SetUpInitial(g);
  for (auto _ : state) benchmark::DoNotOptimize(InCheck(g, 1, kBottomSeat));
}
BENCHMARK(BM_InCheckQuiet);

// Seat 1's King in the corner behind its Pawns, seat 3's Rook down the open column; a Silver in
// hand is the only answer.
void SetUpDropOnlyCheck(Game& game) {
  InitTables(game);
  std::memset(game.Board[1].cell, 0, Position::kCells);
  MarkLevelChanged(game, 1);
  Position& b = game.Board[1];
  b.at(1, 9) = 4;
  b.at(2, 9) = 1;
  b.at(2, 8) = 1;
  b.at(1, 2) = 23;
  b.at(2, 1) = 25;
  b.at(9, 9) = 24;
  b.at(Silver, 10) = 1;
}

void BM_InCheckChecked(benchmark::State& state) {
  Game g(1);
  SetUpDropOnlyCheck(g);
  for (auto _ : state) benchmark::DoNotOptimize(InCheck(g, 1, kBottomSeat));
}
BENCHMARK(BM_InCheckChecked);

void BM_CanEscapeByDropOnly(benchmark::State& state) {
  Game g(1);
  SetUpDropOnlyCheck(g);
  for (auto _ : state) benchmark::DoNotOptimize(CanEscape(g, 1, kBottomSeat));
}
BENCHMARK(BM_CanEscapeByDropOnly);

}  // namespace
}  // namespace korvani
