// The main window's fixed size.

#include <gtest/gtest.h>

#include <QApplication>

#include "game/game.h"
#include "tests/support/scripted_host.h"
#include "ui/help_window.h"
#include "ui/main_window.h"

namespace korvani {
namespace {

TEST(MainWindowSize, ClientAreaIsFixedAt432AndCannotBeMaximised) {
  testing::ScriptedHost boxes;
  Game game(1);
  TForm1 form(game, &boxes);
  form.Timer1().stop();
  form.show();
  EXPECT_EQ(form.size(), QSize(432, 432));
  EXPECT_EQ(form.minimumSize(), QSize(432, 432));
  EXPECT_EQ(form.maximumSize(), QSize(432, 432));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);

  // Qt clamps a resize to the minimum and maximum sizes, which are equal here, so both a larger
  // and a smaller request end at 432 x 432.
  form.resize(700, 600);
  EXPECT_EQ(form.size(), QSize(432, 432));
  form.resize(200, 200);
  EXPECT_EQ(form.size(), QSize(432, 432));
  form.showMaximized();
  // Delivers pending window events first, so that a late effect of maximising shows in the checks
  // below.
  QApplication::processEvents();
  EXPECT_EQ(form.size(), QSize(432, 432));
  // The surface keeps an 8-pixel margin on every side: 8 + 416 + 8 = 432.
  EXPECT_EQ(form.Image2().geometry(), QRect(8, 8, 416, 416));
}

TEST(MainWindowSize, TheHelpWindowStaysResizable) {
  TForm2 help;
  help.show();
  const QSize first = help.size();
  help.resize(first + QSize(120, 80));
  EXPECT_EQ(help.size(), first + QSize(120, 80));
  // Measured from the first size, not the enlarged one, so this shrinks the window by 220 x 140.
  help.resize(first - QSize(100, 60));
  EXPECT_EQ(help.size(), first - QSize(100, 60));
  EXPECT_NE(help.minimumSize(), help.maximumSize());
}

}  // namespace
}  // namespace korvani
