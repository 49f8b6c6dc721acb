#include "ai/search.h"

#include "ai/strengths.h"
#include "ai/terms.h"
#include "ai/tries.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/owner_map.h"
#include "game/piece.h"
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
};

// Plays one try on level 2, scores it and records it when it beats the best so far. Returns
// true when the search must end at once.
bool TryCandidate(Game& game, Search& search, Move move) {
  PlayOnNextLevel(game, 1, search.mover, move);
  if (search.derives_attack_maps) DeriveAttackMaps(game, 1, 2, search.mover, move);
  // Checking the Partner is refused, and the next acceptable candidate replaces whatever was
  // recorded before, even when it scores lower.
  if (game.GameMode == kDoubles && InCheck(game, 2, search.partner)) {
    search.best = kRefused;
    return false;
  }
  // A move that leaves the mover in check is passed over.
  if (InCheck(game, 2, search.mover)) return false;
  // A Pawn drop may not mate: it is never recorded, the move recorded before it stays, and the
  // next acceptable candidate replaces that one.
  const int v = search.derives_attack_maps ? EvalYellowGreenWithAttackMaps(game, 2, search.mover)
                                           : Evaluate(game, 2, search.mover);
  if (move.IsDrop() && move.from.HandKind() == Pawn && v == kMateScore) {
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
  Search search{game.SeatToMove(), Partner(game.SeatToMove()), 0, false,
                game.PlayerType[game.SeatToMove()] == kYellowGreenPlayer};
  game.Mover = search.mover;
  BuildOwnerMap(game, 1);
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
