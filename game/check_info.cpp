#include "game/check_info.h"

#include <bit>

namespace korvani {

LinesThrough LinesOf(const DerivedState& derived, Seat seat, int square, Bitboard occupied) {
  const Bitboard line_attackers = derived.sliders.Without(derived.owned[seat]);
  LinesThrough lines;
  for (int line = 0; line < kLines; ++line) {
    const int nearest = NearestOnLine(square, line, occupied);
    if (nearest < 0) {
      lines.reach |= kSquareSets.ray[square][line];
      continue;
    }
    const Bitboard beyond_nearest = kSquareSets.ray[nearest][line];
    lines.reach |= kSquareSets.ray[square][line].Without(beyond_nearest);
    // Most lines hold no attacker beyond their first piece.
    if ((line_attackers & beyond_nearest).Empty()) continue;
    if (line_attackers.Has(NearestOnLine(nearest, line, occupied))) {
      lines.blockers |= kSquareSets.bit[nearest];
    }
  }
  return lines;
}

Bitboard Attackers(const Game& game, int level, Seat seat, int square) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && square >= 0 && square < kBoardSquares);
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  Bitboard found;
  for (const int from : NeighbourAttackersOf(game, level, seat, square)) {
    if ((kReachBack.of[board[kSquareSets.cell[from]]] >> (from - square - kSquareMapStep[0])) & 1) {
      found |= kSquareSets.bit[from];
    }
  }
  const Bitboard line_attackers = derived.sliders.Without(derived.owned[seat]);
  for (int line = 0; line < kLines; ++line) {
    if ((line_attackers & kSquareSets.ray[square][line]).Empty()) continue;
    const int nearest = NearestOnLine(square, line, derived.occupied);
    if (line_attackers.Has(nearest)) found |= kSquareSets.bit[nearest];
  }
  return found;
}

CheckInfo MakeCheckInfo(const Game& game, int level, Seat seat) {
  const DerivedState& derived = game.Derived[level];
  const int king = derived.king[seat];
  CheckInfo info;
  if (king < 0) return info;
  // A King known not to be in check has no checkers to look for.
  const auto bit = static_cast<uint8_t>(1U << seat);
  if ((derived.checks_known & bit) == 0 || (derived.checks & bit) != 0) {
    info.checkers = Attackers(game, level, seat, king);
  }
  info.lines = LinesOf(derived, seat, king, derived.occupied);
  return info;
}


// A move that leaves the King where it stands answers a check only by taking the one piece that
// gives it or by stepping in between along its line: the pieces that attack keep attacking
// otherwise, since a move of the seat takes away no attacker and opens no line that it does not
// leave open. Two checks at once leave only the King to move.
Bitboard CheckAnswers(const CheckInfo& info, int king, Bitboard kings) {
  Bitboard answers;
  if (info.checkers.Empty()) {
    answers = kEveryBoardSquare;  // not in check: any move that leaves the King unattacked
  } else if (info.checkers.Count() == 1) {
    answers = info.checkers | Between(king, info.checkers.Lowest());
  }
  return answers | kings;
}

bool UncoversKing(const DerivedState& derived, const CheckInfo& info, int king, int from, int to) {
  if (from < 0 || !info.lines.blockers.Has(from)) return false;
  for (int line = 0; line < kLines; ++line) {
    if (!kSquareSets.ray[king][line].Has(from)) continue;
    const int beyond = NearestOnLine(from, line, derived.occupied);
    return !(Between(king, beyond) | kSquareSets.bit[beyond]).Has(to);
  }
  return false;
}

}  // namespace korvani
