#include "game/check.h"

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The seat's King: in each column the first one from the top; a later column replaces an
// earlier find. Returns false when there is none.
bool FindKing(const Position& board, Seat seat, int& king_x, int& king_y) {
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

bool IsOtherOwner(int owner, Seat seat) { return owner != 0 && owner != kNoOwner && owner != seat; }

// Whether a piece of another owner than seat reaches (x0, y0): first the 3 x 3 block round it,
// then the four lines, left, right, up, down, where only a Rook or Dragon at the first occupied
// square attacks. A neighbour reaches (x0, y0) exactly when its pattern has a step or a slide
// towards it and the square is neither its owner's nor a FallenKing's, as its generated targets
// would say; reading that off the table spares a copy of the level per neighbour.
bool AttackedFrom(const Game& game, int level, Seat seat, int x0, int y0) {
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
// attacked there, as InCheck on level + 1 would. The copy's OwnerMap is the level's, changed
// only on the cells the move changes, which is exactly what BuildOwnerMap would make of it;
// this spares rebuilding the map for every try of an escape search.
bool InCheckAfter(Game& game, int level, Seat seat, Move move) {
  const int from_x = move.from.x;
  const int from_y = move.from.y;
  const int to_x = move.to.x;
  const int to_y = move.to.y;
  const int next = level + 1;
  game.Board[next].CopyFrom(game.Board[level]);
  game.OwnerMap[next].CopyFrom(game.OwnerMap[level]);
  const int taken = game.Board[level].at(to_x, to_y);
  ApplyMove(game, next, seat, move);
  const Position& board = game.Board[next];
  Position& owners = game.OwnerMap[next];
  // The captured kind now has a count in the seat's hand row.
  if (taken > 0) owners.at(Square::Hand(seat, HandKindOf(KindOf(taken)))) = seat;
  if (!move.IsDrop()) {
    // The piece keeps its Facing, so it keeps its owner.
    owners.at(to_x, to_y) = owners.at(from_x, from_y);
    owners.at(from_x, from_y) = 0;
  } else {
    if (board.at(from_x, from_y) == 0) owners.at(from_x, from_y) = 0;
    owners.at(to_x, to_y) = OwnerOfPiece(game, board.at(to_x, to_y));
  }
  int king_x = 0;
  int king_y = 0;
  if (!FindKing(board, seat, king_x, king_y)) return false;
  return AttackedFrom(game, next, seat, king_x, king_y);
}

}  // namespace

bool InCheck(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.InCheck) && IsSeat(seat));
  BuildOwnerMap(game, level);
  int king_x = 0;
  int king_y = 0;
  if (!FindKing(game.Board[level], seat, king_x, king_y)) return false;
  // The King's own square is the seat's, so the neighbour test passes over it.
  return AttackedFrom(game, level, seat, king_x, king_y);
}

bool AttacksSquare(Game& game, int level, Seat seat, Square square) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.AttacksSquare) && IsSeat(seat) &&
                  OnBoard(square.x, square.y));
  BuildOwnerMap(game, level);
  return AttackedFrom(game, level, seat, square.x, square.y);
}

Square BuildKingZone(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.BuildKingZone) && IsSeat(seat));
  SquareMap& zone = game.KingZone[level];
  zone.CopyFrom(game.KingZone[0]);
  int kx = 0;
  int ky = 0;
  if (!FindKing(game.Board[level], seat, kx, ky)) return Square();
  for (int x = kx - 1; x <= kx + 1; ++x) {
    for (int y = ky - 1; y <= ky + 1; ++y) {
      if (OnBoard(x, y)) zone.at(x, y) = 1;
    }
  }
  for (int x = 1; x <= 9; ++x) zone.at(x, ky) = 1;
  for (int y = 1; y <= 9; ++y) zone.at(kx, y) = 1;
  return Square(kx, ky);
}

bool CanEscape(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanEscape) && IsSeat(seat));
  const int trial = level + 1;
  game.Board[trial].CopyFrom(game.Board[level]);
  const Square king = BuildKingZone(game, trial, seat);
  const int king_x = king.x;
  const int king_y = king.y;
  BuildOwnerMap(game, trial);
  // Every piece and hand kind of the seat, played out only onto the squares where an answer
  // to a check can land.
  auto escapes_from = [&](int x, int y) {
    if (game.OwnerMap[trial].at(x, y) != seat) return false;
    GenerateTargets(game, trial, Square(x, y));
    for (int tx = 1; tx <= 9; ++tx) {
      for (int ty = 1; ty <= 9; ++ty) {
        if (game.MoveTargets[trial].at(tx, ty) != 1 || game.KingZone[trial].at(tx, ty) != 1) {
          continue;
        }
        if (!InCheckAfter(game, trial, seat, Move(Square(x, y), Square(tx, ty)))) return true;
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
