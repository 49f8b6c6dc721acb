#pragma once
// The keys the game's side windows (the record and the help) share: Escape and the desktop's
// close key (Ctrl+W) close the window, the game goes on behind it, and the window the player
// opened it from has the keyboard again, so that F1 and F2 open the side windows from there.

#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace korvani {

// Escape, or the desktop's close key: Ctrl+W (Ctrl+F4 too where the desktop uses it).
bool IsCloseKey(const QKeyEvent& key);

// The window that had the keyboard when a side window opened.
class KeyboardReturn {
 public:
  // At the side window's showing: remembers the active window, unless it is the side window.
  void Remember(const QWidget& side);
  // Closes the side window at a key press; where it had the keyboard, the window remembered
  // (if it is still shown) gets it back.
  void CloseByKey(QWidget& side);

 private:
  QPointer<QWidget> opener_;
};

}  // namespace korvani
