#include "ui/main_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRect>
#include <QScreen>

#include "surface/layout.h"
#include "ui/box_placement.h"
#include "ui/game_font.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"

namespace korvani {

namespace {

constexpr int kMargin = 8;
constexpr int kTickMilliseconds = 1000;
// The main window's font, 9 point; no control writes with it, but it names the game's face.
constexpr int kWindowFontPixels = 12;

}  // namespace

TForm1::TForm1(Game& game, Host* boxes)
    : game_(game),
      painter_(sheets_),
      image2_(new SurfaceView(painter_.surface(), this)),
      host_(game_, painter_, *image2_, boxes),
      controller_(game_, host_) {
  // 1. The window: caption, icon, font, the surface at (8, 8) with its margin, in the middle
  // of the screen. The client area is exactly the surface and its margin: it can be neither
  // resized nor maximised, so the surface is never cut off or left in a corner.
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Korvani"));
  setAccessibleName(QStringLiteral("Korvani"));
  setWindowIcon(WindowIcon());
  setFont(GameFont(kWindowFontPixels));
  setFocusPolicy(Qt::StrongFocus);
  image2_->setObjectName(QStringLiteral("Image2"));
  image2_->setAccessibleName(QStringLiteral("盤面"));
  image2_->setAccessibleDescription(
      QStringLiteral("盤と四人の持ち駒、プレイヤーのアイコン、ボタン"));
  image2_->move(kMargin, kMargin);
  image2_->SetPressHandler([this](int px, int py) { Image2MouseDown(px, py); });
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kSurfaceSize + 2 * kMargin, kSurfaceSize + 2 * kMargin);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  // 2. The creation event, then the timer, which runs in every state from now on.
  FormCreate();
  timer1_.setObjectName(QStringLiteral("Timer1"));
  timer1_.setInterval(kTickMilliseconds);
  QObject::connect(&timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
  timer1_.start();
}

void TForm1::FormCreate() { controller_.FormCreate(); }

void TForm1::Image2MouseDown(int px, int py) { controller_.Image2MouseDown(px, py); }

Tick TForm1::Timer1Timer() { return controller_.Timer1Timer(); }

void TForm1::SetRecordWindow(KifuWindow* kifu) {
  kifu_ = kifu;
  host_.OnRecordChanged([kifu](const GameRecord& record) {
    if (kifu != nullptr) kifu->ShowRecord(record);
  });
  if (kifu != nullptr) kifu->ShowRecord(host_.record());
}

void TForm1::FormKeyDown(int key) {
  // The same help window every time, beside the board when it opens and brought to the front;
  // the game goes on behind it.
  if (key == Qt::Key_F1 && help_ != nullptr) {
    if (!help_->isVisible()) PlaceBesideWindow(*help_, *this);
    help_->show();
    help_->raise();
    help_->activateWindow();
  }
  // The record opens beside the board, or closes; the keyboard stays here.
  if (key == Qt::Key_F2 && kifu_ != nullptr) kifu_->Toggle(*this);
}

void TForm1::keyPressEvent(QKeyEvent* event) { FormKeyDown(event->key()); }

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() == QEvent::WindowStateChange && (windowState() & kLarger)) {
    setWindowState(windowState() & ~kLarger);
  }
}

}  // namespace korvani
