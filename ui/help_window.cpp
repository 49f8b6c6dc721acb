#include "ui/help_window.h"

#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QVBoxLayout>

#include "ui/box_placement.h"
#include "ui/game_font.h"
#include "ui/sprite_sheets.h"
#include "ui/window_keys.h"

namespace korvani {

namespace {

constexpr int kTextPixels = 15;
// About 468 x 300 once the window frame is added.
constexpr int kClientWidth = 460;
constexpr int kClientHeight = 274;

}  // namespace

TForm2::TForm2() : rich_edit1_(new QPlainTextEdit(this)) {
  // 1. The window: caption, icon, size; the main window places it beside the board when it
  // opens. Closing it leaves the game running; only the main window ends the program.
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Korvani説明"));
  setAccessibleName(QStringLiteral("Korvani説明"));
  setWindowIcon(WindowIcon());
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont font = GameFont(kTextPixels);
  setFont(font);
  resize(kClientWidth, kClientHeight);

  // 2. RichEdit1 fills the window: black plain text, wrapped at its width, both scroll bars,
  // to read, select and copy but not to change.
  rich_edit1_->setObjectName(QStringLiteral("RichEdit1"));
  rich_edit1_->setAccessibleName(QStringLiteral("説明文"));
  rich_edit1_->setFont(font);
  QPalette palette = rich_edit1_->palette();
  palette.setColor(QPalette::Text, Qt::black);
  rich_edit1_->setPalette(palette);
  rich_edit1_->setReadOnly(true);
  rich_edit1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  rich_edit1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  rich_edit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rich_edit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  rich_edit1_->setPlainText(HelpText());
  rich_edit1_->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(rich_edit1_);
  rich_edit1_->setFocus();
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (IsCloseKey(*event)) {
    keyboard_return_.CloseByKey(*this);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == rich_edit1_ && event->type() == QEvent::KeyPress &&
      IsCloseKey(static_cast<const QKeyEvent&>(*event))) {
    keyboard_return_.CloseByKey(*this);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event) {
  keyboard_return_.Remember(*this);
  QWidget::showEvent(event);
}

void TForm2::OpenBeside(const QWidget& main) {
  if (!isVisible()) {
    PlaceBesideWindow(*this, main, QSize(kClientWidth, kClientHeight), kSmallestReadable);
  }
  show();
  raise();
  activateWindow();
}

QString HelpText() {
  QFile file(QStringLiteral(":/korvani/help_text.txt"));
  file.open(QIODevice::ReadOnly);
  QString text = QString::fromUtf8(file.readAll());
  // The file ends its last line like every other; the text has no empty line after it.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace korvani
