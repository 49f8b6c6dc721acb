// The mouse half of the controller and the main window's creation; the timer half lives in
// controller_timer.cpp.

#include "ui/controller.h"

#include "flow/move_entry.h"
#include "flow/turns.h"
#include "game/seat.h"
#include "game/setup.h"
#include "ui/layout.h"

namespace korvani {

namespace {

inline constexpr int kStopButton = 1;     // "中断", in play
inline constexpr int kStartButton = 1;    // "開始", in setup
inline constexpr int kNewGameButton = 2;  // "新規", in setup and after a game
inline constexpr int kModeButton = 3;     // "一人" / "二人", in setup

}  // namespace

void Controller::FormCreate() {
  // The layout tables are constant data; only the match needs its start-up values.
  InitTables(game_);
  ResetGame(game_);
  host_.RedrawAll();
}

void Controller::Image2MouseDown(int px, int py) {
  if (game_.GameState == kStateSetup) {
    ClickInSetup(px, py);
  } else if (game_.GameState == kStateOver) {
    ClickWhenFinished(px, py);
  } else if (game_.InPlay()) {
    // The stop button comes first, so a press on it is never taken as a move; a computer seat's
    // turn takes nothing else from the mouse.
    ClickInPlay(px, py);
    if (game_.InPlay() && game_.PlayerType[game_.SeatToMove()] == kHuman) {
      HumanClick(game_, host_, px, py);
    }
  }
}

void Controller::ClickInSetup(int px, int py) {
  // Four tests on the same point; the areas do not overlap, so at most one acts.
  // Singles and doubles alternate.
  if (HitButton(kModeButton, px, py)) {
    game_.GameMode = game_.GameMode == kSingles ? kDoubles : kSingles;
    host_.RedrawAll();
  }
  if (HitButton(kStartButton, px, py)) StartGame(game_, host_);
  // Back to the initial position; mode and player types stay.
  if (HitButton(kNewGameButton, px, py)) {
    ResetGame(game_);
    host_.RedrawAll();
  }
  // A face changes who plays its seat.
  ClickIcons(px, py);
}

void Controller::ClickIcons(int px, int py) {
  // A face cycles human, then the computer strengths 2 to 5, then human again.
  for (const Seat seat : kAllSeats) {
    if (!HitIcon(seat, px, py) || game_.MatedBy[seat] != kNoSeat) continue;
    game_.PlayerType[seat] = NextPlayerType(game_.PlayerType[seat]);
    host_.RedrawAll();
  }
}

void Controller::ClickInPlay(int px, int py) {
  // The game ends where it stands, without standings.
  if (HitButton(kStopButton, px, py)) {
    game_.GameState = kStateOver;
    host_.RedrawAll();
  }
}

void Controller::ClickWhenFinished(int px, int py) {
  // The setup screen again, with the last game's player types and mode.
  if (HitButton(kNewGameButton, px, py)) {
    ResetGame(game_);
    host_.RedrawAll();
  }
}

}  // namespace korvani
