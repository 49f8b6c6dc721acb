#include "ai/search.h"

#include <cstdint>

#include "ai/strengths.h"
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
  int mover;
  int partner;
  int best;
  bool recorded;
};

// Plays one try on level 2, scores it and records it when it beats the best so far. Returns
// true when the search must end at once.
bool TryCandidate(Game& game, Search& search, int x, int y, int to_x, int to_y, int promote) {
  // 1.
  PlayOnNextLevel(game, 1, search.mover, x, y, to_x, to_y, promote);
  // 2. Checking the Partner is refused, and the next acceptable candidate replaces whatever was
  // recorded before, even when it scores lower.
  if (game.GameMode == kDoubles && InCheck(game, 2, search.partner)) {
    search.best = kRefused;
    return false;
  }
  // 3.
  if (InCheck(game, 2, search.mover)) return false;
  // 4.-5. A Pawn drop may not mate: it is never recorded, the move recorded before it stays,
  // and the next acceptable candidate replaces that one.
  const int v = Evaluate(game, 2, search.mover);
  if (y >= 10 && x == Pawn && v == kMateScore) {
    search.best = kRefused;
    return false;
  }
  if (v > search.best) {
    search.best = v;
    RecordBestMove(game, x, y, to_x, to_y, promote);
    search.recorded = true;
  }
  // 6. A mate, or blue's forced mate, cannot be beaten.
  return search.best >= kForcedMateScore;
}

}  // namespace

bool ComputerMove(Game& game) {
  KORVANI_EXPECTS(game.InPlay() && game.MatedBy[game.SeatToMove()] == 0);
  // 1. Once per search.
  game.random.Randomize();
  // 2.-3.
  Search search{game.SeatToMove(), Partner(game.SeatToMove()), 0, false};
  game.Mover = static_cast<int8_t>(search.mover);
  // 4.
  BuildOwnerMap(game, 1);
  // 5. Board squares of a column first, then the hand kind of the same number.
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (game.OwnerMap[1].at(x, y) != search.mover) continue;
      if (AnyTry(game, 1, x, y, nullptr, [&](int to_x, int to_y, int promote) {
            return TryCandidate(game, search, x, y, to_x, to_y, promote);
          })) {
        return search.recorded;
      }
    }
  }
  // 6.
  return search.recorded;
}

void RecordBestMove(Game& game, int from_x, int from_y, int to_x, int to_y, int promote) {
  game.MoveFromX = static_cast<int8_t>(from_x);
  game.MoveFromY = static_cast<int8_t>(from_y);
  game.MoveToX = static_cast<int8_t>(to_x);
  game.MoveToY = static_cast<int8_t>(to_y);
  game.MovePromote = static_cast<int8_t>(promote);
}

}  // namespace korvani
