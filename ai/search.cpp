#include "ai/search.h"

#include "ai/strengths.h"
#include "ai/terms.h"
#include "ai/tries.h"
#include "game/check.h"
#include "game/controlled_cells.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
#include "game/quiet_kings.h"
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
  int best;
  bool recorded;
  // The mover's strength. One that reads the attack maps has those of each candidate derived
  // from the live level's, made once, rather than rebuilt per candidate.
  const Strength* strength;
  // The Kings not attacked on the live level, whose checks most candidates cannot change.
  QuietKings quiet;
};

// A candidate played on level 2, which holds the live level, and taken back when it goes out of
// scope, so level 2 holds the live level again for the next one.
class CandidateOnLevelTwo {
 public:
  CandidateOnLevelTwo(Game& game, Seat mover, Move move)
      : game_(game), played_(PlayInPlace(game, 2, mover, move)) {}
  CandidateOnLevelTwo(const CandidateOnLevelTwo&) = delete;
  CandidateOnLevelTwo& operator=(const CandidateOnLevelTwo&) = delete;
  ~CandidateOnLevelTwo() { TakeBack(game_, played_); }

 private:
  Game& game_;
  const PlayedMove played_;
};

// Whether a seat can be in check after the Pawn drop on level 2, so that the drop could mate. A
// drop adds one piece and takes nothing away, so the only new attack is the Pawn's one step
// forward: a seat is in check after it only if some seat was in check before (not every seat's
// King was quiet on the live level) or a King stands right in front of the Pawn.
bool DropCouldCheck(const Game& game, const Search& search, Move move) {
  constexpr uint8_t kEverySeat = 0b11110;
  if ((search.quiet.seats & kEverySeat) != kEverySeat) return true;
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
  const CandidateOnLevelTwo candidate(game, search.mover, move);
  NoteQuietKings(game, search.quiet, 1, 2, move);
  if (LeavesPartnerAttacked(game, 2, search.mover)) {
    search.best = kRefused;
    return false;
  }
  if (LeavesOwnKingAttacked(game, 2, search.mover)) return false;
  // Only a candidate that is scored needs its attack maps.
  if (search.strength->reads_attack_maps) DeriveAttackMaps(game, 1, 2, search.mover, move);
  const int v = search.strength->score(game, 2, search.mover);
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
  Search search{game.SeatToMove(), 0, false, &StrengthOf(game.PlayerType[game.SeatToMove()]), {}};
  game.Mover = search.mover;
  // The live level's derived state is most often current already: the turn's check tests
  // after the last move brought it up to date.
  RefreshOwnerMap(game, 1);
  search.quiet = FindQuietKings(game, 1, search.mover);
  if (search.strength->reads_attack_maps) BuildAttackMaps(game, 1, search.mover);
  // Each candidate is played on level 2 and taken back there.
  CopyLevel(game, 1, 2);
  AnyControlledCell(game, 1, search.mover, [&](Square from) {
    return AnyTry(game, 1, from, [&](Move move) { return TryCandidate(game, search, move); });
  });
  return search.recorded;
}

void RecordBestMove(Game& game, Move move) { game.ChosenMove = move; }

}  // namespace korvani
