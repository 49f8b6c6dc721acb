// The notation: positions and moves written and read back, bad text refused with the column and
// what was expected, and the Japanese form of a move as a record gives it.
#include "game/notation.h"

#include <gtest/gtest.h>

#include <string>

#include "game/movement.h"
#include "game/setup.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// Checks that the writers and readers of the notation agree, mostly by writing a value, reading
// the text into a second object and comparing the two. Refused texts are checked for the column
// and the expectation they report, and for leaving their target as it was. This constant is the
// opening that several tests build on: rows from the top with a dot for an empty square, then the
// turn, the hands of seats 1 to 4, the mated seats and the mode, with a space between fields.
constexpr const char* kOpening =
    "..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/G2P2.....P4G4/"
    "S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. 1 -/-/-/- - singles";

// The four Kings on their squares and nothing else: every other piece is free for the hands.
constexpr const char* kKingsOnly =
    "....K3..../........./........./........./K2.......K4/........./........./........./"
    "....K1....";

TEST(PositionText, OpeningReadsAsTheBoardAShogiPlayerSees) {
  Fixture f;
  // Initial() leaves the game in the setup state, which would be written as "setup", so the turn
  // has to be set to get the "1" of the expected text.
  f.Initial().Mode(kSingles).Turn(1);
  EXPECT_EQ(PositionText(f.game()), kOpening);
}

TEST(PositionText, EveryKindOfCellAndField) {
  // Seat 3 mated by seat 1: its King face down (+K3), its army under seat 1; promoted pieces of
  // three kinds; hands with counts, seat 2's King in its own hand; seat 4 to move.
  Fixture f;
  Game& g = f.game();
  f.Clear().Put(5, 1, PieceCode(2, FallenKing)).Put(5, 9, KingCode(1)).Put(9, 5, KingCode(4));
  f.Put(4, 4, PieceCode(0, PromotedPawn)).Put(6, 6, PieceCode(1, Dragon));
  f.Put(2, 2, PieceCode(3, PromotedSilver)).Put(8, 8, PieceCode(2, Gold));
  f.Hand(1, Pawn, 11).Hand(1, Silver, 1).Hand(2, King, 1).Hand(4, Rook, 2).Hand(4, Gold, 1);
  f.Mated(3, 1).Mode(kSingles).Turn(4);
  g.Standing[4] = kTopSeat;
  const std::string text = PositionText(g);
  EXPECT_EQ(text,
            "....+K3..../.+S4......./........./...+P1...../........K4/.....+R2.../........./"
            ".......G3./....K1.... 4 11PS/K/-/2RG 3x1 singles");

  Fixture back;
  back.game().PlayerType[1] = kBluePlayer;
  ASSERT_EQ(ReadPosition(text, back.game()), std::nullopt);
  EXPECT_EQ(back.game().Board[1], g.Board[1]);
  EXPECT_EQ(back.game().GameState, TurnState(kRightSeat));
  EXPECT_EQ(back.game().MatedBy[3], kBottomSeat);
  EXPECT_EQ(back.game().Standing[4], kTopSeat) << "the mated seat is 4th while play goes on";
  EXPECT_EQ(back.game().PlayerType[1], kBluePlayer) << "who plays a seat is not in a position";
  EXPECT_EQ(PositionText(back.game()), text);
}

TEST(PositionText, TurnAndModeFields) {
  struct Case {
    GameState state;
    GameMode mode;
    const char* tail;
  };
  const Case cases[] = {
      {kStateSetup, kSingles, " setup -/-/-/- - singles"},
      {kStateOver, kDoubles, " over -/-/-/- - doubles"},
      {TurnState(kLeftSeat), kDoubles, " 2 -/-/-/- - doubles"},
      {kStateStartUp, kSingles, " start -/-/-/- - singles"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Initial();
    // Set directly, since setup, over and start are states in which no seat is to move.
    f.game().GameState = c.state;
    f.game().GameMode = c.mode;
    const std::string text = PositionText(f.game());
    // The board part contains no space, so the first one marks the start of the remaining fields;
    // the tail keeps that space.
    EXPECT_EQ(text.substr(text.find(' ')), c.tail);
    Fixture back;
    ASSERT_EQ(ReadPosition(text, back.game()), std::nullopt) << text;
    EXPECT_EQ(back.game().GameState, c.state);
    EXPECT_EQ(back.game().GameMode, c.mode);
    EXPECT_EQ(back.game().Board[1], f.game().Board[1]);
  }
}

// Random play from the opening, with random mates and turns: every position reads back as
// itself, cell for cell.
TEST(PositionText, RandomPositionsReadBackExactly) {
  Random random(7);
  for (int game_number = 0; game_number < 200; ++game_number) {
    Fixture f(game_number + 1);
    f.Initial();
    Game& g = f.game();
    g.GameMode = random(2) == 0 ? kSingles : kDoubles;
    // Gives 0 to 119 plies, so the untouched opening can come up too.
    const int plies = random(120);
    for (int ply = 0; ply < plies; ++ply) testing::RandomMove(g, random, kAllSeats[random(4)]);
    // A singles match may go on with one seat mated.
    const Seat to_move = kAllSeats[random(4)];
    // Doubles is left out because the reader refuses a mated seat while a doubles match is being
    // played.
    if (g.GameMode == kSingles && random(3) == 0) {
      // The mated seat is taken from the one to move, so the two differ; a mated seat to move
      // would be refused on reading.
      const Seat mated = NextSeat(to_move);
      f.Mated(mated, PreviousSeat(mated));
      g.Standing[4] = mated;
    }
    f.Turn(to_move);
    const std::string text = PositionText(g);
    Fixture back(99);
    // The target starts with a full board, so a square or hand the reader failed to overwrite
    // would show up as a difference.
    back.Initial();
    ASSERT_EQ(ReadPosition(text, back.game()), std::nullopt) << text;
    EXPECT_EQ(back.game().Board[1], g.Board[1]) << text;
    EXPECT_EQ(PositionText(back.game()), text);
    for (const Seat seat : kAllSeats) EXPECT_EQ(back.game().MatedBy[seat], g.MatedBy[seat]);
    EXPECT_EQ(back.game().Standing[4], g.Standing[4]);
  }
}

TEST(ReadPosition, LevelOtherThanTheLiveOne) {
  Fixture f;
  f.Initial();
  // The third argument picks the level to write. Level 0 holds the opening after Initial() and
  // serves as the reference for level 3.
  ASSERT_EQ(ReadPosition(kOpening, f.game(), 3), std::nullopt);
  EXPECT_EQ(f.game().Board[3], f.game().Board[0]);
}

// Bad text: the column where reading stopped and what was expected there; the game untouched.
TEST(ReadPosition, BadTextNamesTheColumnAndWhatWasExpected) {
  const std::string opening = kOpening;
  const std::string board = opening.substr(0, opening.find(' '));
  const std::string kings = kKingsOnly;
  struct Case {
    std::string text;
    int column;
    const char* expected;  // a part of the message
  };
  const Case cases[] = {
      {"", 1, "a square"},
      {"..X3", 3, "a square"},
      {"..S5", 4, "a seat 1..4 after the piece letter"},
      {"..S", 4, "a seat 1..4"},
      {"+G1", 2, "after '+'"},
      {"+.", 2, "a piece letter P, S, R or K after '+'"},
      {"......../", 9, "square 9 of row 1"},
      {"........../", 10, "'/' after the 9th square of row 1"},
      {board, static_cast<int>(board.size()) + 1, "a space after the board"},
      {board + " 5", static_cast<int>(board.size()) + 2, "the seat to move"},
      {board + " 1 -/-/-", static_cast<int>(board.size()) + 9, "'/' before the hand of seat 4"},
      {board + " 1 1P/-/-/-", static_cast<int>(board.size()) + 4, "a count from 2"},
      {board + " 1 07P/-/-/-", static_cast<int>(board.size()) + 4, "no leading zero"},
      {board + " 1 99P/-/-/-", static_cast<int>(board.size()) + 4, "a count of at most 12"},
      {kings + " 1 PP/-/-/-", static_cast<int>(kings.size()) + 5, "each kind once, in the order"},
      {kings + " 1 GP/-/-/-", static_cast<int>(kings.size()) + 5, "in the order P, S, R, K, G"},
      {board + " 1 2/-/-/-", static_cast<int>(board.size()) + 5, "a piece letter"},
      {board + " 1 x/-/-/-", static_cast<int>(board.size()) + 4, "the hand of seat 1"},
      {board + " 1 -/-/-/- 3", static_cast<int>(board.size()) + 13, "'x' and the seat"},
      {board + " 1 -/-/-/- 3x3", static_cast<int>(board.size()) + 14, "the seat 1..4 that mated"},
      {board + " 1 -/-/-/- 3x1,3x2", static_cast<int>(board.size()) + 16, "each mated seat once"},
      {board + " over -/-/-/- 4x1,2x1 singles", static_cast<int>(board.size()) + 19,
       "in seat order"},
      {board + " 1 -/-/-/- - triples", static_cast<int>(board.size()) + 14, "the mode"},
      {board + " 1 -/-/-/- - singles ", static_cast<int>(board.size()) + 21, "the end"},
      {board + " 1 -/-/-/- 1x2 singles", static_cast<int>(board.size()) + 12, "the seat to move"},
      {board + " 1 -/-/-/- 2x1,3x1 singles", static_cast<int>(board.size()) + 12,
       "at most one mated seat"},
      {board + " 1 -/-/-/- 2x1 doubles", static_cast<int>(board.size()) + 12,
       "no mated seat while a doubles match"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Initial();
    const Position before = f.game().Board[1];
    const auto error = ReadPosition(c.text, f.game());
    ASSERT_TRUE(error.has_value()) << c.text;
    EXPECT_EQ(error->column, c.column) << c.text << "\n" << error->Describe();
    EXPECT_NE(error->Describe().find(c.expected), std::string::npos) << c.text << "\n"
                                                                     << error->Describe();
    EXPECT_EQ(f.game().Board[1], before) << "a refused text changes nothing";
    EXPECT_EQ(f.game().GameState, kStateSetup);
  }
  // Over, a finished game may have more than one mated seat.
  EXPECT_EQ(ReadPosition(board + " over -/-/-/- 2x1,3x1 singles", *std::make_unique<Game>()),
            std::nullopt);
}

// The game has 12 Pawns, 8 Silvers, 4 Rooks, 4 Kings and 8 Golds: a position with more of a kind,
// board and hands together (promoted and face-down pieces with their kind), is refused where the
// one too many is read, so no hand count can grow past what the rules can hold.
TEST(ReadPosition, RefusesMoreOfAKindThanTheGameHas) {
  const std::string opening = kOpening;
  const std::string full = opening.substr(0, opening.find(' '));  // every piece of the game
  const std::string kings = kKingsOnly;
  const std::string empty_board =
      "........./........./........./........./........./........./........./........./.........";
  struct Case {
    std::string text;
    const char* at;  // the refusal's column: the last place this text begins; nullptr: reads
    const char* expected;
  };
  const Case cases[] = {
      {full + " 1 -/-/-/- - singles", nullptr, ""},
      {full + " 1 P/-/-/- - singles", "P/",
       "at most 12 Pawns in all, board and hands together (none left for this hand)"},
      {kings + " 1 -/-/-/K - singles", "K ", "at most 4 Kings in all"},
      {kings + " 1 -/8S/-/S - singles", "S ", "at most 8 Silvers in all"},
      {kings + " 1 3P/4S4R/8G/9P - singles", nullptr, ""},
      {kings + " 1 -/-/3G/6G - singles", "6G",
       "at most 8 Golds in all, board and hands together (5 left for this hand)"},
      // Four hands of 36 Pawns once read, and a mate's hand-over wrapped a count past 127.
      {empty_board + " 1 12P/12P/12P/12P - singles", "12P/12P/12P -", "at most 12 Pawns in all"},
      {empty_board + " 1 12P8S4R4K8G/-/-/- - singles", nullptr, ""},
      // A promoted piece counts with its kind, a face-down King with the Kings.
      {"+P1" + kings.substr(1) + " 1 11P/-/-/- - singles", nullptr, ""},
      {"+P1" + kings.substr(1) + " 1 11P/-/P/- - singles", "P/- -", "at most 12 Pawns in all"},
      {"+R1+R2+R3+R4" + kings.substr(4) + " 1 R/-/-/- - singles", "R/", "at most 4 Rooks in all"},
      {"+K1" + kings.substr(1) + " over -/-/-/- - singles", "K1.... ", "at most 4 Kings"},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Initial();
    const auto error = ReadPosition(c.text, f.game());
    if (c.at == nullptr) {
      EXPECT_EQ(error, std::nullopt) << c.text << "\n" << error->Describe();
      EXPECT_EQ(PositionText(f.game()), c.text);
      continue;
    }
    ASSERT_TRUE(error.has_value()) << c.text;
    EXPECT_EQ(error->column, static_cast<int>(c.text.rfind(c.at)) + 1) << c.text << "\n"
                                                                       << error->Describe();
    EXPECT_NE(error->Describe().find(c.expected), std::string::npos) << c.text << "\n"
                                                                     << error->Describe();
  }
}

// What the writer writes of a game not yet set up (no mode, no pieces) reads back too.
TEST(ReadPosition, AGameNotYetSetUpReadsBack) {
  const auto fresh = std::make_unique<Game>();
  const std::string text = PositionText(*fresh);
  EXPECT_EQ(text.substr(text.find(' ')), " start -/-/-/- - unset");
  const auto back = std::make_unique<Game>();
  back->GameMode = kDoubles;
  ASSERT_EQ(ReadPosition(text, *back), std::nullopt);
  EXPECT_EQ(back->GameMode, GameMode{});
  EXPECT_EQ(PositionText(*back), text);
  // Only a game not yet set up lacks a mode.
  const auto error = ReadPosition(text.substr(0, text.find(' ')) + " setup -/-/-/- - unset", *back);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->Describe().find("the mode: singles or doubles"), std::string::npos);
}

TEST(PieceText, EveryKindOfEveryArmyReadsBack) {
  EXPECT_EQ(PieceText(0), ".");
  EXPECT_EQ(PieceText(PieceCode(2, Silver)), "S3");
  EXPECT_EQ(PieceText(PieceCode(0, PromotedPawn)), "+P1");
  EXPECT_EQ(PieceText(PieceCode(1, FallenKing)), "+K2");
  // A code is ten times the facing plus the kind, so four armies stay below 40. Numbers in that
  // range that are no board code are skipped.
  for (int code = 0; code < 40; ++code) {
    if (!IsBoardCode(code)) continue;
    // No piece has the code -1, so a reader that succeeds without storing its result fails the
    // comparison.
    int back = -1;
    ASSERT_EQ(ReadPiece(PieceText(code), back), std::nullopt) << code;
    EXPECT_EQ(back, code);
  }
  int code = 7;
  // "S3 " is a good piece followed by a space: the whole text has to be used up.
  for (const char* bad : {"", "S", "S5", "+G1", "S3 ", "x"}) {
    EXPECT_TRUE(ReadPiece(bad, code).has_value()) << bad;
    EXPECT_EQ(code, 7) << "a refused text changes nothing";
  }
}

TEST(MoveText, CompactFormsReadBack) {
  struct Case {
    Move move;
    const char* text;
  };
  // A square is its column digit and then its row digit, so "57" is x = 5, y = 7. A drop names the
  // piece and the target but not whose hand it comes from.
  const Case cases[] = {
      {Move(Square(5, 7), Square(5, 6)), "57-56"},
      {Move(Square(5, 4), Square(5, 3), 1), "54-53+"},
      {Move(Square(5, 4), Square(5, 3), 2), "54-53"},  // promotion left open does not promote
      {Move(Square::Hand(kTopSeat, Pawn), Square(1, 2)), "P*12"},
      {Move(Square::Hand(kTopSeat, King), Square(9, 9)), "K*99"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveText(c.move), c.text);
    Move back;
    // The seat supplies what the text of a drop leaves out; it has to be the top seat to match the
    // hands used in the cases.
    ASSERT_EQ(ReadMove(c.text, kTopSeat, back), std::nullopt) << c.text;
    EXPECT_EQ(back.from, c.move.from);
    EXPECT_EQ(back.to, c.move.to);
    // A promotion left open, 2, comes back as 0, so this field is not restored exactly.
    EXPECT_EQ(back.promote, c.move.promote == 1 ? 1 : 0);
  }
}

TEST(ReadMove, BadTextNamesTheColumn) {
  struct Case {
    const char* text;
    int column;
    const char* expected;
  };
  // Where the text ends too early, the column is one past its last character: "57-5" has four
  // characters and reports column 5.
  const Case cases[] = {
      {"", 1, "a column 1..9"},
      {"0", 1, "a column 1..9"},
      {"5", 2, "a row 1..9"},
      {"57", 3, "'-'"},
      {"57-", 4, "column"},
      {"57-5", 5, "row"},
      {"57-56x", 6, "'+' or the end"},
      {"P56", 2, "'*'"},
      {"P*56+", 5, "the end"},
  };
  for (const Case& c : cases) {
    // Starts from a known move so that a partly stored result would be noticed.
    Move move(Square(1, 1), Square(2, 2));
    const auto error = ReadMove(c.text, kBottomSeat, move);
    ASSERT_TRUE(error.has_value()) << c.text;
    EXPECT_EQ(error->column, c.column) << c.text << ": " << error->Describe();
    EXPECT_NE(error->Describe().find(c.expected), std::string::npos) << error->Describe();
    EXPECT_EQ(move, Move(Square(1, 1), Square(2, 2))) << "a refused text changes nothing";
  }
}

TEST(JapaneseMoveText, AsARecordWritesIt) {
  struct Case {
    int code;
    Move move;
    int promotion;
    Square previous;
    const char* text;
  };
  const Case cases[] = {
      // The bottom seat's centre Pawn up one: column 5 from the right, row 六.
      {PieceCode(0, Pawn), Move(Square(5, 7), Square(5, 6)), kCannotPromote, {}, "５六歩(57)"},
      // x = 2 is column ８ from the right; the origin in the record's coordinates too.
      {PieceCode(1, Silver), Move(Square(2, 3), Square(3, 4)), kCannotPromote, {}, "７四銀(83)"},
      {PieceCode(0, Pawn), Move(Square(5, 4), Square(5, 3), 1), kMayPromote, {}, "５三歩成(54)"},
      {PieceCode(0, Silver),
       Move(Square(6, 4), Square(5, 3), 0),
       kMayPromote,
       {},
       "５三銀不成(44)"},
      // Cancel leaves the promotion open: not promoted, so 不成.
      {PieceCode(0, Silver),
       Move(Square(6, 4), Square(5, 3), 2),
       kMayPromote,
       {},
       "５三銀不成(44)"},
      {PieceCode(0, Pawn), Move(Square(5, 2), Square(5, 1), 1), kMustPromote, {}, "５一歩成(52)"},
      {PieceCode(2, Dragon), Move(Square(1, 1), Square(1, 9)), kCannotPromote, {}, "９九龍(91)"},
      {PieceCode(3, PromotedPawn), Move(Square(3, 5), Square(4, 5)), kCannotPromote, Square(4, 5),
       "同　と(75)"},
      {0, Move(Square::Hand(kLeftSeat, Gold), Square(5, 5)), kCannotPromote, {}, "５五金打"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JapaneseMoveText(c.code, c.move, c.promotion, c.previous), c.text);
  }
}

TEST(JapaneseMoveText, ReadsThePieceAndItsPromotionOffTheLevel) {
  Fixture f;
  f.Initial();
  // The bottom seat's Silver from (3, 9) to (3, 8) stays out of its zone; a Pawn on (5, 4) going
  // to (5, 3) enters it, and ChosenMove's default is not to promote.
  EXPECT_EQ(JapaneseMoveText(f.game(), 1, Move(Square(3, 9), Square(3, 8))), "７八銀(79)");
  f.Put(5, 4, PieceCode(0, Pawn));
  EXPECT_EQ(JapaneseMoveText(f.game(), 1, Move(Square(5, 4), Square(5, 3))), "５三歩不成(54)");
}

TEST(Names, SeatsAndPieces) {
  EXPECT_EQ(SideName(kBottomSeat), "下側");
  EXPECT_EQ(SideName(kLeftSeat), "左側");
  EXPECT_EQ(SideName(kTopSeat), "上側");
  EXPECT_EQ(SideName(kRightSeat), "右側");
  const char* labels[] = {"歩兵", "銀将", "飛車", "王将", "金将", "と金", "成銀", "龍王"};
  for (int kind = Pawn; kind <= Dragon; ++kind) EXPECT_EQ(PieceLabel(kind), labels[kind - 1]);
  EXPECT_EQ(PieceLabel(FallenKing), "");
  // The short names a record writes.
  const char* names[] = {"歩", "銀", "飛", "王", "金", "と", "成銀", "龍"};
  for (int kind = Pawn; kind <= Dragon; ++kind) EXPECT_EQ(RecordPieceName(kind), names[kind - 1]);
  EXPECT_EQ(RecordPieceName(FallenKing), "");
}

}  // namespace
}  // namespace korvani
