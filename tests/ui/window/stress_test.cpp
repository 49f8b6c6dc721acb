// The main window under a long run of random presses, keys and ticks, with Qt's own message
// boxes open while Timer1 keeps ticking: nothing crashes or blocks, the match is sound after
// every event, and both windows still respond at the end.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMessageLogContext>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/invariants.h"
#include "game/piece.h"
#include "game/position.h"
#include "game/random.h"
#include "game/seat.h"
#include "ui/help_window.h"
#include "ui/layout.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

constexpr uint64_t kGameSeed = 20261219;
constexpr uint64_t kDriverSeed = 4242;
constexpr uint64_t kAnswerSeed = 777;
constexpr int kEvents = 6000;
// Far quicker than the game's second, so that many ticks fall inside the boxes' own loops.
constexpr int kFastTickMilliseconds = 3;

// The press areas: a board cell, a hand cell, a face icon, a button slot.
struct Area {
  int left;
  int top;
  int size_x;
  int size_y;
};

// Every cell a press can choose: the 81 board squares and the sixteen hand cells.
std::vector<Area> Cells() {
  std::vector<Area> cells;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      cells.push_back({kLayout.CellX[x][y], kLayout.CellY[x][y], 32, 32});
    }
  }
  for (int kind : {Pawn, Silver, Rook, Gold}) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      const int y = HandRow(static_cast<Seat>(seat));
      cells.push_back({kLayout.CellX[kind][y], kLayout.CellY[kind][y], 32, 32});
    }
  }
  return cells;
}

// The boxes seen, by what they said.
struct BoxCounts {
  int announcements = 0;
  int promotion_questions = 0;
  int refusals = 0;
  int others = 0;
};

// Answers every modal box soon after it opens, the way a hurried player would: a random button,
// Return, Esc or the close box; between boxes it only looks. While a box is open the match must
// wait for it: sound, with the live position and the turn of the moment the box opened.
class BoxAnswerer : public QObject {
 public:
  // Starts looking every 5 to 20 ms at `game`, which must outlive the answerer, and watches
  // every box that opens.
  explicit BoxAnswerer(const Game& game) : game_(game), random_(kAnswerSeed) {
    QApplication::instance()->installEventFilter(this);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(5);
  }

  // While a box is open, notes the first sign that the match did not wait for it.
  void CheckWaiting() {
    if (!fault_.empty() || QApplication::activeModalWidget() == nullptr) return;
    fault_ = CheckInvariants(game_);
    if (fault_.empty() &&
        (!(game_.Board[1] == opened_board_) || game_.GameState != opened_state_)) {
      fault_ = "the match moved on while a box was open";
    }
  }

  // The boxes answered so far.
  const BoxCounts& counts() const { return counts_; }
  // The first fault found while a box was open, or empty.
  const std::string& fault() const { return fault_; }

 protected:
  // Notes the live position and the turn as a box opens; lets every event through.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr) {
      opened_board_ = game_.Board[1];
      opened_state_ = game_.GameState;
    }
    return false;
  }

 private:
  // Answers the active modal box, if one is open, and draws the time of the next look.
  void Look() {
    timer_.setInterval(5 + random_(16));
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    CheckWaiting();
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr) {
      ++counts_.others;
      modal->close();
      return;
    }
    Count(box->text());
    switch (random_(4)) {
      case 0:
        QTest::keyClick(box, Qt::Key_Return);
        break;
      case 1:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
      case 2:
        box->close();
        break;
      default: {
        const QList<QAbstractButton*> buttons = box->buttons();
        buttons.at(random_(static_cast<int>(buttons.size())))->click();
      }
    }
  }

  // Sorts the box by its text.
  void Count(const QString& text) {
    if (text.startsWith(QStringLiteral("最初のプレイヤーは"))) {
      ++counts_.announcements;
    } else if (text == QStringLiteral("成りますか？")) {
      ++counts_.promotion_questions;
    } else if (text.endsWith(QStringLiteral("がかかっています")) ||
               text == QStringLiteral("打ち歩詰めです")) {
      ++counts_.refusals;
    } else {
      ++counts_.others;
    }
  }

  const Game& game_;
  Random random_;
  QTimer timer_;
  BoxCounts counts_;
  std::string fault_;
  Position opened_board_{};
  int opened_state_ = 0;
};

// Draws the events of the run and sends them to the windows.
class Driver {
 public:
  // Drives `form` over `game` and the help window `help`; all must outlive the driver.
  Driver(Game& game, TForm1& form, TForm2& help)
      : game_(game), form_(form), help_(help), random_(kDriverSeed), cells_(Cells()) {}

  // Sends one event and returns what it was, for the failure message.
  std::string Step() {
    const int pick = random_(100);
    if (pick < 45) return PressCell();
    if (pick < 55) return PressAt(InArea(Icon(1 + random_(kSeats))), "face");
    if (pick < 65) return PressButton();
    if (pick < 69) return PressAt(QPoint(random_(kSurfaceSize), random_(kSurfaceSize)), "surface");
    if (pick < 72) return PressAt(OffSurface(), "off the surface");
    if (pick < 87) {
      const Tick tick = form_.Timer1Timer();
      if (tick == Tick::Moved) ++moves_;
      return "tick";
    }
    if (pick < 94) {
      QTest::qWait(1 + random_(4));
      return "wait";
    }
    if (pick < 97) {
      QTest::keyClick(&form_, Qt::Key_F1);
      return "F1";
    }
    if (pick < 98) {
      QTest::keyClick(&form_, random_(2) == 0 ? Qt::Key_Escape : Qt::Key_Space);
      return "another key";
    }
    help_.close();
    return "close the help window";
  }

  // The computer moves made by the run's own calls of Timer1Timer.
  int moves() const { return moves_; }

 private:
  // A board or hand cell: mostly one the seat to move can use, with a preference for the
  // pieces that promote and the targets furthest ahead, so that human moves are made, asked
  // about and refused.
  std::string PressCell() {
    if (game_.InPlay() && random_(4) != 0) {
      const korvani::Seat seat = game_.SeatToMove();
      const korvani::Step ahead = ForwardStep(seat);
      std::vector<QPoint> targets;  // the furthest ahead first
      std::vector<QPoint> own;
      std::vector<QPoint> promotable;
      int best = -100;
      for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 13; ++y) {
          if (game_.OwnerMap[1].at(x, y) == seat && kLayout.CellX[x][y] > 0) {
            own.push_back({x, y});
            const int kind = KindOf(game_.Board[1].at(x, y));
            if (y <= 9 && (kind == Pawn || kind == Silver || kind == Rook)) {
              promotable.push_back({x, y});
            }
          }
          if (game_.ClickPhase != 1 || y > 9 || game_.MoveTargets[1].at(x, y) != 1) continue;
          const int advance = ahead.dx * x + ahead.dy * y;
          targets.insert(advance > best ? targets.begin() : targets.end(), QPoint(x, y));
          best = std::max(best, advance);
        }
      }
      if (!targets.empty() && random_(4) != 0) {
        return PressAt(InCell(random_(3) == 0 ? targets.front() : AnyOf(targets)), "target cell");
      }
      if (!promotable.empty() && random_(2) == 0) {
        return PressAt(InCell(AnyOf(promotable)), "own cell");
      }
      if (!own.empty()) return PressAt(InCell(AnyOf(own)), "own cell");
    }
    return PressAt(InArea(cells_[random_(static_cast<int>(cells_.size()))]), "cell");
  }

  // A cell drawn from `cells`, which is not empty.
  QPoint AnyOf(const std::vector<QPoint>& cells) {
    return cells[random_(static_cast<int>(cells.size()))];
  }

  // A pixel well inside grid cell (x, y).
  QPoint InCell(QPoint cell) {
    return InArea(
        {kLayout.CellX[cell.x()][cell.y()] + 4, kLayout.CellY[cell.x()][cell.y()] + 4, 24, 24});
  }

  // A button slot; during play rarely the stop button, so that matches get far.
  std::string PressButton() {
    int slot = 1 + random_(3);
    if (game_.InPlay() && slot == 1 && random_(10) != 0) slot = 2;
    return PressAt(InArea({kLayout.ButtonX[slot], kLayout.ButtonY[slot], 40, 24}), "button");
  }

  // A pixel of `area`, both edges included.
  QPoint InArea(const Area& area) {
    return QPoint(area.left + random_(area.size_x + 1), area.top + random_(area.size_y + 1));
  }

  // A point just outside the surface on one of its four sides.
  QPoint OffSurface() {
    const int along = random_(kSurfaceSize);
    const int out = 1 + random_(8);
    switch (random_(4)) {
      case 0:
        return QPoint(-out, along);
      case 1:
        return QPoint(kSurfaceSize - 1 + out, along);
      case 2:
        return QPoint(along, -out);
      default:
        return QPoint(along, kSurfaceSize - 1 + out);
    }
  }

  // Presses `at` on Image2 with any button: a click, a double click or a press and release.
  std::string PressAt(QPoint at, const char* what) {
    static constexpr Qt::MouseButton kButtons[] = {
        Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton};
    const Qt::MouseButton button = kButtons[random_(5)];
    const int how = random_(10);
    SurfaceView& view = form_.Image2();
    if (how < 8) {
      QTest::mouseClick(&view, button, Qt::NoModifier, at);
    } else if (how < 9) {
      QTest::mouseDClick(&view, button, Qt::NoModifier, at);
    } else {
      QTest::mousePress(&view, button, Qt::NoModifier, at);
      QTest::mouseRelease(&view, button, Qt::NoModifier, at);
    }
    return std::string(what) + " press at (" + std::to_string(at.x()) + ", " +
           std::to_string(at.y()) + ")";
  }

  // The face icon of the seat.
  static Area Icon(int seat) { return {kLayout.IconX[seat], kLayout.IconY[seat], 40, 40}; }

  Game& game_;
  TForm1& form_;
  TForm2& help_;
  Random random_;
  const std::vector<Area> cells_;
  int moves_ = 0;
};

// Drops the offscreen platform's notices that it cannot raise a window or pass on size hints,
// hundreds of lines in a long run; every other message goes to stderr as usual.
class QuietPlatformNotices {
 public:
  // Installs the filter for the lifetime of the object.
  QuietPlatformNotices() { qInstallMessageHandler(&Filter); }
  // Restores Qt's own handler.
  ~QuietPlatformNotices() { qInstallMessageHandler(nullptr); }

 private:
  // Writes every message but the platform's notices.
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
  }
};

// Presses the middle of button slot 1..3; a box it opens is answered before the press returns.
void PressButtonSlot(TForm1& form, int slot) {
  QTest::mouseClick(&form.Image2(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(kLayout.ButtonX[slot] + 20, kLayout.ButtonY[slot] + 12));
}

// Presses the middle of grid cell (x, y).
void PressCellCentre(TForm1& form, int x, int y) {
  QTest::mouseClick(&form.Image2(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(kLayout.CellX[x][y] + 16, kLayout.CellY[x][y] + 16));
}

TEST(WindowStress, RandomPressesKeysAndTicksWithRealBoxes) {
  const QuietPlatformNotices quiet;
  Game game(kGameSeed);
  TForm1 form(game);  // Qt's own message boxes
  TForm2 help;
  form.SetHelpWindow(&help);
  form.Timer1().setInterval(kFastTickMilliseconds);
  form.show();

  // 1. The checks: after every event of the run, and after every real tick (connected after the
  // window's own handler, so it runs once the tick is done), which inside a box must have left
  // the match as the box found it.
  BoxAnswerer answerer(game);
  std::string tick_fault;
  int real_ticks = 0;
  int ticks_in_boxes = 0;
  QObject::connect(&form.Timer1(), &QTimer::timeout, &answerer, [&] {
    ++real_ticks;
    if (QApplication::activeModalWidget() != nullptr) ++ticks_in_boxes;
    answerer.CheckWaiting();
    if (tick_fault.empty()) tick_fault = CheckInvariants(game);
  });
  Driver driver(game, form, help);
  int games_started = 0;
  int games_played_out = 0;
  int human_moves = 0;
  for (int i = 0; i < kEvents; ++i) {
    const int state = game.GameState;
    const bool in_play = game.InPlay();
    const Position before = game.Board[1];
    const std::string event = driver.Step();
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a box left open by " << event;
    const std::string fault = CheckInvariants(game);
    ASSERT_EQ(fault, "") << "after event " << i << ", " << event;
    ASSERT_EQ(tick_fault, "") << "after a real tick, by event " << i << ", " << event;
    ASSERT_EQ(answerer.fault(), "") << "while a box was open, in event " << i << ", " << event;
    if (state == kStateSetup && game.InPlay()) ++games_started;
    if (in_play && event.find("press") != std::string::npos && !(game.Board[1] == before)) {
      ++human_moves;
    }
    if (state != kStateOver && game.GameState == kStateOver && game.Standing[3] != 0) {
      ++games_played_out;
    }
  }
  const BoxCounts& boxes = answerer.counts();
  std::cout << "[ stress   ] " << kEvents << " events: " << games_started << " matches started, "
            << games_played_out << " played out, " << human_moves << " human moves, "
            << driver.moves() << " moves by direct ticks, " << real_ticks << " real ticks ("
            << ticks_in_boxes << " inside boxes); boxes: " << boxes.announcements
            << " announcements, " << boxes.promotion_questions << " promotion questions, "
            << boxes.refusals << " refusals\n";
  // The run opened the boxes and ticked inside them, so it stressed what it claims to.
  EXPECT_GT(boxes.announcements, 0);
  EXPECT_GT(boxes.refusals, 0);
  EXPECT_EQ(boxes.others, 0);
  EXPECT_GT(ticks_in_boxes, 0);
  EXPECT_GT(games_played_out, 0);

  // 2. Form1 still responds: stop whatever runs, 新規, then the mode and start buttons.
  if (game.InPlay()) {
    PressButtonSlot(form, 1);
    ASSERT_EQ(game.GameState, kStateOver);
  }
  PressButtonSlot(form, 2);
  ASSERT_EQ(game.GameState, kStateSetup);
  const int mode = game.GameMode;
  PressButtonSlot(form, 3);
  EXPECT_EQ(game.GameMode, mode == kSingles ? kDoubles : kSingles);
  const int announcements = boxes.announcements;
  PressButtonSlot(form, 1);
  ASSERT_TRUE(game.InPlay());
  EXPECT_EQ(boxes.announcements, announcements + 1);

  // 3. A human move still goes through the real promotion question: seat 1's centre Pawn,
  // moved up to (5, 4) by hand, takes seat 3's Pawn on (5, 3).
  PressButtonSlot(form, 1);
  PressButtonSlot(form, 2);
  ASSERT_EQ(game.GameState, kStateSetup);
  game.PlayerType[1] = kHuman;
  game.Board[1].at(5, 7) = 0;
  game.Board[1].at(5, 4) = PieceCode(0, Pawn);
  game.GameState = TurnState(kBottomSeat);
  game.ClickPhase = 0;
  PressCellCentre(form, 5, 4);
  EXPECT_EQ(game.ClickPhase, 1);
  const int questions = boxes.promotion_questions;
  PressCellCentre(form, 5, 3);
  EXPECT_EQ(boxes.promotion_questions, questions + 1);
  EXPECT_EQ(game.Board[1].at(5, 4), 0);
  const int taker = game.Board[1].at(5, 3);
  EXPECT_TRUE(taker == PieceCode(0, Pawn) || taker == PieceCode(0, PromotedPawn)) << taker;
  EXPECT_EQ(game.Board[1].at(Pawn, HandRow(kBottomSeat)), 1);
  EXPECT_NE(game.GameState, kStatePlaying + 1);
  EXPECT_EQ(CheckInvariants(game), "");

  // 4. Form2 still shows on F1, the one help window with its text.
  help.close();
  ASSERT_FALSE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.RichEdit1().toPlainText(), HelpText());
}

}  // namespace
}  // namespace korvani
