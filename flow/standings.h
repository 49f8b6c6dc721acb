#pragma once
// The end of a match and its standings: singles ranks by mates, then by pieces; doubles by which
// pair lost a seat.

#include <array>

#include "flow/host.h"
#include "game/game.h"

namespace korvani {

// Gives a seat just mated the lowest place still free: 4th, then 3rd, then 2nd.
void PlaceMatedSeat(Game& game, Seat seat);

// Ends the match, fills Standing[1..4] for the game mode and repaints the surface with them.
// Afterwards every place names a seat.
void FinishGame(Game& game, Host& host);

// The number of seats the seat has mated.
int MateCount(const Game& game, Seat seat);

// The singles tie-break of each seat 1..4 on the level, in half points: two for every board piece
// the seat controls (its King included, FallenKings not) and for every piece in its hand, one
// more for the seat that mated Standing[3], the last mater. Index 0 is unused. Rebuilds
// OwnerMap[level], so it takes the Game mutable.
std::array<int, kSeatIndices> PieceScore(Game& game, int level);

// Fills Standing[1] and Standing[2] with the two best PieceScores on the level; the lower seat
// wins a tie and a seat that scores nothing is never placed. Needs Standing[3] set.
void RankSingles(Game& game, int level);

}  // namespace korvani
