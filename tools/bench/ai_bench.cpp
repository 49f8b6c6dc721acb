// Speed of the computer player: one ComputerMove at each strength on fixed positions taken
// from real arena games (korvani-arena --seed 1 --rotate: the game's seed and ply are given with
// each), from the opening to a position a move away from mate. Each case reports the time of a
// ComputerMove and the candidates it scores (every move and drop of the seat to move, each
// played on level 2 and scored by the strength), so the time per candidate can be compared too.

#include <benchmark/benchmark.h>

#include <string>

#include "ai/search.h"
#include "ai/strengths.h"
#include "tools/bench/bench_positions.h"

namespace korvani {
namespace {

void BM_ComputerMove(benchmark::State& state) {
  const BenchPosition& position = kPositions[state.range(0)];
  const int strength = static_cast<int>(state.range(1));
  Game game(1);
  SetUpBenchPosition(game, position, strength);
  const int candidates = CountCandidates(game).all;
  state.SetLabel(std::string(position.name) + ", " +
                 StrengthOf(static_cast<PlayerType>(strength)).name);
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
