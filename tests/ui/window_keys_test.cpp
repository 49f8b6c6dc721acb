// The keys of the record (棋譜) and help windows: End and Ctrl+End go to the record's newest line
// and follow it again after scrolling back; Escape and Ctrl+W close either window, the game goes
// on and the board has the keyboard again, and F1 and F2 open them again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <string>

#include "flow/game_record.h"
#include "game/game.h"
#include "game/seat.h"
#include "surface/layout.h"
#include "tests/support/scripted_host.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

// `plies` more lines of the record, enough to need scrolling: passes will do.
void AddPlies(GameRecord& record, int plies) {
  for (int i = 0; i < plies; ++i) record.Add(TurnPassed{kBottomSeat, PassReason::NoMoveAtAll});
}

TEST(KifuWindowKeys, EndAndCtrlEndGoToTheNewestLineAndFollowItAgain) {
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ControlModifier};
  for (const Qt::KeyboardModifiers with : modifiers) {
    SCOPED_TRACE(with == Qt::NoModifier ? "End" : "Ctrl+End");
    KifuWindow kifu;
    kifu.show();
    kifu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kifu));
    QTextEdit& text = kifu.Text();
    text.setFocus();
    GameRecord record;
    record.Add(GameStarted{kBottomSeat, kSingles, {}});
    AddPlies(record, 60);
    kifu.ShowRecord(record);
    QScrollBar& bar = *text.verticalScrollBar();
    ASSERT_GT(bar.maximum(), 0);

    // Scrolled back with the cursor on an early line, the window stays there as moves come.
    text.setTextCursor(QTextCursor(text.document()->findBlockByNumber(3)));
    bar.setValue(0);
    AddPlies(record, 5);
    kifu.ShowRecord(record);
    ASSERT_EQ(bar.value(), 0);

    QTest::keyClick(&text, Qt::Key_End, with);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(text.textCursor().blockNumber(), text.document()->blockCount() - 1);
    // And it follows the newest line again.
    AddPlies(record, 20);
    kifu.ShowRecord(record);
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_GT(bar.maximum(), 0);
  }
}

// The main window over a game of four computer seats under way, with both windows, the boxes
// answered by the suite and Timer1 stopped so that only the suite ticks.
struct Windows {
  Windows() : form(game, &boxes) {
    form.Timer1().stop();
    form.SetRecordWindow(&kifu);
    form.SetHelpWindow(&help);
    form.show();
    form.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    Press(IconRect(kBottomSeat).Centre());  // the bottom seat to a computer
    Press(ButtonRect(kStartSlot).Centre());
    EXPECT_TRUE(game.InPlay());
  }
  void Press(Pixel at) {
    QTest::mouseClick(&form.Image2(), Qt::LeftButton, {}, QPoint(at.x, at.y));
  }

  testing::ScriptedHost boxes;
  Game game{20261218};
  KifuWindow kifu;
  TForm2 help;
  TForm1 form;
};

TEST(WindowKeys, EscapeAndCtrlWCloseEitherWindowAndF1AndF2OpenItAgain) {
  struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers with;
  };
  const Key keys[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier},
                      {"Ctrl+W", Qt::Key_W, Qt::ControlModifier}};
  struct Window {
    const char* name;
    Qt::Key opens;
  };
  const Window windows[] = {{"the record", Qt::Key_F2}, {"the help", Qt::Key_F1}};
  for (const Window& window : windows) {
    for (const Key& key : keys) {
      SCOPED_TRACE(std::string(key.name) + " in " + window.name);
      Windows w;
      QWidget& shown = window.opens == Qt::Key_F2 ? static_cast<QWidget&>(w.kifu) : w.help;
      QWidget& text =
          window.opens == Qt::Key_F2 ? static_cast<QWidget&>(w.kifu.Text()) : w.help.RichEdit1();
      QTest::keyClick(&w.form, window.opens);
      ASSERT_TRUE(shown.isVisible());
      // The player has clicked into the window: it has the keyboard.
      shown.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
      text.setFocus();

      QTest::keyClick(&text, key.key, key.with);
      EXPECT_FALSE(shown.isVisible());
      // The board has the keyboard again, and the game goes on.
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w.form));
      ASSERT_TRUE(w.game.InPlay());
      EXPECT_EQ(w.form.Timer1Timer(), Tick::Moved);
      QTest::keyClick(&w.form, window.opens);
      EXPECT_TRUE(shown.isVisible());
    }
  }
}

}  // namespace
}  // namespace korvani
