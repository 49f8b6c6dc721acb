#include "game/check.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/rays.h"
#include "game/seat.h"

namespace korvani {

static_assert(std::endian::native == std::endian::little,
              "FindKingSquare reads rows 1..8 low byte first");

// The rules' scan takes in each column the first King from the top, a later column replacing
// an earlier find; so the columns are searched from the last, and the first King met is the one
// the scan would end on.
//
// Each column's rows 1..8 are looked at as one 64-bit word: a byte equal to the King's code
// becomes a zero byte after the XOR, and the lowest zero byte is the topmost King.
bool FindKingSquare(const Position& board, Seat seat, int& king_x, int& king_y) {
  const auto king = static_cast<uint8_t>(KingCode(seat));
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  for (int x = 9; x >= 1; --x) {
    const int8_t* column = &board.cell[PositionIndex(x, 1)];
    uint64_t rows;
    std::memcpy(&rows, column, sizeof rows);
    const uint64_t diff = rows ^ (kOnes * king);
    // Exact for the lowest zero byte, which is all that is read.
    const uint64_t zeros = (diff - kOnes) & ~diff & kHighs;
    if (zeros != 0) {
      king_x = x;
      king_y = std::countr_zero(zeros) / 8 + 1;
      return true;
    }
    if (static_cast<uint8_t>(column[8]) == king) {
      king_x = x;
      king_y = 9;
      return true;
    }
  }
  return false;
}

namespace {

// The two row directions, left and right, among the eight of the ray tables.
constexpr int kRowLines[2] = {1, 6};

// The codes that attack along a whole line: Rooks and Dragons of every Facing.
struct LineSliderTable {
  bool slides[40];
};
constexpr LineSliderTable DeriveLineSliders() {
  LineSliderTable t{};
  for (int code = 1; code < 40; ++code)
    t.slides[code] = KindOf(code) == Rook || KindOf(code) == Dragon;
  return t;
}
inline constexpr LineSliderTable kLineSliders = DeriveLineSliders();

// Whether a piece of another owner than seat reaches (x0, y0): first the eight neighbours,
// then the four lines, where only a Rook or Dragon at the first occupied square attacks. A
// neighbour reaches (x0, y0) exactly when its pattern has a step or a slide towards it and the
// square is neither its owner's nor a FallenKing's, as its generated targets would say; reading
// that off the table spares a copy of the level per neighbour. The answer alone is returned, so
// the order of the looks does not matter.
bool AttackedFrom(const Game& game, int level, Seat seat, int x0, int y0) {
  const int8_t* owners = game.OwnerMap[level].cell;
  const int8_t* board = game.Board[level].cell;
  const int square = SquareMapIndex(x0, y0);
  const int cell = PositionIndex(x0, y0);
  const int target_owner = owners[cell];
  // Nobody captures a FallenKing, so nothing steps onto one.
  if (target_owner != kNoOwner) {
    // The owners whose neighbouring pieces count: another owner than the seat, and not the
    // target's own (an owner's pieces never step onto its own square). Bit o for owner o.
    const unsigned attackers = 0b11110u & ~(1u << seat) & ~(1u << target_owner);
    for (unsigned around = kNeighbourMasks.of[square]; around != 0; around &= around - 1) {
      const int d = std::countr_zero(around);
      const int c = cell + kPositionStep[d];
      if (((attackers >> owners[c]) & 1) == 0) continue;
      // The neighbour in direction d reaches back along the opposite one, 7 - d.
      if ((kReach.of[board[c]].mask >> (kDirections - 1 - d)) & 1) return true;
    }
  }
  // Up and down: a column's nine squares lie side by side, so rows 1..8 are read as one word
  // and the nearest occupied square either way is found from its non-empty bytes.
  const int8_t* column = board + PositionIndex(x0, 1);
  const int8_t* column_owners = owners + PositionIndex(x0, 1);
  auto line_attacker_at = [&](int y_index) {
    return kLineSliders.slides[column[y_index]] && column_owners[y_index] != seat;
  };
  uint64_t rows;
  std::memcpy(&rows, column, sizeof rows);
  constexpr uint64_t kLows = 0x7F7F7F7F7F7F7F7FULL;
  const uint64_t occupied = (((rows & kLows) + kLows) | rows) & ~kLows;  // a high bit per piece
  const int y_index = y0 - 1;
  const uint64_t above = y_index == 8 ? occupied : occupied & ((1ULL << (8 * y_index)) - 1);
  if (above != 0 && line_attacker_at((63 - std::countl_zero(above)) / 8)) return true;
  if (y_index < 8) {
    const uint64_t below = y_index == 7 ? 0 : occupied & ~((2ULL << (8 * y_index + 7)) - 1);
    if (below != 0) {
      if (line_attacker_at(std::countr_zero(below) / 8)) return true;
    } else if (column[8] != 0 && line_attacker_at(8)) {
      return true;
    }
  }
  for (const int d : kRowLines) {
    const int length = kRayLengths.length[square][d];
    int c = cell;
    for (int k = 0; k < length; ++k) {
      c += kPositionStep[d];
      const int code = board[c];
      if (code == 0) continue;
      if (kLineSliders.slides[code] && owners[c] != seat) return true;
      break;  // any other piece blocks the line
    }
  }
  return false;
}

// Plays the seat's plain move or drop on `level`, says whether its King is attacked there, as
// InCheck would, and takes the move back, so the level and its OwnerMap are as before, which
// spares a copy of the level for every try of an escape. (king_x, king_y) is where the
// rules' scan finds the King before the move; the scan is made again only when the move
// changes a cell that holds or held the seat's King code, as no other cell can change its find.
bool InCheckAfter(Game& game, int level, Seat seat, Move move, int king_x, int king_y) {
  const Position& board = game.Board[level];
  const int king = KingCode(seat);
  const int taken = board.at(move.to);
  const int moved = board.at(move.from);
  const PlayedMove played = PlayInPlace(game, level, seat, move);
  bool attacked = false;
  if ((!move.IsDrop() && moved == king) || taken == king || board.at(move.to) == king) {
    int kx = 0;
    int ky = 0;
    attacked = FindKingSquare(board, seat, kx, ky) && AttackedFrom(game, level, seat, kx, ky);
  } else {
    attacked = AttackedFrom(game, level, seat, king_x, king_y);
  }
  TakeBack(game, played);
  return attacked;
}

}  // namespace

bool InCheck(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.InCheck) && IsSeat(seat));
  RefreshOwnerMap(game, level);
  int king_x = 0;
  int king_y = 0;
  if (!FindKingSquare(game.Board[level], seat, king_x, king_y)) return false;
  // The King's own square is the seat's, so the neighbour test passes over it.
  return AttackedFrom(game, level, seat, king_x, king_y);
}

bool InCheckWithKingAt(Game& game, int level, Seat seat, Square king) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.InCheck) && IsSeat(seat));
  RefreshOwnerMap(game, level);
  KORVANI_EXPECTS(king.x == 0 ||
                  (OnBoard(king.x, king.y) && game.Board[level].at(king) == KingCode(seat)));
  if (king.x == 0) return false;
  return AttackedFrom(game, level, seat, king.x, king.y);
}

bool AttacksSquare(Game& game, int level, Seat seat, Square square) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.AttacksSquare) && IsSeat(seat) &&
                  OnBoard(square.x, square.y));
  RefreshOwnerMap(game, level);
  return AttackedFrom(game, level, seat, square.x, square.y);
}

Square BuildKingZone(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.BuildKingZone) && IsSeat(seat));
  SquareMap& zone = game.KingZone[level];
  zone.CopyFrom(game.KingZone[0]);
  int kx = 0;
  int ky = 0;
  if (!FindKingSquare(game.Board[level], seat, kx, ky)) return Square();
  for (int x = kx - 1; x <= kx + 1; ++x) {
    for (int y = ky - 1; y <= ky + 1; ++y) {
      if (OnBoard(x, y)) zone.at(x, y) = 1;
    }
  }
  for (int x = 1; x <= 9; ++x) zone.at(x, ky) = 1;
  for (int y = 1; y <= 9; ++y) zone.at(kx, y) = 1;
  return Square(kx, ky);
}

ZoneSquares ListKingZone(Square king) {
  const int king_x = king.x;
  const int king_y = king.y;
  ZoneSquares list;
  list.count = 0;
  if (king_x == 0) return list;
  auto add = [&](int x, int y) {
    list.x[list.count] = static_cast<int8_t>(x);
    list.y[list.count] = static_cast<int8_t>(y);
    ++list.count;
  };
  for (int x = 1; x <= 9; ++x) {
    if (x == king_x) {
      for (int y = 1; y <= 9; ++y) add(x, y);
    } else if (x == king_x - 1 || x == king_x + 1) {
      for (int y = king_y - 1; y <= king_y + 1; ++y) {
        if (y >= 1 && y <= 9) add(x, y);
      }
    } else {
      add(x, king_y);
    }
  }
  return list;
}

// A King steps once in each of the eight directions, whatever its Facing.
constexpr bool KingsStepEveryWay() {
  for (int seat = 1; seat <= 4; ++seat) {
    const ReachTable::Moves& moves = kReach.of[KingCode(seat)];
    if (moves.step_mask != 0xFF || moves.slide_mask != 0) return false;
  }
  return true;
}
static_assert(KingsStepEveryWay());

bool CanEscape(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(FitsScratch(level, kScratchDepth.CanEscape) && IsSeat(seat));
  const int trial = level + 1;
  CopyLevel(game, level, trial);
  RefreshOwnerMap(game, trial);
  int king_x = 0;
  int king_y = 0;
  // Without a King there is no zone, so no try could land in it.
  if (!FindKingSquare(game.Board[trial], seat, king_x, king_y)) return false;
  // Each try is played on the level above and taken back there.
  CopyLevel(game, trial, trial + 1);
  // Any escape will do, so the King, which most often has one, is tried first. Its steps all
  // land in its own zone, and the neighbours in direction order are in scan order, so going
  // through them is going through its targets in the zone without generating them.
  if (game.OwnerMap[trial].at(king_x, king_y) == seat) {
    const int8_t* owners = game.OwnerMap[trial].cell;
    const int cell = PositionIndex(king_x, king_y);
    const int square = SquareMapIndex(king_x, king_y);
    // Directions in increasing order are the neighbours in scan order.
    for (unsigned around = kNeighbourMasks.of[square]; around != 0; around &= around - 1) {
      const int d = std::countr_zero(around);
      const int o = owners[cell + kPositionStep[d]];
      if (o == seat || o == kNoOwner) continue;
      const Square to(king_x + kDirectionDx[d], king_y + kDirectionDy[d]);
      if (!InCheckAfter(game, trial + 1, seat, Move(Square(king_x, king_y), to), king_x, king_y)) {
        return true;
      }
    }
  }
  const ZoneSquares zone = ListKingZone(Square(king_x, king_y));
  // Every other piece and hand kind of the seat, played out only onto the squares where an
  // answer to a check can land.
  auto escapes_from = [&](int x, int y) {
    if (game.OwnerMap[trial].at(x, y) != seat) return false;
    GenerateTargets(game, trial, Square(x, y));
    const SquareMap& targets = game.MoveTargets[trial];
    for (int i = 0; i < zone.count; ++i) {
      const Square to(zone.x[i], zone.y[i]);
      if (targets.at(to.x, to.y) != 1) continue;
      if (!InCheckAfter(game, trial + 1, seat, Move(Square(x, y), to), king_x, king_y)) return true;
    }
    return false;
  };
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (x == king_x && y == king_y) continue;
      if (escapes_from(x, y)) return true;
    }
  }
  return false;
}

}  // namespace korvani
