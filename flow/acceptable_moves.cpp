#include "flow/acceptable_moves.h"

#include "ai/tries.h"
#include "game/bitboard.h"
#include "game/check.h"
#include "game/check_info.h"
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

namespace {

// What the live level says of a try without playing it.
enum class Judged { kRefused, kAccepted, kUnknown };

// The refusals of the seat's tries, judged from the live level's check information where that
// decides them, as CanEscape judges its tries (game/check.h): a try that neither moves nor drops
// one of the seat's Kings leaves its King where it stands, and a move of its own pieces attacks
// it only by the line it opens, so the first refusal follows from where the try lands and
// whether it leaves a line onto the King; in doubles the partner's King, not attacked before,
// stays so after a try that cannot reach it (MayReachAfter); a Pawn drop is always played, for
// the mate test. Made once for all the seat's tries.
class TryJudge {
 public:
  TryJudge(Game& game, Seat seat) : game_(game), seat_(seat) {
    const DerivedState& derived = game.Derived[1];
    king_ = derived.king[seat];
    if (king_ >= 0) {
      InCheck(game, 1, seat);  // known, so that the check information looks for checkers only then
      own_ = CheckInfoOf(game, 1, seat);
      answers_ = CheckAnswers(own_, king_, derived.kings[seat]);
    }
    if (game.GameMode != kDoubles) return;
    partner_ = Partner(seat);
    partner_king_ = derived.king[partner_];
    partner_unsure_ = partner_king_ >= 0 && InCheck(game, 1, partner_);
  }

  Judged Judge(Move move) {
    if (IsPawnDrop(move) || MovesAKing(game_, 1, seat_, move.from)) return Judged::kUnknown;
    const int to = IndexOf(move.to);
    if (king_ >= 0) {
      const int from = move.IsDrop() ? -1 : IndexOf(move.from);
      if (!answers_.Has(to) || UncoversKing(game_.Derived[1], own_, king_, from, to)) {
        return Judged::kRefused;
      }
    }
    if (partner_ == kNoSeat || partner_king_ < 0) return Judged::kAccepted;
    if (partner_unsure_ || game_.Derived[1].kings[partner_].Has(to)) return Judged::kUnknown;
    auto lines = [&]() -> const LinesThrough& {
      if (!partner_lines_made_) {
        partner_lines_ = CheckInfoOf(game_, 1, partner_).lines;
        partner_lines_made_ = true;
      }
      return partner_lines_;
    };
    const int arriving = ArrivingCode(game_.Board[1], seat_, move);
    return MayReachAfter(partner_king_, move, arriving, lines) ? Judged::kUnknown
                                                               : Judged::kAccepted;
  }

 private:
  Game& game_;
  Seat seat_;
  int king_ = -1;
  CheckInfo own_;
  Bitboard answers_;
  Seat partner_ = kNoSeat;
  int partner_king_ = -1;
  bool partner_unsure_ = false;
  LinesThrough partner_lines_;
  bool partner_lines_made_ = false;
};

}  // namespace

AcceptableMoves::AcceptableMoves(Game& game, Seat seat) {
  KORVANI_EXPECTS(IsSeat(seat));
  RefreshOwnerMap(game, 1);
  TryJudge judge(game, seat);
  // Every cell the seat could choose, with every try the computer's search would make from it.
  AnyControlledCell(game, 1, seat, [&](Square from) {
    return AnyTry(game, 1, from, [&](Move move) {
      KORVANI_EXPECTS(tries_ < kMostTries);
      ++tries_;
      const Judged judged = judge.Judge(move);
      KORVANI_EXPECTS(judged == Judged::kUnknown ||
                      (judged == Judged::kAccepted) == AcceptsMove(game, seat, move));
      if (judged == Judged::kAccepted ||
          (judged == Judged::kUnknown && AcceptsMove(game, seat, move))) {
        moves_[count_++] = move;
      }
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
