#pragma once
// Form2, the help window: the rules, the match types and placings and how to use the screen,
// as read-only text in RichEdit1. Closing it (Escape and Ctrl+W too) only hides it.

#include <QPlainTextEdit>
#include <QWidget>

#include "ui/window_keys.h"

class QEvent;
class QKeyEvent;
class QShowEvent;

namespace korvani {

class TForm2 : public QWidget {
 public:
  // Creates the window hidden, with the help text from the program's resources.
  TForm2();

  QPlainTextEdit& RichEdit1() { return *rich_edit1_; }

  // Shows the window and brings it to the front; opened afresh, it stands beside `main` (the
  // main window) by the boxes' rule, at its own size or, where the screen has less room there,
  // smaller down to a size that still reads.
  void OpenBeside(const QWidget& main);

 protected:
  // Escape and Ctrl+W close the window, wherever in it the focus is.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Remembers the window that has the keyboard, to give it back when a key closes this one.
  void showEvent(QShowEvent* event) override;

 private:
  QPlainTextEdit* rich_edit1_;
  KeyboardReturn keyboard_return_;
};

// The help text, one paragraph a line.
QString HelpText();

}  // namespace korvani
