#include "tools/arena/record.h"

namespace korvani {

void GameRecord::Line(const char* word, std::initializer_list<int> fields) {
  text_ += word;
  for (const int field : fields) {
    text_ += ' ';
    text_ += std::to_string(field);
  }
  text_ += '\n';
}

void GameRecord::Begin(uint64_t seed, GameMode mode, const SeatTypes& types) {
  text_ += "game ";
  text_ += std::to_string(seed);
  Line("", {mode, types[1], types[2], types[3], types[4]});
}

void GameRecord::First(Seat seat) { Line("first", {seat}); }

void GameRecord::Moved(int ply, Seat seat, const Move& move) {
  Line("move", {ply, seat, move.from.x, move.from.y, move.to.x, move.to.y, move.promote});
}

void GameRecord::Passed(int ply, Seat seat) { Line("pass", {ply, seat}); }

void GameRecord::Mated(Seat victim, Seat by) { Line("mated", {victim, by}); }

void GameRecord::Finished(const std::array<Seat, kSeats + 1>& standing) {
  Line("end", {standing[1], standing[2], standing[3], standing[4]});
}

void GameRecord::Stopped() { Line("end stopped", {}); }

}  // namespace korvani
