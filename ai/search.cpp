#include "ai/search.h"

#include "ai/strengths.h"
#include "ai/terms.h"
#include "ai/tries.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/refusals.h"
#include "game/seat.h"

namespace korvani {

namespace {

// The best score after a refusal: every acceptable candidate scores 0 or more, so the next one
// replaces the move recorded so far.
constexpr int kRefused = -1;

// What one search keeps between its tries.
struct Search {
  Seat mover;
  Seat partner;
  int best;
  bool recorded;
  // Yellow-green scores by the attack maps: those of each candidate are derived from the live
  // level's, built once, rather than rebuilt per candidate.
  bool derives_attack_maps;
  // Whether some seat is in check on the live level before any try.
  bool check_before;
};

// Whether a seat can be in check after the Pawn drop, so that the drop could mate. A drop adds
// one piece and takes nothing away, so the only new attack is the Pawn's one step forward: a
// seat is in check after it only if some seat was in check before or a King stands right in
// front of the Pawn.
bool DropCouldCheck(const Game& game, const Search& search, Move move) {
  if (search.check_before) return true;
  const Step forward = ForwardStep(search.mover);
  const int x = move.to.x + forward.dx;
  const int y = move.to.y + forward.dy;
  return OnBoard(x, y) && KindOf(game.Board[2].at(x, y)) == King;
}

// Plays one try on level 2, scores it and records it when it beats the best so far. Returns
// true when the search must end at once.
//
// The refusals are the move entry's (game/refusals.h) in an order of the search's own, which
// decides what is recorded: checking the Partner is tried first, because it sets the best score
// to a refusal, which lets the next acceptable candidate replace the move recorded before; a
// move that leaves the mover in check is then passed over without touching the best; and a Pawn
// drop that mates is judged only after the candidate is scored, so that every random draw of
// the strength's noise falls where it does for every other candidate.
bool TryCandidate(Game& game, Search& search, Move move) {
  PlayOnNextLevel(game, 1, search.mover, move);
  if (search.derives_attack_maps) DeriveAttackMaps(game, 1, 2, search.mover, move);
  if (LeavesPartnerAttacked(game, 2, search.mover)) {
    search.best = kRefused;
    return false;
  }
  if (LeavesOwnKingAttacked(game, 2, search.mover)) return false;
  const int v = search.derives_attack_maps ? EvalYellowGreenWithAttackMaps(game, 2, search.mover)
                                           : Evaluate(game, 2, search.mover);
  // A Pawn drop may not mate: it is never recorded, the move recorded before it stays, and the
  // next acceptable candidate replaces that one. A score of kMateScore says that some seat is
  // mated, but a strength may return another reserved score before it looks at the mated seat,
  // so the rule itself is asked.
  if (IsPawnDrop(move) && DropCouldCheck(game, search, move) && IsPawnDropMate(game, 2, move)) {
    search.best = kRefused;
    return false;
  }
  if (v > search.best) {
    search.best = v;
    RecordBestMove(game, move);
    search.recorded = true;
  }
  // A mate, or blue's forced mate, cannot be beaten.
  return search.best >= kForcedMateScore;
}

}  // namespace

bool ComputerMove(Game& game) {
  KORVANI_EXPECTS(game.InPlay() && game.MatedBy[game.SeatToMove()] == 0);
  // The generator is reseeded once per search.
  game.random.Randomize();
  Search search{game.SeatToMove(),
                Partner(game.SeatToMove()),
                0,
                false,
                game.PlayerType[game.SeatToMove()] == kYellowGreenPlayer,
                false};
  game.Mover = search.mover;
  BuildOwnerMap(game, 1);
  for (const Seat seat : kAllSeats)
    search.check_before = search.check_before || InCheck(game, 1, seat);
  if (search.derives_attack_maps) BuildAttackMaps(game, 1, search.mover);
  // Board squares of a column first, then the hand kind of the same number.
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[1].at(x, y) != search.mover) continue;
      if (AnyTry(game, 1, Square(x, y), nullptr,
                 [&](Move move) { return TryCandidate(game, search, move); })) {
        return search.recorded;
      }
    }
  }
  return search.recorded;
}

void RecordBestMove(Game& game, Move move) { game.ChosenMove = move; }

}  // namespace korvani
