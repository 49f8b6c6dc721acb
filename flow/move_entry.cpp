#include "flow/move_entry.h"

#include <optional>

#include "ai/tries.h"
#include "flow/turns.h"
#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/refusals.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Asks whether to promote where promotion is optional: Yes promotes, No does not, and Cancel (or
// closing the box) leaves the answer open, which does not promote either.
bool AskedToPromote(Host& host) {
  switch (host.Confirm(Question::Promote)) {
    case Answer::Yes:
      return true;
    case Answer::No:
    case Answer::Cancel:
      break;
  }
  return false;
}

// The refusal of `move`, now played on level 2, or none when it stands. The three tests are
// taken in this order and the first that holds is the one shown: the mover's King attacked; in
// doubles the partner's King attacked, by anyone; a Pawn drop that leaves some seat mated.
std::optional<Message> Refusal(Game& game, Seat mover, const Move& move) {
  if (LeavesOwnKingAttacked(game, 2, mover)) return Message{MessageKind::InCheck};
  if (LeavesPartnerAttacked(game, 2, mover)) return Message{MessageKind::PartnerInCheck};
  if (IsPawnDropMate(game, 2, move)) return Message{MessageKind::PawnDropMate};
  return std::nullopt;
}

// Tries the chosen piece or hand kind on (x, y) on level 2 and, when no refusal holds, makes it
// the live position and steps the turn on. A refused move leaves the live level and the choice
// as they were.
void TryMove(Game& game, Host& host, Seat mover, Square to) {
  // The promotion question comes before the legality tests, so a move that is then refused asks
  // it too.
  const Square from = game.ChosenMove.from;
  const Promotion option = from.IsHand() ? kCannotPromote : PromotionOption(game, 1, from, to);
  const bool promotes = option == kMustPromote || (option == kMayPromote && AskedToPromote(host));
  const Move move(from, to, promotes ? 1 : 0);
  PlayOnNextLevel(game, 1, mover, move);
  if (const std::optional<Message> refusal = Refusal(game, mover, move)) {
    host.ShowMessage(*refusal);
    return;
  }
  // The move stands: it goes live and the turn steps on.
  host.Report(DescribeMove(game, 1, mover, move));
  CopyLevel(game, 2, 1);
  game.ChosenMove.to = to;
  AdvanceTurn(game, host);
}

}  // namespace

void HumanClick(Game& game, Host& host, Square cell) {
  KORVANI_EXPECTS(cell.x >= 1 && cell.x <= 9 && cell.y >= 1 && cell.y <= 13);
  const Seat mover = game.SeatToMove();
  RefreshOwnerMap(game, 1);
  // With a choice made, a square it reaches is a move.
  if (game.ClickPhase == 1 && !cell.IsHand() && game.MoveTargets[1].at(cell.x, cell.y) == 1) {
    TryMove(game, host, mover, cell);
    return;
  }
  // A cell the mover controls becomes the choice, replacing any earlier one: a piece on the
  // board (a mated seat's included) or a kind in its own hand. Anything else changes nothing.
  if (game.OwnerMap[1].at(cell) != mover) return;
  game.ChosenMove.from = cell;
  GenerateTargets(game, 1, cell);
  game.ClickPhase = 1;
  host.RedrawAll();
  host.HighlightCell(cell);
}

bool AcceptsMove(Game& game, Seat seat, Move move) {
  PlayOnNextLevel(game, 1, seat, move);
  return !Refusal(game, seat, move).has_value();
}

bool HasAcceptableMove(Game& game, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat));
  RefreshOwnerMap(game, 1);
  // Every cell the seat could choose, with every try the computer's search would make from it.
  return AnyControlledCell(game, 1, seat, [&](Square from) {
    return AnyTry(game, 1, from, [&](Move move) { return AcceptsMove(game, seat, move); });
  });
}

}  // namespace korvani
