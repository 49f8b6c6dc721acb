#pragma once
// One headless computer-only game, played through the same controller as the window, with its
// record and the figures the summary needs.

#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "tools/arena/seat_types.h"
#include "tools/arena/think_times.h"

namespace korvani {

// The most plies --max-plies allows: a game's record is kept whole until its turn to be printed,
// about 25 bytes a ply, so a record at the cap takes some 2.5 MB.
inline constexpr int kMostPlies = 100000;

struct ArenaGameSetup {
  uint64_t seed = 0;
  GameMode mode = kSingles;
  SeatTypes types = kEveryStrengthOnce;
  int max_plies = 600;
  bool check = false;   // verify the invariants after every ply
  bool record = false;  // keep the game's record
  bool kifu = false;    // keep the game's record in Japanese (棋譜)
};

// How a game went, as far as the tables need it: what a played game and a read record both
// give.
struct GameOutcome {
  bool finished = false;                    // false: stopped at the ply cap
  std::array<Seat, kSeats + 1> standing{};  // the seats in place order, 1..4, when finished
  int plies = 0;
};

struct ArenaGameResult {
  GameOutcome outcome;
  Seat first = kNoSeat;
  std::string record;     // one event a line, when asked for
  std::string kifu;       // "kifu SEED", the Japanese record, an empty line; when asked for
  std::string violation;  // the first broken invariant, when checked
  // The time of each computer tick (the search, the move and the turn that follows), by the
  // strength that moved; a fixed-size histogram, however long the game.
  std::array<ThinkTimes, kComputerStrengths> think_ms;
};

class Controller;
struct Game;

// The start of an arena game on the controller's game, as a player makes it: the window's
// creation, the mode and the strengths chosen, the start button pressed (the seed draws the
// first seat).
void StartArenaGame(const ArenaGameSetup& setup, Game& game, Controller& controller);

ArenaGameResult PlayArenaGame(const ArenaGameSetup& setup);

}  // namespace korvani
