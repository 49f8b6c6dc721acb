#pragma once
// One headless computer-only game, played through the same controller as the window, with its
// record and the figures the summary needs.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace korvani {

struct ArenaGameSetup {
  uint64_t seed = 0;
  int mode = 1;                // 1 singles, 2 doubles
  std::array<int, 5> types{};  // PlayerType of seats 1..4 (index 0 unused), each 2..5
  int max_plies = 600;
  bool check = false;   // verify the invariants after every ply
  bool record = false;  // keep the game's record
  bool kifu = false;    // keep the game's record in Japanese (棋譜)
};

struct ThinkTime {
  int strength;    // PlayerType 2..5
  double seconds;  // one computer tick: the search, the move and the turn that follows
};

struct ArenaGameResult {
  bool finished = false;          // false: stopped at the ply cap
  std::array<int, 5> standing{};  // Standing[1..4] when finished
  int plies = 0;
  int first = 0;
  std::string record;     // one event a line, when asked for
  std::string kifu;       // "kifu SEED", the Japanese record, an empty line; when asked for
  std::string violation;  // the first broken invariant, when checked
  std::vector<ThinkTime> think_times;
};

class Controller;
struct Game;

// The start of an arena game on the controller's game, as a player makes it: the window's
// creation, the mode and the strengths chosen, the start button pressed (the seed draws the
// first seat).
void StartArenaGame(const ArenaGameSetup& setup, Game& game, Controller& controller);

ArenaGameResult PlayArenaGame(const ArenaGameSetup& setup);

}  // namespace korvani
