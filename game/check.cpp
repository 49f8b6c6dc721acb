#include "game/check.h"

#include "game/attack.h"
#include "game/check_info.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Plays the seat's plain move or drop on `level`, says whether its King is attacked there, as
// InCheck would, and takes the move back, so the level and its derived state are as before. The
// King is looked up after the move, so a move of a second King, or the drop of one, is judged by
// the King the rules' scan then finds.
bool InCheckAfter(Game& game, int level, Seat seat, Move move) {
  const PlayedMove played = PlayInPlace(game, level, seat, move);
  const int king = game.Derived[level].king[seat];
  const bool attacked = king >= 0 && Attacked(game, level, seat, king);
  TakeBack(game, played);
  return attacked;
}

// Whether the King the rules' scan would then find on square index `found` is attacked after a
// plain step of the seat's King from `king` to `to`: the attack test on the position after the
// step, without playing it.
bool AttackedAfterKingStep(const Game& game, int level, Seat seat, int found, int king, int to) {
  NearbyPosition after;
  after.emptied = kSquareSets.bit[king];
  after.Put(to, KingCode(seat), seat);
  return AttackedIn(game, level, after, seat, found);
}

}  // namespace

bool InCheckAfresh(Game& game, int level, Seat seat) {
  RefreshOwnerMap(game, level);
  DerivedState& derived = game.Derived[level];
  if ((derived.checks_known >> seat) & 1) return (derived.checks >> seat) & 1;
  const bool attacked = KingAttacked(game, level, seat);
  NoteCheck(derived, seat, attacked);
  return attacked;
}

bool KingAttacked(const Game& game, int level, Seat seat) {
  const int king = game.Derived[level].king[seat];
  // The King's own square is the seat's, so the neighbour test passes over it.
  return king >= 0 && Attacked(game, level, seat, king);
}

FreeKingSteps::FreeKingSteps(const Game& game, int level, Seat seat)
    : game_(game), level_(level), seat_(seat) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && IsSeat(seat));
  const DerivedState& derived = game.Derived[level];
  const int king = derived.king[seat];
  if (king < 0 || !(derived.kings[seat] == kSquareSets.bit[king]) ||
      game.OwnerMap[level].cell[kSquareSets.cell[king]] != seat) {
    return;
  }
  king_ = king;
  steps_ = kSquareSets.neighbours[king].Without(derived.owned[seat] | derived.owned[kNoOwner]);
}

void FreeKingSteps::FindAll(Bitboard others_reach) {
  if (king_ < 0 || others_reach.Has(king_)) return;
  known_ = steps_;
  free_ = steps_.Without(others_reach);
}

bool FreeKingSteps::IsFree(int step) {
  if (!known_.Has(step)) {
    known_ |= kSquareSets.bit[step];
    const DerivedState& derived = game_.Derived[level_];
    bool attacked = false;
    if (!derived.occupied.Has(step)) {
      // An empty step is attacked as its square is, the King's own pieces attacking nothing, or
      // along the line from it through the King's square, which lifting the King opens.
      attacked = Attacked(game_, level_, seat_, step);
      const int line = LineTowards(step, king_);
      if (!attacked && line >= 0) {
        const int beyond = NearestOnLine(king_, line, derived.occupied);
        attacked = beyond >= 0 && derived.sliders.Without(derived.owned[seat_]).Has(beyond);
      }
    } else {
      NearbyPosition stepped;
      stepped.emptied = kSquareSets.bit[king_];
      stepped.Put(step, KingCode(seat_), seat_);
      attacked = AttackedIn(game_, level_, stepped, seat_, step);
    }
    if (!attacked) free_ |= kSquareSets.bit[step];
  }
  KORVANI_EXPECTS(free_.Has(step) == [&] {
    NearbyPosition stepped;
    stepped.emptied = kSquareSets.bit[king_];
    stepped.Put(step, KingCode(seat_), seat_);
    return !AttackedIn(game_, level_, stepped, seat_, step);
  }());
  return free_.Has(step);
}

void FreeKingSteps::MeetFreeSteps() {
  free_met_ = free_;
  next_to_all_free_ = on_lines_of_all_free_ = kEveryBoardSquare;
  for (const int step : free_) {
    next_to_all_free_ &= kSquareSets.neighbours[step];
    on_lines_of_all_free_ &= kSquareSets.lines[step];
  }
}

bool FreeKingSteps::OneStaysFreeOtherwise(Move move, int arriving, Bitboard unreached) {
  // The steps the move cannot reach, not yet known free or attacked.
  for (const int step : unreached.Without(known_)) {
    if (IsFree(step)) return true;
  }
  const DerivedState& derived = game_.Derived[level_];
  const int to = IndexOf(move.to);
  KORVANI_EXPECTS(to != king_);
  // The others not known to be attacked, asked precisely: the squares after the move, the King
  // lifted off its own.
  const Bitboard target = kSquareSets.bit[to];
  Bitboard occupied = derived.occupied.Without(kSquareSets.bit[king_]) | target;
  if (!move.IsDrop()) occupied = occupied.Without(kSquareSets.bit[IndexOf(move.from)]);
  Bitboard reached = kStepReach.of[arriving][to];
  if (kCodeTraits.of[arriving].slides) reached |= SlidesReach(to, occupied);
  Bitboard open = steps_.Without(unreached | known_.Without(free_) | reached);
  if (!move.IsDrop() && (open & kSquareSets.lines[IndexOf(move.from)]).Any()) {
    // A Rook or Dragon of another owner that was stopped by the leaving piece now slides on
    // through its square; the arriving piece's own slides are counted above.
    const int from = IndexOf(move.from);
    const Bitboard line_attackers = derived.sliders.Without(derived.owned[seat_] | target);
    for (int line = 0; line < kLines; ++line) {
      const int nearest = NearestOnLine(from, line, occupied);
      if (nearest < 0 || !line_attackers.Has(nearest)) continue;
      open = open.Without(SlideReach(from, kLines - 1 - line, occupied) | kSquareSets.bit[from]);
    }
  }
  for (const int step : open) {
    if (IsFree(step)) return true;
  }
  return false;
}

StepAway KingStepAfter(const Game& game, int level, Seat seat, Seat mover, Move move) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && IsSeat(seat) && IsSeat(mover));
  const DerivedState& derived = game.Derived[level];
  const int8_t* owners = game.OwnerMap[level].cell;
  const int king = derived.king[seat];
  if (king < 0 || !(derived.kings[seat] == kSquareSets.bit[king])) return StepAway::kUnknown;
  if (owners[kSquareSets.cell[king]] != seat) return StepAway::kUnknown;
  const int to = IndexOf(move.to);
  if (to == king) return StepAway::kUnknown;
  const int mover_owner = move.IsDrop() ? int{OwnerOfSeat(game, mover)}
                                        : owners[PositionIndex(move.from.x, move.from.y)];
  if (mover_owner == seat) return StepAway::kUnknown;
  // The position after the move, the King lifted.
  NearbyPosition after;
  after.emptied = kSquareSets.bit[king];
  if (!move.IsDrop()) after.emptied |= kSquareSets.bit[IndexOf(move.from)];
  after.Put(to, ArrivingCode(game.Board[level], mover, move), mover_owner);
  // Not onto the seat's own pieces, of which the move may have taken one, nor a FallenKing.
  const Bitboard steps = kSquareSets.neighbours[king].Without(
      derived.owned[seat].Without(kSquareSets.bit[to]) | derived.owned[kNoOwner]);
  for (const int step : steps) {
    NearbyPosition stepped = after;
    stepped.Put(step, KingCode(seat), seat);
    if (!AttackedIn(game, level, stepped, seat, step)) return StepAway::kCan;
  }
  return StepAway::kCannot;
}

bool MovesAKing(const Game& game, int level, Seat seat, Square from) {
  if (from.IsHand()) return from.HandKind() == King;
  return game.Board[level].at(from) == KingCode(seat);
}

// A King steps once in each of the eight directions, whatever its Facing.
constexpr bool KingsStepEveryWay() {
  for (int seat = 1; seat <= 4; ++seat) {
    const ReachTable::Moves& moves = kReach.of[KingCode(seat)];
    if (moves.step_mask != 0xFF || moves.slide_mask != 0) return false;
  }
  return true;
}
static_assert(KingsStepEveryWay());

namespace {

// CanEscape, with or without the King's own steps.
bool AnyEscape(Game& game, int level, Seat seat, bool try_king_steps) {
  RefreshOwnerMap(game, level);
  const DerivedState& derived = game.Derived[level];
  const int king = derived.king[seat];
  // Without a King there is no zone, so no try could land in it.
  if (king < 0) return false;
  const Square king_square = SquareOfIndex(king);
  const Bitboard zone = kSquareSets.king_zone[king];
  // Any escape will do, so the King, which most often has one, is tried first; its steps all
  // land in its own zone. With a second King the rules' scan may then find that one. A step is
  // judged from the position before it.
  if (try_king_steps && game.OwnerMap[level].cell[kSquareSets.cell[king]] == seat) {
    const Bitboard other_kings = derived.kings[seat].Without(kSquareSets.bit[king]);
    const Bitboard steps =
        kSquareSets.neighbours[king].Without(derived.owned[seat] | derived.owned[kNoOwner]);
    for (const int to : steps) {
      const int found =
          other_kings.Empty() ? to : RulesKingIndex(other_kings | kSquareSets.bit[to]);
      const bool attacked = AttackedAfterKingStep(game, level, seat, found, king, to);
      KORVANI_EXPECTS(attacked ==
                      InCheckAfter(game, level, seat, Move(king_square, SquareOfIndex(to))));
      if (!attacked) return true;
    }
  }
  const CheckInfo info = CheckInfoOf(game, level, seat);
  // Whether a plain move of the seat onto the zone leaves the King that the rules' scan then finds
  // attacked. A move that moves, drops or takes one of the seat's Kings is played to be sure; any
  // other leaves the King where it stands, lands among the check's answers, and is judged by the
  // line it may uncover.
  auto escapes = [&](Square from, int to) {
    const Move move(from, SquareOfIndex(to));
    if (MovesAKing(game, level, seat, from) || derived.kings[seat].Has(to)) {
      return !InCheckAfter(game, level, seat, move);
    }
    const bool attacked = UncoversKing(derived, info, king, from.IsHand() ? -1 : IndexOf(from), to);
    KORVANI_EXPECTS(attacked == InCheckAfter(game, level, seat, move));
    return !attacked;
  };
  const Bitboard answers = CheckAnswers(info, king, derived.kings[seat]) & zone;
  return AnyControlledCell(game, level, seat, [&](Square from) {
    if (from == king_square) return false;
    const Bitboard landings = MovesAKing(game, level, seat, from) ? zone : answers;
    for (const int to : TargetsOf(game, level, from, landings)) {
      if (escapes(from, to)) return true;
    }
    return false;
  });
}

}  // namespace

bool CanEscape(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanEscape) && IsSeat(seat));
  return AnyEscape(game, level, seat, true);
}

bool CanEscapeOtherwise(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanEscape) && IsSeat(seat));
  const bool escapes = AnyEscape(game, level, seat, false);
  KORVANI_EXPECTS(escapes == AnyEscape(game, level, seat, true));
  return escapes;
}

}  // namespace korvani
