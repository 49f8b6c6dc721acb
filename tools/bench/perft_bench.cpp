// Speed of perft on one thread: nodes a second from the opening and from a middle game with full
// hands (korvani-arena --perft 7 and --perft 3 --seed 1 --from-ply 60 at depth 7 and 3). The
// same counts on several threads: tools/bench/perft-speed.sh.

#include <benchmark/benchmark.h>

#include "flow/perft.h"
#include "game/notation.h"
#include "game/setup.h"

namespace korvani {
namespace {

// The seeded game of docs/notation.md after 60 plies: full hands, the top seat mated.
constexpr const char* kMiddleGame =
    "...+S4+K3.S3../....G3..../K2G2S2P3...../.....R4..G4/...G3P2.P4.K4/.G2......G4/.....P1.S4./"
    ".....G1.../......K1.. 4 3PSR/3P3S2R/-/2PG 3x2 singles";

void CountNodes(benchmark::State& state, const Game& game) {
  const int depth = static_cast<int>(state.range(0));
  int64_t nodes = 0;
  for (auto _ : state) nodes += Perft(game, depth).nodes;
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_PerftOpening(benchmark::State& state) {
  Game game(1);
  InitTables(game);
  ResetGame(game);
  game.GameState = TurnState(kBottomSeat);
  CountNodes(state, game);
}
BENCHMARK(BM_PerftOpening)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

void BM_PerftMiddleGame(benchmark::State& state) {
  Game game(1);
  InitTables(game);
  if (ReadPosition(kMiddleGame, game)) state.SkipWithError("the position does not read");
  CountNodes(state, game);
}
BENCHMARK(BM_PerftMiddleGame)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvani
