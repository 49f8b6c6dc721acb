#pragma once
// What a mouse press or a timer tick does in each game state. Qt-free: the window forwards its
// events here, and the arena and the tests drive the same controller without a window. Pixels
// stop here: a press becomes a button, a face or a cell before it reaches the match flow.

#include "flow/host.h"
#include "game/game.h"
#include "surface/layout.h"

namespace korvani {

// What one timer tick did: nothing was due, a computer seat moved, or it found no move and passed.
enum class Tick { Idle, Moved, Passed };

class Controller {
 public:
  Controller(Game& game, Host& host) : game_(game), host_(host) {}

  // The main window's creation: start-up tables, the initial position, the first repaint.
  void FormCreate();
  // A press of any mouse button on the surface, in surface pixels.
  void Image2MouseDown(int px, int py);
  // The one-second timer: plays one move of a computer seat when one is due.
  Tick Timer1Timer();

  const Game& game() const { return game_; }

 private:
  void ClickInSetup(Pixel at);
  void ClickIcons(Pixel at);
  void ClickInPlay(Pixel at);
  void ClickWhenFinished(Pixel at);

  Game& game_;
  Host& host_;
};

}  // namespace korvani
