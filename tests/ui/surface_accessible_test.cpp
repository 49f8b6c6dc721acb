// The play surface as a screen reader reads it, through Qt's accessibility interfaces: every
// square, hand cell, face and button a child with its name, states and press action; the names
// in the record's words, following the match; the keyboard cursor's part the focused child.

#include "ui/surface_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QString>
#include <QTest>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/surface_parts.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"
#include "ui/main_window.h"
#include "ui/surface_names.h"

namespace korvani {
namespace {

using testing::ScriptedHost;

// A window over a seeded game whose boxes the suite answers; Timer1 stopped.
struct Window {
  Window() : form(game, &boxes) {
    form.Timer1().stop();
    form.show();
  }
  QAccessibleInterface& Surface() { return *QAccessible::queryAccessibleInterface(&form.Image2()); }
  // The child for a part, found by its index in the surface's reading order.
  QAccessibleInterface* Child(const SurfacePart& part) {
    for (int i = 0; i < Surface().childCount(); ++i) {
      if (AllSurfaceParts()[i] == part) return Surface().child(i);
    }
    return nullptr;
  }
  QString Name(const SurfacePart& part) { return Child(part)->text(QAccessible::Name); }
  // Presses the part as a screen reader does, and lets the press run.
  void Press(const SurfacePart& part) {
    Child(part)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QApplication::processEvents();
  }

  ScriptedHost boxes;
  Game game{20261218};
  TForm1 form;
};

SurfacePart Cell(int x, int y) { return SurfacePart::OfCell(Square(x, y)); }

TEST(SurfaceAccessible, TheOpeningPositionRowByRowThenTheHandsFacesAndButtons) {
  Window w;
  QAccessibleInterface& surface = w.Surface();
  EXPECT_EQ(surface.text(QAccessible::Name), "盤面");
  ASSERT_EQ(surface.childCount(), 81 + 20 + 4 + 4);
  // The top row from the left, as the record names its squares, then the first of the next.
  const char* const first_ten[] = {
      "９一 空",        "８一 空",        "７一 銀将 上側", "６一 金将 上側", "５一 王将 上側",
      "４一 金将 上側", "３一 銀将 上側", "２一 空",        "１一 空",        "９二 空",
  };
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(surface.child(i)->text(QAccessible::Name), QString::fromUtf8(first_ten[i])) << i;
    EXPECT_EQ(surface.child(i)->role(), QAccessible::Cell) << i;
  }
  EXPECT_EQ(surface.child(80)->text(QAccessible::Name), "１九 空");
  EXPECT_EQ(w.Name(Cell(5, 7)), "５七 歩兵 下側");
  EXPECT_EQ(w.Name(Cell(1, 5)), "９五 王将 左側");
  EXPECT_EQ(w.Name(SurfacePart::OfCell(Square::Hand(kBottomSeat, Pawn))), "下側の持ち駒 歩兵 ０枚");
  const char* const faces[] = {"下側 プレイヤー", "左側 桃色", "上側 黄色", "右側 黄緑"};
  for (const Seat seat : kAllSeats) {
    EXPECT_EQ(w.Name(SurfacePart::OfFace(seat)), QString::fromUtf8(faces[seat - 1])) << seat;
  }
  // The buttons by their captions; 中断 is not on the setup screen.
  EXPECT_EQ(w.Name(SurfacePart::OfButton(Button::Start)), "開始");
  EXPECT_EQ(w.Name(SurfacePart::OfButton(Button::NewGame)), "新規");
  EXPECT_EQ(w.Name(SurfacePart::OfButton(Button::Mode)), "一人");
  EXPECT_TRUE(w.Child(SurfacePart::OfButton(Button::Stop))->state().invisible);
  EXPECT_FALSE(w.Child(SurfacePart::OfButton(Button::Start))->state().invisible);
  EXPECT_EQ(w.Child(SurfacePart::OfButton(Button::Start))->role(), QAccessible::Button);
  // Each child lies where its part is drawn, and is found there.
  const QAccessibleInterface* square = w.Child(Cell(5, 7));
  const QRect on_screen = square->rect();
  EXPECT_EQ(on_screen.size(), QSize(32, 32));
  EXPECT_EQ(on_screen.topLeft(), w.form.Image2().mapToGlobal(QPoint(192, 256)));
  EXPECT_EQ(surface.childAt(on_screen.center().x(), on_screen.center().y()), square);
  EXPECT_EQ(surface.indexOfChild(square), 6 * 9 + 4);
  EXPECT_EQ(square->parent(), &surface);
}

TEST(SurfaceNames, SayThePieceWhoseItIsTheTurnTheMateAndThePlace) {
  testing::Fixture f;
  Game& g = f.game();
  f.Put(5, 3, "+P1")
      .Put(2, 2, "+K3")
      .Put(8, 8, "S3")
      .Put(4, 4, "+R2")
      .Hand(2, Rook, 2)
      .Hand(4, King, 1);
  f.Mated(3, 2).Turn(4);
  struct Case {
    SurfacePart part;
    const char* name;
  };
  const Case cases[] = {
      {Cell(5, 3), "５三 と金 下側"},
      {Cell(4, 4), "６四 龍王 左側"},
      // A mated seat's piece: its mater moves it now, in its first owner's direction.
      {Cell(8, 8), "２八 銀将 左側（もと上側）"},
      {Cell(2, 2), "８二 裏返しの王将 上側"},
      {SurfacePart::OfCell(Square::Hand(kLeftSeat, Rook)), "左側の持ち駒 飛車 ２枚"},
      {SurfacePart::OfCell(Square::Hand(kRightSeat, King)), "右側の持ち駒 王将 １枚"},
      {SurfacePart::OfFace(kRightSeat), "右側 黄緑 手番"},
      {SurfacePart::OfFace(kTopSeat), "上側 黄色 詰み（左側が詰ませた）"},
      {SurfacePart::OfFace(kBottomSeat), "下側 プレイヤー"},
  };
  for (const Case& c : cases) EXPECT_EQ(PartName(g, c.part), QString::fromUtf8(c.name)) << c.name;

  // The places once the match is over, in the mode's words.
  g.GameState = kStateOver;
  const Seat places[] = {kNoSeat, kLeftSeat, kRightSeat, kTopSeat, kBottomSeat};
  for (int place = 1; place <= 4; ++place) g.Standing[place] = places[place];
  EXPECT_EQ(PartName(g, SurfacePart::OfFace(kLeftSeat)), "左側 桃色 勝者");
  EXPECT_EQ(PartName(g, SurfacePart::OfFace(kTopSeat)), "上側 黄色 詰み（左側が詰ませた） ３位");
  g.GameMode = kDoubles;
  EXPECT_EQ(PartName(g, SurfacePart::OfFace(kBottomSeat)), "下側 プレイヤー 負け");
  EXPECT_EQ(PartName(g, SurfacePart::OfButton(Button::Mode)), "二人");
}

TEST(SurfaceAccessible, PressActionsSetUpAGameAndPlayAMoveAndTheNamesFollow) {
  Window w;
  Game& g = w.game;
  // Every seat a person: seat 2 needs four presses, seat 3 three, seat 4 two.
  struct Presses {
    Seat seat;
    int times;
  };
  for (const Presses presses :
       {Presses{kLeftSeat, 4}, Presses{kTopSeat, 3}, Presses{kRightSeat, 2}}) {
    for (int i = 0; i < presses.times; ++i) w.Press(SurfacePart::OfFace(presses.seat));
  }
  EXPECT_EQ(w.Name(SurfacePart::OfFace(kRightSeat)), "右側 プレイヤー");
  w.Press(SurfacePart::OfButton(Button::Start));
  ASSERT_TRUE(g.InPlay());
  const Seat mover = g.SeatToMove();
  EXPECT_TRUE(w.Name(SurfacePart::OfFace(mover)).endsWith("手番"));
  EXPECT_FALSE(w.Child(SurfacePart::OfButton(Button::Stop))->state().invisible);
  EXPECT_TRUE(w.Child(SurfacePart::OfButton(Button::Start))->state().invisible);

  // The mover's Pawn in front of its King's file, one step forward: chosen, then moved.
  const Square pawns[] = {{}, {5, 7}, {3, 5}, {5, 3}, {7, 5}};
  const Square steps[] = {{}, {5, 6}, {4, 5}, {5, 4}, {6, 5}};
  const Square pawn = pawns[mover];
  const QString pawn_name = w.Name(SurfacePart::OfCell(pawn));
  w.Press(SurfacePart::OfCell(pawn));
  EXPECT_TRUE(w.Child(SurfacePart::OfCell(pawn))->state().selected);
  w.Press(SurfacePart::OfCell(steps[mover]));
  EXPECT_EQ(KindOf(g.Board[1].at(steps[mover])), Pawn);
  EXPECT_TRUE(w.Name(SurfacePart::OfCell(pawn)).endsWith("空"));
  EXPECT_EQ(w.Name(SurfacePart::OfCell(steps[mover])).section(' ', 1), pawn_name.section(' ', 1));
  EXPECT_FALSE(w.Child(SurfacePart::OfCell(pawn))->state().selected);
  EXPECT_TRUE(w.Name(SurfacePart::OfFace(NextSeat(mover))).endsWith("手番"));
}

TEST(SurfaceAccessible, TheKeyboardCursorsPartIsTheFocusedChild) {
  Window w;
  w.form.activateWindow();
  QApplication::setActiveWindow(&w.form);
  w.form.Image2().setFocus();
  QAccessibleInterface& surface = w.Surface();
  EXPECT_EQ(surface.focusChild(), nullptr);
  QTest::keyClick(&w.form, Qt::Key_Up);
  QAccessibleInterface* centre = w.Child(Cell(5, 5));
  EXPECT_EQ(surface.focusChild(), centre);
  QTest::keyClick(&w.form, Qt::Key_Tab);
  QAccessibleInterface* face = w.Child(SurfacePart::OfFace(kBottomSeat));
  EXPECT_EQ(surface.focusChild(), face);
  if (w.form.Image2().hasFocus()) {
    EXPECT_TRUE(face->state().focused);
    EXPECT_FALSE(centre->state().focused);
  }
  // A mouse press hides the cursor, and the focus is the surface's own again.
  w.form.Image2MouseDown(0, 0);
  EXPECT_EQ(surface.focusChild(), nullptr);
}

}  // namespace
}  // namespace korvani
