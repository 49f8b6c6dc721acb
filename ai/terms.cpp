#include "ai/terms.h"

#include <bit>
#include <cstring>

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
  const int code = game.Board[level].cell[kSquareSets.cell[square]];
  const Bitboard steps = kStepReach.of[code][square];
  if (!kCodeTraits.of[code].slides) return steps;
  return steps | SlidesReach(square, game.Derived[level].occupied);
}

// Adds 1 to `counts` on every square the board piece on square index `square` reaches.
void AddReach(const Game& game, int level, int square, SquareMap& counts) {
  for (const int reached : ReachOf(game, level, square)) counts.cell[reached] += 1;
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

ReachSets ReachSetsOf(const Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  ReachSets sets;
  // Steps by the table, then the few slides.
  for (const int square : derived.occupied.Without(derived.owned[kNoOwner])) {
    const Bitboard steps = kStepReach.of[board[kSquareSets.cell[square]]][square];
    if (derived.owned[seat].Has(square)) {
      sets.own |= steps;
    } else {
      sets.others |= steps;
    }
  }
  for (const int square : derived.sliders) {
    const Bitboard slides = SlidesReach(square, derived.occupied);
    if (derived.owned[seat].Has(square)) {
      sets.own |= slides;
    } else {
      sets.others |= slides;
    }
  }
  return sets;
}

void FindLiveReach(const Game& game, int level, Seat seat, LiveReach& live) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  live.seat = seat;
  // Steps reached twice or more by one side stay reached when one piece leaves.
  Bitboard own_twice;
  Bitboard others_twice;
  live.own_steps = live.others_steps = {};
  for (const int square : derived.occupied.Without(derived.owned[kNoOwner])) {
    const Bitboard steps = kStepReach.of[board[kSquareSets.cell[square]]][square];
    if (derived.owned[seat].Has(square)) {
      own_twice |= live.own_steps & steps;
      live.own_steps |= steps;
    } else {
      others_twice |= live.others_steps & steps;
      live.others_steps |= steps;
    }
  }
  live.own_steps_once = live.own_steps.Without(own_twice);
  live.others_steps_once = live.others_steps.Without(others_twice);
  live.own_slides = live.others_slides = {};
  live.sliders = 0;
  for (const int square : derived.sliders) {
    const int i = live.sliders++;
    live.slider_square[i] = static_cast<int8_t>(square);
    live.slider_own[i] = derived.owned[seat].Has(square);
    live.slider_reach[i] = SlidesReach(square, derived.occupied);
    (live.slider_own[i] ? live.own_slides : live.others_slides) |= live.slider_reach[i];
  }
  live.slides = live.own_slides | live.others_slides;
  live.listed = live.sliders <= LiveReach::kListedSliders;
  if (!live.listed) return;
  std::memset(live.reaching, 0, sizeof live.reaching);
  std::memset(live.standing, 0, sizeof live.standing);
  for (int i = 0; i < live.sliders; ++i) {
    const auto bit = static_cast<uint8_t>(1U << i);
    live.standing[live.slider_square[i]] = bit;
    for (const int square : live.slider_reach[i]) {
      live.reaching[square] = static_cast<uint8_t>(live.reaching[square] | bit);
    }
  }
  // Each set's union is the union of the set with one more slider left out, and that slider's.
  const int all = (1 << live.sliders) - 1;
  live.own_slides_but[all] = live.others_slides_but[all] = {};
  for (int but = all - 1; but >= 0; --but) {
    const int i = std::countr_zero(static_cast<unsigned>(~but));
    const int fewer = but | (1 << i);
    live.own_slides_but[but] = live.own_slides_but[fewer];
    live.others_slides_but[but] = live.others_slides_but[fewer];
    (live.slider_own[i] ? live.own_slides_but[but] : live.others_slides_but[but]) |=
        live.slider_reach[i];
  }
}

ReachSets ReachSetsAfter(const Game& game, int level, const LiveReach& live, Move move) {
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  const Seat seat = live.seat;
  const int to = IndexOf(move.to);
  const int taken = board[kSquareSets.cell[to]];
  const int moved = move.IsDrop() ? 0 : int{board[PositionIndex(move.from.x, move.from.y)]};
  const int arrived = ArrivingCode(moved, seat, move);
  Bitboard changed = kSquareSets.bit[to];
  ReachSets sets{live.own_steps, live.others_steps};
  if (!move.IsDrop()) {
    const int from = IndexOf(move.from);
    changed |= kSquareSets.bit[from];
    sets.own = sets.own.Without(kStepReach.of[moved][from] & live.own_steps_once);
  }
  sets.own |= kStepReach.of[arrived][to];
  if (taken > 0) {
    sets.others = sets.others.Without(kStepReach.of[taken][to] & live.others_steps_once);
  }
  // The slides: those of the pieces that moved or were taken go, the arriving piece's come; a
  // slide that ran onto a square the move changed (the target it now stops at, or the source it
  // stopped at and now passes) reaches anew.
  const Bitboard occupied = derived.occupied.Without(changed) | kSquareSets.bit[to];
  if (kCodeTraits.of[arrived].slides) sets.own |= SlidesReach(to, occupied);
  // A slide over the target stops there now (one that stopped on a piece taken there stays as it
  // was); one that stopped on the source runs on, along that line.
  auto reach_after = [&](int i) {
    const int square = live.slider_square[i];
    Bitboard reach = live.slider_reach[i];
    if (reach.Has(to)) reach = reach.Without(kSquareSets.ray[to][LineTowards(square, to)]);
    if (!move.IsDrop() && reach.Has(IndexOf(move.from))) {
      const int line = LineTowards(square, IndexOf(move.from));
      reach = reach.Without(kSquareSets.ray[square][line]) | SlideReach(square, line, occupied);
    }
    (live.slider_own[i] ? sets.own : sets.others) |= reach;
  };
  if (live.listed) {
    // The sliders whose slides the move touches, and those it moves or takes; the others' stand.
    const int from = move.IsDrop() ? to : IndexOf(move.from);
    const unsigned touched = live.reaching[to] | live.reaching[from];
    const unsigned gone = live.standing[to] | live.standing[from];
    sets.own |= live.own_slides_but[touched | gone];
    sets.others |= live.others_slides_but[touched | gone];
    for (unsigned redo = touched & ~gone; redo != 0; redo &= redo - 1) {
      reach_after(std::countr_zero(redo));
    }
    return sets;
  }
  for (int i = 0; i < live.sliders; ++i) {
    if (!changed.Has(live.slider_square[i])) reach_after(i);
  }
  return sets;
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

void BuildEnemyAttack(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[0]);
  const DerivedState& derived = game.Derived[level];
  const Bitboard others = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  for (const int square : others) AddReach(game, level, square, game.EnemyAttackCount[level]);
}

int ThreatenedMaterial(const Game& game, int level, Seat seat, const ReachSets& sets) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat) && game.OwnerMapCurrent[level]);
  const int8_t* board = game.Board[level].cell;
  int total = 0;
  for (const int square : game.Derived[level].owned[seat] & sets.others) {
    total += kCodeTraits.of[board[kSquareSets.cell[square]]].value;
  }
  return total;
}

void FindDropHanging(const Game& game, int level, Seat seat, const LiveReach& live,
                     DropHanging& hanging) {
  const DerivedState& derived = game.Derived[level];
  hanging.sets = {live.own_steps | live.own_slides, live.others_steps | live.others_slides};
  KORVANI_EXPECTS(hanging.sets == ReachSetsOf(game, level, seat));
  hanging.slides = live.slides;
  hanging.own_attacked = derived.owned[seat] & hanging.sets.others;
  hanging.own_undefended = hanging.own_attacked.Without(hanging.sets.own);
  hanging.enemies = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  hanging.own_stake = HangingOwn(game, level, seat, hanging.sets);
  hanging.enemy_stake = HangingEnemy(game, level, seat, hanging.sets);
}

HangingAfterDrop HangingOwnAfterAnyDrop(const Game& game, int level, const LiveReach& live,
                                        const DropHanging& hanging, int kind, int to) {
  const int8_t* board = game.Board[level].cell;
  const bool cuts = hanging.slides.Has(to);
  HangingAfterDrop result;
  ReachSets& after = result.after;
  const int code = PieceCode(Facing(live.seat), kind);
  Bitboard dropped = kStepReach.of[code][to];
  if (kCodeTraits.of[code].slides) {
    dropped |= SlidesReach(to, game.Derived[level].occupied | kSquareSets.bit[to]);
  }
  // The squares beyond the drop that slides over it no longer reach.
  Bitboard cut_off;
  if (!cuts) {
    after = {hanging.sets.own | dropped, hanging.sets.others};
  } else if (live.listed) {
    // The slides over the square stop there; the others stand.
    const unsigned cut = live.reaching[to];
    after = {live.own_steps | dropped | live.own_slides_but[cut],
             live.others_steps | live.others_slides_but[cut]};
    for (unsigned each = cut; each != 0; each &= each - 1) {
      const int i = std::countr_zero(each);
      const Bitboard beyond = kSquareSets.ray[to][LineTowards(live.slider_square[i], to)];
      cut_off |= live.slider_reach[i] & beyond;
      (live.slider_own[i] ? after.own : after.others) |= live.slider_reach[i].Without(beyond);
    }
  } else {
    after =
        ReachSetsAfter(game, level, live, Move(Square::Hand(live.seat, kind), SquareOfIndex(to)));
  }
  KORVANI_EXPECTS(after == ReachSetsAfter(game, level, live,
                                          Move(Square::Hand(live.seat, kind), SquareOfIndex(to))));
  // The pieces attacked before stay attacked, and only those the dropped piece now defends stake
  // less, unless a slide cut by the drop reached one of them: a cut that passes them by changes
  // neither who attacks them nor who defends them.
  int r = hanging.own_stake;
  if ((cuts && (!live.listed || (cut_off & hanging.own_attacked).Any())) ||
      (after.own & hanging.own_undefended).Any()) {
    r = LargestStake(hanging.own_attacked, after.others, after.own, [&](int square) {
      return kCodeTraits.of[board[kSquareSets.cell[square]]].value;
    });
  }
  if (after.others.Has(to)) r = LargerStake(r, PieceValue[kind], after.own.Has(to));
  result.own = r;
  return result;
}

int HangingEnemyAfterDrop(const Game& game, int level, const DropHanging& hanging, int to,
                          const ReachSets& after) {
  const int8_t* board = game.Board[level].cell;
  auto value = [&](int square) { return kCodeTraits.of[board[kSquareSets.cell[square]]].value; };
  // With no slide cut, those attacked before keep their stake and the dropped piece may attack
  // more.
  if (!hanging.slides.Has(to)) {
    return LargerStake(
        hanging.enemy_stake,
        LargestStake(hanging.enemies.Without(hanging.sets.own), after.own, after.others, value),
        false);
  }
  return LargestStake(hanging.enemies, after.own, after.others, value);
}

int HangingOwn(const Game& game, int level, Seat seat, const ReachSets& sets) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  const int8_t* board = game.Board[level].cell;
  return LargestStake(game.Derived[level].owned[seat], sets.others, sets.own, [&](int square) {
    return kCodeTraits.of[board[kSquareSets.cell[square]]].value;
  });
}

int HangingEnemy(const Game& game, int level, Seat seat, const ReachSets& sets) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  const DerivedState& derived = game.Derived[level];
  const int8_t* board = game.Board[level].cell;
  const Bitboard others = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner]);
  return LargestStake(others, sets.own, sets.others, [&](int square) {
    return kCodeTraits.of[board[kSquareSets.cell[square]]].value;
  });
}

}  // namespace korvani
