#include "flow/turns.h"

#include <array>

#include "flow/acceptable_moves.h"
#include "flow/standings.h"
#include "game/check.h"
#include "game/hand_over.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Hands the turn to the seat.
void SetTurn(Game& game, Seat seat) { game.GameState = TurnState(seat); }

// The start of the match for the record: the first seat, the mode, who plays each seat.
GameStarted Started(const Game& game, Seat first) {
  GameStarted started{first, game.GameMode, {}};
  for (const Seat seat : kAllSeats) started.players[seat] = game.PlayerType[seat];
  return started;
}

// The seat's hand, kind by kind, as it stands on the live level.
HandCounts HandOf(const Game& game, Seat seat) {
  HandCounts hand{};
  for (int kind = Pawn; kind <= Gold; ++kind)
    hand[kind] = game.Board[1].at(Square::Hand(seat, kind));
  return hand;
}

// For the record: the seats after the one a check has jumped the turn to that are in check too.
// The turn rule looks at them only after that seat has moved.
void ReportLaterChecks(Game& game, Host& host, Seat jumped_to, Seat mover) {
  for (Seat seat = NextSeat(jumped_to); seat != mover; seat = NextSeat(seat)) {
    if (game.MatedBy[seat] == kNoSeat && InCheck(game, 1, seat)) host.Report(CheckGiven{seat});
  }
}

// The number of seats mated so far.
int MatedSeats(const Game& game) {
  int count = 0;
  for (const Seat seat : kAllSeats) {
    if (game.MatedBy[seat] != kNoSeat) ++count;
  }
  return count;
}

// The seat to move passes: the turn goes to the next seat in play with nothing chosen.
void HandTurnOn(Game& game, Host& host) {
  SetTurn(game, NextSeatInPlay(game, game.SeatToMove()));
  game.ClickPhase = 0;
  host.RedrawAll();
}

// A turn has just begun. A person with no acceptable move would be stuck, every move refused:
// the box says so and the seat passes, as a computer seat does when its search finds nothing.
// The box opens before the turn changes, so a tick while it is open still finds the person to
// move and waits.
void PassWhileNoAcceptableMove(Game& game, Host& host) {
  for (int passes = kSeats - MatedSeats(game); passes > 0; --passes) {
    const Seat seat = game.SeatToMove();
    if (!PersonToMove(game)) return;
    const AcceptableMoves moves(game, seat);
    if (!moves.empty()) return;
    const PassReason reason = NoAcceptableMoveReason(game, seat, moves);
    host.Report(TurnPassed{seat, reason});
    host.ShowMessage(Message{MessageKind::NoAcceptableMove, seat, reason});
    HandTurnOn(game, host);
  }
}

}  // namespace

void StartGame(Game& game, Host& host) {
  // The first seat, drawn afresh for every match.
  game.random.Randomize();
  const Seat seat = kAllSeats[game.random(kSeats)];
  // The turn is handed over only once the announcement is closed, so a tick that arrives
  // while the box is open still finds the setup state.
  host.ShowMessage(Message{MessageKind::FirstSeat, seat});
  SetTurn(game, seat);
  host.Report(Started(game, seat));
  host.RedrawAll();
  game.ComputerReady = 1;
  game.ClickPhase = 0;
  PassWhileNoAcceptableMove(game, host);
}

void AdvanceTurn(Game& game, Host& host) {
  KORVANI_EXPECTS(game.InPlay());
  game.Mover = game.SeatToMove();
  const Seat mover = game.Mover;

  // The other three seats clockwise: a check that can be answered jumps the turn there at
  // once; one that cannot is a mate, and the turn then goes on from the victim.
  bool jumped = false;
  Seat seat = mover;
  for (int i = 1; i <= 3; ++i) {
    seat = NextSeat(seat);
    if (game.MatedBy[seat] != kNoSeat || !InCheck(game, 1, seat)) continue;
    if (CanEscape(game, 1, seat)) {
      SetTurn(game, seat);
      jumped = true;
      host.Report(CheckGiven{seat});
      ReportLaterChecks(game, host, seat, mover);
      break;
    }
    const HandCounts hand = HandOf(game, seat);
    HandOver(game, 1, Victim(seat), Attacker(mover));
    PlaceMatedSeat(game, seat);
    SetTurn(game, seat);
    host.Report(SeatMated{seat, mover, hand});
  }

  // No jump: the turn passes once, and once more past a mated seat.
  if (!jumped) {
    SetTurn(game, NextSeatInPlay(game, game.SeatToMove()));
  }

  // Two mates end a singles match, one a doubles match.
  const int mated = MatedSeats(game);
  if (mated >= 2 || (mated == 1 && game.GameMode == kDoubles)) {
    FinishGame(game, host);
    return;
  }
  game.ClickPhase = 0;
  host.RedrawAll();
  host.HighlightCell(game.ChosenMove.to);
  PassWhileNoAcceptableMove(game, host);
}

bool PersonToMove(const Game& game) {
  KORVANI_EXPECTS(game.InPlay());
  const Seat seat = game.SeatToMove();
  const Seat mater = game.MatedBy[seat];
  return game.PlayerType[mater == kNoSeat ? seat : mater] == kHuman;
}

void PassTurn(Game& game, Host& host) {
  const Seat seat = game.SeatToMove();
  host.Report(TurnPassed{seat, SearchPassReason(game, seat)});
  HandTurnOn(game, host);
  PassWhileNoAcceptableMove(game, host);
}

}  // namespace korvani
