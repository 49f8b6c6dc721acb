#pragma once
// Evaluation terms: material, material under attack, the attack-count maps and the largest
// piece left hanging on either side.
//
// Ownership is read from OwnerMap: a seat owns the pieces of the seats it has mated, nobody
// owns a FallenKing, and in doubles the Partner's pieces count as another owner's.

#include "game/game.h"
#include "game/owner_map.h"

namespace korvani {

// What the seat owns on Board[level]: board pieces at PieceValue, hand pieces at PieceValue
// + 10. Rebuilds OwnerMap[level] when it is stale, so it takes the Game mutable; read from the
// level's derived state, which keeps it move by move.
inline int Material(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  RefreshOwnerMap(game, level);
  return game.Derived[level].material[seat];
}

// The value of the seat's board pieces that another owner attacks, each at full value however
// well defended. Rebuilds OwnerMap[level] when it is stale; no scratch above it (kScratchDepth).
int ThreatenedMaterial(Game& game, int level, Seat seat);

// Rebuild OwnAttackCount[level] from the reach of the seat's board pieces, or
// EnemyAttackCount[level] from every other owner's (1..4, not the seat). The reach includes
// squares held by the piece's own side: that is what makes a piece count as defended. Pieces in
// hand reach nothing. OwnerMap[level] must be current.
void BuildOwnAttack(Game& game, int level, Seat seat);
void BuildEnemyAttack(Game& game, int level, Seat seat);

// Both of the above in one pass over the board.
void BuildAttackMaps(Game& game, int level, Seat seat);

// Makes the attack maps of `level` for the seat from those of `parent`, built for the same seat,
// when Board[level] is Board[parent] after `move` and both owner maps are current: only the
// pieces whose reach the move can change are taken out and put back, so the maps come out as
// BuildAttackMaps would make them.
void DeriveAttackMaps(Game& game, int parent, int level, Seat seat, Move move);

// Whether the attack maps of the level are what BuildAttackMaps would make for the seat (for
// the checks; it copies the Game).
bool AttackMapsMatch(const Game& game, int level, Seat seat);

// The worst the seat risks on one piece: the full value of an attacked undefended piece or half
// that of an attacked defended one, whichever is largest; 0 when nothing of it is attacked.
// OwnerMap, OwnAttackCount and EnemyAttackCount of the level must be built for this seat.
int HangingOwn(const Game& game, int level, Seat seat);

// The mirror of HangingOwn: the best the seat can win on one piece of another owner. A piece
// counts as defended when any owner but the seat reaches it. Same maps as HangingOwn.
int HangingEnemy(const Game& game, int level, Seat seat);

}  // namespace korvani
