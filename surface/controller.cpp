// The commands of the controller, the mouse presses that come down to them, and the main
// window's creation; the timer half lives in controller_timer.cpp.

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
    if (HumanToMove()) {
      const Square cell = HitCell(at);
      if (cell.x != 0) PressCell(cell);
    }
  }
}

void Controller::ClickInSetup(Pixel at) {
  // Four tests on the same point; the areas do not overlap, so at most one acts.
  if (HitButton(kModeSlot, at)) Press(Button::Mode);
  if (HitButton(kStartSlot, at)) Press(Button::Start);
  if (HitButton(kNewGameSlot, at)) Press(Button::NewGame);
  ClickIcons(at);
}

void Controller::ClickIcons(Pixel at) {
  for (const Seat seat : kAllSeats) {
    if (HitIcon(seat, at)) CycleFace(seat);
  }
}

void Controller::ClickInPlay(Pixel at) {
  if (HitButton(kStopSlot, at)) Press(Button::Stop);
}

void Controller::ClickWhenFinished(Pixel at) {
  if (HitButton(kNewGameSlot, at)) Press(Button::NewGame);
}

void Controller::Press(Button button) {
  if (!ButtonShown(game_, button)) return;
  switch (button) {
    case Button::Start:
      StartGame(game_, host_);
      return;
    case Button::Stop:
      // The game ends where it stands, without standings.
      game_.GameState = kStateOver;
      host_.RedrawAll();
      host_.Report(GameStopped{});
      return;
    case Button::NewGame:
      // Back to the initial position; mode and player types stay.
      ResetGame(game_);
      host_.RedrawAll();
      host_.Report(BoardReset{});
      return;
    case Button::Mode:
      // Singles and doubles alternate.
      game_.GameMode = game_.GameMode == kSingles ? kDoubles : kSingles;
      host_.RedrawAll();
      return;
  }
}

void Controller::CycleFace(Seat seat) { SetFace(seat, NextPlayerType(game_.PlayerType[seat])); }

void Controller::SetFace(Seat seat, PlayerType type) {
  // Who plays a seat is chosen before a match only; no seat is mated then.
  if (game_.GameState != kStateSetup || game_.MatedBy[seat] != kNoSeat) return;
  game_.PlayerType[seat] = type;
  host_.RedrawAll();
}

void Controller::PressCell(Square cell) {
  if (HumanToMove()) HumanClick(game_, host_, cell);
}

void Controller::DropChoice() {
  if (!HumanToMove() || game_.ClickPhase != 1) return;
  game_.ClickPhase = 0;
  host_.RedrawAll();
}

void Controller::Press(const SurfacePart& part) {
  switch (part.kind) {
    case SurfacePart::Kind::Cell:
      PressCell(part.cell);
      return;
    case SurfacePart::Kind::Face:
      CycleFace(part.seat);
      return;
    case SurfacePart::Kind::Button:
      Press(part.button);
      return;
  }
}

bool Controller::HumanToMove() const {
  return game_.InPlay() && game_.PlayerType[game_.SeatToMove()] == kHuman;
}

}  // namespace korvani
