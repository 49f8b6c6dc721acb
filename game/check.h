#pragma once
// Check and mate detection.
//
// Every attack comes from one of the eight neighbours of a square or along one of its four
// orthogonal lines (only Rooks and Dragons slide, and only orthogonally), so these tests look
// nowhere else. A seat is mated when InCheck is true and CanEscape is false.
//
// The questions of check after a move not yet made are asked of the check information kept with
// each level (game/check_info.h).
//
// The King's zone, where every answer to a check lands, is the 3 x 3 block round it with its
// whole row and column: kSquareSets.king_zone (game/bitboard.h) of the King's square.
//
// Scratch levels, as kScratchDepth (game/scratch.h) records them: none. InCheck and CanEscape on
// level L rebuild OwnerMap[L] (and the derived state with it) only when it is stale; CanEscape
// plays its tries on L itself and takes each back. So each takes the Game mutable.

#include "game/attack.h"
#include "game/bitboard.h"
#include "game/check_info.h"
#include "game/game.h"
#include "game/owner_map.h"
#include "game/rays.h"
#include "game/scratch.h"

namespace korvani {

// InCheck on a level whose derived state is current, asked afresh: the King the rules' scan finds
// attacked.
bool KingAttacked(const Game& game, int level, Seat seat);

// True when the seat's upright King on Board[level] is attacked by a piece of another owner;
// false when it is not, or when the seat has no upright King there. The answer is kept with the
// level's derived state until the level changes, and read from there when it is known.
bool InCheckAfresh(Game& game, int level, Seat seat);
inline bool InCheck(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.InCheck) && IsSeat(seat));
  const DerivedState& derived = game.Derived[level];
  if (game.OwnerMapCurrent[level] && ((derived.checks_known >> seat) & 1)) {
    KORVANI_EXPECTS(OwnerMapMatchesBoard(game, level) &&
                    (((derived.checks >> seat) & 1) != 0) == KingAttacked(game, level, seat));
    return (derived.checks >> seat) & 1;
  }
  return InCheckAfresh(game, level, seat);
}

// The squares next to a seat's King that it could step to on a level, none of its own pieces or
// a FallenKing there and no piece of another owner reaching them with the King moved there; each
// found when first asked about, or all at once from the squares the other owners' pieces reach.
// Only for a seat with one King, under its own control: for any other seat it knows no free step.
class FreeKingSteps {
 public:
  FreeKingSteps(const Game& game, int level, Seat seat);

  // Finds every free step at once from the squares that the pieces of every owner but the seat
  // reach on the level (ReachSets::others of the seat's, ai/terms.h): for a King not in check,
  // lifting it off its square lengthens no slide of theirs, so its free steps are the steps they
  // do not reach. For a King in check, the steps are still found as they are asked about.
  void FindAll(Bitboard others_reach);

  // Whether one of the free steps stays free after a move of another owner's piece that does not
  // take the King (not yet played, leaving `arriving` on its target): the King can then still
  // step there, so the move mates nobody. False is no claim. A free step stays free unless the
  // arriving piece reaches it, or a Rook or Dragon of another owner reaches it through the square
  // the piece leaves: nothing else reaches differently after one move. Most often a free step
  // lies off every line those could take, which is seen in a few word operations.
  bool OneStaysFree(Move move, int arriving) {
    if (king_ < 0) return false;
    const int to = IndexOf(move.to);
    Bitboard may_be_reached = kStepReach.of[arriving][to];
    if (kCodeTraits.of[arriving].slides) may_be_reached |= kSquareSets.lines[to];
    if (!move.IsDrop()) may_be_reached |= kSquareSets.lines[IndexOf(move.from)];
    const Bitboard unreached = steps_.Without(may_be_reached);
    if ((unreached & free_).Any()) return true;
    return OneStaysFreeOtherwise(move, arriving, unreached);
  }

  // Whether the King can step to square index `step` of the level as it stands: a free step.
  bool IsFreeStep(int step) { return king_ >= 0 && steps_.Has(step) && IsFree(step); }

  // Of the squares where a drop of `code` would give check, those after which no free step is
  // certainly left: after a drop on any other, a step known free stays free (as OneStaysFree
  // says), so it mates nobody. A piece that only steps reaches a free step only from next to it,
  // and a Rook only along the lines through it, so a drop leaves none of the known free steps
  // only from next to all of them, or from a line through each.
  Bitboard DropsLeavingNoKnownStep(int code, Bitboard drops) {
    if (king_ < 0 || free_.Empty()) return drops;
    const bool slides = kCodeTraits.of[code].slides;
    if (!slides || kReach.of[code].step_mask == 0) {
      if (!(free_ == free_met_)) MeetFreeSteps();
      drops &= slides ? on_lines_of_all_free_ : next_to_all_free_;
    }
    Bitboard left;
    for (const int to : drops) {
      Bitboard may_be_reached = kStepReach.of[code][to];
      if (slides) may_be_reached |= kSquareSets.lines[to];
      if (free_.Without(may_be_reached).Empty()) left |= kSquareSets.bit[to];
    }
    return left;
  }

 private:
  bool IsFree(int step);
  // OneStaysFree when no free step is known among the steps the move cannot reach (`unreached`).
  bool OneStaysFreeOtherwise(Move move, int arriving, Bitboard unreached);

  const Game& game_;
  int level_;
  Seat seat_;
  int king_ = -1;
  Bitboard steps_;
  Bitboard known_;
  Bitboard free_;
  // The squares next to every free step known, and those on a line through every one, as of the
  // free steps `free_met_`.
  void MeetFreeSteps();
  Bitboard free_met_;
  Bitboard next_to_all_free_;
  Bitboard on_lines_of_all_free_;
};

// Whether, after the move of another seat `mover` (not yet played on `level`), the seat's King
// could step to a square no piece then reaches: an escape, so that the move mates the seat
// whatever else it does. Answers only for a seat with one King, under its own control, that the
// move does not take; kUnknown otherwise.
enum class StepAway { kCan, kCannot, kUnknown };
StepAway KingStepAfter(const Game& game, int level, Seat seat, Seat mover, Move move);

// Whether a try from `from` moves or drops one of the seat's Kings, after which the rules' scan
// may find another King than before.
bool MovesAKing(const Game& game, int level, Seat seat, Square from);

// True when some plain (unpromoted) move or drop of the seat onto its King's zone leaves the King
// the rules' scan then finds unattacked. The zone is the one round the King the scan finds now:
// the 3 x 3 block, the row and the column, the only squares where an answer to a check can land,
// so with one upright King this is every escape. A captured King the seat holds is tried only
// onto the zone, and once dropped it may be the King the scan finds, attacked or not. Neither the
// partner's King nor the Pawn-drop-mate rule is looked at. Meaningful for a seat in check; false
// for a seat without a King on the level. Only the tries that move, drop or take a King of the
// seat are played; the others are judged from the check information (game/check_info.h): those
// that cannot end the check are passed over, and the rest leave the King attacked only by
// uncovering it. The answer is the same as playing every try.
bool CanEscape(Game& game, int level, Seat seat);

// Whether the level is known, from what InCheck and the search have noted, to have no seat in
// check; false when that is not known.
inline bool KnownNoneInCheck(const Game& game, int level) {
  const DerivedState& derived = game.Derived[level];
  const bool known = game.OwnerMapCurrent[level] &&
                     (derived.checks_known & kEverySeatBits) == kEverySeatBits &&
                     (derived.checks & kEverySeatBits) == 0;
  KORVANI_EXPECTS(
      !known || (!KingAttacked(game, level, kBottomSeat) && !KingAttacked(game, level, kLeftSeat) &&
                 !KingAttacked(game, level, kTopSeat) && !KingAttacked(game, level, kRightSeat)));
  return known;
}

// CanEscape for a caller that knows that no step of the King escapes: only the other moves and
// drops are tried.
bool CanEscapeOtherwise(Game& game, int level, Seat seat);

// The mate test every caller makes: in check, and no escape.
inline bool IsMated(Game& game, int level, Seat seat) {
  return InCheck(game, level, seat) && !CanEscape(game, level, seat);
}

}  // namespace korvani
