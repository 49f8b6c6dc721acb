#include "tools/bench/bench_positions.h"

#include <memory>

#include "game/movement.h"
#include "game/owner_map.h"
#include "game/setup.h"

namespace korvani {

// clang-format off
const BenchPosition kPositions[kBenchPositions] = {
    // The opening (game seed 1, after 8 plies).
    {"opening", kLeftSeat, {
        {0, 0, 22, 0, 24, 25, 22, 0, 0},
        {0, 0, 0, 21, 23, 21, 0, 0, 0},
        {12, 0, 25, 0, 21, 0, 0, 0, 32},
        {15, 11, 0, 0, 0, 0, 0, 31, 35},
        {14, 13, 11, 0, 0, 0, 31, 33, 34},
        {15, 11, 0, 0, 0, 31, 0, 0, 35},
        {0, 0, 0, 0, 1, 0, 0, 0, 32},
        {0, 0, 5, 1, 3, 1, 0, 0, 0},
        {0, 0, 0, 0, 4, 5, 2, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // A middle game, every seat holding pieces in hand (game seed 1, after 35 plies).
    {"middle game, hands", kBottomSeat, {
        {0, 0, 0, 0, 24, 25, 22, 0, 0},
        {0, 0, 23, 0, 0, 0, 0, 0, 0},
        {12, 0, 0, 21, 21, 0, 0, 0, 0},
        {15, 0, 0, 0, 0, 32, 0, 0, 35},
        {14, 0, 0, 25, 11, 0, 31, 33, 34},
        {0, 15, 0, 0, 0, 31, 0, 0, 35},
        {0, 0, 0, 0, 0, 0, 0, 0, 32},
        {0, 0, 0, 1, 4, 1, 2, 0, 0},
        {0, 0, 0, 0, 0, 5, 0, 0, 0},
        {2, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 2, 1, 0, 1, 0, 0, 0, 0},
        {2, 0, 1, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
    // The seat to move in check (game seed 3, after 20 plies).
    {"in check", kTopSeat, {
        {0, 0, 22, 25, 24, 0, 22, 0, 0},
        {0, 0, 0, 0, 0, 12, 0, 0, 0},
        {15, 0, 0, 0, 0, 0, 0, 35, 32},
        {0, 11, 0, 0, 0, 0, 0, 31, 0},
        {14, 13, 11, 0, 0, 0, 31, 33, 34},
        {15, 11, 0, 0, 0, 0, 0, 31, 35},
        {12, 0, 0, 0, 1, 1, 0, 32, 0},
        {0, 0, 0, 3, 0, 0, 0, 2, 0},
        {0, 0, 2, 5, 4, 5, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0, 0},
        {3, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
    }},
    // Near mate: the seat to move can mate another in one (game seed 1, after 40 plies).
    {"near mate", kLeftSeat, {
        {0, 0, 0, 0, 24, 25, 22, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 12, 0, 21, 32, 0, 0, 0, 0},
        {15, 0, 0, 0, 0, 0, 0, 0, 35},
        {14, 0, 0, 25, 11, 0, 31, 33, 34},
        {0, 15, 0, 0, 0, 4, 0, 0, 35},
        {0, 0, 0, 0, 0, 0, 0, 0, 32},
        {0, 0, 28, 1, 0, 1, 2, 0, 0},
        {0, 0, 0, 0, 0, 5, 0, 0, 0},
        {3, 1, 0, 0, 0, 0, 0, 0, 0},
        {0, 2, 1, 0, 1, 0, 0, 0, 0},
        {2, 0, 1, 0, 0, 0, 0, 0, 0},
        {2, 0, 0, 0, 0, 0, 0, 0, 0},
    }},
};
// clang-format on

void SetUpBenchPosition(Game& game, const BenchPosition& position, int strength) {
  InitTables(game);
  ResetGame(game);
  for (int y = 1; y <= 13; ++y) {
    for (int x = 1; x <= 9; ++x) game.Board[1].at(x, y) = position.rows[y - 1][x - 1];
  }
  MarkLevelChanged(game, 1);
  game.GameMode = kSingles;
  game.GameState = TurnState(position.seat_to_move);
  for (const Seat seat : kAllSeats) game.PlayerType[seat] = static_cast<PlayerType>(strength);
}

// Counted with the plain loops of the rules (every cell of the Position, every square of the
// reach map), not with the walk the search itself uses, so that the count stands apart from the
// code it measures and builds on older revisions too (move-instructions.sh compares with one).
CandidateCount CountCandidates(const Game& game) {
  auto copy = std::make_unique<Game>(game);
  const Seat mover = copy->SeatToMove();
  BuildOwnerMap(*copy, 1);
  CandidateCount count;
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 13; ++y) {
      if (copy->OwnerMap[1].at(x, y) != mover) continue;
      const Square from(x, y);
      GenerateTargets(*copy, 1, from);
      const SquareMap targets = copy->MoveTargets[1];
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          if (targets.at(tx, ty) != 1) continue;
          if (from.IsHand()) {
            ++count.all;
            ++count.drops;
            continue;
          }
          const int option = PromotionOption(*copy, 1, from, Square(tx, ty));
          count.all += option == kMayPromote ? 2 : 1;
        }
      }
    }
  }
  return count;
}

}  // namespace korvani
