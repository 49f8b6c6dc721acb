#pragma once
// Short lookahead probes for the stronger computer players: can a seat mate another in one
// move, does a check force mate, can the seat mate the seat before it.
//
// A probe given level L plays its tries on L itself and takes each back, so it leaves Board[L]
// and its derived state as they were and uses no level above L (kScratchDepth); it rebuilds
// the derived state of L first when that is stale, and writes no other map. A caller iterating
// on L with sets it took before the probe is not disturbed.
//
// Each returns a yes or no only, so a probe tries its moves in the order that costs least, and
// rules out without playing them the tries that cannot matter (a comment at each says by which
// rule of the game).

#include "game/bitboard.h"
#include "game/check.h"
#include "game/derived_state.h"
#include "game/game.h"
#include "game/scratch.h"

namespace korvani {

// The board squares from which a piece is worth trying as a checking move against a King on
// square index `king`: a Rook or Dragon anywhere, any piece within two squares of the King either
// way, or on its column or row, from where a move may uncover a line. (A kind in hand is always
// worth trying: it can land anywhere.)
Bitboard CheckSources(const DerivedState& derived, int king);

// Whether the attacker has a move or drop, landing in the victim's king zone, from its hand or a
// square of CheckSources, after which the attacker is not in check and the victim is mated. False
// when the victim has no upright King. Neither the Partner rule nor the pawn-drop rule is applied
// to the attacker's move.
bool CanMateInOne(Game& game, int level, Attacker attacker, Victim victim);

// How a mate-in-one probe came to its answer: a mate; no mate, every try that checks the King
// leaving it a free step that stays free; or no mate, found otherwise. The second answer stands
// after a drop of the victim's own onto a square that is neither one of its King's steps nor on
// its King's row or column: such a drop gives the attacker no try it did not have (it takes no
// piece and closes no check square nor line of the King), and it leaves every free step free
// (the victim's own pieces attack none, and a piece added only cuts the slides through it).
enum class MateAnswer : int8_t { kMate, kEveryCheckLeavesAStep, kNoMate };

// What the mate-in-one probes of several attackers against one seat's King share while the level
// stands as it is (each probe takes its tries back): the King, whether it is in check, its check
// information and its free steps, found as the probes ask or, given the squares that the pieces of
// every other owner reach (ReachSets::others of the victim's, ai/terms.h), all at once.
class MateTarget {
 public:
  // With the lines through the King when the caller has them (those of its check information on
  // the level, which a move that lands on none of them and leaves none keeps), used when the King
  // is not in check.
  explicit MateTarget(Game& game, int level, Victim victim, const LinesThrough* lines = nullptr);
  // The same, with the free steps from the squares the other owners reach.
  MateTarget(Game& game, int level, Victim victim, Bitboard others_reach,
             const LinesThrough* lines = nullptr);

 private:
  friend MateAnswer ProbeMateInOne(Game& game, int level, Attacker attacker, MateTarget& target);

  int level_;
  Seat victim_;
  int king_ = -1;
  bool quiet_ = false;
  CheckInfo info_;
  FreeKingSteps steps_;
};

// CanMateInOne against the target's seat, on the level the target was made for.
MateAnswer ProbeMateInOne(Game& game, int level, Attacker attacker, MateTarget& target);
inline bool CanMateInOne(Game& game, int level, Attacker attacker, MateTarget& target) {
  return ProbeMateInOne(game, level, attacker, target) == MateAnswer::kMate;
}

// For a victim in check: whether every reply of the victim landing in its king zone that gets
// it out of check still lets the attacker mate it in one. Seats moving in between are ignored.
bool CheckForcesMate(Game& game, int level, Attacker attacker, Victim victim);

// Whether the seat can mate in one the seat before it that is still in play (one further step
// back past a mated seat).
bool CanMatePreviousSeat(Game& game, int level, Seat seat);

}  // namespace korvani
