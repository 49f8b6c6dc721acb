#include "flow/turns.h"

#include "flow/standings.h"
#include "game/check.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Hands the turn to the seat.
void SetTurn(Game& game, int seat) { game.GameState = static_cast<int8_t>(kStatePlaying + seat); }

// The number of seats mated so far.
int MatedSeats(const Game& game) {
  int count = 0;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (game.MatedBy[seat] != 0) ++count;
  }
  return count;
}

}  // namespace

void StartGame(Game& game, Host& host) {
  // 1. The first seat, drawn afresh for every match.
  game.random.Randomize();
  const int seat = game.random(kSeats) + 1;
  // 2.-3. The turn is handed over only once the announcement is closed, so a tick that arrives
  // while the box is open still finds the setup state.
  host.ShowMessage(Message{MessageKind::FirstSeat, seat});
  SetTurn(game, seat);
  // 4.-5.
  host.RedrawAll();
  game.ComputerReady = 1;
  game.ClickPhase = 0;
}

void AdvanceTurn(Game& game, Host& host) {
  KORVANI_EXPECTS(game.InPlay());
  // 1. The seat that has just moved.
  game.Mover = static_cast<int8_t>(game.SeatToMove());
  const int mover = game.Mover;

  // 2. The other three seats clockwise: a check that can be answered jumps the turn there at
  // once; one that cannot is a mate, and the turn then goes on from the victim.
  bool jumped = false;
  int seat = mover;
  for (int i = 1; i <= 3; ++i) {
    seat = NextSeat(seat);
    if (game.MatedBy[seat] != 0 || !InCheck(game, 1, seat)) continue;
    if (CanEscape(game, 1, seat)) {
      SetTurn(game, seat);
      jumped = true;
      break;
    }
    MarkMated(game, 1, seat);
    TransferHand(game, 1, seat, mover);
    game.MatedBy[seat] = static_cast<int8_t>(mover);
    SetTurn(game, seat);
  }

  // 3. No jump: the turn passes once, and once more past a mated seat.
  if (!jumped) {
    SetTurn(game, NextSeatInPlay(game, game.SeatToMove()));
  }

  // 4. Two mates end a singles match, one a doubles match.
  const int mated = MatedSeats(game);
  if (mated >= 2 || (mated == 1 && game.GameMode == kDoubles)) {
    FinishGame(game, host);
    return;
  }
  game.ClickPhase = 0;
  host.RedrawAll();
  host.HighlightCell(game.MoveToX, game.MoveToY);
}

int NextSeatInPlay(const Game& game, int seat) {
  int next = NextSeat(seat);
  if (game.MatedBy[next] != 0) next = NextSeat(next);
  return next;
}

void MarkMated(Game& game, int level, int seat) {
  // 1. The seat's King, the first in each column, becomes a FallenKing of the same Facing.
  Position& board = game.Board[level];
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (board.at(x, y) == KingCode(seat)) {
        board.at(x, y) = static_cast<int8_t>(board.at(x, y) + kPromotionStep);
        break;
      }
    }
  }
  // 2. The first mated seat is 4th; a third mate in singles (two seats at once after an earlier
  // mate, or three at once) takes 2nd, so no place is overwritten.
  const auto victim = static_cast<int8_t>(seat);
  if (game.Standing[4] == 0) {
    game.Standing[4] = victim;
  } else if (game.Standing[3] == 0) {
    game.Standing[3] = victim;
  } else {
    game.Standing[2] = victim;
  }
}

void TransferHand(Game& game, int level, int victim, int captor) {
  Position& board = game.Board[level];
  for (int kind = Pawn; kind <= Gold; ++kind) {
    board.at(kind, HandRow(captor)) =
        static_cast<int8_t>(board.at(kind, HandRow(captor)) + board.at(kind, HandRow(victim)));
    board.at(kind, HandRow(victim)) = 0;
  }
}

}  // namespace korvani
