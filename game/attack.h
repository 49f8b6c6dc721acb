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
  for (const int from : candidates& kSquareSets.neighbours[square]) {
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

// A position a few squares away from a level's, for asking the attack test about it without
// making it: the squares of `emptied` hold nothing, and up to two squares hold the code given,
// under the owner given (a later Put on a square replaces an earlier one).
struct NearbyPosition {
  Bitboard emptied;
  int puts = 0;
  int8_t square[2] = {};
  int8_t code[2] = {};
  int8_t owner[2] = {};

  void Put(int at, int piece, int by) {
    for (int i = 0; i < puts; ++i) {
      if (square[i] == at) {
        code[i] = static_cast<int8_t>(piece);
        owner[i] = static_cast<int8_t>(by);
        return;
      }
    }
    square[puts] = static_cast<int8_t>(at);
    code[puts] = static_cast<int8_t>(piece);
    owner[puts] = static_cast<int8_t>(by);
    ++puts;
  }
};

// Attacked, asked of the position a level's would be after the changes: the same test on the
// changed squares' codes and owners, from the level's derived state and the changes alone.
inline bool AttackedIn(const Game& game, int level, const NearbyPosition& position, Seat seat,
                       int square) {
  KORVANI_EXPECTS(game.OwnerMapCurrent[level] && square >= 0 && square < kBoardSquares);
  const DerivedState& derived = game.Derived[level];
  Bitboard placed;
  Bitboard placed_line_attackers;
  int target_owner =
      position.emptied.Has(square) ? 0 : game.OwnerMap[level].cell[kSquareSets.cell[square]];
  for (int i = 0; i < position.puts; ++i) {
    const Bitboard bit = kSquareSets.bit[position.square[i]];
    placed |= bit;
    if (kCodeTraits.of[position.code[i]].slides && position.owner[i] != seat) {
      placed_line_attackers |= bit;
    }
    if (position.square[i] == square) target_owner = position.owner[i];
  }
  const Bitboard changed = position.emptied | placed;
  if (target_owner != kNoOwner) {
    const Bitboard unchanged = (derived.occupied & kSquareSets.neighbours[square])
                                   .Without(changed | derived.owned[seat] |
                                            derived.owned[target_owner] | derived.owned[kNoOwner]);
    if (AnyNeighbourReaches(game.Board[level].cell, square, unchanged)) return true;
    for (int i = 0; i < position.puts; ++i) {
      const int from = position.square[i];
      const int owner = position.owner[i];
      if (!kSquareSets.neighbours[square].Has(from) || owner == seat || owner == target_owner ||
          owner == kNoOwner) {
        continue;
      }
      if ((kReachBack.of[position.code[i]] >> (from - square - kSquareMapStep[0])) & 1) return true;
    }
  }
  const Bitboard line_attackers =
      derived.sliders.Without(changed | derived.owned[seat]) | placed_line_attackers;
  return AnyLineReaches(square, line_attackers, derived.occupied.Without(changed) | placed);
}

}  // namespace korvani
