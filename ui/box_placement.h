#pragma once
// Where the game's boxes and its other windows open: beside the main window, so that the board
// and the piece a question is about stay in view, on every screen that has room for them. One
// rule for the message boxes, the help and the record.

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QSize>

class QShowEvent;
class QWidget;

namespace korvani {

// What a box is placed among, in screen coordinates: the screen's available area, the main
// window's outer frame, the play surface inside it, and the outer frames of the game's other
// windows already open there.
struct PlacementScene {
  QRect screen;
  QRect window;
  QRect board;
  QList<QRect> others;
};

// The outer frame a box takes, `preferred` its outer size and `smallest` the least it may shrink
// to (a window that wraps its text; a message box keeps its size):
// 1. Beside the main window, a gap away from it and from the other windows, never over them:
//    tried right, left, below and above (with another window open, the side with the most room
//    left first); level with the window's middle beside it, centred under or over it.
// 2. Where no side has room for `preferred` but one has room for a smaller box down to
//    `smallest`, the largest that fits there.
// 3. Only where no side has room even then: `smallest`, on the screen where it hides the least
//    of the board (then of the other windows, then of the main window).
QRect BoxPlacement(const PlacementScene& scene, QSize preferred, QSize smallest);

// Whether a box placed at `placed` stands clear of the main window and the other windows, as
// steps 1 and 2 place it.
bool StandsBeside(const PlacementScene& scene, const QRect& placed);

// The scene `box` opens in beside `window`, the main window, on its screen: the game's other
// windows there are those shown now, `box` and `window` apart.
PlacementScene SceneBeside(const QWidget& box, const QWidget& window);

// The least client area the help and the record shrink to where the screen has less room beside
// the main window: narrower or lower than this, their wrapped text would no longer read well.
inline constexpr QSize kSmallestReadable{240, 200};

// Places the top-level `box` by BoxPlacement beside `window`, the main window, on its screen,
// among the game's other windows shown there, counting the frame it gets once it is on the
// screen if it has none yet; its client area takes `preferred` down to `smallest`. A window of
// its own (the help, the record) is kept above the main window from then on.
void PlaceBesideWindow(QWidget& box, const QWidget& window, QSize preferred, QSize smallest);
// The same for a box that keeps its size: a message box.
void PlaceBesideWindow(QWidget& box, const QWidget& window);

// A modal message box that opens beside its parent's window by BoxPlacement; texts, buttons
// and answers are those of QMessageBox. Without a parent it opens where Qt puts it.
class BoxBesideWindow : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace korvani
