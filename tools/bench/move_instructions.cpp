// korvani-move-instructions: runs ComputerMove for one strength on fixed positions or on the
// positions of fixed games, each call through MeasuredComputerMove, so that a run under
// valgrind's callgrind collecting that function alone counts exactly the instructions of the
// strength's searches (tools/bench/move-instructions.sh does this and prints the table).
//
// Usage: korvani-move-instructions games STRENGTH SEED GAMES [MODE TYPES]
//        korvani-move-instructions position STRENGTH INDEX
// STRENGTH is a PlayerType, 2 pink .. 5 blue. Game i (0-based) is seeded SEED + i and stopped
// after 600 plies, as the arena's game of that seed: with MODE (singles or doubles) and TYPES
// (the strengths of seats 1..4, as "5,5,5,5") every game is played so; without them every game
// is singles, seat s played by strength 2 + (s - 1 + i) % 4. Before each tick of a seat of
// STRENGTH the game is copied and the copy searched, so the games themselves run as the arena's
// do. Prints "moves N candidates C drops D": the searches made and the candidates they had to
// score in all.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ai/search.h"
#include "flow/silent_host.h"
#include "game/game.h"
#include "game/owner_map.h"
#include "surface/controller.h"
#include "tools/arena/arena_game.h"
#include "tools/arena/seat_types.h"
#include "tools/bench/bench_positions.h"

namespace korvani {
namespace {

// The one function callgrind collects.
[[gnu::noinline]] bool MeasuredComputerMove(Game& game) { return ComputerMove(game); }

struct Totals {
  long moves = 0;
  long candidates = 0;
  long drops = 0;
};

void Measure(const Game& game, Totals& totals) {
  const CandidateCount count = CountCandidates(game);
  auto copy = std::make_unique<Game>(game);
  MeasuredComputerMove(*copy);
  ++totals.moves;
  totals.candidates += count.all;
  totals.drops += count.drops;
}

constexpr int kPlyCap = 600;

// The seats' strengths of game `index` when none are given: each strength once, turned by one
// seat a game.
SeatTypes RotatedTypes(int index) {
  SeatTypes types{};
  for (const Seat seat : kAllSeats)
    types[seat] = static_cast<PlayerType>(2 + (seat - 1 + index) % 4);
  return types;
}

void PlayGame(uint64_t seed, GameMode mode, const SeatTypes& types, int strength, Totals& totals) {
  auto game = std::make_unique<Game>(seed);
  SilentHost host;
  Controller controller(*game, host);
  // Set up as the arena sets up its games, through the controller's commands.
  ArenaGameSetup setup;
  setup.seed = seed;
  setup.mode = mode;
  setup.types = types;
  StartArenaGame(setup, *game, controller);
  for (int ply = 0; ply < kPlyCap && game->InPlay(); ++ply) {
    if (game->PlayerType[OwnerOfSeat(*game, game->SeatToMove())] == strength) {
      Measure(*game, totals);
    }
    if (controller.Timer1Timer() == Tick::Idle) break;
  }
}

// "5,3,5,3": four strengths 2..5, one per seat.
bool ReadTypes(const std::string& text, SeatTypes& types) {
  if (text.size() != 7) return false;
  for (const Seat seat : kAllSeats) {
    const int i = 2 * (seat - 1);
    if (i > 0 && text[i - 1] != ',') return false;
    const int type = text[i] - '0';
    if (!IsComputer(type)) return false;
    types[seat] = static_cast<PlayerType>(type);
  }
  return true;
}

int Usage() {
  std::fputs(
      "usage: korvani-move-instructions games STRENGTH SEED GAMES [MODE TYPES]\n"
      "       korvani-move-instructions position STRENGTH INDEX\n",
      stderr);
  return 2;
}

}  // namespace
}  // namespace korvani

int main(int argc, char** argv) {
  using namespace korvani;
  if (argc < 4) return Usage();
  const std::string what = argv[1];
  const int strength = std::atoi(argv[2]);
  if (!IsComputer(strength)) return Usage();
  Totals totals;
  if (what == "games" && (argc == 5 || argc == 7)) {
    const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    const int games = std::atoi(argv[4]);
    if (games < 1) return Usage();
    GameMode mode = kSingles;
    SeatTypes types{};
    const bool given = argc == 7;
    if (given) {
      const std::string mode_name = argv[5];
      if (mode_name != "singles" && mode_name != "doubles") return Usage();
      mode = mode_name == "doubles" ? kDoubles : kSingles;
      if (!ReadTypes(argv[6], types)) return Usage();
    }
    for (int i = 0; i < games; ++i) {
      PlayGame(seed + static_cast<uint64_t>(i), mode, given ? types : RotatedTypes(i), strength,
               totals);
    }
  } else if (what == "position" && argc == 4) {
    const int index = std::atoi(argv[3]);
    if (index < 0 || index >= kBenchPositions) return Usage();
    auto game = std::make_unique<Game>(1);
    SetUpBenchPosition(*game, kPositions[index], strength);
    Measure(*game, totals);
  } else {
    return Usage();
  }
  std::printf("moves %ld candidates %ld drops %ld\n", totals.moves, totals.candidates,
              totals.drops);
  return 0;
}
