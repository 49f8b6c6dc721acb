#pragma once
// The attack test on a level's derived state: whether a piece of another owner than a seat
// reaches a square. Every attack comes from one of the square's eight neighbours or along one of
// its four lines (only Rooks and Dragons slide, and only along lines), so the test looks nowhere
// else. Inline, since the rules and every strength ask it many times a candidate.

#include "game/bitboard.h"
#include "game/game.h"
#include "game/rays.h"

namespace korvani {

// For each board code, bit (n - s) - kSquareMapStep[0] set when a piece of the code on square n
// reaches its neighbour s by a step or the first square of a slide: its pattern goes from n
// towards s.
struct ReachBackTable {
  uint32_t of[40];
};
constexpr ReachBackTable DeriveReachBack() {
  ReachBackTable t{};
  for (int code = 0; code < 40; ++code) {
    for (int d = 0; d < kDirections; ++d) {
      // A piece in direction d from s moves back along the opposite direction, 7 - d.
      if ((kReach.of[code].mask >> (kDirections - 1 - d)) & 1) {
        t.of[code] |= 1U << (kSquareMapStep[d] - kSquareMapStep[0]);
      }
    }
  }
  return t;
}
inline constexpr ReachBackTable kReachBack = DeriveReachBack();

// Whether one of `candidates` next to `square` reaches it, by the codes on `board`.
inline bool AnyNeighbourReaches(const int8_t* board, int square, Bitboard candidates) {
  for (const int from : candidates & kSquareSets.neighbours[square]) {
    if ((kReachBack.of[board[kSquareSets.cell[from]]] >> (from - square - kSquareMapStep[0])) & 1) {
      return true;
    }
  }
  return false;
}

// Whether one of `line_attackers` is the nearest piece of `occupied` to `square` along one of its
// lines. `line_attackers` must lie within `occupied`.
inline bool AnyLineReaches(int square, Bitboard line_attackers, Bitboard occupied) {
  if ((line_attackers & kSquareSets.lines[square]).Empty()) return false;
  for (int line = 0; line < kLines; ++line) {
    if ((line_attackers & kSquareSets.ray[square][line]).Empty()) continue;
    if (line_attackers.Has(NearestOnLine(square, line, occupied))) return true;
  }
  return false;
}

// The pieces whose step onto `square` counts against `seat`: of another owner than the seat and
// than the square's own (an owner's pieces never step onto its own square), and none when the
// square holds a FallenKing, which nobody captures; as their generated targets would say.
inline Bitboard NeighbourAttackersOf(const Game& game, int level, Seat seat, int square) {
  const DerivedState& derived = game.Derived[level];
  const int target_owner = game.OwnerMap[level].cell[kSquareSets.cell[square]];
  if (target_owner == kNoOwner) return {};
  return (derived.occupied & kSquareSets.neighbours[square])
      .Without(derived.owned[seat] | derived.owned[target_owner] | derived.owned[kNoOwner]);
}

// Whether a piece of another owner than seat reaches square index `square` of a level whose
// derived state is current: a neighbour among NeighbourAttackersOf whose pattern steps or slides
// towards it, or along a line the nearest piece, when it is a Rook or Dragon not of the seat.
inline bool Attacked(const Game& game, int level, Seat seat, int square) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && square >= 0 && square < kBoardSquares);
  const DerivedState& derived = game.Derived[level];
  if (AnyNeighbourReaches(game.Board[level].cell, square,
                          NeighbourAttackersOf(game, level, seat, square))) {
    return true;
  }
  return AnyLineReaches(square, derived.sliders.Without(derived.owned[seat]), derived.occupied);
}

}  // namespace korvani
