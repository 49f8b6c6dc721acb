#pragma once
// What a mouse press, a key or a timer tick does in each game state. Qt-free: the window forwards
// its events here, and the arena and the tests drive the same controller without a window.
// Pixels stop here: a press becomes a cell, a face or a button, and each of those one command
// before it reaches the match flow. The keyboard, a screen reader's press actions and the
// headless tools give the commands directly.

#include "flow/host.h"
#include "game/game.h"
#include "surface/layout.h"
#include "surface/surface_parts.h"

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

  // The commands. Each does what a click on its part does in the game's state now, and nothing
  // where that click would do nothing.
  //
  // A button shown in this state: 開始 starts the match, 中断 ends it where it stands, 新規 sets
  // the board up again (mode and player types stay), 一人/二人 switches singles and doubles.
  void Press(Button button);
  // In setup: the seat's face cycles human, the computer strengths 2 to 5, human again.
  void CycleFace(Seat seat);
  // In setup: the seat is played by `type`, as cycling its face to it would make it.
  void SetFace(Seat seat, PlayerType type);
  // On a person's turn: the move entry takes the cell (a board square or a hand cell).
  void PressCell(Square cell);
  // On a person's turn with a piece or hand kind chosen: the choice is dropped, nothing moves.
  void DropChoice();
  // The command of the part: its button, its face's cycle or its cell.
  void Press(const SurfacePart& part);

  const Game& game() const { return game_; }

 private:
  void ClickInSetup(Pixel at);
  void ClickIcons(Pixel at);
  void ClickInPlay(Pixel at);
  void ClickWhenFinished(Pixel at);
  // Whether a person plays the seat to move, so that its cells take presses.
  bool HumanToMove() const;

  Game& game_;
  Host& host_;
};

}  // namespace korvani
