#include "flow/acceptable_moves.h"

#include "ai/tries.h"
#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/refusals.h"

namespace korvani {

std::optional<Message> Refusal(Game& game, Seat mover, const Move& move) {
  if (LeavesOwnKingAttacked(game, 2, mover)) return Message{MessageKind::InCheck};
  if (LeavesPartnerAttacked(game, 2, mover)) return Message{MessageKind::PartnerInCheck};
  if (IsPawnDropMate(game, 2, move)) return Message{MessageKind::PawnDropMate};
  return std::nullopt;
}

bool AcceptsMove(Game& game, Seat seat, Move move) {
  PlayOnNextLevel(game, 1, seat, move);
  return !Refusal(game, seat, move).has_value();
}

AcceptableMoves::AcceptableMoves(Game& game, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat));
  RefreshOwnerMap(game, 1);
  // Every cell the seat could choose, with every try the computer's search would make from it.
  AnyControlledCell(game, 1, seat, [&](Square from) {
    return AnyTry(game, 1, from, [&](Move move) {
      KORVANI_EXPECTS(tries_ < kMostTries);
      ++tries_;
      if (AcceptsMove(game, seat, move)) moves_[count_++] = move;
      return false;
    });
  });
}

PassReason NoAcceptableMoveReason(Game& game, Seat seat, const AcceptableMoves& moves) {
  KORVANI_EXPECTS(IsSeat(seat) && moves.empty());
  // A seat in check that is not mated has an escape; every one of them was refused.
  if (InCheck(game, 1, seat)) return PassReason::EveryEscapeRefused;
  return moves.tries() > 0 ? PassReason::EveryMoveRefused : PassReason::NoMoveAtAll;
}

PassReason SearchPassReason(Game& game, Seat seat) {
  const AcceptableMoves moves(game, seat);
  if (!moves.empty()) return PassReason::NoMoveChosen;
  return NoAcceptableMoveReason(game, seat, moves);
}

}  // namespace korvani
