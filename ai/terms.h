#pragma once
// Evaluation terms: material, material under attack, the attack-count maps and the largest
// piece left hanging on either side.
//
// Ownership is read from OwnerMap: a seat owns the pieces of the seats it has mated, nobody
// owns a FallenKing, and in doubles the Partner's pieces count as another owner's.

#include "game/bitboard.h"
#include "game/game.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/piece_value.h"
#include "game/rays.h"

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
inline constexpr int kDropMaterialGain = -kHandBonus;
inline int MaterialGain(const Position& board, Move move) {
  if (move.IsDrop()) return kDropMaterialGain;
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

// ThreatenedMaterial after the seat's drop of a kind onto square index `to`, not yet played, on
// the level of `threats`.
inline int ThreatenedAfterDrop(const DropThreats& threats, int kind, int to) {
  return threats.threatened - threats.covered[to] +
         (threats.reached.Has(to) ? PieceValue[kind] : 0);
}

// The squares the seat's board pieces reach and those the board pieces of every other owner (1..4,
// not the seat) reach: where OwnAttackCount and EnemyAttackCount would be above zero. The reach
// includes squares held by the piece's own side, which is what makes a piece count as defended.
struct ReachSets {
  Bitboard own;
  Bitboard others;

  constexpr bool operator==(const ReachSets&) const = default;
};

// The larger of r and what one attacked piece of value v puts at stake: all of it when nobody
// defends it, half when someone does.
constexpr int LargerStake(int r, int v, bool defended) {
  const int stake = defended ? v / 2 : v;
  return r < stake ? stake : r;
}

// The largest stake over the pieces of `pieces` that `attackers` reaches, defended where
// `defenders` reaches, each worth value_of(square). The largest does not depend on the order the
// pieces are looked at in.
template <typename ValueOf>
int LargestStake(Bitboard pieces, Bitboard attackers, Bitboard defenders, ValueOf&& value_of) {
  int r = 0;
  for (const int square : pieces& attackers) {
    r = LargerStake(r, value_of(square), defenders.Has(square));
  }
  return r;
}

// The reach sets of a level whose derived state is current, for the seat.
ReachSets ReachSetsOf(const Game& game, int level, Seat seat);

// The reach sets of a level for the seat, worked out so that those after any one move or drop of
// the seat, not yet played, follow in a few word operations (ReachSetsAfter): a step reaches the
// same squares however full the board is, so of the steps only the moving piece's and the captured
// piece's change, and of the slides (the few Rooks and Dragons) only those along a line through
// the move's source or target.
struct LiveReach {
  Seat seat = kNoSeat;
  // The squares the steps of the seat's pieces, and of the other owners', reach; and of those
  // the squares that only one of them reaches, which a piece that leaves takes with it.
  Bitboard own_steps, own_steps_once;
  Bitboard others_steps, others_steps_once;
  // The Rooks and Dragons on the level, in no order: their squares, whether they are the seat's,
  // and the squares their slides reach; and all the squares those reach, the seat's and the other
  // owners'.
  int sliders = 0;
  int8_t slider_square[kBoardSquares];
  bool slider_own[kBoardSquares];
  Bitboard slider_reach[kBoardSquares];
  Bitboard slides, own_slides, others_slides;
  // With no more sliders than the game's four Rooks (any position may hold more, and is then
  // taken slider by slider): for each square, the sliders (bit i for slider i) whose slides reach
  // it and the one standing on it; and for each set of sliders, what the slides of the others
  // reach, the seat's and the other owners'.
  static constexpr int kListedSliders = 4;
  bool listed = false;
  uint8_t reaching[kBoardSquares];
  uint8_t standing[kBoardSquares];
  Bitboard own_slides_but[1 << kListedSliders];
  Bitboard others_slides_but[1 << kListedSliders];
};
void FindLiveReach(const Game& game, int level, Seat seat, LiveReach& live);

// The reach sets after the seat's move or drop, not yet played on `level`, of which `live` was
// found.
ReachSets ReachSetsAfter(const Game& game, int level, const LiveReach& live, Move move);

// Rebuild OwnAttackCount[level] from the reach of the seat's board pieces, or
// EnemyAttackCount[level] from every other owner's (1..4, not the seat). The reach includes
// squares held by the piece's own side: that is what makes a piece count as defended. Pieces in
// hand reach nothing. OwnerMap[level] must be current. The strengths read the reach sets
// instead, which are these maps' squares above zero; the suites hold the two to each other.
void BuildOwnAttack(Game& game, int level, Seat seat);
void BuildEnemyAttack(Game& game, int level, Seat seat);

// Both of the above in one pass over the board.
void BuildAttackMaps(Game& game, int level, Seat seat);

// Yellow-green's hanging pieces on a level, with what a drop of the seat's onto a square that no
// slide runs over would make of them, worked out once for the many drops a search weighs. Such a
// drop takes nothing, opens no line and cuts no slide, so the squares each side reaches stay as
// they were, but for those that the dropped piece reaches, which the seat's gain; and the dropped
// piece is attacked and defended as its square was reached before.
struct DropHanging {
  ReachSets sets;
  // The squares some slide runs over, where the above does not hold.
  Bitboard slides;
  // The seat's pieces that another owner reaches, those of them that no piece of the seat's
  // defends, and the other owners' pieces.
  Bitboard own_attacked;
  Bitboard own_undefended;
  Bitboard enemies;
  // HangingOwn and HangingEnemy on the level.
  int own_stake = 0;
  int enemy_stake = 0;
};
void FindDropHanging(const Game& game, int level, Seat seat, const LiveReach& live,
                     DropHanging& hanging);

// What hangs after the seat's drop of a kind onto square index `to`, not yet played on the level
// of `hanging`: the reach sets after it (when no slide runs over its square, the level's, the
// seat's with what the dropped piece reaches; else as ReachSetsAfter makes them) and HangingOwn
// then. The seat's pieces attacked after a drop were attacked before, and the dropped piece is
// attacked and defended as its square is reached.
struct HangingAfterDrop {
  ReachSets after;
  int own;
};
HangingAfterDrop HangingOwnAfterAnyDrop(const Game& game, int level, const LiveReach& live,
                                        const DropHanging& hanging, int kind, int to);
// Inline for the most common drop: one that steps only, onto a square no slide runs over, and
// defends none of the seat's undefended pieces under attack, which leaves the largest own stake as
// it was but for the dropped piece's own.
inline HangingAfterDrop HangingOwnAfterDrop(const Game& game, int level, const LiveReach& live,
                                            const DropHanging& hanging, int kind, int to) {
  const int code = PieceCode(Facing(live.seat), kind);
  const Bitboard dropped = kStepReach.of[code][to];
  if (hanging.slides.Has(to) || kCodeTraits.of[code].slides ||
      (dropped & hanging.own_undefended).Any()) {
    return HangingOwnAfterAnyDrop(game, level, live, hanging, kind, to);
  }
  HangingAfterDrop result{{hanging.sets.own | dropped, hanging.sets.others}, hanging.own_stake};
  if (hanging.sets.others.Has(to)) {
    const int stake = hanging.sets.own.Has(to) ? PieceValue[kind] / 2 : PieceValue[kind];
    if (result.own < stake) result.own = stake;
  }
  return result;
}

// HangingEnemy after the same drop.
int HangingEnemyAfterDrop(const Game& game, int level, const DropHanging& hanging, int to,
                          const ReachSets& after);

// ThreatenedMaterial read from the level's reach sets for the seat: its pieces that another owner
// reaches.
int ThreatenedMaterial(const Game& game, int level, Seat seat, const ReachSets& sets);

// The worst the seat risks on one piece: the full value of an attacked undefended piece or half
// that of an attacked defended one, whichever is largest; 0 when nothing of it is attacked. Which
// pieces are attacked and defended it reads from the level's reach sets for the seat.
int HangingOwn(const Game& game, int level, Seat seat, const ReachSets& sets);

// The mirror of HangingOwn: the best the seat can win on one piece of another owner. A piece
// counts as defended when any owner but the seat reaches it.
int HangingEnemy(const Game& game, int level, Seat seat, const ReachSets& sets);

// HangingOwn and HangingEnemy after the seat's move or drop, not yet played on `level`, read from
// the reach sets after it (ReachSetsAfter) and the pieces as the move leaves them.
class TermsAfter {
 public:
  TermsAfter(const Game& game, int level, Seat seat, Move move, const ReachSets& sets)
      : board_(game.Board[level].cell), sets_(sets), to_(IndexOf(move.to)) {
    const DerivedState& derived = game.Derived[level];
    const Bitboard to = kSquareSets.bit[to_];
    const Bitboard from = move.IsDrop() ? Bitboard{} : kSquareSets.bit[IndexOf(move.from)];
    own_ = derived.owned[seat].Without(from) | to;
    others_ = derived.occupied.Without(derived.owned[seat] | derived.owned[kNoOwner] | to);
    arrived_value_ = kCodeTraits.of[ArrivingCode(game.Board[level], seat, move)].value;
  }
  int HangingOwn() const {
    return LargestStake(own_, sets_.others, sets_.own, [&](int square) {
      return square == to_ ? arrived_value_ : ValueOn(square);
    });
  }
  int HangingEnemy() const {
    return LargestStake(others_, sets_.own, sets_.others,
                        [&](int square) { return ValueOn(square); });
  }

 private:
  int ValueOn(int square) const { return kCodeTraits.of[board_[kSquareSets.cell[square]]].value; }

  const int8_t* board_;
  ReachSets sets_;
  Bitboard own_;
  Bitboard others_;
  int to_;
  int arrived_value_;
};

}  // namespace korvani
