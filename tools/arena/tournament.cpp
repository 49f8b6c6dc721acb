#include "tools/arena/tournament.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <system_error>

namespace korvani {

// The six orders of the four strengths round the table (the first held still); each, turned
// through its four rotations, seats every strength in every seat once, and the six together
// give every strength every partner in doubles.
constexpr int kTableOrders[6][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2},
                                    {0, 1, 3, 2}, {0, 3, 2, 1}, {0, 2, 1, 3}};

ArenaGameSetup PlanGame(const ArenaOptions& options, int64_t index) {
  ArenaGameSetup setup;
  setup.seed = options.seed + static_cast<uint64_t>(index);
  setup.mode = options.mode;
  const int* order = kTableOrders[(index / 4) % 6];
  for (const Seat seat : kAllSeats) {
    setup.types[seat] =
        options.rotate ? options.types[order[(seat - 1 + index) % 4] + 1] : options.types[seat];
  }
  setup.max_plies = options.max_plies;
  setup.check = options.check;
  setup.record = options.record;
  return setup;
}

std::vector<ArenaGameSetup> SignatureGames() {
  std::vector<ArenaGameSetup> setups;
  for (const GameMode mode : {kSingles, kDoubles}) {
    ArenaOptions options;
    options.seed = 1000 * static_cast<uint64_t>(mode);
    options.mode = mode;
    options.rotate = true;
    options.record = true;
    for (int64_t i = 0; i < 16; ++i) setups.push_back(PlanGame(options, i));
  }
  return setups;
}

std::thread StartThread(std::function<void()> work) { return std::thread(std::move(work)); }

int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    const ThreadStarter& start) {
  std::atomic<int64_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex hand_on;
  auto worker = [&] {
    for (int64_t i = next++; i < count && !stop; i = next++) {
      const ArenaGameSetup setup = plan(i);
      ArenaGameResult result = PlayArenaGame(setup);
      const std::lock_guard lock(hand_on);
      if (!finished(i, setup, result)) stop = true;
    }
  };
  const int64_t wanted = std::max<int64_t>(1, std::min<int64_t>(jobs, count));
  std::vector<std::thread> pool;
  for (int64_t t = 1; t < wanted; ++t) {
    try {
      pool.push_back(start(worker));
    } catch (const std::system_error& error) {
      std::fprintf(stderr,
                   "korvani-arena: could not start thread %lld of %lld (%s); playing on %zu\n",
                   static_cast<long long>(t + 1), static_cast<long long>(wanted), error.what(),
                   pool.size() + 1);
      break;
    }
  }
  worker();
  for (std::thread& thread : pool) thread.join();
  return static_cast<int>(pool.size()) + 1;
}

void SeedOrder::Put(int64_t index, std::string text) {
  if (index != next_) {
    waiting_.emplace(index, std::move(text));
    return;
  }
  emit_(text);
  ++next_;
  for (auto it = waiting_.begin(); it != waiting_.end() && it->first == next_;
       it = waiting_.erase(it)) {
    emit_(it->second);
    ++next_;
  }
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
