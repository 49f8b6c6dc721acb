#include "ai/probes.h"

#include <cstdlib>

#include "ai/tries.h"
#include "game/bitboard.h"
#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

bool CouldGiveCheck(const Game& game, int level, Square from, Square king) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  const int x = from.x;
  const int y = from.y;
  const int king_x = king.x;
  const int king_y = king.y;
  // Drops are always tried: a hand kind can land anywhere.
  if (from.IsHand()) return true;
  // A slider checks from afar.
  const int kind = KindOf(game.Board[level].at(x, y));
  if (kind == Rook || kind == Dragon) return true;
  // Close to the King, or on its column or row, from where a move may uncover a line.
  if (std::abs(king_x - x) <= 2 && std::abs(king_y - y) <= 2) return true;
  return x == king_x || y == king_y;
}

namespace {

// Where the tries from `from` can give check to the victim's King on square index `king`, for a
// King not in check before whose owner neither moves nor is mated (MayAttackAfter says why): next
// to the King; for a Rook, promoted or not, or a Dragon, anywhere on its lines; anywhere in the
// zone for a piece whose leaving opens a line; and onto any of the victim's Kings, a capture that
// is always played out. A square left out is certain to give no check.
Bitboard CheckingLandings(const Game& game, int level, Seat victim, Square from, int king) {
  const DerivedState& derived = game.Derived[level];
  const Bitboard zone = kSquareSets.king_zone[king];
  if (!from.IsHand() && MayOpenLineTo(game, level, victim, king, IndexOf(from))) return zone;
  const int kind = from.IsHand() ? from.HandKind() : KindOf(game.Board[level].at(from));
  Bitboard landings = kSquareSets.neighbours[king];
  if (kind == Rook || kind == Dragon) landings |= kSquareSets.lines[king];
  return (landings | derived.kings[victim]) & zone;
}

}  // namespace

bool CanMateInOne(Game& game, int level, Attacker attacker_role, Victim victim_role) {
  const Seat attacker = attacker_role.seat;
  const Seat victim = victim_role.seat;
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanMateInOne) && IsSeat(attacker) &&
                  IsSeat(victim));
  RefreshOwnerMap(game, level);
  // Without an upright King the zone is empty, so no try could land in it.
  const int king = game.Derived[level].king[victim];
  if (king < 0) return false;
  const Square king_square = SquareOfIndex(king);
  // Only moves that land in the victim's king zone are played out; against a King not in check,
  // only those that can give check.
  const Bitboard zone = kSquareSets.king_zone[king];
  const bool victim_was_quiet =
      game.MatedBy[victim] == kNoSeat && attacker != victim && !InCheck(game, level, victim);
  // Each try is played on the level itself and taken back there. The victim's check is asked
  // first: most tries give none, and every test here only reads the level, so the order cannot
  // change the answer.
  auto mated_after = [&](Move move) {
    const PlayedMove played = PlayInPlace(game, level, attacker, move);
    const bool mated = KingAttacked(game, level, victim) && !KingAttacked(game, level, attacker) &&
                       !CanEscape(game, level, victim);
    TakeBack(game, played);
    return mated;
  };
  Bitboard free_steps;
  bool free_steps_known = false;
  auto mates = [&](Move move) {
    // A try that takes one of the victim's Kings is always played out.
    if (!victim_was_quiet || game.Derived[level].kings[victim].Has(IndexOf(move.to))) {
      return mated_after(move);
    }
    const int arriving = ArrivingCode(game.Board[level], attacker, move);
    if (!MayAttackAfter(game, level, victim, king, move, arriving)) return false;
    // Nearly every check leaves the King a square to step to, which is seen without the try:
    // one of its free steps that the try cannot reach, or else one it leaves free.
    if (!free_steps_known) {
      free_steps = FreeSteps(game, level, victim);
      free_steps_known = true;
    }
    if (KeepsAFreeStep(game, level, victim, free_steps, move, arriving) ||
        CanStepAwayAfter(game, level, victim, attacker, move)) {
      KORVANI_EXPECTS(!mated_after(move));
      return false;
    }
    return mated_after(move);
  };
  return AnyControlledCell(game, level, attacker, [&](Square from) {
    if (!CouldGiveCheck(game, level, from, king_square)) return false;
    const Bitboard landings =
        victim_was_quiet ? CheckingLandings(game, level, victim, from, king) : zone;
    return landings.Any() && AnyTryWithin(game, level, from, landings, mates);
  });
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
  const Bitboard answers = CheckAnswers(game, level, victim, king) & zone;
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
