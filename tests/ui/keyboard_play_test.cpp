// Play by keyboard alone through the real window: run under Xvfb, the keys are typed into the X
// server with xdotool, so they reach the game as a player's do, through the window system and
// Qt's focus. A whole turn for each first seat, a drop from the hand row, a refused move and a
// game set up and started by Tab and Enter; the screen before any key as it always was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "flow/silent_host.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/controller.h"
#include "surface/keyboard_cursor.h"
#include "tests/support/scripted_host.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

// Why the suite cannot type into a window here, or empty when it can.
std::string MissingFacility() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    return "needs a real X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
  }
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
    return "needs xdotool to type into the X server (Debian package xdotool)";
  }
  return "";
}

// A seed whose game draws `seat` to move first.
uint64_t SeedDrawing(Seat seat) {
  for (uint64_t seed = 1;; ++seed) {
    auto game = std::make_unique<Game>(seed);
    SilentHost host;
    Controller controller(*game, host);
    controller.FormCreate();
    controller.Press(Button::Start);
    if (game->SeatToMove() == seat) return seed;
  }
}

// Notes when F12 is pressed in the application.
class MarkerKey : public QObject {
 public:
  MarkerKey() { QCoreApplication::instance()->installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
      seen = true;
    }
    return false;
  }
};

// The main window over a seeded game whose boxes the suite answers, shown, with the X input
// focus; Timer1 stopped so that no computer seat moves meanwhile.
struct RealWindow {
  // With `qt_boxes`, the match's boxes are Qt's own, answered through the window system too.
  explicit RealWindow(uint64_t seed = 1, bool qt_boxes = false)
      : game(seed), form(game, qt_boxes ? nullptr : &boxes) {
    form.Timer1().stop();
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(50);
  }

  // Types the keys (xdotool's names) into the X server, then lets the game take them: all have
  // arrived once F12, which the game ignores, typed after them has.
  void Type(const QStringList& keys) {
    QStringList arguments{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")};
    arguments += keys;
    arguments += QStringLiteral("F12");
    marker.seen = false;
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
    for (int waited = 0; !marker.seen && waited < 10000; waited += 10) QTest::qWait(10);
    ASSERT_TRUE(marker.seen) << "the keys never reached the window";
  }
  void EveryoneAPerson() {
    for (const Seat seat : kAllSeats) game.PlayerType[seat] = kHuman;
  }
  void Position(const char* text) { ASSERT_FALSE(ReadPosition(text, game).has_value()) << text; }
  Square Cursor() const { return form.cursor().At().cell; }

  MarkerKey marker;
  testing::ScriptedHost boxes;
  Game game;
  TForm1 form;
};

#define SKIP_WITHOUT_X()                                                   \
  do {                                                                     \
    if (const std::string missing = MissingFacility(); !missing.empty()) { \
      GTEST_SKIP() << "keyboard play through the real window " << missing; \
    }                                                                      \
  } while (false)

TEST(KeyboardPlay, TheScreenShowsTheSurfaceUnchangedUntilAKeyIsPressed) {
  SKIP_WITHOUT_X();
  RealWindow w;
  SurfaceView& view = w.form.Image2();
  const QImage& painted = w.form.painter().surface();
  const QPoint at = view.mapToGlobal(QPoint(0, 0));
  auto on_screen = [&] {
    return view.screen()
        ->grabWindow(0, at.x(), at.y(), 416, 416)
        .toImage()
        .convertToFormat(painted.format());
  };
  EXPECT_EQ(on_screen(), painted);
  // The first key shows the cursor's frame, on the centre square before a game; nothing else
  // changes.
  w.Type({QStringLiteral("Up")});
  ASSERT_TRUE(w.form.cursor().Shown());
  const QImage with_cursor = on_screen();
  const qreal ratio = painted.devicePixelRatio();
  const QRect centre(qRound(192 * ratio), qRound(192 * ratio), qRound(32 * ratio),
                     qRound(32 * ratio));
  for (int x = 0; x < painted.width(); ++x) {
    for (int y = 0; y < painted.height(); ++y) {
      if (centre.contains(x, y)) continue;
      ASSERT_EQ(with_cursor.pixel(x, y), painted.pixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_NE(with_cursor.copy(centre), painted.copy(centre));
  // A mouse press hides it again.
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::qWait(100);
  EXPECT_FALSE(w.form.cursor().Shown());
  EXPECT_EQ(on_screen(), painted);
}

TEST(KeyboardPlay, AWholeTurnForEachFirstSeat) {
  SKIP_WITHOUT_X();
  // Each seat's forward key, its King and the Pawn in front of it.
  struct Case {
    Seat seat;
    const char* forward;
    Square king, pawn, to;
  };
  const Case cases[] = {{kBottomSeat, "Up", {5, 9}, {5, 7}, {5, 6}},
                        {kLeftSeat, "Right", {1, 5}, {3, 5}, {4, 5}},
                        {kTopSeat, "Down", {5, 1}, {5, 3}, {5, 4}},
                        {kRightSeat, "Left", {9, 5}, {7, 5}, {6, 5}}};
  for (const Case& c : cases) {
    RealWindow w(SeedDrawing(c.seat));
    w.EveryoneAPerson();
    // 開始 by Shift+Tab: from no cursor to the last button, 一人, then 新規 and 開始.
    w.Type({"shift+Tab", "shift+Tab", "shift+Tab", "Return"});
    ASSERT_EQ(w.game.GameState, TurnState(c.seat)) << c.seat;
    const QString forward = QString::fromLatin1(c.forward);
    w.Type({forward});
    EXPECT_EQ(w.Cursor(), c.king) << c.seat;
    w.Type({forward, forward});
    EXPECT_EQ(w.Cursor(), c.pawn) << c.seat;
    const int pawn = w.game.Board[1].at(c.pawn);
    w.Type({"Return", forward, "Return"});
    EXPECT_EQ(w.game.Board[1].at(c.to), pawn) << c.seat;
    EXPECT_EQ(w.game.Board[1].at(c.pawn), 0) << c.seat;
    EXPECT_EQ(w.game.GameState, TurnState(NextSeat(c.seat))) << c.seat;
  }
}

TEST(KeyboardPlay, ADropFromTheHandRowWithSpace) {
  SKIP_WITHOUT_X();
  RealWindow w;
  w.EveryoneAPerson();
  // The opening with the left seat's middle Pawn in the bottom seat's hand, the bottom seat to move.
  w.Position(
      "..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2....P4R4K4/G2P2.....P4G4/"
      "S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. 1 P/-/-/- - singles");
  // From the King down into the hand, along it to the Pawn, back up and one more: 1八.
  w.Type({"Down", "Down", "Right", "Right", "Right", "space", "Up", "Up", "space"});
  EXPECT_EQ(w.game.Board[1].at(9, 8), PieceCode(0, Pawn));
  EXPECT_EQ(w.game.Board[1].at(Square::Hand(kBottomSeat, Pawn)), 0);
  EXPECT_EQ(w.game.GameState, TurnState(kLeftSeat));
}

TEST(KeyboardPlay, ARefusedMoveIsToldAndEscapeDropsTheChoice) {
  SKIP_WITHOUT_X();
  RealWindow w;
  w.EveryoneAPerson();
  // The bottom seat's Gold shields its King from the top seat's Rook.
  w.Position(
      "K3......../....R3..../........./........./........./........./........./"
      "....G1..../....K1.... 1 -/-/-/- - singles");
  const korvani::Position before = w.game.Board[1];
  w.Type({"Up", "Up", "Return", "Left", "Return"});
  EXPECT_EQ(w.boxes.messages, std::vector<Message>{Message{MessageKind::InCheck}});
  EXPECT_EQ(w.game.Board[1], before);
  EXPECT_EQ(w.game.ClickPhase, 1);
  w.Type({"Escape"});
  EXPECT_EQ(w.game.ClickPhase, 0);
  EXPECT_EQ(w.Cursor(), Square(4, 8));
  EXPECT_EQ(w.game.Board[1], before);
}

// Types `key` into the modal box as soon as it is open and has the keyboard.
void AnswerTheBoxWith(const char* key) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, key] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isActiveWindow()) return;
    poll->stop();
    poll->deleteLater();
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
  });
  poll->start();
}

TEST(KeyboardPlay, ThePromotionQuestionIsAnsweredByKeys) {
  SKIP_WITHOUT_X();
  // The bottom seat's Pawn on ５四 takes on ５三, where it may promote: the question's own keys.
  struct Case {
    const char* key;
    int piece;  // on ５三 after the answer
  };
  for (const Case c : {Case{"y", PieceCode(0, PromotedPawn)}, Case{"n", PieceCode(0, Pawn)},
                       Case{"Escape", PieceCode(0, Pawn)}}) {
    RealWindow w(1, /*qt_boxes=*/true);
    w.EveryoneAPerson();
    w.Position(
        "..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2..P1..P4G4/K2R2P2...P4R4K4/"
        "G2P2.....P4G4/S2.......S4/...P1R1P1.../..S1G1K1G1S1.. 1 -/-/-/- - singles");
    // From the King up five squares to the Pawn, chosen; one more up, and Enter asks.
    w.Type({"Up", "Up", "Up", "Up", "Up", "Up", "Return", "Up"});
    ASSERT_EQ(w.Cursor(), Square(5, 3)) << c.key;
    AnswerTheBoxWith(c.key);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {"key", "Return"}), 0);
    for (int waited = 0; w.game.GameState == kStatePlaying + 1 && waited < 10000; waited += 10) {
      QTest::qWait(10);
    }
    EXPECT_EQ(w.game.Board[1].at(5, 3), c.piece) << c.key;
    EXPECT_EQ(w.game.Board[1].at(5, 4), 0) << c.key;
    EXPECT_EQ(w.game.GameState, TurnState(kLeftSeat)) << c.key;
  }
}

TEST(KeyboardPlay, AGameSetUpAndStartedByTabAndEnter) {
  SKIP_WITHOUT_X();
  RealWindow w;
  // The left seat a person (four presses of its face), doubles, then 開始.
  w.Type({"Tab", "Tab", "Return", "Return", "Return", "Return"});
  EXPECT_EQ(w.game.PlayerType[kLeftSeat], kHuman);
  w.Type({"shift+Tab", "shift+Tab", "Return"});
  EXPECT_EQ(w.game.GameMode, kDoubles);
  w.Type({"shift+Tab", "shift+Tab", "Return"});
  ASSERT_TRUE(w.game.InPlay());
  EXPECT_EQ(w.boxes.messages,
            std::vector<Message>{(Message{MessageKind::FirstSeat, w.game.SeatToMove()})});
  // 中断 is the one button now: Shift+Tab reaches it at once.
  w.Type({"shift+Tab", "Return"});
  EXPECT_TRUE(w.game.Stopped());
}

}  // namespace
}  // namespace korvani
