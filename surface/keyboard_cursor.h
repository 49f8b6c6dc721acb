#pragma once
// The keyboard cursor of the play surface, for a player without a mouse. The first arrow key of
// a turn shows it on the King of the seat to move; further arrows move it square by square in
// screen directions, and past the board's edge along the hand on that side; Tab and Shift+Tab
// visit the faces and the buttons shown; Enter or Space presses its part through the
// controller, as a click on that part does; Escape drops a chosen piece. Qt-free: the window
// maps its keys here and draws the cursor's frame.

#include "game/game.h"
#include "game/position.h"
#include "game/square.h"
#include "surface/controller.h"
#include "surface/surface_parts.h"

namespace korvani {

enum class CursorKey {
  Left,
  Right,
  Up,
  Down,
  Next,      // Tab
  Previous,  // Shift+Tab
  Press,     // Enter, Space
  Drop,      // Escape
};

class KeyboardCursor {
 public:
  // One key on the controller's game.
  void Key(CursorKey key, Controller& controller);
  // A mouse press hides the cursor; the next arrow or Tab shows it again.
  void Hide() { shown_ = false; }
  // Hides a cursor shown on an earlier turn (another seat to move, or the position changed
  // since) or on a button the game state no longer shows; the next key then starts afresh.
  void Follow(const Game& game);

  bool Shown() const { return shown_; }
  // The part under the cursor; meaningful while it is shown.
  const SurfacePart& At() const { return at_; }

 private:
  void ShowAt(const SurfacePart& part, const Game& game);

  bool shown_ = false;
  SurfacePart at_;
  // The turn the cursor belongs to: the state and the live position when it last moved.
  GameState state_ = kStateStartUp;
  Position board_{};
};

// Where the first arrow shows the cursor: the King of the seat to move, or the centre square
// when that seat has no King on the board or no seat is to move.
Square StartSquare(const Game& game);

// The cell an arrow moves the cursor to from a board square or a hand cell (one of
// kHandCellKinds): on the board the next square that way; past the board's edge the hand cell
// of that side nearest along the edge; along a hand the next cell; from a hand back towards the
// board the nearest square of the edge. Where nothing lies that way, the cell itself.
Square CellFrom(Square from, CursorKey arrow);

// The parts Tab visits, in order: the four faces, then the buttons shown, by slot.
struct TabOrder {
  SurfacePart parts[kSeats + 3];
  int count = 0;
};
TabOrder TabParts(const Game& game);

}  // namespace korvani
