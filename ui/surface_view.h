#pragma once
// Image2: the 416 x 416 play surface of the main window. It shows the surface image and passes
// on every press of any mouse button, in surface pixels.

#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;
class QPaintEvent;

namespace korvani {

class SurfaceView : public QWidget {
 public:
  // Shows `surface`, which must outlive the view; it keeps its size and place in `parent`.
  SurfaceView(const QImage& surface, QWidget* parent);

  // What a press does: called with the pixel pressed, for every mouse button.
  void SetPressHandler(std::function<void(int px, int py)> on_press);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage& surface_;
  std::function<void(int px, int py)> on_press_;
};

}  // namespace korvani
