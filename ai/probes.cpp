#include "ai/probes.h"

#include "ai/tries.h"
#include "game/bitboard.h"
#include "game/check.h"
#include "game/check_info.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

Bitboard CheckSources(const DerivedState& derived, int king) {
  return derived.sliders | kSquareSets.within_two[king] | kSquareSets.lines[king];
}

namespace {

// Where the tries from `from` can give check to the victim's King on square index `king`, whose
// check information is `info`, for a King not in check before whose owner neither moves nor is
// mated (MayReachAfter says why): anywhere in the zone for a piece whose leaving opens a line;
// else where the piece, promoted or not, reaches the King from (CheckSquares); and onto any of the
// victim's Kings, a capture that is always played out. A square left out is certain to give no
// check.
Bitboard CheckingLandings(const Game& game, int level, const CheckInfo& info, Seat victim,
                          Square from, int king) {
  const Bitboard zone = kSquareSets.king_zone[king];
  if (info.lines.blockers.Has(IndexOf(from))) return zone;
  const int code = game.Board[level].at(from);
  Bitboard landings = CheckSquares(info.lines, code, king);
  if (CanPromote(KindOf(code))) landings |= CheckSquares(info.lines, code + kPromotionStep, king);
  return (landings | game.Derived[level].kings[victim]) & zone;
}

// Plays the attacker's try on the level and says whether it mates the victim: the victim in check,
// the attacker not, and no escape (none but by a step of the King, when `steps_blocked` says that
// no step escapes). The victim's check is asked first: most tries give none, and every test here
// only reads the level, so the order cannot change the answer. Kept out of line, so that the
// loops over the tries stay small.
[[gnu::noinline]] bool MatedAfter(Game& game, int level, Seat attacker, Seat victim, Move move,
                                  bool steps_blocked = false) {
  const PlayedMove played = PlayInPlace(game, level, attacker, move);
  const bool mated =
      KingAttacked(game, level, victim) && !KingAttacked(game, level, attacker) &&
      !(steps_blocked ? CanEscapeOtherwise(game, level, victim) : CanEscape(game, level, victim));
  TakeBack(game, played);
  return mated;
}

}  // namespace

MateTarget::MateTarget(Game& game, int level, Victim victim, const LinesThrough* lines)
    : level_(level), victim_(victim.seat), steps_(game, level, victim.seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMateInOne) && IsSeat(victim.seat));
  RefreshOwnerMap(game, level);
  king_ = game.Derived[level].king[victim_];
  // Only a quiet King's check information is asked for; a quiet King has no checkers.
  quiet_ = king_ >= 0 && game.MatedBy[victim_] == kNoSeat && !InCheck(game, level, victim_);
  if (!quiet_) return;
  if (lines != nullptr) {
    info_.lines = *lines;
    KORVANI_EXPECTS(info_ == CheckInfoOf(game, level, victim_));
  } else {
    info_ = CheckInfoOf(game, level, victim_);
  }
}

MateTarget::MateTarget(Game& game, int level, Victim victim, Bitboard others_reach,
                       const LinesThrough* lines)
    : MateTarget(game, level, victim, lines) {
  if (quiet_) steps_.FindAll(others_reach);
}

bool CanMateInOne(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMateInOne) && IsSeat(attacker_role.seat) &&
                  IsSeat(victim_role.seat));
  RefreshOwnerMap(game, level);
  // Without an upright King the zone is empty, so no try could land in it.
  if (game.Derived[level].king[victim_role.seat] < 0) return false;
  MateTarget target(game, level, victim_role);
  return CanMateInOne(game, level, attacker_role, target);
}

MateAnswer ProbeMateInOne(Game& game, int level, Attacker attacker_role, MateTarget& target) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = target.victim_;
  KORVANI_EXPECTS(level == target.level_ && IsSeat(attacker) && game.OwnerMapCurrent[level]);
  // Without an upright King the zone is empty, so no try could land in it.
  const int king = target.king_;
  if (king < 0) return MateAnswer::kNoMate;
  // Only moves that land in the victim's king zone are played out; against a King not in check,
  // only those that can give check.
  const Bitboard zone = kSquareSets.king_zone[king];
  const bool victim_was_quiet = target.quiet_ && attacker != victim;
  const CheckInfo& info = target.info_;
  // Whether some try was played out, or judged by every step of the King, rather than answered by
  // a free step that stays free.
  bool played_out = false;
  auto mated_after = [&](Move move) {
    played_out = true;
    return MatedAfter(game, level, attacker, victim, move);
  };
  FreeKingSteps& free_steps = target.steps_;
  // A check that leaves the King a step to a square no piece then reaches mates nobody, which is
  // seen without the try: nearly every check is answered so.
  auto mates_if_checked = [&](Move move) {
    const int arriving = ArrivingCode(game.Board[level], attacker, move);
    if (free_steps.OneStaysFree(move, arriving)) {
      KORVANI_EXPECTS(!MatedAfter(game, level, attacker, victim, move));
      return false;
    }
    played_out = true;
    const StepAway step = KingStepAfter(game, level, victim, attacker, move);
    if (step == StepAway::kCan) {
      KORVANI_EXPECTS(!mated_after(move));
      return false;
    }
    return MatedAfter(game, level, attacker, victim, move, step == StepAway::kCannot);
  };
  auto mates = [&](Move move) {
    // A try that takes one of the victim's Kings is always played out.
    if (!victim_was_quiet || game.Derived[level].kings[victim].Has(IndexOf(move.to))) {
      return mated_after(move);
    }
    const int arriving = ArrivingCode(game.Board[level], attacker, move);
    return MayReachAfter(info.lines, king, move, arriving) && mates_if_checked(move);
  };
  // The answer does not depend on which mating try is found first, so the tries are taken in
  // the order that costs least: the drops first, onto the squares from which the dropped piece
  // gives check (it can give no other), then the pieces on the board worth trying.
  const DerivedState& derived = game.Derived[level];
  // The hand row: kind k's count every kPositionRows cells from the Pawns'.
  const int8_t* hand_counts = &game.Board[level].cell[PositionIndex(Pawn, HandRow(attacker))];
  const Bitboard empty_zone = zone.Without(derived.occupied);
  for (int kind = Pawn; kind <= Gold; ++kind) {
    if (hand_counts[(kind - Pawn) * kPositionRows] <= 0) continue;
    const Square hand = Square::Hand(attacker, kind);
    if (!victim_was_quiet) {
      if (AnyTryWithin(game, level, hand, zone, mates)) return MateAnswer::kMate;
      continue;
    }
    // Drops that give check, on empty squares, less those after which a free step is left.
    const int code = PieceCode(Facing(attacker), kind);
    Bitboard checks = CheckSquares(info.lines, code, king) & empty_zone;
    if (checks.Empty()) continue;
    checks = free_steps.DropsLeavingNoKnownStep(code, checks);
    if (checks.Any() && AnyTryWithin(game, level, hand, checks, mates_if_checked)) {
      return MateAnswer::kMate;
    }
  }
  const Bitboard sources = derived.owned[attacker] & CheckSources(derived, king);
  const int8_t* board = game.Board[level].cell;
  for (const int source : sources) {
    const Square from = SquareOfIndex(source);
    const Bitboard landings =
        victim_was_quiet ? CheckingLandings(game, level, info, victim, from, king) : zone;
    // Most pieces reach none of the landings, which their steps and lines show at once.
    const int code = board[kSquareSets.cell[source]];
    Bitboard may_reach = kStepReach.of[code][source];
    if (kCodeTraits.of[code].slides) may_reach |= kSquareSets.lines[source];
    if ((landings & may_reach).Any() && AnyTryWithin(game, level, from, landings, mates)) {
      return MateAnswer::kMate;
    }
  }
  return played_out ? MateAnswer::kNoMate : MateAnswer::kEveryCheckLeavesAStep;
}

bool CheckForcesMate(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CheckForcesMate) && IsSeat(victim) &&
                  IsSeat(attacker));
  RefreshOwnerMap(game, level);
  // Without a King there is no zone: no reply lands in it, so none holds.
  const int king = game.Derived[level].king[victim];
  if (king < 0) return true;
  // Answers to a check land in the king zone, and only a reply that ends the check can hold.
  const Bitboard zone = kSquareSets.king_zone[king];
  const Bitboard answers =
      CheckAnswers(CheckInfoOf(game, level, victim), king, game.Derived[level].kings[victim]) &
      zone;
  // The first reply that escapes and leaves no mate in one holds.
  auto holds = [&](Move move) {
    const PlayedMove played = PlayInPlace(game, level, victim, move);
    const bool held = !KingAttacked(game, level, victim) &&
                      !CanMateInOne(game, level, Attacker(attacker), Victim(victim));
    TakeBack(game, played);
    return held;
  };
  return !AnyControlledCell(game, level, victim, [&](Square from) {
    const Bitboard landings = MovesAKing(game, level, victim, from) ? zone : answers;
    return landings.Any() && AnyTryWithin(game, level, from, landings, holds);
  });
}

bool CanMatePreviousSeat(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMatePreviousSeat) && IsSeat(seat));
  return CanMateInOne(game, level, Attacker(seat), Victim(PreviousSeatInPlay(game, seat)));
}

}  // namespace korvani
