#include "ui/box_placement.h"

#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <algorithm>

namespace korvani {

namespace {

// Room between the box and the window it stands beside.
constexpr int kGap = 8;
// The main window's margin below the surface.
constexpr int kLowerMargin = 8;

// `start` moved as little as needed to keep a span of `length` inside [low, high].
int KeptInside(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high - length + 1));
}

}  // namespace

QPoint BoxPlacement(const QRect& window, int lower_margin, QSize box, const QRect& screen) {
  // Beside the window the box stands level with its middle; below it, centred under it.
  const int level_y = KeptInside(window.top() + (window.height() - box.height()) / 2, box.height(),
                                 screen.top(), screen.bottom());
  const int centred_x = KeptInside(window.left() + (window.width() - box.width()) / 2, box.width(),
                                   screen.left(), screen.right());

  // 1. To the right.
  const int right_x = window.right() + 1 + kGap;
  if (right_x + box.width() - 1 <= screen.right()) return {right_x, level_y};
  // 2. To the left.
  const int left_x = window.left() - kGap - box.width();
  if (left_x >= screen.left()) return {left_x, level_y};
  // 3. Below.
  const int below_y = window.bottom() + 1 + kGap;
  if (below_y + box.height() - 1 <= screen.bottom()) return {centred_x, below_y};
  // 4. Over the lower margin, covering as little of the surface as the screen allows.
  return {centred_x, KeptInside(lower_margin, box.height(), screen.top(), screen.bottom())};
}

int RoomBesideWindow(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return 0;
  const QRect frame = window.frameGeometry();
  const QRect area = screen->availableGeometry();
  const int frame_extra = frame.width() - window.width();
  const int widest = std::max(area.right() - frame.right(), frame.left() - area.left());
  return std::max(0, widest - kGap - frame_extra);
}

void PlaceBesideWindow(QWidget& box, const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  // The box gets a frame like the window's once it is on the screen; its size counts it now.
  const QRect frame = window.frameGeometry();
  const QSize frame_extra = frame.size() - window.geometry().size();
  const QSize outer = box.frameGeometry().size().expandedTo(box.size() + frame_extra);
  const int lower_margin = window.mapToGlobal(QPoint(0, window.height() - kLowerMargin)).y();
  const QPoint corner = BoxPlacement(frame, lower_margin, outer, screen->availableGeometry());
  // move() places the frame's top-left corner for a window.
  box.move(corner);
}

void BoxBesideWindow::showEvent(QShowEvent* event) {
  // The message box takes its final size and Qt centres it here; only then is it moved.
  QMessageBox::showEvent(event);
  const QWidget* parent = parentWidget();
  if (parent == nullptr || event->spontaneous()) return;
  PlaceBesideWindow(*this, *parent->window());
}

}  // namespace korvani
