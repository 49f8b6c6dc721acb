#include "ui/surface_view.h"

#include <QColor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <cmath>
#include <utility>

#include "surface/layout.h"
#include "ui/surface_accessible.h"

namespace korvani {

namespace {

// The keyboard cursor: a blue frame two pixels wide, two pixels inside its part's edge, so that
// the red frame of a chosen piece on the part's outermost pixels still shows round it.
const QColor kCursorColour(0x00, 0x40, 0xFF);
constexpr qreal kCursorInset = 2;
constexpr qreal kCursorWidth = 2;

}  // namespace

SurfaceView::SurfaceView(const QImage& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setFixedSize(kSurfaceSize, kSurfaceSize);
  // Every pixel is painted from the surface image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The keys of the cursor come here, and a screen reader's focus with them.
  setFocusPolicy(Qt::StrongFocus);
  InstallSurfaceAccessibility();
}

void SurfaceView::SetPressHandler(std::function<void(int px, int py)> on_press) {
  on_press_ = std::move(on_press);
}

void SurfaceView::SetParts(const Game& game, const KeyboardCursor& cursor,
                           std::function<void(const SurfacePart&)> press) {
  game_ = &game;
  cursor_ = &cursor;
  press_part_ = std::move(press);
}

void SurfaceView::SurfaceChanged() {
  update();
  AnnounceSurfaceChanges(*this);
}

void SurfaceView::CursorChanged() {
  update();
  AnnounceCursor(*this);
}

void SurfaceView::PressPartLater(const SurfacePart& part) {
  QMetaObject::invokeMethod(
      this,
      [this, part] {
        if (press_part_) press_part_(part);
      },
      Qt::QueuedConnection);
}

void SurfaceView::paintEvent(QPaintEvent* /*event*/) {
  // The image carries its own pixel ratio, so it covers the view pixel for pixel; should the
  // screen's ratio differ until the next repaint, it is enlarged without blur.
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), surface_);
  if (cursor_ == nullptr || !cursor_->Shown()) return;
  const Rect part = PartRect(cursor_->At());
  const QRectF outer(part.left + kCursorInset, part.top + kCursorInset,
                     part.width - 2 * kCursorInset, part.height - 2 * kCursorInset);
  const QRectF inner = outer.adjusted(kCursorWidth, kCursorWidth, -kCursorWidth, -kCursorWidth);
  painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), kCursorWidth), kCursorColour);
  painter.fillRect(QRectF(outer.left(), inner.bottom(), outer.width(), kCursorWidth),
                   kCursorColour);
  painter.fillRect(QRectF(outer.left(), inner.top(), kCursorWidth, inner.height()), kCursorColour);
  painter.fillRect(QRectF(inner.right(), inner.top(), kCursorWidth, inner.height()), kCursorColour);
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
  // Which button, and the keyboard state, do not matter. Qt rounds a widget's press position to
  // whole surface pixels, which at a fractional scale moves a press on the last pixel of a cell
  // or button onto the next one; the position in the window is not rounded.
  const QPointF at = event->scenePosition() - mapTo(window(), QPointF(0, 0));
  if (on_press_) {
    on_press_(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  }
  event->accept();
}

}  // namespace korvani
