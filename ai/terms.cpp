#include "ai/terms.h"

#include "ai/piece_value.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// Adds 1 to `counts` on every square the board piece on (x, y) reaches: one step where its
// pattern says 1, a slide up to and including the first occupied square where it says 2.
void AddReach(const Game& game, int level, Square from, SquareMap& counts) {
  if (from.IsHand()) return;
  const int x = from.x;
  const int y = from.y;
  const int code = game.Board[level].at(x, y);
  const Position& owners = game.OwnerMap[level];
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      const int p = MovePattern(code, dx, dy);
      if (p <= 0 || !OnBoard(x + dx, y + dy)) continue;
      if (p == 1) {
        counts.at(x + dx, y + dy) += 1;
        continue;
      }
      for (int k = 1; k <= 8; ++k) {
        const int sx = x + k * dx;
        const int sy = y + k * dy;
        if (!OnBoard(sx, sy)) break;
        counts.at(sx, sy) += 1;
        if (owners.at(sx, sy) != 0) break;  // any occupant, a FallenKing too, ends the line
      }
    }
  }
}

bool IsOtherSeat(int owner, Seat seat) { return owner != seat && owner >= 1 && owner <= kSeats; }

// The larger of r and what one attacked piece of value v puts at stake: all of it when nobody
// defends it, half when someone does.
int LargerStake(int r, int v, bool defended) {
  if (!defended) return r < v ? v : r;
  return 2 * r < v ? v / 2 : r;
}

}  // namespace

int Material(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  BuildOwnerMap(game, level);
  const Position& board = game.Board[level];
  // Board pieces the seat controls, its mated seats' pieces included.
  int total = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (game.OwnerMap[level].at(x, y) == seat) total += PieceValue[KindOf(board.at(x, y))];
    }
  }
  // The seat's own hand, read from the Board.
  for (int kind = Pawn; kind <= Gold; ++kind) {
    total += board.at(Square::Hand(seat, kind)) * (PieceValue[kind] + kHandBonus);
  }
  return total;
}

int ThreatenedMaterial(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.ThreatenedMaterial) && IsSeat(seat));
  BuildOwnerMap(game, level);
  int total = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (game.OwnerMap[level].at(x, y) != seat) continue;
      if (AttacksSquare(game, level, seat, Square(x, y))) {
        total += PieceValue[KindOf(game.Board[level].at(x, y))];
      }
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
  int r = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (game.OwnerMap[level].at(x, y) != seat || game.EnemyAttackCount[level].at(x, y) <= 0) {
        continue;
      }
      const int v = PieceValue[KindOf(game.Board[level].at(x, y))];
      r = LargerStake(r, v, game.OwnAttackCount[level].at(x, y) != 0);
    }
  }
  return r;
}

int HangingEnemy(const Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  int r = 0;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (!IsOtherSeat(game.OwnerMap[level].at(x, y), seat) ||
          game.OwnAttackCount[level].at(x, y) <= 0) {
        continue;
      }
      const int v = PieceValue[KindOf(game.Board[level].at(x, y))];
      r = LargerStake(r, v, game.EnemyAttackCount[level].at(x, y) != 0);
    }
  }
  return r;
}

}  // namespace korvani
