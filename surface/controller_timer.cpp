// The timer half of the controller: the computer seats play one move a tick.

#include "ai/search.h"
#include "flow/game_event.h"
#include "flow/turns.h"
#include "game/movement.h"
#include "surface/controller.h"

namespace korvani {

Tick Controller::Timer1Timer() {
  // Only when a computer seat is due, and never while a computer move is being made.
  if (game_.ComputerReady == 0) return Tick::Idle;
  if (!game_.InPlay()) return Tick::Idle;
  if (PersonToMove(game_)) return Tick::Idle;

  // One computer move, applied straight to the live level.
  game_.ComputerReady = 0;
  Tick done = Tick::Moved;
  if (ComputerMove(game_)) {
    host_.Report(DescribeMove(game_, 1, game_.Mover, game_.ChosenMove));
    ApplyMove(game_, 1, game_.Mover, game_.ChosenMove);
    host_.RedrawAll();
    host_.HighlightCell(game_.ChosenMove.to);
    AdvanceTurn(game_, host_);
  } else {
    // No move leaves the seat (or, in doubles, its partner) out of check: ChosenMove still
    // holds an older move, which must not be played. The seat passes its turn.
    PassTurn(game_, host_);
    done = Tick::Passed;
  }
  game_.ComputerReady = 1;
  return done;
}

}  // namespace korvani
