#pragma once
// A game's record played again through the rules a run plays by, to tell whether a run could
// have written it: the first seat the seed draws, each ply by the seat to move, each move one the
// move entry offers and accepts, each mate the turn rule makes and no other, and the end the
// game reaches. The computer's choices are taken from the record, not searched again: a pass is
// the record's to make (a computer may pass with moves left), a move it plays must stand.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "tools/arena/record.h"

namespace korvani {

struct Game;

// Where a record and its replay part: the line (counted from the record's game line, which is
// line 0) and why.
struct ReplayFault {
  int64_t line_offset = 0;
  std::string reason;
};

// Replays records one after another on a match of its own; one for each thread that replays.
class RecordReplay {
 public:
  RecordReplay();
  ~RecordReplay();
  RecordReplay(const RecordReplay&) = delete;
  RecordReplay& operator=(const RecordReplay&) = delete;

  // Nothing when the record (with its events kept) replays as it says, else the first fault.
  std::optional<ReplayFault> Replay(const RecordReader::Game& record);

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace korvani
