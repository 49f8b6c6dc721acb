// The main window through simulated input: setup, start, a human move, stop, new game, a game of
// four computer seats, and the message boxes.

#include "ui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPoint>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/layout.h"
#include "tests/support/positions.h"
#include "tests/support/scripted_host.h"
#include "ui/message_texts.h"
#include "ui/qt_host.h"

namespace korvani {
namespace {

using testing::ScriptedHost;

QPoint ToQPoint(Pixel at) { return QPoint(at.x, at.y); }
QPoint ButtonCentre(int slot) { return ToQPoint(ButtonRect(slot).Centre()); }
QPoint IconCentre(int seat) { return ToQPoint(IconRect(seat).Centre()); }
QPoint CellCentre(int x, int y) { return ToQPoint(CellRect(x, y).Centre()); }

// A window over a seeded game whose boxes are answered by `boxes`; Timer1 is stopped so that
// only the suite's own calls tick.
struct Window {
  explicit Window(Host* boxes = nullptr) : form(game, boxes) {
    form.Timer1().stop();
    form.show();
  }
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&form.Image2(), button, Qt::NoModifier, at);
  }

  Game game{20261218};
  TForm1 form;
};

// The pixels of the surface area `area` equal the sheet cell `from`.
bool SurfaceShows(const TForm1& form, QRect area, const QImage& sheet, QRect from) {
  return form.painter().surface().copy(area) == sheet.copy(from);
}

TEST(MainWindow, OpensOnTheSetupScreen) {
  ScriptedHost boxes;
  Window w(&boxes);
  EXPECT_EQ(w.form.windowTitle(), "Korvani");
  EXPECT_FALSE(w.form.windowIcon().isNull());
  EXPECT_EQ(w.form.Image2().size(), QSize(416, 416));
  EXPECT_EQ(w.form.Image2().pos(), QPoint(8, 8));
  EXPECT_EQ(w.game.GameState, kStateSetup);
  EXPECT_EQ(w.form.Timer1().interval(), 1000);
  // The window keeps its size, and the surface its place.
  w.form.resize(700, 600);
  EXPECT_EQ(w.form.Image2().geometry(), QRect(8, 8, 416, 416));
  // Nothing is due in setup: a tick does nothing.
  EXPECT_EQ(w.form.Timer1Timer(), Tick::Idle);
  EXPECT_TRUE(boxes.calls.empty());
}

TEST(MainWindow, SetupPressesToggleTheModeAndCycleTheFaces) {
  ScriptedHost boxes;
  Window w(&boxes);
  const SpriteSheets sheets;
  const QRect slot3(kLayout.ButtonX[kModeSlot], kLayout.ButtonY[kModeSlot], 40, 24);
  w.Press(ButtonCentre(kModeSlot));
  EXPECT_EQ(w.game.GameMode, kDoubles);
  EXPECT_TRUE(SurfaceShows(w.form, slot3, sheets.Image4, QRect(160, 0, 40, 24)));  // 二人
  w.Press(ButtonCentre(kModeSlot), Qt::RightButton);
  EXPECT_EQ(w.game.GameMode, kSingles);
  EXPECT_TRUE(SurfaceShows(w.form, slot3, sheets.Image4, QRect(120, 0, 40, 24)));  // 一人

  // Seat 1 round through every type back to human; seat 2 reaches human after four presses.
  const int seat1[] = {2, 3, 4, 5, 1};
  for (int expected : seat1) {
    w.Press(IconCentre(1));
    EXPECT_EQ(w.game.PlayerType[1], expected);
  }
  for (int i = 0; i < 4; ++i) w.Press(IconCentre(2), Qt::MiddleButton);
  EXPECT_EQ(w.game.PlayerType[2], kHuman);
  // The face shown follows: seat 2's icon shows the human face of its row.
  const QImage face = sheets.Image3.copy(0, 20, 20, 20).scaled(40, 40);
  EXPECT_EQ(w.form.painter().surface().copy(kLayout.IconX[2], kLayout.IconY[2], 40, 40), face);
  EXPECT_EQ(w.game.GameState, kStateSetup);
}

TEST(MainWindow, StartAnnouncesTheFirstSeatAndStopEndsTheGame) {
  ScriptedHost boxes;
  Window w(&boxes);
  w.Press(ButtonCentre(kStartSlot));
  ASSERT_TRUE(w.game.InPlay());
  EXPECT_EQ(boxes.messages,
            std::vector<Message>{(Message{MessageKind::FirstSeat, w.game.SeatToMove()})});

  // Stop: the position stays, with 新規 as the only button; 新規 goes back to setup with the
  // types and mode kept.
  w.game.PlayerType[3] = kBluePlayer;
  w.Press(ButtonCentre(kStopSlot));
  EXPECT_EQ(w.game.GameState, kStateOver);
  EXPECT_TRUE(w.game.Stopped());
  w.Press(ButtonCentre(kModeSlot));  // no mode button after the game
  EXPECT_EQ(w.game.GameMode, kSingles);
  w.Press(ButtonCentre(kNewGameSlot));
  EXPECT_EQ(w.game.GameState, kStateSetup);
  EXPECT_EQ(w.game.PlayerType[3], 5);
}

TEST(MainWindow, HumanMovesByTwoPressesAndAnswersThePromotionQuestion) {
  // Seat 1 to move with its centre Pawn on (5, 4): taking seat 3's Pawn on (5, 3) may promote.
  ScriptedHost boxes;
  boxes.answers = {Answer::Yes};
  Window w(&boxes);
  testing::CentrePawnBeforePromotion(w.game);
  w.Press(CellCentre(5, 4));
  EXPECT_EQ(w.game.ClickPhase, 1);
  // The chosen piece is framed.
  EXPECT_EQ(w.form.painter().surface().pixel(kLayout.CellX[5][4], kLayout.CellY[5][4]),
            qRgb(0xFF, 0, 0));
  w.Press(CellCentre(5, 3));
  EXPECT_EQ(boxes.calls, (std::vector<std::string>{"Confirm"}));
  EXPECT_EQ(boxes.questions, std::vector<Question>{Question::Promote});
  EXPECT_EQ(w.game.Board[1].at(5, 3), PieceCode(0, PromotedPawn));
  EXPECT_EQ(w.game.Board[1].at(5, 4), 0);
  EXPECT_EQ(w.game.Board[1].at(Pawn, HandRow(kBottomSeat)), 1);
  EXPECT_NE(w.game.GameState, kStatePlaying + 1);
  // The destination is framed after the move.
  EXPECT_EQ(w.form.painter().surface().pixel(kLayout.CellX[5][3], kLayout.CellY[5][3]),
            qRgb(0xFF, 0, 0));
}

TEST(MainWindow, FourComputerSeatsPlayTheirGameToTheEnd) {
  ScriptedHost boxes;
  Window w(&boxes);
  w.Press(IconCentre(1));  // seat 1 becomes computer type 2
  w.Press(ButtonCentre(kStartSlot));
  ASSERT_TRUE(w.game.InPlay());
  // Presses on the board during a computer's turn change nothing.
  const Position before = w.game.Board[1];
  w.Press(CellCentre(5, 9));
  w.Press(CellCentre(5, 8));
  EXPECT_EQ(w.game.Board[1], before);

  int moves = 0;
  while (w.game.InPlay() && moves < 3000) {
    ASSERT_NE(w.form.Timer1Timer(), Tick::Idle);
    ++moves;
  }
  ASSERT_EQ(w.game.GameState, kStateOver) << moves << " moves";
  for (int place = 1; place <= 4; ++place) EXPECT_NE(w.game.Standing[place], 0);
  EXPECT_EQ(w.form.Timer1Timer(), Tick::Idle);
}

// Runs `answer` on the modal box as soon as it is open.
void WhenABoxOpens(std::function<void(QMessageBox&)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(*box);
  });
  poll->start();
}

QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* button : box.buttons()) texts << button->text();
  return texts;
}

TEST(MainWindow, StartAnnouncementIsAPlainQtMessageBox) {
  Window w;  // Qt's own boxes
  QString title;
  QString text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::Critical;
  WhenABoxOpens([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    buttons = ButtonTexts(box);
    icon = box.icon();
    box.buttons().front()->click();
  });
  w.Press(ButtonCentre(kStartSlot));
  EXPECT_EQ(title, "Korvani");
  EXPECT_EQ(text, MessageText(Message{MessageKind::FirstSeat, w.game.SeatToMove()}));
  EXPECT_EQ(buttons, QStringList{"OK"});
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_TRUE(w.game.InPlay());
}

TEST(MainWindow, APersonWithNoAcceptableMoveIsToldInAPlainBoxAndPasses) {
  // Seat 4, a person, checks seat 1, a person whose every escape would check its partner.
  Window w;  // Qt's own boxes
  testing::EveryEscapeChecksThePartner(w.game);
  w.game.PlayerType[1] = kHuman;
  w.game.PlayerType[4] = kHuman;
  QString title;
  QString text;
  QStringList buttons;
  int state_in_box = 0;
  Tick tick_in_box = Tick::Moved;
  WhenABoxOpens([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    buttons = ButtonTexts(box);
    state_in_box = w.game.GameState;
    tick_in_box = w.form.Timer1Timer();
    box.buttons().front()->click();
  });
  w.Press(CellCentre(5, 5));
  w.Press(CellCentre(5, 9));
  EXPECT_EQ(title, "Korvani");
  EXPECT_EQ(text, MessageText(Message{MessageKind::NoAcceptableMove, kBottomSeat,
                                      PassReason::EveryEscapeRefused}));
  EXPECT_EQ(text, QString::fromUtf8(
                      "下側は王手を逃れる手がどれも禁じ手で、指せる手がないのでパスします"));
  EXPECT_EQ(buttons, QStringList{"OK"});
  // While the box is open seat 1 still has the turn, and a tick waits.
  EXPECT_EQ(state_in_box, kStatePlaying + 1);
  EXPECT_EQ(tick_in_box, Tick::Idle);
  EXPECT_EQ(w.game.GameState, kStatePlaying + 2);
  EXPECT_EQ(w.game.Board[1].at(5, 9), PieceCode(3, Rook));
}

TEST(MainWindow, ConfirmationBoxAnswersWithThePressedButtonAndCancelWhenClosed) {
  struct Case {
    const char* press;  // a button's text, or nullptr: the box's close button
    Answer answer;
  };
  for (const Case& c : {Case{"はい(&Y)", Answer::Yes}, Case{"いいえ(&N)", Answer::No},
                        Case{"ｷｬﾝｾﾙ", Answer::Cancel}, Case{nullptr, Answer::Cancel}}) {
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenABoxOpens([&](QMessageBox& box) {
      title = box.windowTitle();
      buttons = ButtonTexts(box);
      icon = box.icon();
      if (c.press == nullptr) {
        box.close();
        return;
      }
      for (QAbstractButton* button : box.buttons()) {
        if (button->text() == QString::fromUtf8(c.press)) button->click();
      }
    });
    EXPECT_EQ(AskConfirmation(nullptr, "成りますか？"), c.answer) << (c.press ? c.press : "close");
    EXPECT_EQ(title, "確認");
    buttons.sort();
    QStringList expected{"はい(&Y)", "いいえ(&N)", "ｷｬﾝｾﾙ"};
    expected.sort();
    EXPECT_EQ(buttons, expected);
    EXPECT_EQ(icon, QMessageBox::Question);
  }
}

TEST(MainWindow, SurfaceFollowsTheScreensPixelRatio) {
  // Run once more with QT_SCALE_FACTOR=2: the surface then has twice the pixels each way.
  ScriptedHost boxes;
  Window w(&boxes);
  const qreal ratio = w.form.Image2().devicePixelRatioF();
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
  }
  const QImage& surface = w.form.painter().surface();
  EXPECT_EQ(surface.devicePixelRatio(), ratio);
  EXPECT_EQ(surface.width(), qRound(416 * ratio));
  EXPECT_EQ(w.form.Image2().size(), QSize(416, 416));
}

}  // namespace
}  // namespace korvani
