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
// King not in check before whose owner neither moves nor is mated. Only two things change what
// reaches the King: the piece that arrives, by a step towards it or, a Rook or Dragon, along its
// row or column; and a line opened through the square the piece leaves, which gives check only
// when that piece was the one piece between the King and a Rook or Dragon of another owner.
struct CheckRoutes {
  Bitboard landings;  // the squares of the zone a try may give check on; certainly none elsewhere
  bool discovers;     // leaving `from` opens a line to the King
};

CheckRoutes RoutesOfCheck(const Game& game, int level, Seat victim, Square from, int king) {
  const DerivedState& derived = game.Derived[level];
  const Bitboard zone = kSquareSets.king_zone[king];
  const int kind = from.IsHand() ? from.HandKind() : KindOf(game.Board[level].at(from));
  CheckRoutes routes{kSquareSets.neighbours[king], false};
  if (kind == Rook || kind == Dragon) routes.landings |= kSquareSets.lines[king];
  if (!from.IsHand()) {
    const int source = IndexOf(from);
    const Bitboard others = derived.occupied.Without(kSquareSets.bit[source]);
    const Bitboard line_attackers = derived.sliders.Without(derived.owned[victim]);
    for (int line = 0; line < kLines; ++line) {
      if (!kSquareSets.ray[king][line].Has(source)) continue;
      if ((Between(king, source) & others).Any()) break;
      const int beyond = NearestOnLine(source, line, others);
      routes.discovers = beyond >= 0 && line_attackers.Has(beyond);
      break;
    }
  }
  if (routes.discovers) routes.landings = zone;
  // A capture of one of the victim's Kings is always played out.
  routes.landings = (routes.landings | derived.kings[victim]) & zone;
  return routes;
}

// Whether the try, which leaves `code` on its target, can give check to the King on `king`, under
// the same conditions: a step of its pattern towards the King, a Rook or Dragon on the King's
// line with nothing left between, or a line opened behind it. Asked before the try is played, so
// a try it rules out costs nothing more.
bool MayGiveCheck(const Game& game, int level, int code, Move move, Square king, bool discovers) {
  if (discovers) return true;
  const int dx = king.x - move.to.x;
  const int dy = king.y - move.to.y;
  if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1 && MovePattern(code, dx, dy) != 0) return true;
  const int kind = KindOf(code);
  if ((kind != Rook && kind != Dragon) || (dx != 0 && dy != 0)) return false;
  Bitboard others = game.Derived[level].occupied;
  if (!move.IsDrop()) others = others.Without(kSquareSets.bit[IndexOf(move.from)]);
  return (Between(IndexOf(move.to), IndexOf(king)) & others).Empty();
}

// The code a move leaves on its target, as ApplyMove writes it.
int ArrivingCode(const Position& board, Seat seat, Move move) {
  if (move.IsDrop()) return PieceCode(Facing(seat), move.from.HandKind());
  return board.at(move.from) + (move.promote == 1 ? kPromotionStep : 0);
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
      game.MatedBy[victim] == kNoSeat && attacker != victim && !Attacked(game, level, victim, king);
  const int victim_king = KingCode(victim);
  CheckRoutes routes{zone, true};
  auto mates = [&](Move move) {
    const Position& board = game.Board[level];
    if (victim_was_quiet && board.at(move.to) != victim_king &&
        !MayGiveCheck(game, level, ArrivingCode(board, attacker, move), move, king_square,
                      routes.discovers)) {
      return false;
    }
    // Each try is played on the level itself and taken back there. The victim's check is asked
    // first: most tries give none, and every test here only reads the level, so the order cannot
    // change the answer.
    const PlayedMove played = PlayInPlace(game, level, attacker, move);
    const bool mated = KingAttacked(game, level, victim) && !KingAttacked(game, level, attacker) &&
                       !CanEscape(game, level, victim);
    TakeBack(game, played);
    return mated;
  };
  return AnyControlledCell(game, level, attacker, [&](Square from) {
    if (!CouldGiveCheck(game, level, from, king_square)) return false;
    if (victim_was_quiet) routes = RoutesOfCheck(game, level, victim, from, king);
    return routes.landings.Any() && AnyTryWithin(game, level, from, routes.landings, mates);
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
