// Where the boxes, the help and the record open, by the one rule, on a table of screens: four
// sizes at scales 1, 1.5 and 2, with and without the other windows open. Headless: the rule is
// a function of the screen, the main window and the windows already open.

#include "ui/box_placement.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

namespace korvani {
namespace {

// A window frame as a desktop draws one: a 24-pixel title bar and 1-pixel borders.
const QSize kFrame(2, 25);
// The main window: a 432 x 432 client area, the surface 8 pixels in.
const QSize kMainClient(432, 432);
constexpr int kSurfaceMargin = 8;

// The outer sizes of what opens beside it, as the windows ask for them.
struct Opening {
  const char* name;
  QSize preferred;
  QSize smallest;
};
const Opening kHelp{"help", QSize(460, 274) + kFrame, kSmallestReadable + kFrame};
const Opening kRecord{"record", QSize(360, 432) + kFrame, kSmallestReadable + kFrame};
const Opening kPlainBox{"plain box", QSize(236, 104), QSize(236, 104)};
const Opening kQuestion{"question", QSize(310, 128), QSize(310, 128)};

struct Screen {
  std::string name;
  QRect area;  // in the logical pixels windows are placed in
};

// The screens of the table: 1024 x 768, 1366 x 768, 1600 x 1000 and 1920 x 1080, each at scale
// factors 1, 1.5 and 2.
std::vector<Screen> Screens() {
  std::vector<Screen> screens;
  for (const QSize pixels :
       {QSize(1024, 768), QSize(1366, 768), QSize(1600, 1000), QSize(1920, 1080)}) {
    for (const double scale : {1.0, 1.5, 2.0}) {
      screens.push_back({std::to_string(pixels.width()) + "x" + std::to_string(pixels.height()) +
                             " at " + std::to_string(scale).substr(0, 3),
                         QRect(0, 0, static_cast<int>(pixels.width() / scale),
                               static_cast<int>(pixels.height() / scale))});
    }
  }
  return screens;
}

// The scene of the main window as it opens, centred on the screen, with `others` open.
PlacementScene Scene(const QRect& screen, const QList<QRect>& others = {}) {
  PlacementScene scene;
  scene.screen = screen;
  scene.window = QRect(QPoint(0, 0), kMainClient + kFrame);
  scene.window.moveCenter(screen.center());
  const QPoint client = scene.window.topLeft() + QPoint(kFrame.width() / 2, kFrame.height() - 1);
  scene.board = QRect(client + QPoint(kSurfaceMargin, kSurfaceMargin), QSize(416, 416));
  scene.others = others;
  return scene;
}

QRect Place(const PlacementScene& scene, const Opening& opening) {
  return BoxPlacement(scene, opening.preferred, opening.smallest);
}

long long Hidden(const QRect& placed, const QRect& area) {
  const QRect both = placed.intersected(area);
  return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// Whether the screen has room anywhere for a box of `size` clear of the main window and the
// other windows, a gap away: a search on a 4-pixel grid, independent of the rule.
bool HasRoom(const PlacementScene& scene, QSize size) {
  const QRect& s = scene.screen;
  for (int x = s.left(); x + size.width() - 1 <= s.right(); x += 4) {
    for (int y = s.top(); y + size.height() - 1 <= s.bottom(); y += 4) {
      const QRect box(QPoint(x, y), size);
      bool clear = !box.intersects(scene.window.adjusted(-8, -8, 8, 8));
      for (const QRect& other : scene.others) {
        clear = clear && !box.intersects(other.adjusted(-8, -8, 8, 8));
      }
      if (clear) return true;
    }
  }
  return false;
}

// The least of the board a box of `size` on the screen can hide, on the same grid.
long long LeastHidden(const PlacementScene& scene, QSize size) {
  const QRect& s = scene.screen;
  long long least = Hidden(QRect(s.topLeft(), size), scene.board);
  for (int x = s.left(); x + size.width() - 1 <= s.right(); x += 4) {
    for (int y = s.top(); y + size.height() - 1 <= s.bottom(); y += 4) {
      least = std::min(least, Hidden(QRect(QPoint(x, y), size), scene.board));
    }
  }
  return least;
}

// What holds wherever a box opens: on the screen, between its smallest and preferred sizes;
// beside the window and the others wherever the screen has room for it, so never over the
// board then; elsewhere over as little of the board as any place on the screen.
void ExpectSoundPlacement(const PlacementScene& scene, const Opening& opening, const QRect& placed,
                          const std::string& where) {
  const std::string what = std::string(opening.name) + " on " + where;
  EXPECT_TRUE(scene.screen.contains(placed)) << what;
  EXPECT_GE(placed.width(), opening.smallest.width()) << what;
  EXPECT_GE(placed.height(), opening.smallest.height()) << what;
  EXPECT_LE(placed.width(), opening.preferred.width()) << what;
  EXPECT_LE(placed.height(), opening.preferred.height()) << what;
  if (HasRoom(scene, opening.smallest)) {
    EXPECT_TRUE(StandsBeside(scene, placed)) << what;
    EXPECT_FALSE(placed.intersects(scene.board)) << what;
    for (const QRect& other : scene.others) {
      EXPECT_FALSE(placed.intersects(other.adjusted(-7, -7, 7, 7))) << what << ": too close";
    }
    EXPECT_FALSE(placed.intersects(scene.window.adjusted(-7, -7, 7, 7))) << what << ": too close";
  } else {
    EXPECT_EQ(placed.size(), opening.smallest) << what;
    EXPECT_LE(Hidden(placed, scene.board), LeastHidden(scene, placed.size())) << what;
  }
}

TEST(BoxPlacement, OnEveryScreenOfTheTableWithAndWithoutTheOtherWindowsOpen) {
  for (const Screen& screen : Screens()) {
    const PlacementScene alone = Scene(screen.area);
    // Each window or box alone.
    for (const Opening& opening : {kHelp, kRecord, kPlainBox, kQuestion}) {
      ExpectSoundPlacement(alone, opening, Place(alone, opening), screen.name);
    }
    // The help with the record open, the record with the help open, and the boxes with either
    // or both, each placed by the rule before.
    const QRect record = Place(alone, kRecord);
    const QRect help = Place(alone, kHelp);
    const PlacementScene with_record = Scene(screen.area, {record});
    const QRect help_after_record = Place(with_record, kHelp);
    ExpectSoundPlacement(with_record, kHelp, help_after_record, screen.name + ", record open");
    const PlacementScene with_help = Scene(screen.area, {help});
    ExpectSoundPlacement(with_help, kRecord, Place(with_help, kRecord),
                         screen.name + ", help open");
    const PlacementScene with_both = Scene(screen.area, {record, help_after_record});
    for (const Opening& box : {kPlainBox, kQuestion}) {
      ExpectSoundPlacement(with_record, box, Place(with_record, box),
                           screen.name + ", record open");
      ExpectSoundPlacement(with_help, box, Place(with_help, box), screen.name + ", help open");
      ExpectSoundPlacement(with_both, box, Place(with_both, box), screen.name + ", both open");
    }
  }
}

TEST(BoxPlacement, TheScreensPlayersReported) {
  // 1024 x 768: F1 went over the lower board with 290 pixels free on the right. It takes them.
  const PlacementScene small = Scene(QRect(0, 0, 1024, 768));
  const QRect help = Place(small, kHelp);
  EXPECT_GT(help.left(), small.window.right());
  EXPECT_LT(help.width(), kHelp.preferred.width());
  // With the record there first, the help goes to the left, as wide as there is room.
  const QRect record = Place(small, kRecord);
  EXPECT_GT(record.left(), small.window.right());
  const QRect help_then = Place(Scene(small.screen, {record}), kHelp);
  EXPECT_LT(help_then.right(), small.window.left());

  // 1600 x 1000: with the record open on the right, F1 and every box went over it while the
  // left side was empty. They go left, at their full size.
  const PlacementScene wide = Scene(QRect(0, 0, 1600, 1000));
  const QRect wide_record = Place(wide, kRecord);
  EXPECT_EQ(wide_record.size(), kRecord.preferred);
  EXPECT_GT(wide_record.left(), wide.window.right());
  const PlacementScene with_record = Scene(wide.screen, {wide_record});
  for (const Opening& opening : {kHelp, kPlainBox, kQuestion}) {
    const QRect placed = Place(with_record, opening);
    EXPECT_LT(placed.right(), wide.window.left()) << opening.name;
    EXPECT_EQ(placed.size(), opening.preferred) << opening.name;
  }

  // The same screen at scale 2 (800 x 500) leaves no room beside the window: the record opens at
  // its smallest over the least of the board, far less than where it used to open over it.
  const PlacementScene scaled = Scene(QRect(0, 0, 800, 500));
  const QRect over = Place(scaled, kRecord);
  EXPECT_EQ(over.size(), kRecord.smallest);
  QRect centred(QPoint(0, 0), kRecord.preferred);
  centred.moveCenter(scaled.window.center());
  EXPECT_LT(Hidden(over, scaled.board) * 4, Hidden(centred, scaled.board));

  // 1920 x 1080: everything at its full size, the help to the right, the record then to the left.
  const PlacementScene roomy = Scene(QRect(0, 0, 1920, 1080));
  const QRect roomy_help = Place(roomy, kHelp);
  EXPECT_EQ(roomy_help.size(), kHelp.preferred);
  EXPECT_GT(roomy_help.left(), roomy.window.right());
  // Beside the window, level with its middle.
  EXPECT_EQ(roomy_help.center().y(), roomy.window.center().y());
  const QRect roomy_record = Place(Scene(roomy.screen, {roomy_help}), kRecord);
  EXPECT_EQ(roomy_record.size(), kRecord.preferred);
  EXPECT_LT(roomy_record.right(), roomy.window.left());
}

TEST(BoxPlacement, TriesRightThenLeftThenBelowThenAbove) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize box(300, 120);
  struct Case {
    const char* where;
    QRect window;
    bool (*stands)(const QRect& placed, const QRect& window);
  };
  const Case cases[] = {
      {"right of a window in the middle", QRect(419, 283, 442, 458),
       [](const QRect& p, const QRect& w) { return p.left() > w.right(); }},
      {"left of a window at the right edge", QRect(830, 300, 442, 458),
       [](const QRect& p, const QRect& w) { return p.right() < w.left(); }},
      {"below a window as wide as the screen, at the top", QRect(0, 0, 1280, 458),
       [](const QRect& p, const QRect& w) { return p.top() > w.bottom(); }},
      {"above a window as wide as the screen, at the bottom", QRect(0, 566, 1280, 458),
       [](const QRect& p, const QRect& w) { return p.bottom() < w.top(); }},
  };
  for (const Case& c : cases) {
    PlacementScene scene;
    scene.screen = screen;
    scene.window = c.window;
    scene.board = c.window.adjusted(8, 33, -8, -8);
    const QRect placed = BoxPlacement(scene, box, box);
    EXPECT_TRUE(c.stands(placed, c.window)) << c.where;
    EXPECT_TRUE(screen.contains(placed)) << c.where;
  }
}

}  // namespace
}  // namespace korvani
