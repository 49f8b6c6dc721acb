#include "ui/kifu_window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "ui/box_placement.h"
#include "ui/game_font.h"
#include "ui/sprite_sheets.h"
#include "ui/window_keys.h"

namespace korvani {

namespace {

constexpr int kTextPixels = 15;
// As tall as the main window, wide enough for a move with a capture and a check on one line.
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 432;

QString FromUtf8(const std::string& line) {
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

KifuWindow::KifuWindow() : text_(new QTextEdit(this)) {
  // 1. The window: caption, icon, size; it leaves the game running when closed and opens
  // without taking the focus.
  setObjectName(QStringLiteral("Kifu"));
  setWindowTitle(QStringLiteral("棋譜"));
  setAccessibleName(QStringLiteral("棋譜"));
  setWindowIcon(WindowIcon());
  setAttribute(Qt::WA_QuitOnClose, false);
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  const QFont font = GameFont(kTextPixels);
  setFont(font);
  resize(kClientWidth, kClientHeight);

  // 2. The text fills the window: black plain text, wrapped at its width, to read, select and
  // copy (the keys and the context menu) but not to change.
  text_->setObjectName(QStringLiteral("KifuText"));
  text_->setAccessibleName(QStringLiteral("棋譜"));
  text_->setAccessibleDescription(QStringLiteral("一手一行の対局の記録"));
  text_->setFont(font);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);
  text_->setReadOnly(true);
  text_->setAcceptRichText(false);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setUndoRedoEnabled(false);
  text_->setPlaceholderText(QStringLiteral("対局が始まると、ここに一手ずつ記録されます"));
  // The tab after a ply's number reaches past three digits, so the seats stand in one column.
  text_->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QStringLiteral("0000")));
  // The text has the keyboard whenever the window has; its keys are looked at first here.
  text_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
}

void KifuWindow::ShowRecord(const GameRecord& record) {
  const std::vector<std::string>& lines = record.Lines();
  QScrollBar& bar = *text_->verticalScrollBar();
  const bool at_end = bar.value() == bar.maximum();
  if (record.Generation() != generation_) {
    generation_ = record.Generation();
    text_->clear();
    lines_shown_ = 0;
  }
  QTextDocument& document = *text_->document();
  // The last line shown may have grown: a move's line takes what the move caused.
  if (lines_shown_ > 0 && lines_shown_ <= static_cast<int>(lines.size())) {
    const QString last = FromUtf8(lines[lines_shown_ - 1]);
    const QTextBlock block = document.findBlockByNumber(lines_shown_ - 1);
    if (block.text() != last) {
      QTextCursor cursor(block);
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      cursor.insertText(last);
    }
  }
  // A line too long for the window goes on under the seat, clear of the ply numbers.
  QTextBlockFormat hanging;
  hanging.setLeftMargin(text_->tabStopDistance());
  hanging.setTextIndent(-text_->tabStopDistance());
  QTextCursor end(&document);
  end.movePosition(QTextCursor::End);
  for (int i = lines_shown_; i < static_cast<int>(lines.size()); ++i) {
    // The empty text has one empty line, which takes the first.
    if (i == 0) {
      end.setBlockFormat(hanging);
    } else {
      end.insertBlock(hanging);
    }
    end.insertText(FromUtf8(lines[i]));
  }
  lines_shown_ = static_cast<int>(lines.size());
  // Follows the newest line unless the player has scrolled back.
  if (at_end) bar.setValue(bar.maximum());
}

void KifuWindow::Toggle(QWidget& main) {
  if (isVisible()) {
    hide();
    return;
  }
  // Smaller where the screen leaves less room beside the main window, down to a size that
  // still reads.
  PlaceBesideWindow(*this, main, QSize(kClientWidth, kClientHeight), kSmallestReadable);
  const bool main_was_active = main.isActiveWindow();
  show();
  raise();
  // A platform that activates every window it shows (and does so later, from its event queue)
  // gives the focus back after it.
  if (main_was_active) main.activateWindow();
}

void KifuWindow::keyPressEvent(QKeyEvent* event) {
  if (!TakeKey(*event)) QWidget::keyPressEvent(event);
}

bool KifuWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_ && event->type() == QEvent::KeyPress &&
      TakeKey(static_cast<const QKeyEvent&>(*event))) {
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool KifuWindow::TakeKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers with = key.modifiers() & ~Qt::KeypadModifier;
  // The text edit's own End goes only to the end of the line, and its Ctrl+End stops short of
  // the last scroll position, which is the one that follows the newest line.
  if (key.key() == Qt::Key_End && (with == Qt::NoModifier || with == Qt::ControlModifier)) {
    FollowNewestLine();
    return true;
  }
  if (key.key() == Qt::Key_F2 || IsCloseKey(key)) {
    keyboard_return_.CloseByKey(*this);
    return true;
  }
  return false;
}

void KifuWindow::showEvent(QShowEvent* event) {
  keyboard_return_.Remember(*this);
  QWidget::showEvent(event);
}

void KifuWindow::FollowNewestLine() {
  QTextCursor cursor = text_->textCursor();
  cursor.movePosition(QTextCursor::End);
  text_->setTextCursor(cursor);
  QScrollBar& bar = *text_->verticalScrollBar();
  bar.setValue(bar.maximum());
}

}  // namespace korvani
