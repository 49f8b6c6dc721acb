#include "ai/terms.h"

#include <bit>

#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/piece_value.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Adds `delta` (1, or -1 to take a reach out) to `counts` on every square the board piece on
// `from` reaches: one step where its pattern says 1, a slide up to and including the first
// occupied square where it says 2.
[[gnu::always_inline]] inline void AddReach(const Game& game, int level, Square from,
                                            SquareMap& counts, int delta = 1) {
  if (from.IsHand()) return;
  const int x = from.x;
  const int y = from.y;
  const ReachTable::Moves& moves = kReach.of[game.Board[level].at(x, y)];
  const int8_t* owners = game.OwnerMap[level].cell;
  const int square = SquareMapIndex(x, y);
  const unsigned on_board = kNeighbourMasks.of[square];
  for (unsigned steps = moves.step_mask & on_board; steps != 0; steps &= steps - 1) {
    counts.cell[square + kSquareMapStep[std::countr_zero(steps)]] += delta;
  }
  for (unsigned slides = moves.slide_mask & on_board; slides != 0; slides &= slides - 1) {
    const int d = std::countr_zero(slides);
    const int length = kRayLengths.length[square][d];
    int s = square;
    int c = PositionIndex(x, y);
    for (int k = 0; k < length; ++k) {
      s += kSquareMapStep[d];
      c += kPositionStep[d];
      counts.cell[s] += delta;
      if (owners[c] != 0) break;  // any occupant, a FallenKing too, ends the line
    }
  }
}

bool IsOtherSeat(int owner, Seat seat) { return owner != seat && owner >= 1 && owner <= kSeats; }

// What a piece on the board is worth, by code: PieceValue of its kind.
struct CodeValueTable {
  int16_t value[40];
};
constexpr CodeValueTable DeriveCodeValues() {
  CodeValueTable t{};
  for (int code = 0; code < 40; ++code)
    t.value[code] = static_cast<int16_t>(PieceValue[KindOf(code)]);
  return t;
}
inline constexpr CodeValueTable kCodeValues = DeriveCodeValues();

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
    r = LargerStake(r, kCodeValues.value[board[kSquareSets.cell[square]]],
                    defenders.cell[square] != 0);
  }
  return r;
}

}  // namespace

int Material(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  RefreshOwnerMap(game, level);
  return game.Derived[level].material[seat];
}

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
      total += kCodeValues.value[board[kSquareSets.cell[square]]];
    } else {
      KORVANI_EXPECTS(!Attacked(game, level, seat, square));
    }
  }
  return total;
}

void AddOwnReach(Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && from.x >= 1 && from.x <= 9 && from.y >= 1 &&
                  from.y <= 13);
  AddReach(game, level, from, game.OwnAttackCount[level]);
}

void AddEnemyReach(Game& game, int level, Square from) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && from.x >= 1 && from.x <= 9 && from.y >= 1 &&
                  from.y <= 13);
  AddReach(game, level, from, game.EnemyAttackCount[level]);
}

void BuildOwnAttack(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  game.OwnAttackCount[level].CopyFrom(game.OwnAttackCount[0]);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (game.OwnerMap[level].at(x, y) == seat) AddOwnReach(game, level, Square(x, y));
    }
  }
}

void BuildAttackMaps(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  game.OwnAttackCount[level].CopyFrom(game.OwnAttackCount[0]);
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[0]);
  const int8_t* owners = game.OwnerMap[level].cell;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int owner = owners[PositionIndex(x, y)];
      if (owner == seat) {
        AddReach(game, level, Square(x, y), game.OwnAttackCount[level]);
      } else if (owner >= 1 && owner <= kSeats) {
        AddReach(game, level, Square(x, y), game.EnemyAttackCount[level]);
      }
    }
  }
}

void DeriveAttackMaps(Game& game, int parent, int level, Seat seat, Move move) {
  KORVANI_EXPECTS(parent >= 1 && level > parent && level < kLevels && IsSeat(seat));
  KORVANI_EXPECTS(game.OwnerMapCurrent[parent] && game.OwnerMapCurrent[level]);
  const Position& before = game.Board[parent];
  game.OwnAttackCount[level].CopyFrom(game.OwnAttackCount[parent]);
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[parent]);
  // The squares whose piece may reach differently: the move's source and target (the piece
  // that left, the piece taken, the piece that arrived), and every slider whose line runs into
  // a square whose occupancy the move changed. A step reaches the same squares however full
  // the board is, so no other piece's reach changes.
  Square changed[2 + 2 * kDirections];
  int count = 0;
  auto note = [&](Square square) {
    for (int i = 0; i < count; ++i) {
      if (changed[i] == square) return;
    }
    changed[count++] = square;
  };
  auto note_sliders_into = [&](Square square) {
    const int cell = PositionIndex(square.x, square.y);
    const int map_square = SquareMapIndex(square.x, square.y);
    for (int d = 0; d < kDirections; ++d) {
      int c = cell;
      for (int k = 0; k < kRayLengths.length[map_square][d]; ++k) {
        c += kPositionStep[d];
        const int code = before.cell[c];
        if (code == 0) continue;
        // The first piece that way slides back along the opposite direction, 7 - d.
        if ((kReach.of[code].slide_mask >> (kDirections - 1 - d)) & 1) {
          note(Square(square.x + (k + 1) * kDirectionDx[d], square.y + (k + 1) * kDirectionDy[d]));
        }
        break;
      }
    }
  };
  if (!move.IsDrop()) note(move.from);
  note(move.to);
  if (!move.IsDrop()) note_sliders_into(move.from);
  if (before.at(move.to) == 0) note_sliders_into(move.to);
  auto side = [&](int owner) -> SquareMap* {
    if (owner == seat) return &game.OwnAttackCount[level];
    if (IsOtherSeat(owner, seat)) return &game.EnemyAttackCount[level];
    return nullptr;
  };
  for (int i = 0; i < count; ++i) {
    if (SquareMap* map = side(game.OwnerMap[parent].at(changed[i]))) {
      AddReach(game, parent, changed[i], *map, -1);
    }
    if (SquareMap* map = side(game.OwnerMap[level].at(changed[i]))) {
      AddReach(game, level, changed[i], *map, 1);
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
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  game.EnemyAttackCount[level].CopyFrom(game.EnemyAttackCount[0]);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (IsOtherSeat(game.OwnerMap[level].at(x, y), seat)) {
        AddEnemyReach(game, level, Square(x, y));
      }
    }
  }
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
