#include "ui/surface_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <cmath>
#include <utility>

#include "surface/layout.h"

namespace korvani {

SurfaceView::SurfaceView(const QImage& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setFixedSize(kSurfaceSize, kSurfaceSize);
  // Every pixel is painted from the surface image.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SetPressHandler(std::function<void(int px, int py)> on_press) {
  on_press_ = std::move(on_press);
}

void SurfaceView::paintEvent(QPaintEvent* /*event*/) {
  // The image carries its own pixel ratio, so it covers the view pixel for pixel; should the
  // screen's ratio differ until the next repaint, it is enlarged without blur.
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), surface_);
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
