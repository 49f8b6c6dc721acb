#pragma once
// Evaluation terms: material, material under attack, the attack-count maps and the largest
// piece left hanging on either side.
//
// Ownership is read from OwnerMap: a seat owns the pieces of the seats it has mated, nobody
// owns a FallenKing, and in doubles the Partner's pieces count as another owner's.

#include "game/bitboard.h"
#include "game/game.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/piece_value.h"

namespace korvani {

// What the seat owns on Board[level]: board pieces at PieceValue, hand pieces at PieceValue
// + 10. Rebuilds OwnerMap[level] when it is stale, so it takes the Game mutable; read from the
// level's derived state, which keeps it move by move.
inline int Material(Game& game, int level, Seat seat) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels && IsSeat(seat));
  RefreshOwnerMap(game, level);
  return game.Derived[level].material[seat];
}

// What the move or drop of a seat in play, not yet played on `board`, adds to the seat's Material:
// a drop puts a piece from the hand on the board (kHandBonus less), a promotion adds what the
// promoted piece is worth more, and a capture puts the piece taken in the hand, unpromoted.
inline int MaterialGain(const Position& board, Move move) {
  if (move.IsDrop()) return -kHandBonus;
  const int taken = board.at(move.to);
  const int moved = board.at(move.from);
  return (move.promote == 1 ? PieceValue[KindOf(moved) + kPromotionStep] - PieceValue[KindOf(moved)]
                            : 0) +
         (taken > 0 ? HandPieceValue(HandKindOf(KindOf(taken))) : 0);
}

// The value of the seat's board pieces that another owner attacks, each at full value however
// well defended. Rebuilds OwnerMap[level] when it is stale; no scratch above it (kScratchDepth).
int ThreatenedMaterial(Game& game, int level, Seat seat);

// The seat's ThreatenedMaterial on a level, with what a drop of the seat's onto an empty square
// would make of it, worked out once for the many drops a search weighs. A drop takes nothing away
// and opens no line, so after it the pieces attacked are those attacked before, but for the ones
// whose one attacker was a Rook or Dragon whose line the dropped piece now closes, and the
// dropped piece itself when a piece of another owner reaches its square.
struct DropThreats {
  int threatened = 0;
  // The squares a piece of another owner than the seat reaches.
  Bitboard reached;
  // For each square, the value of the seat's pieces whose one attacker reaches them over it.
  int16_t covered[kBoardSquares] = {};
};
void FindDropThreats(Game& game, int level, Seat seat, DropThreats& threats);

// ThreatenedMaterial after the seat's drop, not yet played, on the level of `threats`.
inline int ThreatenedAfterDrop(const DropThreats& threats, Move drop) {
  const int to = IndexOf(drop.to);
  return threats.threatened - threats.covered[to] +
         (threats.reached.Has(to) ? PieceValue[drop.from.HandKind()] : 0);
}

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
