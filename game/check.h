#pragma once
// Check and mate detection.
//
// Every attack comes from one of the eight neighbours of a square or along one of its four
// orthogonal lines (only Rooks and Dragons slide, and only orthogonally), so these tests look
// nowhere else. A seat is mated when InCheck is true and CanEscape is false.
//
// Scratch levels: InCheck and AttacksSquare on level L rebuild OwnerMap[L] when it is stale and
// may use the level above (they accept levels 1..9); BuildKingZone writes KingZone[L] only;
// CanEscape works on levels L + 1 and L + 2 (it accepts levels 1..7, so callers can count on L + 3
// being the deepest it would ever need).

#include "game/game.h"

namespace korvani {

// The seat's upright King on the board as the rules find it: of the columns holding one, the
// last, and in that column the topmost. False when there is none.
bool FindKingSquare(const Position& board, int seat, int& king_x, int& king_y);

// True when the seat's upright King on Board[level] is attacked by a piece of another owner;
// false when it is not, or when the seat has no upright King there.
bool InCheck(Game& game, int level, int seat);

// As InCheck, for a caller that knows where the rules' scan finds the seat's King on the level:
// (king_x, king_y), or king_x = 0 for none.
bool InCheckWithKingAt(Game& game, int level, int seat, int king_x, int king_y);

// True when square (x, y) of Board[level] is attacked by a piece of an owner other than seat.
bool AttacksSquare(Game& game, int level, int seat, int x, int y);

// Fills KingZone[level] with the 3 x 3 block round the seat's King and its whole row and column,
// and reports the King's square. Without a King: king_x = 0, king_y unwritten, the zone empty.
void BuildKingZone(Game& game, int level, int seat, int& king_x, int& king_y);

// The squares a zone map marks, in scan order (x outer, y inner), so that a loop over a piece's
// targets within the zone looks only there and still meets them in the same order.
struct ZoneSquares {
  int count;
  int8_t x[81];
  int8_t y[81];
};
// The squares BuildKingZone marks round a King on (king_x, king_y), listed without a map; empty
// when king_x is 0.
ZoneSquares ListKingZone(int king_x, int king_y);

// True when some move or drop of the seat leaves its King unattacked. Meaningful for a seat in
// check; false for a seat without a King on the level.
bool CanEscape(Game& game, int level, int seat);

// The mate test every caller makes: in check, and no escape.
inline bool IsMated(Game& game, int level, int seat) {
  return InCheck(game, level, seat) && !CanEscape(game, level, seat);
}

}  // namespace korvani
