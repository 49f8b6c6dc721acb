// The mouse half of the controller and the main window's creation; the timer half lives in
// controller_timer.cpp.

#include "surface/controller.h"

#include "flow/move_entry.h"
#include "flow/turns.h"
#include "game/seat.h"
#include "game/setup.h"
#include "surface/layout.h"

namespace korvani {

void Controller::FormCreate() {
  // The layout tables are constant data; only the match needs its start-up values.
  InitTables(game_);
  ResetGame(game_);
  host_.RedrawAll();
}

void Controller::Image2MouseDown(int px, int py) {
  const Pixel at{px, py};
  if (game_.GameState == kStateSetup) {
    ClickInSetup(at);
  } else if (game_.GameState == kStateOver) {
    ClickWhenFinished(at);
  } else if (game_.InPlay()) {
    // The stop button comes first, so a press on it is never taken as a move; a computer seat's
    // turn takes nothing else from the mouse. The move entry gets the cell pressed, if any.
    ClickInPlay(at);
    if (game_.InPlay() && game_.PlayerType[game_.SeatToMove()] == kHuman) {
      const Square cell = HitCell(at);
      if (cell.x != 0) HumanClick(game_, host_, cell);
    }
  }
}

void Controller::ClickInSetup(Pixel at) {
  // Four tests on the same point; the areas do not overlap, so at most one acts.
  // Singles and doubles alternate.
  if (HitButton(kModeSlot, at)) {
    game_.GameMode = game_.GameMode == kSingles ? kDoubles : kSingles;
    host_.RedrawAll();
  }
  if (HitButton(kStartSlot, at)) StartGame(game_, host_);
  // Back to the initial position; mode and player types stay.
  if (HitButton(kNewGameSlot, at)) {
    ResetGame(game_);
    host_.RedrawAll();
    host_.Report(BoardReset{});
  }
  // A face changes who plays its seat.
  ClickIcons(at);
}

void Controller::ClickIcons(Pixel at) {
  // A face cycles human, then the computer strengths 2 to 5, then human again.
  for (const Seat seat : kAllSeats) {
    if (!HitIcon(seat, at) || game_.MatedBy[seat] != kNoSeat) continue;
    game_.PlayerType[seat] = NextPlayerType(game_.PlayerType[seat]);
    host_.RedrawAll();
  }
}

void Controller::ClickInPlay(Pixel at) {
  // The game ends where it stands, without standings.
  if (HitButton(kStopSlot, at)) {
    game_.GameState = kStateOver;
    host_.RedrawAll();
    host_.Report(GameStopped{});
  }
}

void Controller::ClickWhenFinished(Pixel at) {
  // The setup screen again, with the last game's player types and mode.
  if (HitButton(kNewGameSlot, at)) {
    ResetGame(game_);
    host_.RedrawAll();
    host_.Report(BoardReset{});
  }
}

}  // namespace korvani
