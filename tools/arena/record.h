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
// `game` line to its `end` line. Numbers are written in decimal without leading zeros. A record
// file (--record-file) ends with one line more, after the last record, that says how its run
// ended:
//
//   run finished after seed N     every game of the run, the last of seed N
//   run interrupted after seed N  a signal (or a fault) stopped the run: the games up to seed N
//   run interrupted before seed N  the same, before the first game, of seed N, was whole
//
// This is the one place that writes the format and reads it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/square.h"
#include "tools/arena/arena_game.h"
#include "tools/arena/seat_types.h"

namespace korvani {

// Writes a game's record line by line as it is played.
class RecordWriter {
 public:
  void Begin(uint64_t seed, GameMode mode, const SeatTypes& types);
  void First(Seat seat);
  void Moved(int ply, Seat seat, const Move& move);
  void Passed(int ply, Seat seat);
  void Mated(Seat victim, Seat by);
  void Finished(const std::array<Seat, kSeats + 1>& standing);
  void Stopped();
  // A record file's last line. `games` of the run, which begins at `first_seed`, were recorded.
  void RunEnded(bool finished, uint64_t first_seed, int64_t games);

  const std::string& text() const { return text_; }
  std::string Take() { return std::move(text_); }

 private:
  void Line(const char* word, std::initializer_list<int> fields);
  std::string text_;
};

// Reads records line by line, as --record prints them among other text (the tables after
// them), and checks that each game's record is whole: its lines from `game` to `end` and
// nothing else between, every field a whole number in its range, the plies one after another
// and no more than any --max-plies allows, a standing that names the four seats (in doubles, a
// team first). Keeps nothing of a game but what the tables need and, when asked, its plies for a
// replay, so its memory does not grow with the games.
class RecordReader {
 public:
  // One line of a game after its `first` line, as read: line game_line() + 2 + its index.
  struct Event {
    enum Kind : uint8_t { kMove, kPass, kMated };
    Kind kind = kMove;
    Seat seat = kNoSeat;  // the mover or the one passing; the victim of a mate
    Seat by = kNoSeat;    // the mater
    Move move;
  };
  // What a whole record gives.
  struct Game {
    uint64_t seed = 0;
    GameMode mode = kSingles;
    SeatTypes types{};
    Seat first = kNoSeat;
    GameOutcome outcome;
    std::vector<Event> events;  // when kept
  };
  // A record file's last line.
  struct RunEnd {
    bool finished = false;
    bool before = false;  // "before seed N": no game of the run was whole
    uint64_t seed = 0;
  };

  enum class Read {
    kOther,    // a line of no record: a table, say
    kPart,     // a line of a game still open
    kWhole,    // the last line of a whole record: game() holds it
    kBroken,   // a line that breaks the game open (or a record line outside any game): problems()
               // says how, one entry a game; the game is left out, and lines up to its next
               // `game` line with it
    kRefused,  // a line outside any game that cannot be text a run writes: problems() says why
    kRunEnd,   // a record file's last line: run_end() holds it
  };
  // `keep_events`: keep each game's plies in game().events.
  explicit RecordReader(bool keep_events = false) : keep_events_(keep_events) {}

  Read Feed(std::string_view line);
  // A line of which only the start is given: longer than any record line.
  Read FeedLongLine(std::string_view start);
  // A line that no run writes, such as one holding a control byte; `why` says what it holds.
  Read FeedRefused(const std::string& why);
  // Whether a game is still open: at the end of the input, a cut record.
  bool open() const { return state_ != State::kOutside && state_ != State::kSkipping; }
  // What to say of a record still open at the end of the input, cut for the reason given.
  std::string CutAtTheEnd(const std::string& how = "the input ends before its end line") const;

  const Game& game() const { return game_; }
  Game& game() { return game_; }
  const std::vector<std::string>& problems() const { return problems_; }
  const RunEnd& run_end() const { return run_end_; }
  // The line number (from 1) where the game being read, or the last one, began.
  int64_t game_line() const { return game_line_; }
  int64_t line_number() const { return line_; }

 private:
  enum class State { kOutside, kAfterGame, kInGame, kAfterMove, kSkipping };
  Read Broken(std::string problem);
  Read GameLine(std::string_view line);
  Read RunLine(std::string_view line);
  void Keep(const Event& event);
  // The game being read, as the problems name it.
  std::string Which() const;
  bool keep_events_;
  State state_ = State::kOutside;
  Game game_;
  RunEnd run_end_;
  std::vector<std::string> problems_;
  int64_t line_ = 0;
  int64_t game_line_ = 0;
};

}  // namespace korvani
