#include "ui/box_placement.h"

#include <QApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace korvani {

namespace {

// Room kept between a box and the windows it stands beside.
constexpr int kGap = 8;

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> kSides = {Side::Right, Side::Left, Side::Below, Side::Above};

// `start` moved as little as needed to keep a span of `length` inside [low, high].
int KeptInside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length + 1));
}

// The box's corner moved as little as needed to lie inside `area`.
QPoint KeptInside(QPoint corner, QSize box, const QRect& area) {
  return {KeptInside(corner.x(), box.width(), area.left(), area.right()),
          KeptInside(corner.y(), box.height(), area.top(), area.bottom())};
}

QRect Grown(const QRect& area, int by) { return area.adjusted(-by, -by, by, by); }

// The part of the screen on one side of the main window, a gap away from it.
QRect Band(const PlacementScene& scene, Side side) {
  const QRect& s = scene.screen;
  const QRect& w = scene.window;
  switch (side) {
    case Side::Right:
      return QRect(QPoint(w.right() + 1 + kGap, s.top()), s.bottomRight());
    case Side::Left:
      return QRect(s.topLeft(), QPoint(w.left() - 1 - kGap, s.bottom()));
    case Side::Below:
      return QRect(QPoint(s.left(), w.bottom() + 1 + kGap), s.bottomRight());
    case Side::Above:
      break;
  }
  return QRect(s.topLeft(), QPoint(s.right(), w.top() - 1 - kGap));
}

// Where a box would stand on that side of the window if nothing were in the way: beside it level
// with its middle, or under or over it centred.
QPoint Ideal(const PlacementScene& scene, Side side, QSize box) {
  const QRect& w = scene.window;
  const int level = w.top() + (w.height() - box.height()) / 2;
  const int centred = w.left() + (w.width() - box.width()) / 2;
  switch (side) {
    case Side::Right:
      return {w.right() + 1 + kGap, level};
    case Side::Left:
      return {w.left() - kGap - box.width(), level};
    case Side::Below:
      return {centred, w.bottom() + 1 + kGap};
    case Side::Above:
      break;
  }
  return {centred, w.top() - kGap - box.height()};
}

// The largest rectangles of `area` that meet none of `obstacles`: on each side of the first
// obstacle in the way, each cut again by the obstacles after it. (A box that meets no obstacle
// is separated from each along x or y, so it lies inside one of them.)
void FreeParts(const QRect& area, const QList<QRect>& obstacles, qsizetype from,
               std::vector<QRect>& parts) {
  if (area.isEmpty()) return;
  for (qsizetype i = from; i < obstacles.size(); ++i) {
    const QRect& o = obstacles[i];
    if (!area.intersects(o)) continue;
    FreeParts(QRect(area.topLeft(), QPoint(o.left() - 1, area.bottom())), obstacles, i + 1, parts);
    FreeParts(QRect(QPoint(o.right() + 1, area.top()), area.bottomRight()), obstacles, i + 1,
              parts);
    FreeParts(QRect(area.topLeft(), QPoint(area.right(), o.top() - 1)), obstacles, i + 1, parts);
    FreeParts(QRect(QPoint(area.left(), o.bottom() + 1), area.bottomRight()), obstacles, i + 1,
              parts);
    return;
  }
  parts.push_back(area);
}

std::vector<QRect> FreeParts(const PlacementScene& scene, Side side) {
  QList<QRect> obstacles;
  for (const QRect& other : scene.others) obstacles.push_back(Grown(other, kGap));
  std::vector<QRect> parts;
  FreeParts(Band(scene, side).intersected(scene.screen), obstacles, 0, parts);
  return parts;
}

long long Area(const QRect& area) {
  return area.isEmpty() ? 0 : static_cast<long long>(area.width()) * area.height();
}

long long Area(QSize size) { return static_cast<long long>(size.width()) * size.height(); }

long long Distance(QPoint a, QPoint b) {
  return std::abs(a.x() - b.x()) + static_cast<long long>(std::abs(a.y() - b.y()));
}

// The best place on the side for a box of `preferred` (or, `shrink`, down to `smallest`): in
// the free part that leaves it largest, then nearest to where it would stand with nothing in the
// way. An empty rectangle when none has room.
QRect BestOnSide(const PlacementScene& scene, Side side, const std::vector<QRect>& parts,
                 QSize preferred, QSize smallest, bool shrink) {
  QRect best;
  long long best_distance = 0;
  for (const QRect& part : parts) {
    const QSize size = shrink ? preferred.boundedTo(part.size()) : preferred;
    if (size.width() > part.width() || size.height() > part.height()) continue;
    if (size.width() < smallest.width() || size.height() < smallest.height()) continue;
    const QPoint ideal = Ideal(scene, side, size);
    const QRect placed(KeptInside(ideal, size, part), size);
    const long long distance = Distance(placed.topLeft(), ideal);
    const bool larger = Area(size) > Area(best.size());
    if (best.isEmpty() || larger || (Area(size) == Area(best.size()) && distance < best_distance)) {
      best = placed;
      best_distance = distance;
    }
  }
  return best;
}

long long Hidden(const QRect& placed, const QRect& area) { return Area(placed.intersected(area)); }

// Step 3: the box over the screen where it hides least of the board, then of the other windows,
// then of the main window; the first such place tried wins a tie.
QRect OverTheScreen(const PlacementScene& scene, QSize box) {
  const QRect& s = scene.screen;
  const QRect& b = scene.board;
  const QPoint centred = Ideal(scene, Side::Below, box);
  const QPoint level = Ideal(scene, Side::Right, box);
  const int xs[] = {s.left(), s.right() - box.width() + 1, b.left() - box.width(), b.right() + 1,
                    centred.x()};
  const int ys[] = {s.top(), s.bottom() - box.height() + 1, b.top() - box.height(), b.bottom() + 1,
                    level.y()};
  QRect best;
  std::array<long long, 3> best_hidden{};
  for (const int y : ys) {
    for (const int x : xs) {
      const QRect placed(KeptInside(QPoint(x, y), box, s), box);
      std::array<long long, 3> hidden = {Hidden(placed, b), 0, Hidden(placed, scene.window)};
      for (const QRect& other : scene.others) hidden[1] += Hidden(placed, other);
      if (best.isEmpty() || hidden < best_hidden) {
        best = placed;
        best_hidden = hidden;
      }
    }
  }
  return best;
}

}  // namespace

QRect BoxPlacement(const PlacementScene& scene, QSize preferred, QSize smallest) {
  smallest = smallest.boundedTo(preferred);
  // The sides in the order tried; with another window open, the side with the most room left
  // first.
  std::array<std::vector<QRect>, kSides.size()> parts;
  std::array<long long, kSides.size()> room{};
  std::array<size_t, kSides.size()> order = {0, 1, 2, 3};
  for (size_t i = 0; i < kSides.size(); ++i) {
    parts[i] = FreeParts(scene, kSides[i]);
    for (const QRect& part : parts[i]) room[i] = std::max(room[i], Area(part));
  }
  if (!scene.others.isEmpty()) {
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return room[a] > room[b]; });
  }
  // 1. The whole box; 2. a smaller one, down to the smallest.
  for (const bool shrink : {false, true}) {
    for (const size_t i : order) {
      const QRect placed = BestOnSide(scene, kSides[i], parts[i], preferred, smallest, shrink);
      if (!placed.isEmpty()) return placed;
    }
  }
  // 3. Over the screen.
  return OverTheScreen(scene, smallest.boundedTo(scene.screen.size()));
}

bool StandsBeside(const PlacementScene& scene, const QRect& placed) {
  if (placed.intersects(scene.window)) return false;
  for (const QRect& other : scene.others) {
    if (placed.intersects(other)) return false;
  }
  return true;
}

PlacementScene SceneBeside(const QWidget& box, const QWidget& window) {
  PlacementScene scene;
  if (const QScreen* screen = window.screen()) scene.screen = screen->availableGeometry();
  scene.window = window.frameGeometry();
  const QWidget* board = window.findChild<QWidget*>(QStringLiteral("Image2"));
  scene.board = board != nullptr ? QRect(board->mapToGlobal(QPoint(0, 0)), board->size())
                                 : QRect(window.mapToGlobal(QPoint(0, 0)), window.size());
  // The game's other windows open now: the help, the record, a box.
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &box || other == &window || !other->isVisible() || other->isMinimized()) continue;
    if (other->windowType() == Qt::Popup || other->windowType() == Qt::ToolTip) continue;
    scene.others.push_back(other->frameGeometry());
  }
  return scene;
}

void PlaceBesideWindow(QWidget& box, const QWidget& window, QSize preferred, QSize smallest) {
  if (window.screen() == nullptr) return;
  // The box gets a frame like the window's once it is on the screen; its size counts it now.
  const QSize window_frame = window.frameGeometry().size() - window.geometry().size();
  const QSize frame = (box.frameGeometry().size() - box.geometry().size()).expandedTo(window_frame);
  const PlacementScene scene = SceneBeside(box, window);
  const QRect placed = BoxPlacement(scene, preferred + frame, smallest + frame);
  if (box.size() != placed.size() - frame) box.resize(placed.size() - frame);
  // move() places the frame's top-left corner for a window.
  box.move(placed.topLeft());
  // A window of its own stays above the main window, even where it has to cover part of it.
  if (box.parentWidget() == nullptr && window.windowHandle() != nullptr) {
    box.winId();
    box.windowHandle()->setTransientParent(window.windowHandle());
  }
}

void PlaceBesideWindow(QWidget& box, const QWidget& window) {
  PlaceBesideWindow(box, window, box.size(), box.size());
}

void BoxBesideWindow::showEvent(QShowEvent* event) {
  // The message box takes its final size and Qt centres it here; only then is it moved.
  QMessageBox::showEvent(event);
  const QWidget* parent = parentWidget();
  if (parent == nullptr || event->spontaneous()) return;
  PlaceBesideWindow(*this, *parent->window());
}

}  // namespace korvani
