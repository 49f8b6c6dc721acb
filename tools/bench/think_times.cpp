// korvani-think-times: plays an arena run and prints, per strength, how many computer ticks it
// took and their mean time, for comparing two builds on the very same games.
//
// Usage: korvani-think-times SEED GAMES MODE JOBS   (MODE 1 singles, 2 doubles; rotated seats)
// Prints one line per strength, "strength T ticks N mean_ms M", then "games_s W", the wall
// time of the games.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/arena/arena_game.h"
#include "tools/arena/game_pool.h"
#include "tools/arena/options.h"
#include "tools/arena/tournament.h"

int main(int argc, char** argv) {
  using namespace korvani;
  if (argc != 5) {
    std::fputs("usage: korvani-think-times SEED GAMES MODE JOBS\n", stderr);
    return 2;
  }
  ArenaOptions options;
  options.seed = std::strtoull(argv[1], nullptr, 10);
  options.seed_given = true;
  options.games = std::atoi(argv[2]);
  const int mode = std::atoi(argv[3]);
  options.mode = mode == 2 ? kDoubles : kSingles;
  options.rotate = true;
  const int jobs = std::atoi(argv[4]);
  if (options.games < 1 || (mode != 1 && mode != 2) || jobs < 1) {
    std::fputs("korvani-think-times: bad arguments\n", stderr);
    return 2;
  }
  std::array<long, 6> ticks{};
  std::array<double, 6> seconds{};
  const auto start = std::chrono::steady_clock::now();
  PlayArenaGames(
      options.games, [&](int64_t i) { return PlanGame(options, i); }, jobs,
      [&](int64_t, const ArenaGameSetup&, ArenaGameResult& result) {
        for (int s = 0; s < kComputerStrengths; ++s) {
          ticks[s + kWeakestComputer] += result.think_ms[s].count();
          seconds[s + kWeakestComputer] +=
              result.think_ms[s].mean() * static_cast<double>(result.think_ms[s].count()) / 1000;
        }
        return true;
      });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

  for (int strength = 2; strength <= 5; ++strength) {
    const double mean_ms = ticks[strength] > 0 ? seconds[strength] * 1000.0 / ticks[strength] : 0;
    std::printf("strength %d ticks %ld mean_ms %.4f\n", strength, ticks[strength], mean_ms);
  }
  std::printf("games_s %.3f\n", wall.count());
  return 0;
}
