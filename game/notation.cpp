/*
 * Turns positions and moves into text and back, and supplies the Japanese wording for moves,
 * squares, sides, pieces and players. The writers build a string straight from the piece codes.
 * The readers walk one Reader over the text and return either nothing or an error carrying the
 * column at fault, and they assign the caller's result as their last step. A position is read in
 * the order board, turn, hands, mated seats, mode, all into a ReadBack. One PieceTotals runs
 * through the board and then the hands, so a piece on the board lowers what the hands may still
 * hold.
 */
#include "game/notation.h"

#include <array>

#include "game/movement.h"
#include "game/piece.h"

namespace korvani {

namespace {

// The letters of the kinds 1..5, as the board and the hands write them; a promoted piece and a
// face-down King are the unpromoted letter after a '+', as their codes are the kind's plus 5.
constexpr std::string_view kKindLetters = "PSRKG";

// The index in kKindLetters plus one is the kind, so 'R' at index 2 gives 3. Anything else gives
// 0, including the '\0' that Peek returns at the end of the text.
constexpr int KindOfLetter(char letter) {
  const size_t at = kKindLetters.find(letter);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// How many of each kind 1..5 the game has, board and hands together: four armies of a King, two
// Golds, two Silvers, a Rook and three Pawns. A promoted piece and a face-down King count with
// their kind. No hand count can exceed these, so none can overflow its signed byte.
constexpr std::array<int, kHandKinds + 1> kPiecesOfKind = {0, 12, 8, 4, 4, 8};
// The largest entry of kPiecesOfKind. ReadHands checks against it after each digit, before it
// knows the kind.
constexpr int kMostOfAnyKind = 12;
constexpr std::array<std::string_view, kHandKinds + 1> kKindNames = {"",      "Pawns", "Silvers",
                                                                     "Rooks", "Kings", "Golds"};

// The pieces of each kind read so far, board and hands together.
class PieceTotals {
 public:
  // Counts `count` more of the kind (1..5); false, counting nothing, when that makes more than
  // the game has.
  bool Add(int kind, int count) {
    if (read_[kind] + count > kPiecesOfKind[kind]) return false;
    read_[kind] += count;
    return true;
  }
  // A refused Add leaves the total as it was, so afterwards this still tells how many could have
  // been added.
  int Left(int kind) const { return kPiecesOfKind[kind] - read_[kind]; }
  // "at most 12 Pawns in all, board and hands together"
  static std::string Limit(int kind) {
    return "at most " + std::to_string(kPiecesOfKind[kind]) + " " + std::string(kKindNames[kind]) +
           " in all, board and hands together";
  }

 private:
  std::array<int, kHandKinds + 1> read_{};
};

// Reads a text from the left, keeping the column for the error it may end with.
class Reader {
 public:
  // The Reader keeps a view and copies no characters, so the text must outlive it. Copying a
  // Reader copies its place in the text too.
  explicit Reader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  char Take() { return AtEnd() ? '\0' : text_[at_++]; }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool Accept(std::string_view word) {
    // Near the end substr returns a shorter piece, which simply fails to match. On a mismatch at_
    // stays put, so several words can be tried in turn.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  // The error at the current column; `expected` says what should have come.
  NotationError Fail(std::string expected) const { return FailAt(at_, std::move(expected)); }
  // The same at an earlier place, kept with Here().
  NotationError FailAt(size_t at, std::string expected) const {
    return NotationError{static_cast<int>(at) + 1, std::move(expected)};
  }
  size_t Here() const { return at_; }
  // A digit from..to, or -1.
  int Digit(int from, int to) {
    const char c = Peek();
    // At the end of the text '\0' lies below '0' and gives -1. A digit outside the range is not
    // taken, so a following Fail points at it.
    if (c < '0' + from || c > '0' + to) return -1;
    ++at_;
    return c - '0';
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// What a position text holds, read whole before any of it reaches the game.
struct ReadBack {
  Position board{};
  GameState state = kStateStartUp;
  GameMode mode = kSingles;
  // A seat the text does not name keeps its zero entry, which ReadAll and ReadPosition compare
  // with kNoSeat.
  std::array<Seat, kSeatIndices> mated_by{};
  PieceTotals totals;
};

// One square of the board: '.' or a piece; `where` names it for the error when it is missing.
std::optional<NotationError> ReadSquare(Reader& in, int& code, const std::string& where) {
  if (in.Accept('.')) {
    code = 0;
    return std::nullopt;
  }
  const bool plus = in.Accept('+');
  // The letter is only looked at here and taken after the checks, so an error about it gets its
  // own column.
  const int kind = KindOfLetter(in.Peek());
  if (kind == 0) {
    // A square cut short by '/', a space or the end means the row has too few squares. An empty
    // `where`, from ReadPiece or the first square of a row, gets the general message instead, and
    // after a '+' the missing letter is the thing to report.
    if (!plus && !where.empty() && (in.Peek() == '/' || in.Peek() == ' ' || in.AtEnd()))
      return in.Fail(where + " ('.' or a piece): a row has 9 squares");
    return in.Fail(plus ? "a piece letter P, S, R or K after '+'"
                        : "a square: '.', a piece letter P, S, R, K, G, or '+'");
  }
  // Gold plus the step of 5 would be 10 and spill into the Facing digit: for seat 1 the code would
  // be 10, whose KindOf is 0.
  if (plus && kind == Gold)
    return in.Fail("a piece letter P, S, R or K after '+' (a Gold never turns)");
  in.Take();
  const int seat = in.Digit(1, 4);
  if (seat < 0) return in.Fail("a seat 1..4 after the piece letter");
  // Seats count from 1 and Facings from 0. "+P3" gives Facing 2 and kind 1 + 5 = 6, so code 26.
  code = PieceCode(seat - 1, kind + (plus ? kPromotionStep : 0));
  return std::nullopt;
}

std::optional<NotationError> ReadBoard(Reader& in, Position& board, PieceTotals& totals) {
  for (int y = 1; y <= kBoardSize; ++y) {
    // Slashes stand between rows only. A tenth square in rows 1 to 8 is reported here as a missing
    // '/', and in row 9 by ReadAll as a missing space.
    if (y > 1 && !in.Accept('/'))
      return in.Fail("'/' after the 9th square of row " + std::to_string(y - 1));
    for (int x = 1; x <= kBoardSize; ++x) {
      // A row ends early only after its first square.
      const std::string where =
          x > 1 ? "square " + std::to_string(x) + " of row " + std::to_string(y) : "";
      // The limit can be tested only once the piece is read, so its first column, that of the '+'
      // if there is one, is kept for the error.
      const size_t square_at = in.Here();
      int code = 0;
      if (auto error = ReadSquare(in, code, where)) return error;
      // HandKindOf folds a turned piece into its base kind: code 26 has kind 6 and counts as a
      // Pawn.
      if (code != 0 && !totals.Add(HandKindOf(KindOf(code)), 1))
        return in.FailAt(square_at, PieceTotals::Limit(HandKindOf(KindOf(code))));
      board.set(x, y, code);
    }
  }
  return std::nullopt;
}

std::optional<NotationError> ReadHands(Reader& in, Position& board, PieceTotals& totals) {
  for (const Seat seat : kAllSeats) {
    if (seat != kBottomSeat && !in.Accept('/'))
      return in.Fail("'/' before the hand of seat " + std::to_string(int{seat}));
    // The counts of an empty hand stay at the zeros the ReadBack board started with.
    if (in.Accept('-')) continue;
    int last_kind = 0;  // the kinds come in the order of their numbers, each once
    // Each round reads one optional count and one letter.
    while (true) {
      int count = 0;
      bool counted = false;
      const size_t count_at = in.Here();
      while (in.Peek() >= '0' && in.Peek() <= '9') {
        // Only the first digit may not be 0, so "10P" is read while "0P" and "02P" are refused.
        if (!counted && in.Peek() == '0') return in.Fail("a count from 2 (no leading zero)");
        count = count * 10 + (in.Take() - '0');
        counted = true;
        // Testing after every digit keeps the int from overflowing on a long run of digits. "120P"
        // goes 1, 12, 120 and stops there; the count can never pass 129.
        if (count > kMostOfAnyKind)
          return in.FailAt(count_at, "a count of at most " + std::to_string(kMostOfAnyKind));
      }
      const int kind = KindOfLetter(in.Peek());
      if (kind == 0) {
        // With at least one kind read and no count pending, a character that is no piece letter
        // ends the hand. It is left for the next separator check, here or in ReadAll.
        if (!counted && last_kind != 0) break;
        return in.Fail(counted ? "a piece letter P, S, R, K or G after the count"
                               : "the hand of seat " + std::to_string(int{seat}) +
                                     ": '-' or pieces like 2PS");
      }
      // A single piece is written as the bare letter, the way HandsText writes it, so "1P" is
      // refused.
      if (counted && count < 2) return in.FailAt(count_at, "a count from 2 (one piece has none)");
      // One comparison refuses both repeats and wrong order: in "SP" the Pawn, 1, comes after the
      // Silver, 2.
      if (kind <= last_kind) return in.Fail("each kind once, in the order P, S, R, K, G");
      if (!counted) count = 1;
      // The totals already hold the board and the earlier hands. With 11 Pawns counted, "2P" would
      // make 13, so it is refused and the message says 1 is left.
      if (!totals.Add(kind, count)) {
        const int left = totals.Left(kind);
        return in.FailAt(count_at, PieceTotals::Limit(kind) + " (" +
                                       (left == 0 ? "none" : std::to_string(left)) +
                                       " left for this hand)");
      }
      in.Take();
      // In the hand rows the column is the kind and the cell holds the count.
      board.set(kind, HandRow(seat), count);
      last_kind = kind;
    }
  }
  return std::nullopt;
}

std::optional<NotationError> ReadTurn(Reader& in, GameState& state) {
  // Each word is compared whole, so "setup" and "start" cannot be confused by their common first
  // letter.
  if (in.Accept("setup")) {
    state = kStateSetup;
  } else if (in.Accept("over")) {
    state = kStateOver;
  } else if (in.Accept("start")) {
    state = kStateStartUp;
  } else {
    const int seat = in.Digit(1, 4);
    if (seat < 0) return in.Fail("the seat to move 1..4, or setup, over or start");
    state = TurnState(static_cast<Seat>(seat));
  }
  return std::nullopt;
}

std::optional<NotationError> ReadMated(Reader& in, std::array<Seat, kSeatIndices>& mated_by) {
  if (in.Accept('-')) return std::nullopt;
  // Starting at 0 lets seat 1 come first, and each later seat must be greater than the one before.
  int last_seat = 0;  // in seat order, each once
  do {
    const size_t seat_at = in.Here();
    const int seat = in.Digit(1, 4);
    if (seat < 0) return in.Fail("a mated seat 1..4, or '-' for none");
    if (seat <= last_seat) return in.FailAt(seat_at, "each mated seat once, in seat order");
    last_seat = seat;
    if (!in.Accept('x')) return in.Fail("'x' and the seat that mated seat " + std::to_string(seat));
    const size_t by_at = in.Here();
    const int by = in.Digit(1, 4);
    // A seat cannot mate itself. Digit has already moved past the digit in that case, so the error
    // uses the column kept in by_at.
    if (by < 0 || by == seat)
      return in.FailAt(by_at, "the seat 1..4 that mated seat " + std::to_string(seat));
    // For "2x1,3x1" entries 2 and 3 both become 1. A comma sends the loop round again, so a
    // trailing comma fails for want of a seat.
    mated_by[seat] = static_cast<Seat>(by);
  } while (in.Accept(','));
  return std::nullopt;
}

// On an error `read` may be partly filled, so the caller must drop it.
std::optional<NotationError> ReadAll(std::string_view text, ReadBack& read) {
  Reader in(text);
  if (auto error = ReadBoard(in, read.board, read.totals)) return error;
  if (!in.Accept(' ')) return in.Fail("a space after the board");
  if (auto error = ReadTurn(in, read.state)) return error;
  if (!in.Accept(' ')) return in.Fail("a space after the seat to move");
  if (auto error = ReadHands(in, read.board, read.totals)) return error;
  if (!in.Accept(' ')) return in.Fail("a space after the hands");
  // A copy of the Reader, left at the start of the mated seats. The checks at the end need the
  // mode, which comes later in the text, yet their errors belong to this column.
  Reader mated_at = in;
  if (auto error = ReadMated(in, read.mated_by)) return error;
  if (!in.Accept(' ')) return in.Fail("a space after the mated seats");
  if (in.Accept("singles")) {
    read.mode = kSingles;
  } else if (in.Accept("doubles")) {
    // "unset" is accepted only beside "start"; with any other turn it falls through to the error.
    read.mode = kDoubles;
  } else if (read.state == kStateStartUp && in.Accept("unset")) {
    read.mode = GameMode{};  // a game not yet set up has no mode yet
  } else {
    return in.Fail(read.state == kStateStartUp ? "the mode: singles, doubles or unset"
                                               : "the mode: singles or doubles");
  }
  if (!in.AtEnd()) return in.Fail("the end of the position");

  // During play the seat to move is in play, and a match that goes on has at most one seat
  // mated in singles and none in doubles: the turn rule ends it at once otherwise.
  if (read.state > kStatePlaying && read.state <= kStatePlaying + kSeats) {
    int mated = 0;
    for (const Seat seat : kAllSeats) mated += read.mated_by[seat] != kNoSeat;
    if (read.mode == kDoubles && mated > 0)
      return mated_at.Fail("no mated seat while a doubles match goes on (its first mate ends it)");
    if (mated > 1) return mated_at.Fail("at most one mated seat while a singles match goes on");
    const Seat to_move = static_cast<Seat>(read.state - kStatePlaying);
    if (read.mated_by[to_move] != kNoSeat)
      return mated_at.Fail("the seat to move still in play, not mated");
  }
  return std::nullopt;
}

// Full-width digits and the row numerals, as a record writes a square.
constexpr std::array<std::string_view, 10> kWideDigits = {"０", "１", "２", "３", "４",
                                                          "５", "６", "７", "８", "９"};
// Entry 0 is empty so that a row number 1..9 indexes the table directly.
constexpr std::array<std::string_view, 10> kRowNumerals = {"",   "一", "二", "三", "四",
                                                           "五", "六", "七", "八", "九"};

// Board columns are numbered from the right as the bottom seat sees them.
constexpr int RecordColumn(int x) { return 10 - x; }

}  // namespace

std::string NotationError::Describe() const {
  return "column " + std::to_string(column) + ": expected " + expected;
}

// The inverse of ReadSquare: code 26 has kind 6, above Gold, so '+', then the letter of kind 1 and
// Facing 2 + 1, giving "+P3". The code must satisfy IsBoardCode; one of kind 0, such as 10, would
// index before the first letter.
std::string PieceText(int code) {
  if (code == 0) return ".";
  const int kind = KindOf(code);
  std::string text;
  if (kind > Gold) text += '+';
  text += kKindLetters[HandKindOf(kind == FallenKing ? King : kind) - 1];
  text += static_cast<char>('1' + FacingOf(code));
  return text;
}

std::optional<NotationError> ReadPiece(std::string_view text, int& code) {
  Reader in(text);
  int read = 0;
  if (auto error = ReadSquare(in, read, "")) return error;
  if (!in.AtEnd()) return in.Fail("the end of the square");
  // Assigned only after the end check, so a failed read leaves the caller's code as it was.
  code = read;
  return std::nullopt;
}

std::string BoardText(const Position& board) {
  std::string text;
  for (int y = 1; y <= kBoardSize; ++y) {
    if (y > 1) text += '/';
    for (int x = 1; x <= kBoardSize; ++x) text += PieceText(board.at(x, y));
  }
  return text;
}

std::string HandsText(const Position& board) {
  std::string text;
  for (const Seat seat : kAllSeats) {
    if (seat != kBottomSeat) text += '/';
    const size_t before = text.size();
    // Rising kinds are the order ReadHands insists on.
    for (int kind = Pawn; kind <= Gold; ++kind) {
      const int count = board.at(Square::Hand(seat, kind));
      if (count <= 0) continue;
      if (count > 1) text += std::to_string(count);
      text += kKindLetters[kind - 1];
    }
    // Nothing was appended for this seat, so its hand is empty and needs the '-' that ReadHands
    // expects.
    if (text.size() == before) text += '-';
  }
  return text;
}

std::string PositionText(const Game& game, int level) {
  std::string text = BoardText(game.Board[level]);
  text += ' ';
  if (game.InPlay()) {
    text += static_cast<char>('0' + game.SeatToMove());
  } else {
    // Any state that is neither in play, setup nor over is written as "start".
    text += game.GameState == kStateSetup  ? "setup"
            : game.GameState == kStateOver ? "over"
                                           : "start";
  }
  text += ' ';
  text += HandsText(game.Board[level]);
  text += ' ';
  const size_t before_mated = text.size();
  for (const Seat seat : kAllSeats) {
    if (game.MatedBy[seat] == kNoSeat) continue;
    // Text past the mark means a mated seat is already written, so a comma is due; the same mark
    // shows below whether '-' is needed.
    if (text.size() > before_mated) text += ',';
    text += static_cast<char>('0' + seat);
    text += 'x';
    text += static_cast<char>('0' + game.MatedBy[seat]);
  }
  if (text.size() == before_mated) text += '-';
  text += ' ';
  text += game.GameMode == kDoubles ? "doubles" : game.GameMode == kSingles ? "singles" : "unset";
  return text;
}

std::optional<NotationError> ReadPosition(std::string_view text, Game& game, int level) {
  ReadBack read;
  if (auto error = ReadAll(text, read)) return error;
  // From here nothing can fail, so the game is never left with half a position.
  game.Board[level].CopyFrom(read.board);
  game.GameState = read.state;
  game.GameMode = read.mode;
  for (const Seat seat : kAllSeats) {
    game.MatedBy[seat] = read.mated_by[seat];
    game.Standing[seat] = kNoSeat;
  }
  // This follows the loop above because InPlay must see the new state. ReadAll lets at most one
  // mated seat through during play, so Standing[4] is set at most once.
  if (game.InPlay()) {
    for (const Seat seat : kAllSeats) {
      if (read.mated_by[seat] != kNoSeat) game.Standing[4] = seat;
    }
  }
  // Owners are worked out from MatedBy, which all levels share, so the maps of the other levels go
  // stale as well.
  ForgetOwnerMaps(game);
  return std::nullopt;
}

// Each coordinate is written as one character, so the squares must lie within 1..9.
std::string MoveText(Move move) {
  std::string text;
  if (move.IsDrop()) {
    text += kKindLetters[move.from.HandKind() - 1];
    text += '*';
  } else {
    text += static_cast<char>('0' + move.from.x);
    text += static_cast<char>('0' + move.from.y);
    text += '-';
  }
  text += static_cast<char>('0' + move.to.x);
  text += static_cast<char>('0' + move.to.y);
  if (!move.IsDrop() && move.promote == 1) text += '+';
  return text;
}

std::optional<NotationError> ReadMove(std::string_view text, Seat mover, Move& move) {
  Reader in(text);
  Move read;
  // The first character decides the form: a piece letter starts a drop, a digit starts a board
  // move.
  const int kind = KindOfLetter(in.Peek());
  if (kind != 0) {
    in.Take();
    if (!in.Accept('*')) return in.Fail("'*' after the kind of a drop");
    read.from = Square::Hand(mover, kind);
  } else {
    const int x = in.Digit(1, 9);
    if (x < 0) return in.Fail("a column 1..9, or a piece letter P, S, R, K or G for a drop");
    const int y = in.Digit(1, 9);
    if (y < 0) return in.Fail("a row 1..9");
    if (!in.Accept('-')) return in.Fail("'-' between the squares");
    read.from = Square(x, y);
  }
  const int to_x = in.Digit(1, 9);
  if (to_x < 0) return in.Fail("the destination's column 1..9");
  const int to_y = in.Digit(1, 9);
  if (to_y < 0) return in.Fail("the destination's row 1..9");
  read.to = Square(to_x, to_y);
  // A drop never takes the '+', so "P*56+" fails at column 5. Only the form is checked here, not
  // whether the move is legal.
  if (!read.IsDrop() && in.Accept('+')) read.promote = 1;
  if (!in.AtEnd())
    return in.Fail(read.IsDrop() || read.promote == 1 ? "the end of the move"
                                                      : "'+' or the end of the move");
  move = read;
  return std::nullopt;
}

std::string JapaneseMoveText(int code, Move move, int promotion, Square previous_to) {
  std::string text;
  if (previous_to.x != 0 && previous_to == move.to) {
    text += "同　";
  } else {
    text += JapaneseSquareText(move.to);
  }
  // A drop takes its kind from the hand square, so `code` is not used for it.
  const int kind = move.IsDrop() ? move.from.HandKind() : KindOf(code);
  text += RecordPieceName(kind);
  if (move.IsDrop()) {
    text += "打";
    return text;
  }
  // The suffix for declining appears only where promotion was a choice. A piece that cannot
  // promote gets no promotion suffix even if move.promote is 1.
  if (move.promote == 1 && CanPromote(kind)) {
    text += "成";
  } else if (promotion == kMayPromote) {
    text += "不成";
  }
  text += '(';
  // The column is turned to count from the right like the destination's, so x = 3 is written as 7,
  // but in plain digits.
  text += static_cast<char>('0' + RecordColumn(move.from.x));
  text += static_cast<char>('0' + move.from.y);
  text += ')';
  return text;
}

std::string JapaneseMoveText(const Game& game, int level, Move move, Square previous_to) {
  // A dropped piece has no origin on the board to look up and no promotion to ask about, so fixed
  // values are passed.
  if (move.IsDrop()) return JapaneseMoveText(0, move, kCannotPromote, previous_to);
  return JapaneseMoveText(game.Board[level].at(move.from), move,
                          PromotionOption(game, level, move.from, move.to), previous_to);
}

std::string_view SideName(Seat seat) {
  constexpr std::array<std::string_view, kSeatIndices> kSideNames = {"", "下側", "左側", "上側",
                                                                     "右側"};
  // The test comes first because the seat is used as an index.
  return IsSeat(seat) ? kSideNames[seat] : "";
}

std::string_view PieceLabel(int kind) {
  constexpr std::array<std::string_view, 9> kLabels = {"",     "歩兵", "銀将", "飛車", "王将",
                                                       "金将", "と金", "成銀", "龍王"};
  // A FallenKing, kind 9, is outside the table and gets the empty label.
  return kind >= 1 && kind <= 8 ? kLabels[kind] : "";
}

std::string_view RecordPieceName(int kind) {
  constexpr std::array<std::string_view, 9> kNames = {"",   "歩", "銀",   "飛", "王",
                                                      "金", "と", "成銀", "龍"};
  return kind >= 1 && kind <= 8 ? kNames[kind] : "";
}

std::string JapaneseSquareText(Square square) {
  // (3, 4) becomes "７四", as 10 - 3 = 7. Both coordinates must be 1..9, since they index the tables
  // unchecked; a hand square does not qualify.
  return std::string(kWideDigits[RecordColumn(square.x)]) + std::string(kRowNumerals[square.y]);
}

std::string JapaneseNumber(int number) {
  std::string text;
  // Each decimal digit picks its full-width string. A minus sign would index outside the table, so
  // the number must not be negative.
  for (const char digit : std::to_string(number)) text += kWideDigits[digit - '0'];
  return text;
}

std::string_view PlayerName(PlayerType type) {
  switch (type) {
    case kHuman:
      return "プレイヤー";
    case kPinkPlayer:
      return "桃色";
    case kYellowPlayer:
      return "黄色";
    case kYellowGreenPlayer:
      return "黄緑";
    case kBluePlayer:
      return "青色";
  }
  // Reached for a value that matches none of the cases.
  return "";
}

}  // namespace korvani
