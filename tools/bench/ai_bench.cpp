// Speed of the computer player: one ComputerMove at each strength on a few fixed positions.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "ai/search.h"
#include "game/setup.h"

namespace korvani {
namespace {

// A position as the board shows it, row y = 1..13 top to bottom, x = 1..9 left to right; rows
// 10..13 are the hands of seats 1..4, a count per kind.
using Rows = int8_t[13][9];

// Seat 1 to move in a middle game of four computer seats after 35 plies: every seat holds
// pieces in hand, seat 1 a Pawn, a Rook and a Gold.
constexpr Rows kMiddleGame = {
    {0, 11, 0, 0, 24, 0, 22, 0, 0}, {0, 0, 22, 0, 23, 21, 25, 0, 0},
    {0, 0, 0, 21, 21, 0, 0, 0, 15}, {15, 12, 0, 0, 0, 0, 31, 0, 0},
    {14, 13, 11, 0, 0, 1, 0, 0, 0}, {0, 11, 0, 15, 0, 0, 34, 31, 35},
    {12, 0, 0, 0, 0, 0, 0, 32, 0},  {0, 0, 2, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 5, 4, 5, 2, 0, 0},    {1, 0, 1, 0, 1, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0},    {1, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 1, 0, 0, 0, 0, 0, 0},
};

// Seat 1 to move after 30 plies, its King on (5, 9) checked along row 9 by seat 2's Rook.
constexpr Rows kSeatInCheck = {
    {0, 0, 22, 0, 0, 25, 0, 0, 0},    {0, 0, 0, 21, 24, 23, 22, 0, 0},
    {0, 12, 0, 25, 21, 21, 0, 0, 0},  {15, 0, 11, 0, 0, 0, 31, 0, 35},
    {15, 0, 11, 0, 0, 31, 0, 33, 34}, {14, 0, 11, 0, 1, 0, 31, 0, 0},
    {12, 0, 0, 1, 0, 1, 0, 35, 0},    {0, 0, 0, 5, 0, 2, 0, 0, 0},
    {0, 0, 13, 0, 4, 5, 0, 0, 0},     {0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0},      {0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 1, 0, 0, 0, 0, 0, 0},
};

enum BenchPosition { kInitial, kMiddle, kInCheck };

void SetUp(Game& game, int position, int strength) {
  InitTables(game);
  ResetGame(game);
  if (position != kInitial) {
    const Rows& rows = position == kMiddle ? kMiddleGame : kSeatInCheck;
    for (int y = 1; y <= 13; ++y) {
      for (int x = 1; x <= 9; ++x) game.Board[1].at(x, y) = rows[y - 1][x - 1];
    }
  }
  game.GameMode = kSingles;
  game.GameState = TurnState(kBottomSeat);
  for (const Seat seat : kAllSeats) game.PlayerType[seat] = static_cast<PlayerType>(strength);
}

void BM_ComputerMove(benchmark::State& state) {
  const int position = static_cast<int>(state.range(0));
  const int strength = static_cast<int>(state.range(1));
  Game game(1);
  SetUp(game, position, strength);
  constexpr const char* kNames[] = {"initial", "middle game", "in check"};
  constexpr const char* kStrengths[] = {"", "", "pink", "yellow", "yellow-green", "blue"};
  state.SetLabel(std::string(kNames[position]) + ", " + kStrengths[strength]);
  for (auto _ : state) benchmark::DoNotOptimize(ComputerMove(game));
}
BENCHMARK(BM_ComputerMove)
    ->ArgsProduct({{kInitial, kMiddle, kInCheck}, {2, 3, 4, 5}})
    ->ArgNames({"position", "strength"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvani
