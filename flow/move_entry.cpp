#include "flow/move_entry.h"

#include <optional>

#include "flow/turns.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Asks whether to promote where promotion is optional: Yes promotes, No does not, and Cancel (or
// closing the box) leaves the answer open, which does not promote either.
int AskPromotion(Host& host) {
  switch (host.Confirm(Question::Promote)) {
    case Answer::Yes:
      return 1;
    case Answer::No:
      return 0;
    case Answer::Cancel:
      break;
  }
  return kMayPromote;
}

// The refusal of the move now on level 2, or none when it stands: the mover's King attacked; in
// doubles the partner's King attacked, by anyone; a Pawn drop that leaves some seat mated.
std::optional<Message> Refusal(Game& game, int mover) {
  if (InCheck(game, 2, mover)) return Message{MessageKind::InCheck};
  if (game.GameMode == kDoubles && InCheck(game, 2, Partner(mover))) {
    return Message{MessageKind::PartnerInCheck};
  }
  if (game.MoveFromX == Pawn && game.MoveFromY >= 10) {
    for (int seat = 1; seat <= kSeats; ++seat) {
      if (InCheck(game, 2, seat) && !CanEscape(game, 2, seat)) {
        return Message{MessageKind::PawnDropMate};
      }
    }
  }
  return std::nullopt;
}

// Tries the chosen piece or hand kind on (x, y) on level 2 and, when no refusal holds, makes it
// the live position and steps the turn on. A refused move leaves the live level and the choice
// as they were.
void TryMove(Game& game, Host& host, int mover, int x, int y) {
  // 1.
  game.Board[2].CopyFrom(game.Board[1]);
  // 2.-3. The question comes before the legality tests, so a move that is then refused asks it
  // too.
  int promote = 0;
  if (game.MoveFromY <= 9) {
    promote = PromotionOption(game, 1, game.MoveFromX, game.MoveFromY, x, y);
  }
  if (promote == kMayPromote) promote = AskPromotion(host);
  // 4.
  ApplyMove(game, 2, mover, game.MoveFromX, game.MoveFromY, x, y, promote);
  // 5.
  if (const std::optional<Message> refusal = Refusal(game, mover)) {
    host.ShowMessage(*refusal);
    return;
  }
  // 6.
  game.Board[1].CopyFrom(game.Board[2]);
  game.MoveToX = static_cast<int8_t>(x);
  game.MoveToY = static_cast<int8_t>(y);
  AdvanceTurn(game, host);
}

}  // namespace

void HumanClick(Game& game, Host& host, int x, int y) {
  KORVANI_EXPECTS(x >= 1 && x <= 9 && y >= 1 && y <= 13);
  // 1.
  const int mover = game.SeatToMove();
  // 2.
  BuildOwnerMap(game, 1);
  // 3. With a choice made, a square it reaches is a move.
  if (game.ClickPhase == 1 && y <= 9 && game.MoveTargets[1].at(x, y) == 1) {
    TryMove(game, host, mover, x, y);
    return;
  }
  // 4. A cell the mover controls becomes the choice, replacing any earlier one: a piece on the
  // board (a mated seat's included) or a kind in its own hand. Anything else changes nothing.
  if (game.OwnerMap[1].at(x, y) != mover) return;
  game.MoveFromX = static_cast<int8_t>(x);
  game.MoveFromY = static_cast<int8_t>(y);
  GenerateTargets(game, 1, x, y);
  game.ClickPhase = 1;
  host.RedrawAll();
  host.HighlightCell(x, y);
}

}  // namespace korvani
