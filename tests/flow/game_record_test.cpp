// The game record: every kind of event the flow reports becomes the words a player reads, on the
// line of the ply it belongs to.

#include "flow/game_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/movement.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using Lines = std::vector<std::string>;

// The player types are indexed by seat number, so entry 0 belongs to no seat and is filler.
// Entries 1 to 4 are the bottom, left, top and right seats, which is why the opening line gives 桃色
// to the left seat and 青色 to the right.
GameStarted Start(Seat first, GameMode mode = kSingles) {
  // `first` only sets who begins; the player types stay in seat order whichever seat that is.
  return GameStarted{first, mode, {kHuman, kHuman, kPinkPlayer, kYellowGreenPlayer, kBluePlayer}};
}

// A board move of the piece `code` (before the move) from `from` to `to`; `taken` is the code
// on `to`, controlled by `owner`.
MoveMade Moved(Seat mover, int code, Square from, Square to, int promote = 0,
               int promotion = kCannotPromote, int taken = 0, Seat owner = kNoSeat) {
  // `promote` is the answer carried in the move and `promotion` is what the rules allowed there;
  // the record needs both to tell a declined promotion from a move that had none. The casts are
  // needed because braces refuse to narrow a non-constant int.
  return MoveMade{mover,
                  Move(from, to, promote),
                  static_cast<int8_t>(code),
                  static_cast<int8_t>(promotion),
                  static_cast<int8_t>(taken),
                  owner};
}

// A drop of `kind` from the mover's hand.
MoveMade Dropped(Seat mover, int kind, Square to) {
  // The hand cell stands in for the origin square, so a drop is an ordinary Move. It takes
  // nothing, so the captured piece and its owner are left out.
  return MoveMade{mover, Move(Square::Hand(mover, kind), to),
                  static_cast<int8_t>(PieceCode(Facing(mover), kind)), kCannotPromote};
}

// Runs the events through a fresh record. Their order matters: ply numbers, 同 and the brackets in
// the heads all depend on what was added before, so a list begins with Start.
Lines Record(const std::vector<GameEvent>& events) {
  GameRecord record;
  for (const GameEvent& event : events) record.Add(event);
  return record.Lines();
}

// The lines after the two that open a game.
Lines Plies(const std::vector<GameEvent>& events) {
  const Lines lines = Record(events);
  // The minimum keeps the start iterator within the list when a record has fewer than two lines;
  // the result is then empty.
  return Lines(lines.begin() + std::min<size_t>(2, lines.size()), lines.end());
}

// The first line names the seat that begins, while the second goes through the seats from the
// bottom one even when, as here, the top seat begins.
TEST(GameRecord, OpensWithTheModeTheFirstSeatAndWhoPlaysEachSeat) {
  EXPECT_EQ(Record({Start(kTopSeat)}), (Lines{"シングルス　最初のプレイヤーは上側",
                                              "下側 プレイヤー、左側 桃色、上側 黄緑、右側 青色"}));
  EXPECT_EQ(Record({Start(kLeftSeat, kDoubles)}).front(), "ダブルス　最初のプレイヤーは左側");
}

// Columns are written as 10 minus x and rows as y, so Square(6, 4) reads 44 and Square(9, 5) reads
// 15. The piece is named as it stood before the move: a promoting Pawn is 歩成, not と. 不成 appears
// only where promotion was optional and not taken, and Cancel (2) reads like No (0). A drop has 打
// in place of its origin.
TEST(GameRecord, AMoveIsNumberedWithItsSeatAndThePiecesShortName) {
  struct Case {
    const char* what;
    MoveMade made;
    const char* line;
  };
  // A bare code is ten times the facing plus the kind, with a promoted kind 5 higher: 23 is the
  // top seat's Rook, 34 the right seat's King, and 18 the left seat's Dragon (10 + 3 + 5).
  const Case cases[] = {
      {"a Pawn", Moved(kBottomSeat, 1, Square(5, 7), Square(5, 6)), "1\t下側　５六歩(57)"},
      {"a promotion taken", Moved(kBottomSeat, 1, Square(5, 4), Square(5, 3), 1, kMayPromote),
       "1\t下側　５三歩成(54)"},
      {"a Silver declining", Moved(kBottomSeat, 2, Square(6, 4), Square(5, 3), 0, kMayPromote),
       "1\t下側　５三銀不成(44)"},
      {"the question closed with Cancel",
       Moved(kBottomSeat, 2, Square(6, 4), Square(5, 3), 2, kMayPromote),
       "1\t下側　５三銀不成(44)"},
      {"a forced promotion", Moved(kBottomSeat, 1, Square(5, 2), Square(5, 1), 1, kMustPromote),
       "1\t下側　５一歩成(52)"},
      {"a Rook", Moved(kTopSeat, 23, Square(5, 2), Square(5, 4)), "1\t上側　５四飛(52)"},
      {"a King", Moved(kRightSeat, 34, Square(9, 5), Square(8, 5)), "1\t右側　２五王(15)"},
      {"a Gold", Moved(kLeftSeat, 15, Square(1, 4), Square(2, 4)), "1\t左側　８四金(94)"},
      {"a と", Moved(kBottomSeat, 6, Square(5, 3), Square(5, 2)), "1\t下側　５二と(53)"},
      {"a promoted Silver", Moved(kBottomSeat, 7, Square(5, 3), Square(4, 2)),
       "1\t下側　６二成銀(53)"},
      {"a Dragon", Moved(kLeftSeat, 18, Square(1, 1), Square(1, 9)), "1\t左側　９九龍(91)"},
      {"a drop", Dropped(kRightSeat, Gold, Square(5, 5)), "1\t右側　５五金打"},
      {"a King dropped", Dropped(kTopSeat, King, Square(6, 4)), "1\t上側　４四王打"},
  };
  for (const Case& c : cases) {
    // The game starts with the mover itself, so the ply is in order and its head has no bracket to
    // explain a jump.
    EXPECT_EQ(Plies({Start(c.made.mover), c.made}), Lines{c.line}) << c.what;
  }
}

// The seat named comes from `owner`, not from the facing in the code: a Dragon that faces as the
// right seat's is 左側の龍王 once the left seat controls it. Captured pieces get their full names, such
// as 金将, where the moving piece gets the short one.
TEST(GameRecord, ACaptureNamesThePieceAndTheSeatThatControlledIt) {
  struct Case {
    const char* what;
    int taken;
    Seat owner;
    const char* note;
  };
  const Case cases[] = {
      {"a Gold of the top seat", PieceCode(2, Gold), kTopSeat, "上側の金将を取る"},
      {"a promoted Pawn as it stood", PieceCode(3, PromotedPawn), kRightSeat, "右側のと金を取る"},
      {"a mated seat's Dragon from its mater", PieceCode(3, Dragon), kLeftSeat, "左側の龍王を取る"},
      {"a King", PieceCode(1, King), kLeftSeat, "左側の王将を取る"},
  };
  for (const Case& c : cases) {
    // The same Rook move each time, with an optional promotion declined, so the lines differ only
    // in the note after the second full-width space.
    const MoveMade made =
        Moved(kBottomSeat, 3, Square(5, 8), Square(5, 2), 0, kMayPromote, c.taken, c.owner);
    EXPECT_EQ(Plies({Start(kBottomSeat), made}),
              Lines{std::string("1\t下側　５二飛不成(58)　") + c.note})
        << c.what;
  }
}

// 同 replaces the square when a move ends where the ply just before it ended; the origin is still
// written. The pass takes number 3 and breaks the chain, so the right seat's move to the same
// Square(5, 6) reads ５六 again.
TEST(GameRecord, AMoveToTheSquareOfTheMoveBeforeIsWrittenDou) {
  const Lines lines = Plies({
      Start(kBottomSeat),
      Moved(kBottomSeat, 1, Square(5, 7), Square(5, 6)),
      Moved(kLeftSeat, 12, Square(4, 5), Square(5, 6), 0, kCannotPromote, 1, kBottomSeat),
      TurnPassed{kTopSeat, PassReason::EveryMoveRefused},
      // After a pass there is no move before: the square is written out again.
      Moved(kRightSeat, 35, Square(6, 5), Square(5, 6), 0, kCannotPromote, 12, kLeftSeat),
  });
  EXPECT_EQ(lines,
            (Lines{"1\t下側　５六歩(57)", "2\t左側　同　銀(65)　下側の歩兵を取る",
                   "3\t上側　パス（どの手も禁じ手）", "4\t右側　５六金(45)　左側の銀将を取る"}));
}

// Check and mate events open no line of their own but are appended to the latest ply, in the order
// they arrive. The first check also explains the second ply's head: the turn went from the bottom
// seat to the top one past the left.
TEST(GameRecord, ChecksAndMatesGoOnTheLineOfTheMoveThatCausedThem) {
  // Counts are indexed by kind. Kinds with a count of zero are not named, and the second mate's
  // empty hand drops the mention of 持ち駒 altogether.
  std::array<int8_t, 6> hand{};
  hand[Pawn] = 2;
  hand[Silver] = 1;
  const Lines lines = Plies({
      Start(kBottomSeat),
      Moved(kBottomSeat, 3, Square(5, 8), Square(5, 3), 0, kMayPromote),
      CheckGiven{kTopSeat},
      CheckGiven{kRightSeat},
      Dropped(kTopSeat, Gold, Square(4, 4)),
      SeatMated{kRightSeat, kTopSeat, hand},
      SeatMated{kLeftSeat, kTopSeat, {}},
  });
  // Adjacent literals without a comma join into one string, so this list has two lines, not four.
  // A comma added between them would change the expected number of plies.
  EXPECT_EQ(
      lines,
      (Lines{"1\t下側　５三飛不成(58)　上側に王手　右側に王手",
             "2\t上側（王手で左側を飛ばす）　６四金打"
             "　右側は詰み：王将は裏返しに、盤上の駒と持ち駒（歩兵２枚、銀将１枚）は上側のものに"
             "　左側は詰み：王将は裏返しに、盤上の駒は上側のものに"}));
}

// A move of the seat's Gold, for a ply whose move does not matter.
MoveMade Moves(Seat seat) {
  // Repeating the same squares makes later plies read 同, which does no harm because Heads cuts the
  // line before the square.
  return Moved(seat, PieceCode(Facing(seat), Gold), Square(1, 1), Square(1, 2));
}

// The arguments run mater first, the reverse of SeatMated, whose first field is the victim.
SeatMated Mates(Seat mater, Seat victim) { return SeatMated{victim, mater, {}}; }

// Each ply's number and seat, with the bracket that says why the seat moves out of order.
Lines Heads(const std::vector<GameEvent>& events) {
  Lines heads;
  // The first full-width space ends the head, since the brackets use ・ between seats and have no
  // such space. The move and the notes after it are cut off, so the cases compare only number,
  // seat and bracket.
  for (const std::string& line : Plies(events)) heads.push_back(line.substr(0, line.find("　")));
  return heads;
}

// Clockwise is bottom, left, top, right. The bracket appears when the mover is not the next
// unmated seat after the previous one, and it names the unmated seats jumped. With the top seat
// mated, a move from left to right needs no bracket, and a later check that brings the turn from
// left to bottom names only the right seat.
TEST(GameRecord, SaysWhyASeatMovesOutOfClockwiseOrder) {
  struct Case {
    const char* what;
    std::vector<GameEvent> events;
    Lines heads;
  };
  // The cause follows the latest events: a check outranks a mate on the same ply. After a mate the
  // turn goes to the seat after the victim, so when the bottom seat mates the right one it moves
  // again, worded as the turn continuing rather than as a jump past two seats.
  const Case cases[] = {
      {"a check jumps past one seat",
       {Start(kBottomSeat), Moves(kBottomSeat), CheckGiven{kTopSeat}, Moves(kTopSeat)},
       {"1\t下側", "2\t上側（王手で左側を飛ばす）"}},
      {"a check jumps past two seats",
       {Start(kBottomSeat), Moves(kBottomSeat), CheckGiven{kRightSeat}, Moves(kRightSeat)},
       {"1\t下側", "2\t右側（王手で左側・上側を飛ばす）"}},
      {"a check of the next seat jumps nothing",
       {Start(kBottomSeat), Moves(kBottomSeat), CheckGiven{kLeftSeat}, Moves(kLeftSeat)},
       {"1\t下側", "2\t左側"}},
      {"the second seat in check waits, and its turn then jumps past the seat between",
       {Start(kBottomSeat), Moves(kBottomSeat), CheckGiven{kLeftSeat}, CheckGiven{kRightSeat},
        Moves(kLeftSeat), CheckGiven{kRightSeat}, Moves(kRightSeat)},
       {"1\t下側", "2\t左側", "3\t右側（王手で上側を飛ばす）"}},
      {"a mate moves the turn on past the seat before the victim",
       {Start(kBottomSeat), Moves(kBottomSeat), Mates(kBottomSeat, kTopSeat), Moves(kRightSeat)},
       {"1\t下側", "2\t右側（上側が詰んで左側を飛ばす）"}},
      {"the mater of the seat before it moves again, here to pass",
       {Start(kBottomSeat), Moves(kBottomSeat), Mates(kBottomSeat, kRightSeat),
        TurnPassed{kBottomSeat, PassReason::NoMoveChosen}},
       {"1\t下側", "2\t下側（右側を詰ませて手番が続く）"}},
      {"the mate of the next seat leaves the order as it was",
       {Start(kBottomSeat), Moves(kBottomSeat), Mates(kBottomSeat, kLeftSeat), Moves(kTopSeat)},
       {"1\t下側", "2\t上側"}},
      {"a mate, then a check further on: the check has the turn",
       {Start(kBottomSeat), Moves(kBottomSeat), Mates(kBottomSeat, kTopSeat),
        CheckGiven{kRightSeat}, Moves(kRightSeat)},
       {"1\t下側", "2\t右側（王手で左側を飛ばす）"}},
      {"a mated seat is passed over without a word, and never counted as skipped",
       {Start(kLeftSeat), Moves(kLeftSeat), Mates(kLeftSeat, kTopSeat), Moves(kRightSeat),
        Moves(kBottomSeat), Moves(kLeftSeat), CheckGiven{kBottomSeat}, Moves(kBottomSeat)},
       {"1\t左側", "2\t右側", "3\t下側", "4\t左側", "5\t下側（王手で右側を飛ばす）"}},
      {"a pass hands the turn on in order",
       {Start(kBottomSeat), TurnPassed{kBottomSeat, PassReason::EveryMoveRefused},
        Moves(kLeftSeat)},
       {"1\t下側", "2\t左側"}},
      {"doubles: a check jumps the same way",
       {Start(kTopSeat, kDoubles), Moves(kTopSeat), CheckGiven{kLeftSeat}, Moves(kLeftSeat)},
       {"1\t上側", "2\t左側（王手で右側・下側を飛ばす）"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Heads(c.events), c.heads) << c.what;
}

// A pass is numbered like a move, and its reason takes the place of the square and piece.
TEST(GameRecord, APassSaysWhy) {
  struct Case {
    PassReason reason;
    const char* line;
  };
  const Case cases[] = {
      {PassReason::EveryEscapeRefused, "1\t左側　パス（王手を逃れる手がどれも禁じ手）"},
      {PassReason::EveryMoveRefused, "1\t左側　パス（どの手も禁じ手）"},
      {PassReason::NoMoveAtAll, "1\t左側　パス（動かせる駒も打てる駒もない）"},
      {PassReason::NoMoveChosen, "1\t左側　パス（指せる手はあるが、どれも指す価値がないと判断）"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Plies({Start(kLeftSeat), TurnPassed{kLeftSeat, c.reason}}), Lines{c.line});
  }
}

// The seats in GameFinished are indexed by place, with entry 0 as filler. Singles gives each place
// its own rank; doubles reads entries 1 and 2 as the winners and 3 and 4 as the losers.
TEST(GameRecord, EndsWithTheStopOrThePlacesOfTheMode) {
  struct Case {
    const char* what;
    GameEvent end;
    const char* line;
  };
  const Case cases[] = {
      {"stopped", GameStopped{}, "中断：対局はここで終わり、順位はなし"},
      {"singles", GameFinished{kSingles, {kNoSeat, kLeftSeat, kBottomSeat, kRightSeat, kTopSeat}},
       "終局　勝者 左側、２位 下側、３位 右側、４位 上側"},
      {"doubles", GameFinished{kDoubles, {kNoSeat, kLeftSeat, kRightSeat, kBottomSeat, kTopSeat}},
       "終局　勝ち 左側・右側、負け 下側・上側"},
  };
  for (const Case& c : cases) {
    const Lines lines =
        Record({Start(kBottomSeat), Moved(kBottomSeat, 1, Square(5, 7), Square(5, 6)), c.end});
    // Two opening lines, one ply and the closing line make four, so the end stands on a line of
    // its own instead of being appended to the ply as checks and mates are.
    ASSERT_EQ(lines.size(), 4u) << c.what;
    EXPECT_EQ(lines.back(), c.line) << c.what;
  }
}

// Generation must rise when the record is emptied as well as when it grows, so a kept value shows
// that the text has changed since.
TEST(GameRecord, NewGameEmptiesItAndAStartBeginsItAfresh) {
  GameRecord record;
  record.Add(Start(kBottomSeat));
  record.Add(Moved(kBottomSeat, 1, Square(5, 7), Square(5, 6)));
  const int first = record.Generation();
  // Text ends each line with a newline, the last one included.
  EXPECT_EQ(record.Text(),
            "シングルス　最初のプレイヤーは下側\n"
            "下側 プレイヤー、左側 桃色、上側 黄緑、右側 青色\n"
            "1\t下側　５六歩(57)\n");
  record.Add(GameStopped{});
  record.Add(BoardReset{});
  EXPECT_TRUE(record.Lines().empty());
  EXPECT_GT(record.Generation(), first);

  // The next game counts from 1 again, and its first move to the last game's square is no 同.
  const int reset = record.Generation();
  // The earlier game's last move also ended on Square(5, 6). Had that square outlived the reset,
  // the line below would read 同.
  record.Add(Start(kTopSeat));
  record.Add(Moved(kTopSeat, 21, Square(5, 5), Square(5, 6)));
  EXPECT_GT(record.Generation(), reset);
  EXPECT_EQ(record.Lines().back(), "1\t上側　５六歩(55)");
}

}  // namespace
}  // namespace korvani
