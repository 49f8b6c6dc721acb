#pragma once
// Where the game's modal boxes open: beside the main window, so that the board and the piece
// a question is about stay in view.

#include <QMessageBox>
#include <QPoint>
#include <QRect>
#include <QSize>

class QShowEvent;
class QWidget;

namespace korvani {

// The top-left corner, in screen coordinates, of a box of outer size `box` that leaves
// `window` (the main window's outer frame) uncovered on `screen` (the screen's available
// area): to the window's right where the screen has room, else to its left, else below it,
// and when none of those fits, over the window's lower margin with its top at `lower_margin`
// (the first screen row below the surface), kept on the screen.
QPoint BoxPlacement(const QRect& window, int lower_margin, QSize box, const QRect& screen);

// Moves the top-level `box` beside `window` (the main window) by BoxPlacement, on `window`'s
// screen, counting the frame it gets once it is on the screen if it has none yet. For the game's
// boxes and for its windows that open beside the board: the help and the record.
void PlaceBesideWindow(QWidget& box, const QWidget& window);

// The widest a window's client area can be to stand beside `window` (the main window) on its
// screen, left or right, with its frame and the gap the boxes keep; 0 when there is no room.
int RoomBesideWindow(const QWidget& window);

// A modal message box that opens beside its parent's window by BoxPlacement; texts, buttons
// and answers are those of QMessageBox. Without a parent it opens where Qt puts it.
class BoxBesideWindow : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace korvani
