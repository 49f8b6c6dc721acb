/*
 * Turns games into text records and checks such text back into games. The writer appends lines to
 * one string that its caller takes. The reader is a state machine fed one line at a time: the
 * first word picks the branch, and the state decides whether that word may come now. A broken line
 * moves it to skipping, where a game's remaining lines pass unreported until a game or run line.
 * Problems are cleared at each line fed and the game is replaced by the next good game line, so
 * both must be used before reading on.
 */
#include "tools/arena/record.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

namespace korvani {

void RecordWriter::Line(const char* word, std::initializer_list<int> fields) {
  text_ += word;
  for (const int field : fields) {
    text_ += ' ';
    text_ += std::to_string(field);
  }
  text_ += '\n';
}

void RecordWriter::Begin(uint64_t seed, GameMode mode, const SeatTypes& types) {
  text_ += "game ";
  text_ += std::to_string(seed);
  // The seed is 64 bits wide and would not fit Line's int fields, so it is written first; the
  // empty word then makes Line add just the other fields and the line end.
  Line("", {mode, types[1], types[2], types[3], types[4]});
}

void RecordWriter::First(Seat seat) { Line("first", {seat}); }

void RecordWriter::Moved(int ply, Seat seat, const Move& move) {
  Line("move", {ply, seat, move.from.x, move.from.y, move.to.x, move.to.y, move.promote});
}

void RecordWriter::Passed(int ply, Seat seat) { Line("pass", {ply, seat}); }

void RecordWriter::Mated(Seat victim, Seat by) { Line("mated", {victim, by}); }

void RecordWriter::Finished(const std::array<Seat, kSeats + 1>& standing) {
  Line("end", {standing[1], standing[2], standing[3], standing[4]});
}

void RecordWriter::Stopped() { Line("end stopped", {}); }

void RecordWriter::RunEnded(bool finished, uint64_t first_seed, int64_t games) {
  text_ += finished ? "run finished " : "run interrupted ";
  // The last recorded seed is first_seed + games - 1: from seed 100, 3 games give "after seed
  // 102". With no game there is no such seed, so the line names the first one: "before seed 100".
  text_ += games > 0 ? "after seed " + std::to_string(first_seed + static_cast<uint64_t>(games - 1))
                     : "before seed " + std::to_string(first_seed);
  text_ += '\n';
}

namespace {

// The words of a line, at single spaces; a line of more words than a record line holds has
// too many.
class Words {
 public:
  explicit Words(std::string_view line) {
    // A ninth word ends the loop, and its trailing space may still add an empty tenth, which is
    // why words_ has kMost + 2 places.
    while (!line.empty() && count_ <= kMost) {
      const size_t space = line.find(' ');
      words_[count_++] = line.substr(0, space);
      line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
      // A space at the line's end counts as an empty last word, so "pass 3 2 " has four words and
      // fails the size check. Two spaces together likewise leave an empty word between them, which
      // Get refuses.
      if (space != std::string_view::npos && line.empty()) words_[count_++] = "";
    }
    if (!line.empty()) count_ = kMost + 1;
  }
  size_t size() const { return count_; }
  std::string_view operator[](size_t i) const { return words_[i]; }

  // Word i as a whole number from `lowest` to `highest`, in decimal as the writer writes it:
  // no sign, no leading zero.
  template <typename Number>
  bool Get(size_t i, Number lowest, Number highest, Number& value) const {
    // `value` may be set even when the answer is false, since the range is checked after parsing;
    // callers use it only on success.
    if (i >= count_) return false;
    const std::string_view word = words_[i];
    if (word.empty() || (word.size() > 1 && word[0] == '0')) return false;
    // Parsing must use up the whole word: "12a" stops at the a and is refused, and a number too
    // large for the type comes back as an error.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() && value >= lowest &&
           value <= highest;
  }

 private:
  static constexpr size_t kMost = 8;  // a move line's
  std::array<std::string_view, kMost + 2> words_{};
  size_t count_ = 0;
};

bool IsRecordWord(std::string_view word) {
  return word == "game" || word == "first" || word == "move" || word == "pass" || word == "mated" ||
         word == "end" || word == "run";
}

std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

// A finished game's standing: the four seats once each, and in doubles a team (seats 1 and 3,
// or 2 and 4, in that order) first.
bool ValidStanding(const std::array<Seat, kSeats + 1>& standing, GameMode mode) {
  std::array<bool, kSeats + 1> seen{};
  for (int place = 1; place <= kSeats; ++place) {
    // Seats index the array directly, so each must already be known to lie in 1..kSeats; Feed
    // checks that before it calls here.
    if (seen[standing[place]]) return false;
    seen[standing[place]] = true;
  }
  if (mode == kSingles) return true;
  // So 1 3 2 4 and 2 4 1 3 pass in doubles, while 3 1 2 4 and 1 2 3 4 do not.
  const bool odd_first = standing[1] == kBottomSeat && standing[2] == kTopSeat &&
                         standing[3] == kLeftSeat && standing[4] == kRightSeat;
  const bool even_first = standing[1] == kLeftSeat && standing[2] == kRightSeat &&
                          standing[3] == kBottomSeat && standing[4] == kTopSeat;
  return odd_first || even_first;
}

}  // namespace

// Names the game from game_ and game_line_, so a message about a cut game must be built before
// GameLine replaces them.
std::string RecordReader::Which() const {
  return "the record of game " + std::to_string(game_.seed) + " (from line " +
         std::to_string(game_line_) + ")";
}

std::string RecordReader::CutAtTheEnd(const std::string& how) const {
  return Which() + " is cut: " + how;
}

// Adds to the problems instead of replacing them: a malformed game line that also cuts an open
// game yields two entries, one for each game.
RecordReader::Read RecordReader::Broken(std::string problem) {
  problems_.push_back(std::move(problem));
  state_ = State::kSkipping;
  return Read::kBroken;
}

void RecordReader::Keep(const Event& event) {
  if (keep_events_) game_.events.push_back(event);
}

// Follows the same order of cases as Feed, but judges by the first word alone, as the fields
// cannot be checked on a partial line.
RecordReader::Read RecordReader::FeedLongLine(std::string_view start) {
  ++line_;
  problems_.clear();
  if (!IsRecordWord(FirstWord(start))) {
    if (!open()) return Read::kOther;
    return Broken(Which() + " is cut: other text before its end line");
  }
  const bool game_line = FirstWord(start) == "game";
  if (open() && !game_line)
    return Broken(Which() + " has a malformed line: longer than any record line");
  if (open()) problems_.push_back(Which() + " is cut: a new game before its end line");
  // The game these lines belong to has been reported already. A game line is different: it would
  // have begun a new game, so its own loss is reported.
  if (state_ == State::kSkipping && !game_line) return Read::kOther;
  return Broken("a malformed line: longer than any record line");
}

// Outside a game the state stays as it was, so a refused line neither starts nor ends skipping.
RecordReader::Read RecordReader::FeedRefused(const std::string& why) {
  ++line_;
  problems_.clear();
  if (open()) return Broken(Which() + " is left out: line " + std::to_string(line_) + " " + why);
  problems_.push_back("a line that no run writes: it " + why);
  return Read::kRefused;
}

RecordReader::Read RecordReader::GameLine(std::string_view line) {
  const Words words(line);
  if (open()) problems_.push_back(Which() + " is cut: a new game before its end line");
  // Read into a separate Game, so a malformed line leaves game_ untouched and a good one starts
  // with no plies, events or standing of the game before.
  Game next;
  int mode = 0;
  bool good = words.size() == 7 &&
              words.Get(1, uint64_t{0}, std::numeric_limits<uint64_t>::max(), next.seed) &&
              words.Get(2, int{kSingles}, int{kDoubles}, mode);
  for (const Seat seat : kAllSeats) {
    int type = 0;
    // Seat 1's type is word 3 and seat 4's is word 6, after the word, the seed and the mode.
    good = good && words.Get(2 + seat, int{kFirstComputer}, int{kLastComputer}, type);
    next.types[seat] = static_cast<PlayerType>(type);
  }
  if (!good) return Broken("a malformed game line (expected: game SEED MODE T1 T2 T3 T4)");
  next.mode = static_cast<GameMode>(mode);
  game_ = std::move(next);
  game_line_ = line_;
  state_ = State::kAfterGame;
  // kBroken here speaks of the game just cut, not of this one: the new game is open and its lines
  // are read as usual.
  return problems_.empty() ? Read::kPart : Read::kBroken;
}

RecordReader::Read RecordReader::RunLine(std::string_view line) {
  const Words words(line);
  RunEnd end;
  const bool how = words.size() == 5 && (words[1] == "finished" || words[1] == "interrupted");
  end.finished = how && words[1] == "finished";
  end.before = how && words[2] == "before";
  // "after" goes with either ending, "before" only with "interrupted": a finished run has a last
  // game to name.
  if (!how || (words[2] != "after" && !(end.before && !end.finished)) || words[3] != "seed" ||
      !words.Get(4, uint64_t{0}, std::numeric_limits<uint64_t>::max(), end.seed)) {
    return Broken(
        "a malformed run line (expected: run finished after seed N, run interrupted after seed N "
        "or run interrupted before seed N)");
  }
  run_end_ = end;
  state_ = State::kOutside;
  return Read::kRunEnd;
}

RecordReader::Read RecordReader::Feed(std::string_view line) {
  ++line_;
  problems_.clear();
  const Words words(line);
  const std::string_view word = words.size() > 0 ? words[0] : std::string_view();
  if (!IsRecordWord(word)) {
    if (!open()) return Read::kOther;
    return Broken(Which() + " is cut: other text before its end line");
  }
  // These two words are handled before the skipping check, because they are what ends skipping.
  if (word == "game") return GameLine(line);
  if (word == "run") {
    if (open()) return Broken(Which() + " is cut: the run's last line before its end line");
    return RunLine(line);
  }
  if (state_ == State::kSkipping) return Read::kOther;
  // Broken also sets skipping, so a stretch of stray record lines gives one problem, not one a
  // line.
  if (state_ == State::kOutside) return Broken("a record line outside any game");

  const auto malformed = [&](const char* expected) {
    return Broken(Which() + " has a malformed line (expected: " + expected + ")");
  };
  int seat = 0;
  if (word == "first") {
    if (state_ != State::kAfterGame || words.size() != 2 || !words.Get(1, 1, kSeats, seat))
      return malformed("first SEAT, right after the game line");
    game_.first = static_cast<Seat>(seat);
    state_ = State::kInGame;
    return Read::kPart;
  }
  if (state_ == State::kAfterGame) return malformed("first SEAT, right after the game line");

  // The expected ply is passed to Get as both ends of the range: after 5 plies only 6 is accepted,
  // so a gap or a repeat is malformed.
  const int next_ply = game_.outcome.plies + 1;
  const bool ply_line = word == "move" || word == "pass";
  if (ply_line && next_ply > kMostPlies) {
    return Broken(Which() + " has more plies than any --max-plies allows (" +
                  std::to_string(kMostPlies) + ")");
  }
  int ply = 0;
  if (word == "move") {
    int fx = 0, fy = 0, tx = 0, ty = 0, promote = 0;
    // A move may start on a hand row, so FY goes up to 13, but it must land on the board, so TY
    // stops at 9.
    if (words.size() != 8 || !words.Get(1, next_ply, next_ply, ply) ||
        !words.Get(2, 1, kSeats, seat) || !words.Get(3, 1, 9, fx) || !words.Get(4, 1, 13, fy) ||
        !words.Get(5, 1, 9, tx) || !words.Get(6, 1, 9, ty) || !words.Get(7, 0, 1, promote)) {
      return malformed("move PLY SEAT FX FY TX TY P, the next ply");
    }
    ++game_.outcome.plies;
    Keep({Event::kMove, static_cast<Seat>(seat), kNoSeat,
          Move(Square(fx, fy), Square(tx, ty), promote)});
    // Only this state lets a mated line follow; a pass goes back to kInGame, so a mate after a
    // pass is malformed.
    state_ = State::kAfterMove;
    return Read::kPart;
  }
  if (word == "pass") {
    if (words.size() != 3 || !words.Get(1, next_ply, next_ply, ply) ||
        !words.Get(2, 1, kSeats, seat)) {
      return malformed("pass PLY SEAT, the next ply");
    }
    ++game_.outcome.plies;
    Keep({Event::kPass, static_cast<Seat>(seat), kNoSeat, Move()});
    state_ = State::kInGame;
    return Read::kPart;
  }
  if (word == "mated") {
    int by = 0;
    if (state_ != State::kAfterMove || words.size() != 3 || !words.Get(1, 1, kSeats, seat) ||
        !words.Get(2, 1, kSeats, by) || seat == by) {
      return malformed("mated VICTIM BY, after a move");
    }
    // The state stays kAfterMove, so one move can be followed by several mated lines. A mate is an
    // event but not a ply, and the ply count stays as it is.
    Keep({Event::kMated, static_cast<Seat>(seat), static_cast<Seat>(by), Move()});
    return Read::kPart;
  }
  // The end.
  if (words.size() == 2 && words[1] == "stopped") {
    // The ply cap stops a game only once it has played that many plies, 1 at the least.
    if (game_.outcome.plies == 0) {
      return Broken(Which() + " is stopped before its first ply, which no --max-plies does");
    }
    game_.outcome.finished = false;
    game_.outcome.standing = {};
  } else {
    game_.outcome.finished = true;
    bool good = words.size() == 5;
    // Stops at the first bad field, and ValidStanding runs only when all four seats are in range,
    // as its indexing needs.
    for (int place = 1; good && place <= kSeats; ++place) {
      good = words.Get(static_cast<size_t>(place), 1, kSeats, seat);
      game_.outcome.standing[place] = static_cast<Seat>(seat);
    }
    if (!good || !ValidStanding(game_.outcome.standing, game_.mode))
      return malformed("end P1 P2 P3 P4, the four seats in place order, or end stopped");
  }
  // The game stays readable through game() until the next good game line.
  state_ = State::kOutside;
  return Read::kWhole;
}

}  // namespace korvani
