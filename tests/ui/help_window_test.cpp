// The help window: F1 shows it, closing hides it, its text is there to read and not to change.

#include "ui/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "game/game.h"
#include "tests/support/scripted_host.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

// The top-level help windows in the application, shown or not.
int HelpWindows() {
  int count = 0;
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "Form2") ++count;
  }
  return count;
}

TEST(HelpWindow, F1ShowsTheOneHelpWindowAgainAndAgain) {
  testing::ScriptedHost boxes;
  Game game(1);
  TForm1 form(game, &boxes);
  TForm2 help;
  form.SetHelpWindow(&help);
  form.show();
  ASSERT_FALSE(help.isVisible());

  QTest::keyClick(&form, Qt::Key_A);
  EXPECT_FALSE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(HelpWindows(), 1);

  const QString text = help.RichEdit1().toPlainText();
  help.close();
  EXPECT_FALSE(help.isVisible());
  QTest::keyClick(&form, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.RichEdit1().toPlainText(), text);
  // The game goes on behind it.
  EXPECT_EQ(game.GameState, kStateSetup);
}

TEST(HelpWindow, ShowsTheHelpTextReadOnly) {
  TForm2 help;
  help.show();
  EXPECT_EQ(help.windowTitle(), "Korvani説明");
  const QString text = help.RichEdit1().toPlainText();
  EXPECT_EQ(text, HelpText());
  EXPECT_TRUE(text.startsWith("Korvani"));
  EXPECT_TRUE(text.contains(
      "\n＜Korvaniの簡単なルール＞\n基本的には将棋と同じ、相手の玉を詰めたら勝ち、\n"));
  EXPECT_TRUE(text.endsWith("\n以上"));
  EXPECT_EQ(help.RichEdit1().geometry(), help.rect());

  // Typing changes nothing, but the text can be selected and copied.
  help.RichEdit1().setFocus();
  QTest::keyClicks(&help.RichEdit1(), "abc");
  QTest::keyClick(&help.RichEdit1(), Qt::Key_Delete);
  EXPECT_EQ(help.RichEdit1().toPlainText(), text);
  QTest::keyClick(&help.RichEdit1(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(help.RichEdit1().textCursor().selectedText().size(), text.size());
}

}  // namespace
}  // namespace korvani
