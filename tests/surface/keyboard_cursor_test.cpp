// Play by keyboard alone, on the controller without a window: where the arrows take the cursor,
// board and hands, where the first arrow of a turn shows it, what Tab visits, and whole turns,
// a drop, a refused move and a game set up and started by keys.

#include "surface/keyboard_cursor.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using Calls = std::vector<std::string>;
constexpr CursorKey kLeft = CursorKey::Left;
constexpr CursorKey kRight = CursorKey::Right;
constexpr CursorKey kUp = CursorKey::Up;
constexpr CursorKey kDown = CursorKey::Down;
constexpr CursorKey kTab = CursorKey::Next;
constexpr CursorKey kBackTab = CursorKey::Previous;
constexpr CursorKey kEnter = CursorKey::Press;

// A controller after the main window's creation, with a keyboard cursor.
struct Keyboard {
  Keyboard() : controller(fixture.game(), host) {
    controller.FormCreate();
    host.calls.clear();
  }
  Game& game() { return fixture.game(); }
  void Keys(std::initializer_list<CursorKey> keys) {
    for (const CursorKey key : keys) cursor.Key(key, controller);
  }
  Square Cell() const { return cursor.At().cell; }

  Fixture fixture;
  ScriptedHost host;
  Controller controller;
  KeyboardCursor cursor;
};

TEST(CellFrom, ArrowsStepInScreenDirectionsAndPastTheEdgeAlongTheHandOnThatSide) {
  struct Case {
    const char* name;
    Square from;
    CursorKey arrow;
    Square to;
  };
  const Square bottom_rook = Square::Hand(kBottomSeat, Rook);
  const Case cases[] = {
      {"up the board", {5, 5}, kUp, {5, 4}},
      {"down the board", {5, 5}, kDown, {5, 6}},
      {"left on the board", {5, 5}, kLeft, {4, 5}},
      {"right on the board", {5, 5}, kRight, {6, 5}},
      // Past each edge, the nearest cell of the hand on that side.
      {"below the bottom row", {5, 9}, kDown, bottom_rook},
      {"below the last column", {9, 9}, kDown, Square::Hand(kBottomSeat, Pawn)},
      {"left of the first column", {1, 5}, kLeft, Square::Hand(kLeftSeat, Rook)},
      {"left of the first column, high", {1, 2}, kLeft, Square::Hand(kLeftSeat, King)},
      {"above the top row", {5, 1}, kUp, Square::Hand(kTopSeat, Rook)},
      {"above the top row, at the left", {1, 1}, kUp, Square::Hand(kTopSeat, Pawn)},
      {"right of the last column", {9, 5}, kRight, Square::Hand(kRightSeat, Rook)},
      {"right of the top corner", {9, 1}, kRight, Square::Hand(kRightSeat, Pawn)},
      // Along a hand, cell by cell in screen order, and no further at its ends.
      {"along the bottom hand", bottom_rook, kRight, Square::Hand(kBottomSeat, Gold)},
      {"back along the bottom hand", Square::Hand(kBottomSeat, Gold), kLeft, bottom_rook},
      {"the bottom hand's left end", bottom_rook, kLeft, bottom_rook},
      {"the bottom hand's right end", Square::Hand(kBottomSeat, King), kRight,
       Square::Hand(kBottomSeat, King)},
      {"along the top hand", Square::Hand(kTopSeat, Rook), kLeft, Square::Hand(kTopSeat, Gold)},
      {"down the left hand", Square::Hand(kLeftSeat, King), kDown, Square::Hand(kLeftSeat, Rook)},
      {"up the right hand", Square::Hand(kRightSeat, Rook), kUp, Square::Hand(kRightSeat, Gold)},
      // Away from the board nothing lies; towards it, the nearest square of the edge.
      {"below the bottom hand", bottom_rook, kDown, bottom_rook},
      {"left of the left hand", Square::Hand(kLeftSeat, Pawn), kLeft,
       Square::Hand(kLeftSeat, Pawn)},
      {"from the bottom hand back up", bottom_rook, kUp, {6, 9}},
      {"from the bottom King back up", Square::Hand(kBottomSeat, King), kUp, {9, 9}},
      {"from the left hand back", Square::Hand(kLeftSeat, Pawn), kRight, {1, 9}},
      {"from the top hand back", Square::Hand(kTopSeat, Pawn), kDown, {1, 1}},
      {"from the right hand back", Square::Hand(kRightSeat, Rook), kLeft, {9, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(CellFrom(c.from, c.arrow), c.to) << c.name;
}

TEST(StartSquare, TheKingOfTheSeatToMoveElseTheCentre) {
  Keyboard k;
  EXPECT_EQ(StartSquare(k.game()), Square(5, 5)) << "setup: no seat to move";
  const Square kings[] = {{}, {5, 9}, {1, 5}, {5, 1}, {9, 5}};
  for (const Seat seat : kAllSeats) {
    k.fixture.Turn(seat);
    EXPECT_EQ(StartSquare(k.game()), kings[seat]) << seat;
  }
  // Seat 4's King taken: it has none on the board.
  k.fixture.Put(9, 5, 0).Hand(1, King, 1);
  EXPECT_EQ(StartSquare(k.game()), Square(5, 5));
}

TEST(KeyboardCursor, AWholeTurnForEachFirstSeatTwoStepsForwardToThePawnEnterStepEnter) {
  // Each seat's forward arrow on the screen, and its Pawn in front of the King's file.
  struct Case {
    Seat seat;
    CursorKey forward;
    Square pawn, to;
  };
  const Case cases[] = {{kBottomSeat, kUp, {5, 7}, {5, 6}},
                        {kLeftSeat, kRight, {3, 5}, {4, 5}},
                        {kTopSeat, kDown, {5, 3}, {5, 4}},
                        {kRightSeat, kLeft, {7, 5}, {6, 5}}};
  for (const Case& c : cases) {
    Keyboard k;
    Game& g = k.game();
    for (const Seat seat : kAllSeats) g.PlayerType[seat] = kHuman;
    k.fixture.Turn(c.seat);
    const int pawn = g.Board[1].at(c.pawn);
    ASSERT_EQ(KindOf(pawn), Pawn) << c.seat;

    // The first arrow only shows the cursor, on the King.
    k.Keys({c.forward});
    ASSERT_TRUE(k.cursor.Shown()) << c.seat;
    EXPECT_EQ(k.Cell(), StartSquare(g)) << c.seat;
    EXPECT_TRUE(k.host.calls.empty()) << c.seat;
    k.Keys({c.forward, c.forward});
    EXPECT_EQ(k.Cell(), c.pawn) << c.seat;
    // Enter chooses it as a click does: repainted and framed.
    k.Keys({kEnter});
    EXPECT_EQ(g.ClickPhase, 1) << c.seat;
    EXPECT_EQ(k.host.calls, (Calls{"RedrawAll", "HighlightCell " + std::to_string(c.pawn.x) + " " +
                                                    std::to_string(c.pawn.y)}))
        << c.seat;
    k.Keys({c.forward, kEnter});
    EXPECT_EQ(g.Board[1].at(c.to), pawn) << c.seat;
    EXPECT_EQ(g.Board[1].at(c.pawn), 0) << c.seat;
    EXPECT_EQ(g.GameState, TurnState(NextSeat(c.seat))) << c.seat;
    // A new turn: the cursor hides, and the next arrow shows it on the next seat's King.
    EXPECT_FALSE(k.cursor.Shown()) << c.seat;
    k.Keys({kUp});
    EXPECT_EQ(k.Cell(), StartSquare(g)) << c.seat;
  }
}

TEST(KeyboardCursor, ADropFromTheHandRow) {
  Keyboard k;
  Game& g = k.game();
  k.fixture.Hand(1, Pawn, 1).Turn(1);
  // Down from the King into the hand, along it to the Pawn, back up onto the board, one more.
  k.Keys({kDown, kDown, kRight, kRight, kRight});
  EXPECT_EQ(k.Cell(), Square::Hand(kBottomSeat, Pawn));
  k.Keys({kEnter, kUp, kUp});
  EXPECT_EQ(g.ChosenMove.from, Square::Hand(kBottomSeat, Pawn));
  EXPECT_EQ(k.Cell(), Square(9, 8));
  k.Keys({kEnter});
  EXPECT_EQ(g.Board[1].at(9, 8), PieceCode(0, Pawn));
  EXPECT_EQ(g.Board[1].at(Square::Hand(kBottomSeat, Pawn)), 0);
  EXPECT_NE(g.GameState, kStatePlaying + 1);
}

TEST(KeyboardCursor, ARefusedMoveKeepsTheChoiceAndTheCursorAndEscapeDropsTheChoice) {
  // Seat 1's Gold shields its King from seat 3's Rook: moving it aside is refused.
  Keyboard k;
  Game& g = k.game();
  k.fixture.Clear().Put(5, 9, "K1").Put(5, 8, "G1").Put(5, 2, "R3").Put(1, 1, "K3").Turn(1);
  const Position before = g.Board[1];
  k.Keys({kUp, kUp, kEnter, kLeft, kEnter});
  EXPECT_EQ(k.host.messages, std::vector<Message>{Message{MessageKind::InCheck}});
  EXPECT_EQ(g.Board[1], before);
  EXPECT_EQ(g.ClickPhase, 1);
  EXPECT_TRUE(k.cursor.Shown());
  EXPECT_EQ(k.Cell(), Square(4, 8));
  // Escape: the choice goes, the cursor stays, nothing moves; a second one does nothing more.
  k.host.calls.clear();
  k.Keys({CursorKey::Drop, CursorKey::Drop});
  EXPECT_EQ(g.ClickPhase, 0);
  EXPECT_EQ(k.host.calls, Calls{"RedrawAll"});
  EXPECT_EQ(g.Board[1], before);
  EXPECT_EQ(k.Cell(), Square(4, 8));
}

TEST(KeyboardCursor, TabVisitsTheFacesAndTheButtonsShownInEachState) {
  Keyboard k;
  Game& g = k.game();
  std::vector<SurfacePart> visited;
  auto visit = [&](int presses, CursorKey key) {
    visited.clear();
    for (int i = 0; i < presses; ++i) {
      k.Keys({key});
      visited.push_back(k.cursor.At());
    }
  };
  const SurfacePart faces[] = {SurfacePart::OfFace(kBottomSeat), SurfacePart::OfFace(kLeftSeat),
                               SurfacePart::OfFace(kTopSeat), SurfacePart::OfFace(kRightSeat)};
  const SurfacePart start = SurfacePart::OfButton(Button::Start);
  const SurfacePart new_game = SurfacePart::OfButton(Button::NewGame);
  const SurfacePart mode = SurfacePart::OfButton(Button::Mode);
  const SurfacePart stop = SurfacePart::OfButton(Button::Stop);
  // Setup: round and round again; Shift+Tab the other way, from the last.
  visit(8, kTab);
  EXPECT_EQ(visited, (std::vector<SurfacePart>{faces[0], faces[1], faces[2], faces[3], start,
                                               new_game, mode, faces[0]}));
  k.cursor.Hide();
  visit(3, kBackTab);
  EXPECT_EQ(visited, (std::vector<SurfacePart>{mode, new_game, start}));
  // During play and after it.
  k.fixture.Turn(2);
  k.cursor.Hide();
  visit(5, kBackTab);
  EXPECT_EQ(visited, (std::vector<SurfacePart>{stop, faces[3], faces[2], faces[1], faces[0]}));
  g.GameState = kStateOver;
  k.cursor.Hide();
  visit(5, kTab);
  EXPECT_EQ(visited, (std::vector<SurfacePart>{faces[0], faces[1], faces[2], faces[3], new_game}));
  // An arrow from a face or a button goes to the board.
  k.Keys({kLeft});
  EXPECT_EQ(k.cursor.At(), SurfacePart::OfCell(Square(5, 5)));
}

TEST(KeyboardCursor, AGameSetUpAndStartedByTabAndEnter) {
  Keyboard k;
  Game& g = k.game();
  // Seat 2 becomes a person (four presses from pink), doubles, then 開始.
  k.Keys({kTab, kTab, kEnter, kEnter, kEnter, kEnter});
  EXPECT_EQ(g.PlayerType[2], kHuman);
  k.Keys({kBackTab, kBackTab, kEnter});  // from the left face back round to 一人
  EXPECT_EQ(k.cursor.At(), SurfacePart::OfButton(Button::Mode));
  EXPECT_EQ(g.GameMode, kDoubles);
  k.Keys({kBackTab, kBackTab, kEnter});
  EXPECT_TRUE(g.InPlay());
  EXPECT_EQ(k.host.messages,
            std::vector<Message>{(Message{MessageKind::FirstSeat, g.SeatToMove()})});
  // 開始 is gone, and the cursor with it.
  EXPECT_FALSE(k.cursor.Shown());
  // 中断 by keys; then 新規.
  k.Keys({kBackTab, kEnter});
  EXPECT_TRUE(g.Stopped());
  k.Keys({kBackTab, kEnter});
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_EQ(g.PlayerType[2], kHuman);
  EXPECT_EQ(g.GameMode, kDoubles);
}

TEST(KeyboardCursor, EnterWithNoCursorAndKeysOnAComputersTurnChangeNothing) {
  Keyboard k;
  Game& g = k.game();
  k.Keys({kEnter});
  EXPECT_EQ(g.GameState, kStateSetup);
  EXPECT_TRUE(k.host.calls.empty());
  // Seat 2, a computer, to move: the cursor shows on its King and reads the board, but Enter
  // presses nothing.
  k.fixture.Turn(2);
  const Position before = g.Board[1];
  k.Keys({kRight, kRight, kEnter, kRight, kEnter});
  EXPECT_TRUE(k.cursor.Shown());
  EXPECT_EQ(g.Board[1], before);
  EXPECT_EQ(g.ClickPhase, 0);
  EXPECT_TRUE(k.host.calls.empty());
  // The computer moves: a new turn, so the cursor hides with it.
  k.controller.Timer1Timer();
  k.cursor.Follow(g);
  EXPECT_FALSE(k.cursor.Shown());
}

}  // namespace
}  // namespace korvani
