#pragma once
// Image2: the 416 x 416 play surface of the main window. It shows the surface image and, while
// the keyboard is used, the cursor's frame over it; it passes on every press of any mouse
// button, in surface pixels; and it shows a screen reader its parts (squares, hands, faces,
// buttons) with their names, states and a press action, the cursor's part focused.

#include <QImage>
#include <QWidget>
#include <functional>

#include "game/game.h"
#include "surface/keyboard_cursor.h"
#include "surface/surface_parts.h"

class QMouseEvent;
class QPaintEvent;

namespace korvani {

class SurfaceView : public QWidget {
 public:
  // Shows `surface`, which must outlive the view; it keeps its size and place in `parent`.
  SurfaceView(const QImage& surface, QWidget* parent);

  // What a press does: called with the pixel pressed, for every mouse button.
  void SetPressHandler(std::function<void(int px, int py)> on_press);
  // The match the parts are named from, the cursor drawn over them, and what pressing a part
  // does (a screen reader's press action); all must outlive the view.
  void SetParts(const Game& game, const KeyboardCursor& cursor,
                std::function<void(const SurfacePart&)> press);

  // After a repaint of the surface: shows it, and tells a screen reader which names and states
  // changed.
  void SurfaceChanged();
  // After the cursor moved, showed or hid: repaints its frame and moves a screen reader's focus
  // to its part (or back to the surface).
  void CursorChanged();

  const Game* game() const { return game_; }
  const KeyboardCursor* cursor() const { return cursor_; }
  // Presses the part as the press handler set with SetParts does, once the event that asked for
  // it has been handled (a screen reader waits for its action's answer, and a press may open a
  // modal box).
  void PressPartLater(const SurfacePart& part);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const QImage& surface_;
  std::function<void(int px, int py)> on_press_;
  const Game* game_ = nullptr;
  const KeyboardCursor* cursor_ = nullptr;
  std::function<void(const SurfacePart&)> press_part_;
};

}  // namespace korvani
