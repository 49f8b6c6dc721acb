#include "flow/move_entry.h"

#include "flow/turns.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"
#include "ui/layout.h"

namespace korvani {

namespace {

// Asks whether to promote where promotion is optional: Yes promotes, No does not, and Cancel (or
// closing the box) leaves the answer open, which does not promote either.
int AskPromotion(Host& host) {
  switch (host.Confirm("成りますか？")) {
    case Answer::Yes:
      return 1;
    case Answer::No:
      return 0;
    case Answer::Cancel:
      break;
  }
  return kMayPromote;
}

// The refusal of the move now on level 2, or nullptr when it stands: the mover's King attacked;
// in doubles the partner's King attacked, by anyone; a Pawn drop that leaves some seat mated.
const char* Refusal(Game& game, Seat mover) {
  if (InCheck(game, 2, mover)) return "王手がかかっています";
  if (game.GameMode == kDoubles && InCheck(game, 2, Partner(mover))) {
    return "味方に王手がかかっています";
  }
  if (game.ChosenMove.IsDrop() && game.ChosenMove.from.HandKind() == Pawn) {
    for (const Seat seat : kAllSeats) {
      if (InCheck(game, 2, seat) && !CanEscape(game, 2, seat)) return "打ち歩詰めです";
    }
  }
  return nullptr;
}

// Tries the chosen piece or hand kind on (x, y) on level 2 and, when no refusal holds, makes it
// the live position and steps the turn on. A refused move leaves the live level and the choice
// as they were.
void TryMove(Game& game, Host& host, Seat mover, Square to) {
  game.Board[2].CopyFrom(game.Board[1]);
  // The promotion question comes before the legality tests, so a move that is then refused asks
  // it too.
  const Square from = game.ChosenMove.from;
  int promote = 0;
  if (!from.IsHand()) promote = PromotionOption(game, 1, from, to);
  if (promote == kMayPromote) promote = AskPromotion(host);
  ApplyMove(game, 2, mover, Move(from, to, promote));
  if (const char* refusal = Refusal(game, mover)) {
    host.ShowMessage(refusal);
    return;
  }
  // The move stands: it goes live and the turn steps on.
  game.Board[1].CopyFrom(game.Board[2]);
  game.ChosenMove.to = to;
  AdvanceTurn(game, host);
}

}  // namespace

void HitCell(int px, int py, int& x, int& y) {
  for (int cx = 1; cx <= 9; ++cx) {
    for (int cy = 1; cy <= 13; ++cy) {
      const int left = kLayout.CellX[cx][cy];
      const int top = kLayout.CellY[cx][cy];
      if (left <= 0) continue;
      if (px >= left && px <= left + kCellSize && py >= top && py <= top + kCellSize) {
        x = cx;
        y = cy;
        return;
      }
    }
  }
  x = 0;
}

void HumanClick(Game& game, Host& host, int px, int py) {
  const Seat mover = game.SeatToMove();
  int x = 0;
  int y = 0;
  HitCell(px, py, x, y);
  if (x == 0) return;
  const Square cell(x, y);
  BuildOwnerMap(game, 1);
  // With a choice made, a square it reaches is a move.
  if (game.ClickPhase == 1 && !cell.IsHand() && game.MoveTargets[1].at(x, y) == 1) {
    TryMove(game, host, mover, cell);
    return;
  }
  // A cell the mover controls becomes the choice, replacing any earlier one: a piece on the
  // board (a mated seat's included) or a kind in its own hand. Anything else changes nothing.
  if (game.OwnerMap[1].at(x, y) != mover) return;
  game.ChosenMove.from = cell;
  GenerateTargets(game, 1, cell);
  game.ClickPhase = 1;
  host.RedrawAll();
  host.HighlightCell(x, y);
}

}  // namespace korvani
