#include "tools/arena/tournament.h"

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
  setup.record = options.record || !options.record_file.empty();
  setup.kifu = options.kifu;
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

uint64_t Fnv1a(const std::string& text) {
  uint64_t hash = 0xCBF29CE484222325ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

}  // namespace korvani
