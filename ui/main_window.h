#pragma once
// Form1, the main window: the play surface Image2 with an 8-pixel margin, the sprite sheets
// Image1, Image3 and Image4, Timer1 and the keyboard cursor. Its events only go on to the
// controller.

#include <QTimer>
#include <QWidget>

#include "flow/host.h"
#include "game/game.h"
#include "surface/controller.h"
#include "surface/keyboard_cursor.h"
#include "ui/qt_host.h"
#include "ui/sprite_sheets.h"
#include "ui/surface_painter.h"
#include "ui/surface_view.h"

class QEvent;
class QKeyEvent;

namespace korvani {

class KifuWindow;
class TForm2;

class TForm1 : public QWidget {
 public:
  // Creates the window over `game`, which must outlive it, and runs FormCreate: the window
  // opens on the setup screen and Timer1 ticks from now on. With `boxes`, the messages and
  // questions of the match go there instead of to Qt's message boxes.
  explicit TForm1(Game& game, Host* boxes = nullptr);

  // The help window F1 shows; it is not owned.
  void SetHelpWindow(TForm2* help) { help_ = help; }
  // The record window F2 opens and closes, which shows the game record from now on; it is not
  // owned.
  void SetRecordWindow(KifuWindow* kifu);

  // Creation: the start-up tables, the initial position, the first repaint.
  void FormCreate();
  // A press of any mouse button on Image2, in surface pixels.
  void Image2MouseDown(int px, int py);
  // Timer1's tick: a computer seat that is due moves.
  Tick Timer1Timer();
  // A key press (a Qt::Key): F1 shows the help window, F2 opens or closes the record window;
  // the arrows, Tab and Shift+Tab (Qt::Key_Backtab), Enter, Space and Escape work the keyboard
  // cursor; every other key is ignored.
  void FormKeyDown(int key);

  // The commands the surface's presses come down to, for tools that set up a game directly.
  Controller& controller() { return controller_; }
  SurfaceView& Image2() { return *image2_; }
  QTimer& Timer1() { return timer1_; }
  const SurfacePainter& painter() const { return painter_; }
  // The game record (棋譜) of the match on the surface.
  const GameRecord& record() const { return host_.record(); }
  const KeyboardCursor& cursor() const { return cursor_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Tab moves the keyboard cursor, never the focus: the surface is the window's one control.
  bool focusNextPrevChild(bool next) override;
  // A request to maximise the window or show it full screen is turned back: its size is fixed.
  void changeEvent(QEvent* event) override;

 private:
  // After an event: a cursor left from an earlier turn hides.
  void FollowCursor();

  Game& game_;
  SpriteSheets sheets_;
  SurfacePainter painter_;
  SurfaceView* image2_;
  QtHost host_;
  Controller controller_;
  KeyboardCursor cursor_;
  QTimer timer1_;
  TForm2* help_ = nullptr;
  KifuWindow* kifu_ = nullptr;
};

}  // namespace korvani
