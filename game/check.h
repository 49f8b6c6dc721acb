#pragma once
// Check and mate detection.
//
// Every attack comes from one of the eight neighbours of a square or along one of its four
// orthogonal lines (only Rooks and Dragons slide, and only orthogonally), so these tests look
// nowhere else. A seat is mated when InCheck is true and CanEscape is false.
//
// Scratch levels, as kScratchDepth (game/scratch.h) records them: InCheck and AttacksSquare on
// level L rebuild OwnerMap[L] only when it is stale and use no level above; BuildKingZone writes
// KingZone[L] only; CanEscape works on levels L + 1 and L + 2.
//
// Each may write a derived map of the level it is given (a stale OwnerMap, KingZone), so each
// takes the Game mutable.

#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// The seat's upright King on the board as the rules find it: of the columns holding one, the
// last, and in that column the topmost. False when there is none.
bool FindKingSquare(const Position& board, Seat seat, int& king_x, int& king_y);

// True when the seat's upright King on Board[level] is attacked by a piece of another owner;
// false when it is not, or when the seat has no upright King there.
bool InCheck(Game& game, int level, Seat seat);

// As InCheck, for a caller that knows where the rules' scan finds the seat's King on the level:
// `king`, or no square (x = 0) for none.
bool InCheckWithKingAt(Game& game, int level, Seat seat, Square king);

// True when the board square of Board[level] is attacked by a piece of an owner other than seat.
bool AttacksSquare(Game& game, int level, Seat seat, Square square);

// Fills KingZone[level] with the 3 x 3 block round the seat's King and its whole row and column,
// and returns the King's square. Without a King: no square (x = 0), the zone empty.
Square BuildKingZone(Game& game, int level, Seat seat);

// The squares a zone map marks, in scan order (x outer, y inner), so that a loop over a piece's
// targets within the zone looks only there and still meets them in the same order.
struct ZoneSquares {
  int count;
  int8_t x[81];
  int8_t y[81];
};
// The squares BuildKingZone marks round a King on `king`, listed without a map; empty for no
// square (x = 0).
ZoneSquares ListKingZone(Square king);

// True when some plain (unpromoted) move or drop of the seat onto its King's zone leaves the King
// the rules' scan then finds unattacked. The zone is BuildKingZone's, round the King the scan
// finds now: the 3 x 3 block, the row and the column, the only squares where an answer to a
// check can land, so with one upright King this is every escape. A captured King the seat holds
// is tried only onto the zone, and once dropped it may be the King the scan finds, attacked or
// not. Neither the partner's King nor the Pawn-drop-mate rule is looked at. Meaningful for a
// seat in check; false for a seat without a King on the level.
bool CanEscape(Game& game, int level, Seat seat);

// The mate test every caller makes: in check, and no escape.
inline bool IsMated(Game& game, int level, Seat seat) {
  return InCheck(game, level, seat) && !CanEscape(game, level, seat);
}

}  // namespace korvani
