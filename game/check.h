#pragma once
// Check and mate detection.
//
// Every attack comes from one of the eight neighbours of a square or along one of its four
// orthogonal lines (only Rooks and Dragons slide, and only orthogonally), so these tests look
// nowhere else. A seat is mated when InCheck is true and CanEscape is false.
//
// Scratch levels, as kScratchDepth (game/scratch.h) records them: InCheck and AttacksSquare on
// level L rebuild OwnerMap[L] and use no level above; BuildKingZone writes KingZone[L] only;
// CanEscape works on levels L + 1 and L + 2.
//
// Each writes a derived map of the level it is given (OwnerMap, KingZone), so each takes the
// Game mutable for now; once the owner maps are kept current move by move, the checks become
// queries on a const Game.

#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// True when the seat's upright King on Board[level] is attacked by a piece of another owner;
// false when it is not, or when the seat has no upright King there.
bool InCheck(Game& game, int level, Seat seat);

// True when the board square of Board[level] is attacked by a piece of an owner other than seat.
bool AttacksSquare(Game& game, int level, Seat seat, Square square);

// Fills KingZone[level] with the 3 x 3 block round the seat's King and its whole row and column,
// and returns the King's square. Without a King: no square (x = 0), the zone empty.
Square BuildKingZone(Game& game, int level, Seat seat);

// True when some move or drop of the seat leaves its King unattacked. Meaningful for a seat in
// check; false for a seat without a King on the level.
bool CanEscape(Game& game, int level, Seat seat);

// The mate test every caller makes: in check, and no escape.
inline bool IsMated(Game& game, int level, Seat seat) {
  return InCheck(game, level, seat) && !CanEscape(game, level, seat);
}

}  // namespace korvani
