#include "ai/terms.h"

#include <bit>

#include "game/check.h"
#include "game/check_info.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/piece_value.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The squares the board piece on square index `square` reaches: one step where its pattern says
// 1, a slide up to and including the first occupied square (any occupant, a FallenKing too) where
// it says 2.
Bitboard ReachOf(const Game& game, int level, int square) {
  const ReachTable::Moves& moves = kReach.of[game.Board[level].cell[kSquareSets.cell[square]]];
  Bitboard reach;
  const unsigned on_board = kNeighbourMasks.of[square];
  for (unsigned steps = moves.step_mask & on_board; steps != 0; steps &= steps - 1) {
    reach |= kSquareSets.bit[square + kSquareMapStep[std::countr_zero(steps)]];
  }
  const Bitboard occupied = game.Derived[level].occupied;
  for (unsigned slides = moves.slide_mask; slides != 0; slides &= slides - 1) {
    reach |= SlideReach(square, kLineOfDirection[std::countr_zero(slides)], occupied);
  }
  return reach;
}

// Adds `delta` (1, or -1 to take a reach out) to `counts` on every square the board piece on
// square index `square` reaches: one step where its pattern says 1, a slide up to and including the
// first occupied square where it says 2.
[[gnu::always_inline]] inline void AddReach(const Game& game, int level, int square,
                                            SquareMap& counts, int delta = 1) {
  const ReachTable::Moves& moves = kReach.of[game.Board[level].cell[kSquareSets.cell[square]]];
  const unsigned on_board = kNeighbourMasks.of[square];
  for (unsigned steps = moves.step_mask & on_board; steps != 0; steps &= steps - 1) {
    counts.cell[square + kSquareMapStep[std::countr_zero(steps)]] += delta;
  }
  // Any occupant, a FallenKing too, ends a line, and is reached.
  const Bitboard occupied = game.Derived[level].occupied;
  for (unsigned slides = moves.slide_mask; slides != 0; slides &= slides - 1) {
    const int line = kLineOfDirection[std::countr_zero(slides)];
    for (const int reached : SlideReach(square, line, occupied)) counts.cell[reached] += delta;
  }
}

bool IsOtherSeat(int owner, Seat seat) { return owner != seat && owner >= 1 && owner <= kSeats; }

// The larger of r and what one attacked piece of value v puts at stake: all of it when nobody
// defends it, half when someone does.
int LargerStake(int r, int v, bool defended) {
  const int stake = defended ? v / 2 : v;
  return r < stake ? stake : r;
}

// The largest stake over the attacked board pieces of `pieces`: attacked where `attackers` is
// positive, defended where `defenders` is not zero. The largest does not depend on the order the
// pieces are looked at in.
int LargestStake(const Game& game, int level, const SquareMap& attackers,
                 const SquareMap& defenders, Bitboard pieces) {
  const int8_t* board = game.Board[level].cell;
  int r = 0;
  for (const int square : pieces) {
    if (attackers.cell[square] <= 0) continue;
    r = LargerStake(r, kCodeTraits.of[board[kSquareSets.cell[square]]].value,
                    defenders.cell[square] != 0);
  }
  return r;
}

}  // namespace

int ThreatenedMaterial(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.ThreatenedMaterial) && IsSeat(seat));
  RefreshOwnerMap(game, level);
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  // Every square looked at is the seat's own, so the attack test's owners are the same for all:
  // Attacked for each, with what they share worked out once.
  const Bitboard steppers = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  const Bitboard line_attackers = derived.sliders.Without(derived.owned[seat]);
  int total = 0;
  for (const int square : derived.owned[seat]) {
    KORVANI_EXPECTS(game.OwnerMap[level].cell[kSquareSets.cell[square]] == seat);
    if (AnyNeighbourReaches(board, square, steppers) ||
        AnyLineReaches(square, line_attackers, derived.occupied)) {
      KORVANI_EXPECTS(Attacked(game, level, seat, square));
      total += kCodeTraits.of[board[kSquareSets.cell[square]]].value;
    } else {
      KORVANI_EXPECTS(!Attacked(game, level, seat, square));
    }
  }
  return total;
}

void FindDropThreats(Game& game, int level, Seat seat, DropThreats& threats) {
  RefreshOwnerMap(game, level);
  threats = DropThreats{};
  threats.threatened = ThreatenedMaterial(game, level, seat);
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  const Bitboard others = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  for (const int square : others) threats.reached |= ReachOf(game, level, square);
  for (const int square : derived.owned[seat] & threats.reached) {
    const Bitboard attackers = Attackers(game, level, seat, square);
    // Squares between a piece and its one attacker exist only for a slide from along a line.
    if (attackers.Count() != 1) continue;
    const int value = kCodeTraits.of[board[kSquareSets.cell[square]]].value;
    for (const int between : Between(attackers.Lowest(), square)) {
      threats.covered[between] = static_cast<int16_t>(threats.covered[between] + value);
    }
  }
}

void BuildOwnAttack(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  game.OwnAttackCount[level].CopyFrom(game.OwnAttackCount[0]);
  // The counts are sums, so the pieces are taken as a set rather than in scan order.
  for (const int square : game.Derived[level].owned[seat]) {
    AddReach(game, level, square, game.OwnAttackCount[level]);
  }
}

void BuildAttackMaps(Game& game, int level, Seat seat) {
  BuildOwnAttack(game, level, seat);
  BuildEnemyAttack(game, level, seat);
}

void DeriveAttackMaps(Game& game, int parent, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(parent >= 1 && level > parent && level < kLevels && IsSeat(seat));
  KORVANI_EXPECTS(game.OwnerMapCurrent[parent] && game.OwnerMapCurrent[level]);
  game.OwnAttackCount[level].CopyFrom(game.OwnAttackCount[parent]);
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[parent]);
  // The pieces that may reach differently: those on the move's source and target (the piece
  // that left, the piece taken, the piece that arrived), whose reach is taken out and put back
  // whole; and every slider whose line runs into a square whose occupancy the move changed,
  // whose reach changes along its lines only. A step reaches the same squares however full the
  // board is, so no other piece's reach changes. The counts are sums, so the order the pieces
  // are taken in does not matter.
  const DerivedState& before = game.Derived[parent];
  const Bitboard after_occupied = game.Derived[level].occupied;
  const int to = IndexOf(move.to);
  Bitboard moved = kSquareSets.bit[to];
  Bitboard sliders;
  auto note_sliders_into = [&](int square) {
    for (int line = 0; line < kLines; ++line) {
      const int nearest = NearestOnLine(square, line, before.occupied);
      if (nearest >= 0 && before.sliders.Has(nearest)) sliders |= kSquareSets.bit[nearest];
    }
  };
  if (!move.IsDrop()) {
    const int from = IndexOf(move.from);
    moved |= kSquareSets.bit[from];
    note_sliders_into(from);
  }
  if (!before.occupied.Has(to)) note_sliders_into(to);
  auto side = [&](int owner) -> SquareMap* {
    if (owner == seat) return &game.OwnAttackCount[level];
    if (IsOtherSeat(owner, seat)) return &game.EnemyAttackCount[level];
    return nullptr;
  };
  for (const int square : moved) {
    const int cell = kSquareSets.cell[square];
    if (SquareMap* map = side(game.OwnerMap[parent].cell[cell])) {
      AddReach(game, parent, square, *map, -1);
    }
    if (SquareMap* map = side(game.OwnerMap[level].cell[cell])) AddReach(game, level, square, *map);
  }
  for (const int square : sliders.Without(moved)) {
    SquareMap* map = side(game.OwnerMap[parent].cell[kSquareSets.cell[square]]);
    if (map == nullptr) continue;
    for (int line = 0; line < kLines; ++line) {
      // Only a line through a square whose occupancy changed reaches differently.
      if ((kSquareSets.ray[square][line] & moved).Empty()) continue;
      const Bitboard was = SlideReach(square, line, before.occupied);
      const Bitboard now = SlideReach(square, line, after_occupied);
      for (const int lost : was.Without(now)) map->cell[lost] -= 1;
      for (const int gained : now.Without(was)) map->cell[gained] += 1;
    }
  }
}

bool AttackMapsMatch(const Game& game, int level, Seat seat) {
  Game fresh = game;
  BuildAttackMaps(fresh, level, seat);
  return fresh.OwnAttackCount[level] == game.OwnAttackCount[level] &&
         fresh.EnemyAttackCount[level] == game.EnemyAttackCount[level];
}

void BuildEnemyAttack(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[0]);
  const DerivedState& derived = game.Derived[level];
  const Bitboard others = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  for (const int square : others) AddReach(game, level, square, game.EnemyAttackCount[level]);
}

int HangingOwn(const Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  return LargestStake(game, level, game.EnemyAttackCount[level], game.OwnAttackCount[level],
                      game.Derived[level].owned[seat]);
}

int HangingEnemy(const Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  const DerivedState& derived = game.Derived[level];
  const Bitboard others = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  return LargestStake(game, level, game.OwnAttackCount[level], game.EnemyAttackCount[level],
                      others);
}

}  // namespace korvani
