// The timer half of the controller: the computer seats play one move a tick.

#include "ai/search.h"
#include "flow/turns.h"
#include "game/movement.h"
#include "surface/controller.h"

namespace korvani {

Tick Controller::Timer1Timer() {
  // 1.-4. Only when a computer seat is due, and never while a computer move is being made.
  if (game_.ComputerReady == 0) return Tick::Idle;
  if (!game_.InPlay()) return Tick::Idle;
  const int seat = game_.SeatToMove();
  const int mater = game_.MatedBy[seat];
  if (game_.PlayerType[seat] == kHuman && mater == 0) return Tick::Idle;
  if (mater > 0 && game_.PlayerType[mater] == kHuman) return Tick::Idle;

  // 5. One computer move, applied straight to the live level.
  game_.ComputerReady = 0;
  Tick done = Tick::Moved;
  if (ComputerMove(game_)) {
    ApplyMove(game_, 1, game_.Mover, game_.MoveFromX, game_.MoveFromY, game_.MoveToX, game_.MoveToY,
              game_.MovePromote);
    host_.RedrawAll();
    host_.HighlightCell(game_.MoveToX, game_.MoveToY);
    AdvanceTurn(game_, host_);
  } else {
    // No move leaves the seat (or, in doubles, its partner) out of check: the move fields
    // still hold an older move, which must not be played. The seat passes its turn.
    game_.GameState = static_cast<int8_t>(kStatePlaying + NextSeatInPlay(game_, seat));
    game_.ClickPhase = 0;
    host_.RedrawAll();
    done = Tick::Passed;
  }
  game_.ComputerReady = 1;
  return done;
}

}  // namespace korvani
