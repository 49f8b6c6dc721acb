// The main window under a long run of random presses, keys and ticks, with Qt's own message
// boxes open while Timer1 keeps ticking. The run is made once for the suite; each test then looks
// at one thing: the match stayed sound after every event, the run reached the boxes it claims to
// stress, and afterwards the buttons, the promotion question and the help window still work.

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
#include <iterator>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/invariants.h"
#include "game/piece.h"
#include "game/position.h"
#include "game/random.h"
#include "game/seat.h"
#include "surface/layout.h"
#include "tests/support/positions.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/message_texts.h"

namespace korvani {
namespace {

constexpr uint64_t kGameSeed = 20261219;
constexpr uint64_t kDriverSeed = 4242;
constexpr uint64_t kAnswerSeed = 777;
constexpr int kEvents = 6000;
// Far quicker than the game's second, so that many ticks fall inside the boxes' own loops.
constexpr int kFastTickMilliseconds = 3;

// Every cell a press can choose: the 81 board squares and the twenty hand cells.
std::vector<Rect> Cells() {
  std::vector<Rect> cells;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) cells.push_back(CellRect(x, y));
  }
  for (int kind : {Pawn, Silver, Rook, King, Gold}) {
    for (const Seat seat : kAllSeats) cells.push_back(CellRect(kind, HandRow(seat)));
  }
  return cells;
}

// The boxes seen, by what they said.
struct BoxCounts {
  int announcements = 0;
  int promotion_questions = 0;
  int refusals = 0;
  int passes = 0;  // a person without an acceptable move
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

  // Sorts the box by the message or question whose text it shows.
  void Count(const QString& text) {
    for (const Seat seat : kAllSeats) {
      if (text == MessageText(Message{MessageKind::FirstSeat, seat})) {
        ++counts_.announcements;
        return;
      }
      if (text == MessageText(Message{MessageKind::NoAcceptableMove, seat})) {
        ++counts_.passes;
        return;
      }
    }
    for (MessageKind refusal :
         {MessageKind::InCheck, MessageKind::PartnerInCheck, MessageKind::PawnDropMate}) {
      if (text == MessageText(Message{refusal})) {
        ++counts_.refusals;
        return;
      }
    }
    if (text == QuestionText(Question::Promote)) {
      ++counts_.promotion_questions;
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
    if (pick < 55) return PressAt(InArea(IconRect(1 + random_(kSeats))), "face");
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
      // A key the game ignores, or one that moves the keyboard cursor over the cells, presses
      // one or drops the choice (Tab, which reaches the faces, is left to the keyboard's suites).
      static constexpr Qt::Key kKeys[] = {Qt::Key_A,      Qt::Key_F3,    Qt::Key_Left,
                                          Qt::Key_Up,     Qt::Key_Right, Qt::Key_Down,
                                          Qt::Key_Return, Qt::Key_Escape};
      QTest::keyClick(&form_, kKeys[random_(static_cast<int>(std::size(kKeys)))]);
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
    const Rect whole = CellRect(cell.x(), cell.y());
    return InArea({whole.left + 4, whole.top + 4, 24, 24});
  }

  // A button slot; during play rarely the stop button, so that matches get far.
  std::string PressButton() {
    int slot = 1 + random_(3);
    if (game_.InPlay() && slot == kStopSlot && random_(10) != 0) slot = kNewGameSlot;
    return PressAt(InArea(ButtonRect(slot)), "button");
  }

  // A pixel of `area`, both edges included.
  QPoint InArea(const Rect& area) {
    return QPoint(area.left + random_(area.width + 1), area.top + random_(area.height + 1));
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

  Game& game_;
  TForm1& form_;
  TForm2& help_;
  Random random_;
  const std::vector<Rect> cells_;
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
  const Pixel at = ButtonRect(slot).Centre();
  QTest::mouseClick(&form.Image2(), Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
}

// Presses the middle of grid cell (x, y).
void PressCellCentre(TForm1& form, int x, int y) {
  const Pixel at = CellRect(x, y).Centre();
  QTest::mouseClick(&form.Image2(), Qt::LeftButton, Qt::NoModifier, QPoint(at.x, at.y));
}

// The one long run the suite's tests look at, and the windows it ran on, which live on.
struct StressRun {
  StressRun() : form(game), answerer(game) {
    form.SetHelpWindow(&help);
    form.Timer1().setInterval(kFastTickMilliseconds);
    form.show();
    help_text = help.RichEdit1().toPlainText();
  }

  // Sends the run's events and checks after every one of them, and after every real tick
  // (connected after the window's own handler, so it runs once the tick is done), which inside a
  // box must have left the match as the box found it. Stops at the first fault.
  void Run() {
    std::string tick_fault;
    QObject::connect(&form.Timer1(), &QTimer::timeout, &answerer, [&] {
      ++real_ticks;
      if (QApplication::activeModalWidget() != nullptr) ++ticks_in_boxes;
      answerer.CheckWaiting();
      if (tick_fault.empty()) tick_fault = CheckInvariants(game);
    });
    Driver driver(game, form, help);
    for (int i = 0; i < kEvents && fault.empty(); ++i) {
      const int state = game.GameState;
      const bool in_play = game.InPlay();
      const Position before = game.Board[1];
      const std::string event = driver.Step();
      const std::string after = "in event " + std::to_string(i) + ", " + event + ": ";
      if (QApplication::activeModalWidget() != nullptr) {
        fault = after + "a box was left open";
      } else if (const std::string broken = CheckInvariants(game); !broken.empty()) {
        fault = after + broken;
      } else if (!tick_fault.empty()) {
        fault = after + "after a real tick, " + tick_fault;
      } else if (!answerer.fault().empty()) {
        fault = after + "while a box was open, " + answerer.fault();
      }
      if (state == kStateSetup && game.InPlay()) ++games_started;
      if (in_play && event.find("press") != std::string::npos && !(game.Board[1] == before)) {
        ++human_moves;
      }
      if (state != kStateOver && game.Finished()) ++games_played_out;
    }
    QObject::disconnect(&form.Timer1(), &QTimer::timeout, &answerer, nullptr);
    computer_moves = driver.moves();
  }

  // Stops whatever runs and presses 新規: the setup screen again.
  void BackToSetup() {
    if (game.InPlay()) PressButtonSlot(form, kStopSlot);
    PressButtonSlot(form, kNewGameSlot);
  }

  const QuietPlatformNotices quiet;
  Game game{kGameSeed};
  TForm1 form;  // Qt's own message boxes
  TForm2 help;
  QString help_text;  // as the help window showed it before the run
  BoxAnswerer answerer;
  std::string fault;  // the first fault, with the event that showed it; empty while sound
  int games_started = 0;
  int games_played_out = 0;
  int human_moves = 0;
  int computer_moves = 0;  // by the run's own calls of Timer1Timer
  int real_ticks = 0;
  int ticks_in_boxes = 0;
};

class WindowStress : public ::testing::Test {
 protected:
  // One run for the whole suite: it takes seconds, and every test looks at its outcome.
  static void SetUpTestSuite() {
    run_ = new StressRun;
    run_->Run();
  }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  static StressRun* run_;
};

StressRun* WindowStress::run_ = nullptr;

TEST_F(WindowStress, EveryEventLeavesTheMatchSoundAndNoBoxOpen) { EXPECT_EQ(run_->fault, ""); }

TEST_F(WindowStress, TheRunOpenedTheBoxesAndTickedInsideThem) {
  const StressRun& run = *run_;
  const BoxCounts& boxes = run.answerer.counts();
  std::cout << "[ stress   ] " << kEvents << " events: " << run.games_started
            << " matches started, " << run.games_played_out << " played out, " << run.human_moves
            << " human moves, " << run.computer_moves << " moves by direct ticks, "
            << run.real_ticks << " real ticks (" << run.ticks_in_boxes
            << " inside boxes); boxes: " << boxes.announcements << " announcements, "
            << boxes.promotion_questions << " promotion questions, " << boxes.refusals
            << " refusals, " << boxes.passes << " passes\n";
  // So the run stressed what it claims to.
  EXPECT_GT(boxes.announcements, 0);
  EXPECT_GT(boxes.refusals, 0);
  EXPECT_EQ(boxes.others, 0);
  EXPECT_GT(run.ticks_in_boxes, 0);
  EXPECT_GT(run.games_played_out, 0);
}

TEST_F(WindowStress, Form1StillAnswersItsButtons) {
  StressRun& run = *run_;
  Game& game = run.game;
  // Stop whatever runs, 新規, then the mode and start buttons.
  if (game.InPlay()) {
    PressButtonSlot(run.form, kStopSlot);
    ASSERT_EQ(game.GameState, kStateOver);
  }
  PressButtonSlot(run.form, kNewGameSlot);
  ASSERT_EQ(game.GameState, kStateSetup);
  const int mode = game.GameMode;
  PressButtonSlot(run.form, kModeSlot);
  EXPECT_EQ(game.GameMode, mode == kSingles ? kDoubles : kSingles);
  const int announcements = run.answerer.counts().announcements;
  PressButtonSlot(run.form, kStartSlot);
  ASSERT_TRUE(game.InPlay());
  EXPECT_EQ(run.answerer.counts().announcements, announcements + 1);
}

TEST_F(WindowStress, AHumanMoveStillGoesThroughTheRealPromotionQuestion) {
  StressRun& run = *run_;
  Game& game = run.game;
  run.BackToSetup();
  ASSERT_EQ(game.GameState, kStateSetup);
  testing::CentrePawnBeforePromotion(game);
  PressCellCentre(run.form, 5, 4);
  EXPECT_EQ(game.ClickPhase, 1);
  const int questions = run.answerer.counts().promotion_questions;
  PressCellCentre(run.form, 5, 3);
  EXPECT_EQ(run.answerer.counts().promotion_questions, questions + 1);
  EXPECT_EQ(game.Board[1].at(5, 4), 0);
  const int taker = game.Board[1].at(5, 3);
  EXPECT_TRUE(taker == PieceCode(0, Pawn) || taker == PieceCode(0, PromotedPawn)) << taker;
  EXPECT_EQ(game.Board[1].at(Pawn, HandRow(kBottomSeat)), 1);
  EXPECT_NE(game.GameState, kStatePlaying + 1);
  EXPECT_EQ(CheckInvariants(game), "");
}

TEST_F(WindowStress, F1StillShowsTheOneHelpWindowWithItsText) {
  StressRun& run = *run_;
  run.help.close();
  ASSERT_FALSE(run.help.isVisible());
  QTest::keyClick(&run.form, Qt::Key_F1);
  EXPECT_TRUE(run.help.isVisible());
  EXPECT_EQ(run.help.RichEdit1().toPlainText(), run.help_text);
}

}  // namespace
}  // namespace korvani
