#include "game/check.h"

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The seat's King: in each column the first one from the top; a later column replaces an
// earlier find. Returns false when there is none.
bool FindKing(const Position& board, int seat, int& king_x, int& king_y) {
  const int king = KingCode(seat);
  bool found = false;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      if (board.at(x, y) == king) {
        king_x = x;
        king_y = y;
        found = true;
        break;
      }
    }
  }
  return found;
}

bool IsOtherOwner(int owner, int seat) { return owner != 0 && owner != kNoOwner && owner != seat; }

// Whether a piece of another owner than seat reaches (x0, y0): first the 3 x 3 block round it,
// then the four lines, left, right, up, down, where only a Rook or Dragon at the first occupied
// square attacks. A neighbour reaches (x0, y0) exactly when its pattern has a step or a slide
// towards it and the square is neither its owner's nor a FallenKing's, as its generated targets
// would say; reading that off the table spares a copy of the level per neighbour.
bool AttackedFrom(Game& game, int level, int seat, int x0, int y0) {
  const Position& owners = game.OwnerMap[level];
  const int target_owner = owners.at(x0, y0);
  for (int x = x0 - 1; x <= x0 + 1; ++x) {
    for (int y = y0 - 1; y <= y0 + 1; ++y) {
      if (!OnBoard(x, y)) continue;
      const int owner = owners.at(x, y);
      if (!IsOtherOwner(owner, seat)) continue;
      if (target_owner == owner || target_owner == kNoOwner) continue;
      if (MovePattern(game.Board[level].at(x, y), x0 - x, y0 - y) != 0) return true;
    }
  }
  constexpr int kLines[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  const Position& board = game.Board[level];
  for (const auto& line : kLines) {
    for (int k = 1; k <= 8; ++k) {
      const int x = x0 + k * line[0];
      const int y = y0 + k * line[1];
      if (!OnBoard(x, y)) break;
      const int code = board.at(x, y);
      if (code == 0) continue;
      const int kind = KindOf(code);
      if ((kind == Rook || kind == Dragon) && game.OwnerMap[level].at(x, y) != seat) return true;
      break;  // any other piece blocks the line
    }
  }
  return false;
}

// Plays the seat's plain move or drop from `level` on level + 1 and says whether its King is
// attacked there, as InCheck on level + 1 would. The copy carries the level's OwnerMap, changed
// only on the cells the move changes, which spares rebuilding it for every try of an escape.
bool InCheckAfter(Game& game, int level, int seat, int from_x, int from_y, int to_x, int to_y) {
  const int next = level + 1;
  PlayOnNextLevel(game, level, seat, from_x, from_y, to_x, to_y, 0);
  int king_x = 0;
  int king_y = 0;
  if (!FindKing(game.Board[next], seat, king_x, king_y)) return false;
  return AttackedFrom(game, next, seat, king_x, king_y);
}

}  // namespace

bool InCheck(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 9 && IsSeat(seat));
  RefreshOwnerMap(game, level);
  int king_x = 0;
  int king_y = 0;
  if (!FindKing(game.Board[level], seat, king_x, king_y)) return false;
  // The King's own square is the seat's, so the neighbour test passes over it.
  return AttackedFrom(game, level, seat, king_x, king_y);
}

bool AttacksSquare(Game& game, int level, int seat, int x, int y) {
  KORVANI_EXPECTS(level >= 1 && level <= 9 && IsSeat(seat) && OnBoard(x, y));
  RefreshOwnerMap(game, level);
  return AttackedFrom(game, level, seat, x, y);
}

void BuildKingZone(Game& game, int level, int seat, int& king_x, int& king_y) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  SquareMap& zone = game.KingZone[level];
  zone.CopyFrom(game.KingZone[0]);
  king_x = 0;
  int kx = 0;
  int ky = 0;
  if (!FindKing(game.Board[level], seat, kx, ky)) return;
  king_x = kx;
  king_y = ky;
  for (int x = kx - 1; x <= kx + 1; ++x) {
    for (int y = ky - 1; y <= ky + 1; ++y) {
      if (OnBoard(x, y)) zone.at(x, y) = 1;
    }
  }
  for (int x = 1; x <= 9; ++x) zone.at(x, ky) = 1;
  for (int y = 1; y <= 9; ++y) zone.at(kx, y) = 1;
}

bool CanEscape(Game& game, int level, int seat) {
  KORVANI_EXPECTS(level >= 1 && level <= 7 && IsSeat(seat));
  const int trial = level + 1;
  CopyLevel(game, level, trial);
  int king_x = 0;
  int king_y = 0;
  BuildKingZone(game, trial, seat, king_x, king_y);
  RefreshOwnerMap(game, trial);
  // Every piece and hand kind of the seat, played out only onto the squares where an answer
  // to a check can land.
  auto escapes_from = [&](int x, int y) {
    if (game.OwnerMap[trial].at(x, y) != seat) return false;
    GenerateTargets(game, trial, x, y);
    for (int tx = 1; tx <= 9; ++tx) {
      for (int ty = 1; ty <= 9; ++ty) {
        if (game.MoveTargets[trial].at(tx, ty) != 1 || game.KingZone[trial].at(tx, ty) != 1) {
          continue;
        }
        if (!InCheckAfter(game, trial, seat, x, y, tx, ty)) return true;
      }
    }
    return false;
  };
  // Any escape will do, so the King, which most often has one, is tried first.
  if (king_x != 0 && escapes_from(king_x, king_y)) return true;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (x == king_x && y == king_y) continue;
      if (escapes_from(x, y)) return true;
    }
  }
  return false;
}

}  // namespace korvani
