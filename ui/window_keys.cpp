#include "ui/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace korvani {

bool IsCloseKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers with = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Escape && with == Qt::NoModifier) ||
         key.matches(QKeySequence::Close);
}

void KeyboardReturn::Remember(const QWidget& side) {
  QWidget* active = QApplication::activeWindow();
  opener_ = active == &side ? nullptr : active;
}

void KeyboardReturn::CloseByKey(QWidget& side) {
  const bool had_keyboard = side.isActiveWindow();
  side.hide();
  // Without a window manager, or with one that does not pass the focus on, no window would
  // have the keyboard after the one that had it closes.
  if (had_keyboard && opener_ != nullptr && opener_->isVisible()) opener_->activateWindow();
}

}  // namespace korvani
