#pragma once
// The record window (棋譜): the game record, one line a ply, as read-only text that can be
// selected and copied and that a screen reader reads. F2 opens and closes it beside the main
// window; it never takes the keyboard focus from there. In it, End and Ctrl+End go to the newest
// line and follow it again, and Escape, Ctrl+W and F2 close it. It only shows the record that
// the Qt-free layers write, and keeps nothing on disk.

#include <QTextEdit>
#include <QWidget>

#include "flow/game_record.h"
#include "ui/window_keys.h"

class QKeyEvent;
class QShowEvent;

namespace korvani {

class KifuWindow : public QWidget {
 public:
  // Creates the window hidden and empty.
  KifuWindow();

  QTextEdit& Text() { return *text_; }
  const QTextEdit& Text() const { return *text_; }

  // Brings the text up to date with `record`: only the lines that changed or are new are
  // written, so a selection and a scroll back stay; a text shown to its end follows the newest
  // line. A record begun afresh replaces the text.
  void ShowRecord(const GameRecord& record);

  // F2: opens the window beside `main` without taking the focus from it, or closes it.
  void Toggle(QWidget& main);

 protected:
  // The window's keys, wherever in it the focus is.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Remembers the window that has the keyboard, to give it back when a key closes this one.
  void showEvent(QShowEvent* event) override;

 private:
  // End, Ctrl+End, Escape, Ctrl+W or F2: does what the key does here and says whether it was
  // one of them.
  bool TakeKey(const QKeyEvent& key);
  // Shows the newest line, with the cursor on it, so that the text follows the record again.
  void FollowNewestLine();

  QTextEdit* text_;
  KeyboardReturn keyboard_return_;
  // The record's generation the text shows, and how many of its lines.
  int generation_ = -1;
  int lines_shown_ = 0;
};

}  // namespace korvani
