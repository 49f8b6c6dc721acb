#pragma once
// A game's record as the arena prints it, one event a line, every field a whole number:
//
//   game SEED MODE T1 T2 T3 T4    the seed, the mode (1 singles, 2 doubles), the strengths of
//                                 seats 1..4 (PlayerType 2..5)
//   first SEAT                    the seat drawn to move first
//   move PLY SEAT FX FY TX TY P   a move from (FX, FY) to (TX, TY), a drop when FY is a hand
//                                 row (10..13); P 1 when it promotes, else 0
//   pass PLY SEAT                 a computer seat that found no move
//   mated VICTIM BY               a seat the move before mated, and the seat that mated it
//   end P1 P2 P3 P4               the seats in place order, first to fourth
//   end stopped                   the ply cap ended the game as the stop button does
//
// Plies count from 1 and take turns with nothing between them; a record is whole from its
// `game` line to its `end` line. This is the one place that writes the format.

#include <array>
#include <cstdint>
#include <string>

#include "game/game.h"
#include "game/square.h"
#include "tools/arena/seat_types.h"

namespace korvani {

class GameRecord {
 public:
  void Begin(uint64_t seed, GameMode mode, const SeatTypes& types);
  void First(Seat seat);
  void Moved(int ply, Seat seat, const Move& move);
  void Passed(int ply, Seat seat);
  void Mated(Seat victim, Seat by);
  void Finished(const std::array<Seat, kSeats + 1>& standing);
  void Stopped();

  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  void Line(const char* word, std::initializer_list<int> fields);
  std::string text_;
};

}  // namespace korvani
