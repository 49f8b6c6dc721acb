// The record window (棋譜) through the real windows: F2 opens and closes it beside the board and
// the main window keeps the focus; the moves of a person and of the computer appear as they are
// made; the text follows the newest line unless scrolled back, is selected and copied, is read by
// a screen reader, and 新規 clears it.

#include "ui/kifu_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <string>

#include "flow/game_record.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/piece.h"
#include "game/seat.h"
#include "surface/layout.h"
#include "tests/support/scripted_host.h"
#include "ui/box_placement.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

QPoint ToQPoint(Pixel at) { return QPoint(at.x, at.y); }

// The main window over a seeded game with its record window, the boxes answered by the suite and
// Timer1 stopped so that only the suite ticks; shown and active, as a player has it.
struct Windows {
  Windows() : form(game, &boxes) {
    form.Timer1().stop();
    form.SetRecordWindow(&kifu);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  void Press(Pixel at) { QTest::mouseClick(&form.Image2(), Qt::LeftButton, {}, ToQPoint(at)); }
  void PressButton(int slot) { Press(ButtonRect(slot).Centre()); }
  void PressFace(int seat) { Press(IconRect(seat).Centre()); }
  void PressCell(int x, int y) { Press(CellRect(x, y).Centre()); }
  QStringList Lines() const {
    const QString text = kifu.Text().toPlainText();
    return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
  }

  testing::ScriptedHost boxes;
  Game game{20261218};
  KifuWindow kifu;
  TForm1 form;
};

// The record's text as the window shows it: its lines without the last line end.
QString Shown(const GameRecord& record) {
  QString text = QString::fromStdString(record.Text());
  text.chop(1);
  return text;
}

TEST(KifuWindow, F2OpensAndClosesItBesideTheBoardAndTheMainWindowKeepsTheFocus) {
  Windows w;  // on the setup screen
  ASSERT_EQ(w.game.GameState, kStateSetup);
  ASSERT_FALSE(w.kifu.isVisible());
  EXPECT_EQ(w.kifu.windowTitle(), "棋譜");

  for (int round = 0; round < 2; ++round) {
    QTest::keyClick(&w.form, Qt::Key_F2);
    ASSERT_TRUE(w.kifu.isVisible()) << round;
    // Run once more at QT_SCALE_FACTOR=2: the window then has twice the pixels each way.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
      EXPECT_EQ(w.kifu.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), &w.form) << round;
    // Where the boxes open: beside the window, and on a roomy screen clear of it.
    const QRect screen = w.form.screen()->availableGeometry();
    const QRect placed = w.kifu.frameGeometry();
    const QSize frame = placed.size() - w.kifu.size();
    EXPECT_EQ(placed, BoxPlacement(SceneBeside(w.kifu, w.form), QSize(360, 432) + frame,
                                   kSmallestReadable + frame))
        << round;
    EXPECT_TRUE(screen.contains(placed)) << round;
    if (screen.width() >= 1280 && screen.height() >= 1024) {
      EXPECT_FALSE(placed.intersects(w.form.frameGeometry())) << round;
      EXPECT_EQ(w.kifu.size(), QSize(360, 432)) << round;
    }
    // Keys still go to the main window: F2 there closes the record again.
    QTest::keyClick(&w.form, Qt::Key_F2);
    EXPECT_FALSE(w.kifu.isVisible()) << round;
  }

  // F2 in the record window, should the player have clicked into it, closes it too.
  QTest::keyClick(&w.form, Qt::Key_F2);
  ASSERT_TRUE(w.kifu.isVisible());
  QTest::keyClick(&w.kifu.Text(), Qt::Key_F2);
  EXPECT_FALSE(w.kifu.isVisible());
  EXPECT_EQ(w.game.GameState, kStateSetup);
}

TEST(KifuWindow, APersonsMoveAndTheComputersReplyAppearAsTheyAreMade) {
  Windows w;
  QTest::keyClick(&w.form, Qt::Key_F2);
  w.PressButton(kStartSlot);
  ASSERT_TRUE(w.game.InPlay());
  // The start: the mode with the first seat, and who plays each seat.
  const std::string first(SideName(w.game.SeatToMove()));
  ASSERT_EQ(w.Lines().size(), 2);
  EXPECT_EQ(w.Lines()[0], QString::fromStdString("シングルス　最初のプレイヤーは" + first));
  EXPECT_EQ(w.Lines()[1], "下側 プレイヤー、左側 桃色、上側 黄色、右側 黄緑");

  // The computers move first where the draw gave them the turn, a line a tick.
  int plies = 0;
  while (w.game.SeatToMove() != kBottomSeat) {
    ASSERT_EQ(w.form.Timer1Timer(), Tick::Moved);
    ++plies;
    ASSERT_EQ(w.Lines().size(), 2 + plies);
  }
  // The person's move is there as soon as it is made, and the reply after one tick.
  w.PressCell(5, 7);
  w.PressCell(5, 6);
  ++plies;
  ASSERT_EQ(w.Lines().size(), 2 + plies);
  EXPECT_EQ(w.Lines().back(), QString::number(plies) + "\t下側　５六歩(57)");
  ASSERT_EQ(w.form.Timer1Timer(), Tick::Moved);
  ++plies;
  ASSERT_EQ(w.Lines().size(), 2 + plies);
  EXPECT_TRUE(w.Lines().back().startsWith(QString::number(plies) + "\t左側　"))
      << w.Lines().back().toStdString();
  EXPECT_EQ(w.kifu.Text().toPlainText(), Shown(w.form.record()));
  EXPECT_EQ(QApplication::activeWindow(), &w.form);
}

TEST(KifuWindow, SelectAllAndCopyPutTheRecordOnTheClipboard) {
  Windows w;
  w.PressFace(1);  // four computer seats
  w.PressButton(kStartSlot);
  for (int tick = 0; tick < 6; ++tick) w.form.Timer1Timer();
  QTest::keyClick(&w.form, Qt::Key_F2);
  w.kifu.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.kifu));
  QTextEdit& text = w.kifu.Text();
  text.setFocus();
  QApplication::clipboard()->clear();
  QTest::keyClick(&text, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&text, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), Shown(w.form.record()));
  EXPECT_EQ(w.Lines().size(), 2 + 6);

  // The context menu offers the same, in Qt's words (Japanese where Qt's translations are
  // installed): copy and select all, and nothing that changes the text.
  const std::unique_ptr<QMenu> menu(text.createStandardContextMenu());
  QStringList offered;
  for (const QAction* action : menu->actions()) {
    if (action->isEnabled() && !action->objectName().isEmpty()) offered << action->objectName();
  }
  EXPECT_EQ(offered, (QStringList{"edit-copy", "select-all"}));
  // Typing changes nothing.
  QTest::keyClicks(&text, "abc");
  QTest::keyClick(&text, Qt::Key_Delete);
  EXPECT_EQ(text.toPlainText(), Shown(w.form.record()));
}

TEST(KifuWindow, AScreenReaderReadsTheRecord) {
  Windows w;
  w.PressFace(1);
  w.PressButton(kStartSlot);
  for (int tick = 0; tick < 3; ++tick) w.form.Timer1Timer();
  QTest::keyClick(&w.form, Qt::Key_F2);
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&w.kifu.Text());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text(QAccessible::Name), "棋譜");
  ASSERT_NE(read->textInterface(), nullptr);
  QAccessibleTextInterface& words = *read->textInterface();
  EXPECT_EQ(words.text(0, words.characterCount()), Shown(w.form.record()));
  EXPECT_TRUE(read->state().readOnly);
}

TEST(KifuWindow, NewGameClearsTheRecord) {
  Windows w;
  w.PressFace(1);
  w.PressButton(kStartSlot);
  w.form.Timer1Timer();
  ASSERT_EQ(w.Lines().size(), 3);
  w.PressButton(kStopSlot);
  EXPECT_EQ(w.Lines().back(), "中断：対局はここで終わり、順位はなし");
  w.PressButton(kNewGameSlot);
  EXPECT_TRUE(w.kifu.Text().toPlainText().isEmpty());
  EXPECT_TRUE(w.form.record().Lines().empty());
}

// A record of `plies` moves to and fro, enough to need scrolling.
void AddPlies(GameRecord& record, int plies) {
  for (int i = 0; i < plies; ++i) {
    const bool out = i % 2 == 0;
    record.Add(MoveMade{kBottomSeat, Move(Square(5, out ? 9 : 8), Square(5, out ? 8 : 9)),
                        PieceCode(0, King), 0, 0, kNoSeat});
  }
}

TEST(KifuWindow, FollowsTheNewestLineUnlessScrolledBackAndRewritesOnlyTheLastLine) {
  KifuWindow kifu;
  kifu.show();
  GameRecord record;
  record.Add(GameStarted{kBottomSeat, kSingles, {}});
  AddPlies(record, 60);
  kifu.ShowRecord(record);
  QScrollBar& bar = *kifu.Text().verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0);
  EXPECT_EQ(bar.value(), bar.maximum());

  // Scrolled back with a line selected: new lines keep both.
  bar.setValue(0);
  QTextCursor selected(kifu.Text().document()->findBlockByNumber(3));
  selected.select(QTextCursor::BlockUnderCursor);
  kifu.Text().setTextCursor(selected);
  const QString selection = kifu.Text().textCursor().selectedText();
  AddPlies(record, 20);
  kifu.ShowRecord(record);
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(kifu.Text().textCursor().selectedText(), selection);

  // Back at the end, it follows again; a check added to the last move rewrites that line only.
  bar.setValue(bar.maximum());
  AddPlies(record, 20);
  kifu.ShowRecord(record);
  record.Add(CheckGiven{kTopSeat});
  kifu.ShowRecord(record);
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_EQ(kifu.Text().toPlainText(), Shown(record));
  EXPECT_TRUE(kifu.Text().toPlainText().endsWith("上側に王手"));
  EXPECT_EQ(kifu.Text().textCursor().selectedText(), selection);
}

TEST(HelpWindow, F1OpensItBesideTheBoardByTheBoxesRule) {
  Windows w;
  TForm2 help;
  w.form.SetHelpWindow(&help);
  QTest::keyClick(&w.form, Qt::Key_F1);
  ASSERT_TRUE(help.isVisible());
  const QRect screen = w.form.screen()->availableGeometry();
  const QRect placed = help.frameGeometry();
  const QSize frame = placed.size() - help.size();
  EXPECT_EQ(placed, BoxPlacement(SceneBeside(help, w.form), QSize(460, 274) + frame,
                                 kSmallestReadable + frame));
  if (screen.width() >= 1280 && screen.height() >= 1024) {
    EXPECT_FALSE(placed.intersects(w.form.frameGeometry()));
  }
}

}  // namespace
}  // namespace korvani
