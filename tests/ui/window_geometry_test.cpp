// The main window's fixed size, and where the game's boxes open: beside the window, never over
// the board where the screen has room.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "game/game.h"
#include "tests/support/scripted_host.h"
#include "ui/box_placement.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace korvani {
namespace {

const QRect kScreen(0, 0, 1280, 1024);
constexpr int kLowerMargin = 8;

// A 442 x 458 window frame (432 x 432 inside a title bar and borders) centred on `screen`.
QRect CentredWindow(const QRect& screen) {
  QRect window(0, 0, 442, 458);
  window.moveCenter(screen.center());
  return window;
}

// The surface inside the frame of CentredWindow: 8 pixels in, under a 21-pixel title bar.
QRect SurfaceIn(const QRect& window) {
  return QRect(window.left() + 5 + 8, window.top() + 21 + 8, 416, 416);
}

TEST(BoxPlacement, OpensRightThenLeftThenBelowThenOverTheLowerMargin) {
  const QSize box(300, 120);
  struct Case {
    const char* where;
    QRect window;
    bool (*fits)(const QRect& placed, const QRect& window);
  };
  const Case cases[] = {
      {"right of a centred window", CentredWindow(kScreen),
       [](const QRect& p, const QRect& w) { return p.left() > w.right(); }},
      {"left of a window at the right edge", QRect(830, 300, 442, 458),
       [](const QRect& p, const QRect& w) { return p.right() < w.left(); }},
      {"below a window as wide as the screen, at the top", QRect(0, 0, 1280, 458),
       [](const QRect& p, const QRect& w) { return p.top() > w.bottom(); }},
  };
  for (const Case& c : cases) {
    const QRect placed(BoxPlacement(c.window, c.window.bottom() - kLowerMargin, box, kScreen), box);
    EXPECT_TRUE(c.fits(placed, c.window)) << c.where;
    EXPECT_TRUE(kScreen.contains(placed)) << c.where;
    EXPECT_FALSE(placed.intersects(c.window)) << c.where;
  }

  // A window that fills the screen: the box's top on the first row under the surface, or as
  // low as the screen allows.
  const QRect full = kScreen;
  EXPECT_EQ(BoxPlacement(full, 600, box, kScreen).y(), 600);
  const int margin_top = full.bottom() - 40;
  const QRect placed(BoxPlacement(full, margin_top, box, kScreen), box);
  EXPECT_TRUE(kScreen.contains(placed));
  EXPECT_EQ(placed.bottom(), kScreen.bottom());                     // as low as the screen allows
  EXPECT_LE(std::abs(placed.center().x() - full.center().x()), 1);  // centred
  // On a small screen the box stays whole on it, however high that puts it.
  const QRect small(0, 0, 640, 480);
  const QRect squeezed(BoxPlacement(small, 470, box, small), box);
  EXPECT_TRUE(small.contains(squeezed));
}

TEST(BoxPlacement, NoBoxCoversTheSurfaceOfACentredWindowOn1280x1024) {
  // From a one-line announcement to a wide refusal with its buttons.
  const QRect window = CentredWindow(kScreen);
  const QRect surface = SurfaceIn(window);
  for (const QSize box : {QSize(120, 80), QSize(260, 130), QSize(380, 160), QSize(400, 300)}) {
    const QRect placed(BoxPlacement(window, surface.bottom() + 1, box, kScreen), box);
    EXPECT_FALSE(placed.intersects(surface)) << box.width() << " x " << box.height();
    EXPECT_TRUE(kScreen.contains(placed)) << box.width() << " x " << box.height();
  }
}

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
    QString text;
    bool modal = false;
    WhenABoxOpens([&](QMessageBox& box) {
      placed = box.frameGeometry();
      text = box.text();
      modal = box.isModal();
    });
    open();
    EXPECT_TRUE(modal) << text.toStdString();
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(screen.contains(placed)) << text.toStdString();
    EXPECT_EQ(placed.topLeft(),
              BoxPlacement(form.frameGeometry(), surface.bottom() + 1, placed.size(), screen))
        << text.toStdString();
    // On a 1280 x 1024 screen (the suite runs once on one) the board stays in view.
    if (roomy) {
      EXPECT_FALSE(placed.intersects(surface)) << text.toStdString();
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
