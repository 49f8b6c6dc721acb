// The main window's fixed size, and where the game's boxes open: beside the window, never over
// the board where the screen has room.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "game/game.h"
#include "tests/support/scripted_host.h"
#include "ui/box_placement.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace korvani {
namespace {

// Runs `look` on the modal box as soon as it is open, then presses its first button.
void WhenABoxOpens(std::function<void(QMessageBox&)> look) {
  auto* poll = new QTimer;
  poll->setInterval(0);
  QObject::connect(poll, &QTimer::timeout, [poll, look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    look(*box);
    box->buttons().front()->click();
  });
  poll->start();
}

TEST(MainWindowBoxes, OpenBesideTheWindowStillModalWithTheirTexts) {
  testing::ScriptedHost boxes;  // only the window's own painting; the boxes are opened here
  Game game(1);
  TForm1 form(game, &boxes);
  form.Timer1().stop();
  form.show();
  const QRect screen = form.screen()->availableGeometry();
  const QRect surface(form.Image2().mapToGlobal(QPoint(0, 0)), QSize(416, 416));
  const bool roomy = screen.width() >= 1280 && screen.height() >= 1024;

  using Open = std::function<void()>;
  const Open opens[] = {
      [&] { ShowPlainBox(&form, QStringLiteral("最初のプレイヤーは下です")); },
      [&] { AskConfirmation(&form, QStringLiteral("成りますか？")); },
  };
  for (const Open& open : opens) {
    QRect placed;
    QRect by_the_rule;
    QString text;
    bool modal = false;
    WhenABoxOpens([&](QMessageBox& box) {
      placed = box.frameGeometry();
      by_the_rule = BoxPlacement(SceneBeside(box, form), placed.size(), placed.size());
      text = box.text();
      modal = box.isModal();
    });
    open();
    EXPECT_TRUE(modal) << text.toStdString();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(screen.contains(placed)) << text.toStdString();
    EXPECT_EQ(placed, by_the_rule) << text.toStdString();
    // On a 1280 x 1024 screen (the suite runs once on one) the board stays in view.
    if (roomy) {
      EXPECT_FALSE(placed.intersects(surface)) << text.toStdString();
    }
  }
}

// Whether the screen shows `window` itself where it covers `under`, not `under` over it: where
// a real window system draws, the screen's picture there matches the window's own at a grid of
// points. Elsewhere (the offscreen platform draws nothing) only its being shown counts.
bool ShownOver(QWidget& window, const QWidget& under) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) return window.isVisible();
  const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QRect covered = area.intersected(QRect(under.mapToGlobal(QPoint(0, 0)), under.size()));
  if (covered.isEmpty()) return window.isVisible();
  const qreal ratio = window.devicePixelRatioF();
  const QImage own = window.grab().toImage();
  const QImage shown =
      window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  for (int i = 1; i < 4; ++i) {
    for (int j = 1; j < 4; ++j) {
      const QPoint at = covered.topLeft() - area.topLeft() +
                        QPoint(covered.width() * i / 4, covered.height() * j / 4);
      const QPoint pixel(qRound(at.x() * ratio), qRound(at.y() * ratio));
      if (!own.valid(pixel) || !shown.valid(pixel)) return false;
      if (own.pixel(pixel) != shown.pixel(pixel)) return false;
    }
  }
  return true;
}

TEST(WindowsBeside, TheRecordTheHelpAndABoxOpenClearOfTheBoardAndEachOtherOrOnTop) {
  // Run on a roomy screen, where all three stand beside the window, and on a small one, where
  // what has no room opens over the least of the board and on top of the main window.
  testing::ScriptedHost boxes;
  Game game(1);
  TForm1 form(game, &boxes);
  form.Timer1().stop();
  KifuWindow kifu;
  TForm2 help;
  form.SetRecordWindow(&kifu);
  form.SetHelpWindow(&help);
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect board(form.Image2().mapToGlobal(QPoint(0, 0)), QSize(416, 416));
  const QRect screen = form.screen()->availableGeometry();

  QTest::keyClick(&form, Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&kifu));
  QTest::keyClick(&form, Qt::Key_F1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QTest::qWait(100);
  QRect box;
  WhenABoxOpens([&](QMessageBox& opened) { box = opened.frameGeometry(); });
  ShowPlainBox(&form, QStringLiteral("最初のプレイヤーは下側になります"));

  const QRect record = kifu.frameGeometry();
  const QRect rules = help.frameGeometry();
  for (const QRect& placed : {record, rules, box}) EXPECT_TRUE(screen.contains(placed));
  if (screen.width() >= 1280 && screen.height() >= 1024) {
    // Each clear of the main window and of the ones opened before it.
    for (const QRect& placed : {record, rules, box}) {
      EXPECT_FALSE(placed.intersects(form.frameGeometry()));
    }
    EXPECT_FALSE(rules.intersects(record));
    EXPECT_FALSE(box.intersects(record));
    EXPECT_FALSE(box.intersects(rules));
  } else {
    // Over the board only where no side had room, and then on top.
    for (QWidget* window : std::initializer_list<QWidget*>{&kifu, &help}) {
      const PlacementScene scene = SceneBeside(*window, form);
      if (!StandsBeside(scene, window->frameGeometry())) {
        EXPECT_TRUE(ShownOver(*window, form)) << window->objectName().toStdString();
      }
    }
  }
  // Whatever had room kept off the board.
  for (QWidget* window : std::initializer_list<QWidget*>{&kifu, &help}) {
    if (StandsBeside(SceneBeside(*window, form), window->frameGeometry())) {
      EXPECT_FALSE(window->frameGeometry().intersects(board)) << window->objectName().toStdString();
    }
  }
}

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

  form.resize(700, 600);
  EXPECT_EQ(form.size(), QSize(432, 432));
  form.resize(200, 200);
  EXPECT_EQ(form.size(), QSize(432, 432));
  form.showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(form.size(), QSize(432, 432));
  EXPECT_EQ(form.Image2().geometry(), QRect(8, 8, 416, 416));
}

TEST(MainWindowSize, TheHelpWindowStaysResizable) {
  TForm2 help;
  help.show();
  const QSize first = help.size();
  help.resize(first + QSize(120, 80));
  EXPECT_EQ(help.size(), first + QSize(120, 80));
  help.resize(first - QSize(100, 60));
  EXPECT_EQ(help.size(), first - QSize(100, 60));
  EXPECT_NE(help.minimumSize(), help.maximumSize());
}

}  // namespace
}  // namespace korvani
