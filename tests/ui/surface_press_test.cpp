// Presses on the surface land on the surface pixel under the pointer, at any scale: the last
// pixel of a button's edge still hits it, the first one past it does not.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointF>
#include <QWindow>

#include "game/game.h"
#include "surface/layout.h"
#include "tests/support/scripted_host.h"
#include "ui/main_window.h"

// Qt's own hook for a press from the window system, at a position in the window that need not
// be a whole pixel (QTest offers whole pixels only).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace korvani {
namespace {

// A press and release at `at`, in surface pixels, through the window system.
void PressAt(TForm1& form, QPointF at) {
  QWindow* window = form.windowHandle();
  const QPointF local = at + QPointF(form.Image2().pos());
  const QPointF global = local + QPointF(form.mapToGlobal(QPoint(0, 0)));
  static int time = 0;
  qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, ++time);
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, ++time);
}

TEST(SurfacePresses, EveryPartOfTheLastPixelOfAButtonEdgeHitsIt) {
  // Run once more with QT_SCALE_FACTOR=1.5, where a surface pixel is one and a half screen
  // pixels and a press can fall at two thirds of one.
  testing::ScriptedHost boxes;
  Game game(1);
  TForm1 form(game, &boxes);
  form.Timer1().stop();
  form.show();
  ASSERT_TRUE(form.windowHandle() != nullptr);
  // The mode button answers up to and including x = 168, y = 394.
  const qreal right = kLayout.ButtonX[3] + kButtonWidth;
  const qreal bottom = kLayout.ButtonY[3] + kButtonHeight;
  struct Case {
    QPointF at;
    bool hits;
  };
  for (const Case& c :
       {Case{{right + 2.0 / 3, bottom}, true}, Case{{right, bottom + 2.0 / 3}, true},
        Case{{right + 0.5, bottom + 0.9}, true}, Case{{right + 1, bottom}, false},
        Case{{right + 4.0 / 3, bottom + 1.0 / 3}, false}, Case{{right, bottom + 1}, false}}) {
    const int before = game.GameMode;
    PressAt(form, c.at);
    EXPECT_EQ(game.GameMode != before, c.hits) << c.at.x() << ", " << c.at.y();
  }
}

}  // namespace
}  // namespace korvani
