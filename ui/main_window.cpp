#include "ui/main_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <optional>

#include "surface/layout.h"
#include "ui/game_font.h"
#include "ui/help_window.h"
#include "ui/kifu_window.h"

namespace korvani {

namespace {

constexpr int kMargin = 8;
constexpr int kTickMilliseconds = 1000;
// The main window's font, 9 point; no control writes with it, but it names the game's face.
constexpr int kWindowFontPixels = 12;

// The keys of the keyboard cursor.
std::optional<CursorKey> CursorKeyOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return CursorKey::Left;
    case Qt::Key_Right:
      return CursorKey::Right;
    case Qt::Key_Up:
      return CursorKey::Up;
    case Qt::Key_Down:
      return CursorKey::Down;
    case Qt::Key_Tab:
      return CursorKey::Next;
    case Qt::Key_Backtab:
      return CursorKey::Previous;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      return CursorKey::Press;
    case Qt::Key_Escape:
      return CursorKey::Drop;
    default:
      return std::nullopt;
  }
}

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
  // A screen reader's press does what a click on the part does.
  image2_->SetParts(game_, cursor_, [this](const SurfacePart& part) {
    controller_.Press(part);
    FollowCursor();
  });
  setFocusProxy(image2_);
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

void TForm1::Image2MouseDown(int px, int py) {
  // A mouse press hides the keyboard cursor.
  if (cursor_.Shown()) {
    cursor_.Hide();
    image2_->CursorChanged();
  }
  controller_.Image2MouseDown(px, py);
}

Tick TForm1::Timer1Timer() {
  const Tick tick = controller_.Timer1Timer();
  if (tick != Tick::Idle) FollowCursor();
  return tick;
}

void TForm1::FollowCursor() {
  if (!cursor_.Shown()) return;
  cursor_.Follow(game_);
  if (!cursor_.Shown()) image2_->CursorChanged();
}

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
  if (key == Qt::Key_F1 && help_ != nullptr) help_->OpenBeside(*this);
  // The record opens beside the board, or closes; the keyboard stays here.
  if (key == Qt::Key_F2 && kifu_ != nullptr) kifu_->Toggle(*this);
  // The cursor's keys; a key that plays a move may end the turn, and the cursor with it.
  if (const std::optional<CursorKey> cursor_key = CursorKeyOf(key)) {
    cursor_.Key(*cursor_key, controller_);
    image2_->CursorChanged();
  }
}

void TForm1::keyPressEvent(QKeyEvent* event) { FormKeyDown(event->key()); }

bool TForm1::focusNextPrevChild(bool /*next*/) { return false; }

void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (event->type() == QEvent::WindowStateChange && (windowState() & kLarger)) {
    setWindowState(windowState() & ~kLarger);
  }
}

}  // namespace korvani
