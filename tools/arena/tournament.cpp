#include "tools/arena/tournament.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace korvani {

// The six orders of the four strengths round the table (the first held still); each, turned
// through its four rotations, seats every strength in every seat once, and the six together
// give every strength every partner in doubles.
constexpr int kTableOrders[6][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2},
                                    {0, 1, 3, 2}, {0, 3, 2, 1}, {0, 2, 1, 3}};

std::vector<ArenaGameSetup> PlanGames(const ArenaOptions& options) {
  std::vector<ArenaGameSetup> setups;
  for (int i = 0; i < options.games; ++i) {
    ArenaGameSetup setup;
    setup.seed = options.seed + static_cast<uint64_t>(i);
    setup.mode = options.mode;
    const int* order = kTableOrders[(i / 4) % 6];
    for (int seat = 1; seat <= 4; ++seat) {
      setup.types[seat] =
          options.rotate ? options.types[order[(seat - 1 + i) % 4] + 1] : options.types[seat];
    }
    setup.max_plies = options.max_plies;
    setup.check = options.check;
    setup.record = options.record;
    setups.push_back(setup);
  }
  return setups;
}

std::vector<ArenaGameSetup> SignatureGames() {
  std::vector<ArenaGameSetup> setups;
  for (int mode = 1; mode <= 2; ++mode) {
    ArenaOptions options;
    options.seed = 1000 * static_cast<uint64_t>(mode);
    options.games = 16;
    options.mode = mode;
    options.rotate = true;
    options.record = true;
    for (const ArenaGameSetup& setup : PlanGames(options)) setups.push_back(setup);
  }
  return setups;
}

std::vector<ArenaGameResult> PlayArenaGames(const std::vector<ArenaGameSetup>& setups, int jobs) {
  std::vector<ArenaGameResult> results(setups.size());
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < setups.size(); i = next++) results[i] = PlayArenaGame(setups[i]);
  };
  const int threads = std::max(1, std::min<int>(jobs, static_cast<int>(setups.size())));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return results;
}

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

}  // namespace korvani
