#include "game/setup.h"

#include <cstring>

namespace korvani {

void InitTables(Game& game) {
  game.GameState = kStateStartUp;
  game.ComputerReady = 1;
  std::memset(game.OwnerMap[0].cell, 0, Position::kCells);
  std::memset(game.MoveTargets[0].cell, 0, SquareMap::kCells);
  std::memset(game.OwnAttackCount[0].cell, 0, SquareMap::kCells);
  std::memset(game.EnemyAttackCount[0].cell, 0, SquareMap::kCells);
  // Seat 1 the human, seats 2..4 the three weaker computer strengths.
  for (const Seat seat : kAllSeats) game.PlayerType[seat] = static_cast<PlayerType>(seat);
  game.GameMode = kSingles;
}

void SetRow(Game& game, int y, int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8,
            int c9) {
  KORVANI_EXPECTS(y >= 1 && y <= 9);
  const int codes[9] = {c1, c2, c3, c4, c5, c6, c7, c8, c9};
  for (int x = 1; x <= 9; ++x) {
    KORVANI_EXPECTS(IsBoardCode(codes[x - 1]));
    game.Board[0].set(x, y, codes[x - 1]);
  }
}

void ResetGame(Game& game) {
  // Level 0 all zero, hands included.
  std::memset(game.Board[0].cell, 0, Position::kCells);
  // The four armies, each seat 1's army turned onto its own edge.
  SetRow(game, 1, 0, 0, 22, 25, 24, 25, 22, 0, 0);
  SetRow(game, 2, 0, 0, 0, 21, 23, 21, 0, 0, 0);
  SetRow(game, 3, 12, 0, 0, 0, 21, 0, 0, 0, 32);
  SetRow(game, 4, 15, 11, 0, 0, 0, 0, 0, 31, 35);
  SetRow(game, 5, 14, 13, 11, 0, 0, 0, 31, 33, 34);
  SetRow(game, 6, 15, 11, 0, 0, 0, 0, 0, 31, 35);
  SetRow(game, 7, 12, 0, 0, 0, 1, 0, 0, 0, 32);
  SetRow(game, 8, 0, 0, 0, 1, 3, 1, 0, 0, 0);
  SetRow(game, 9, 0, 0, 2, 5, 4, 5, 2, 0, 0);
  // The match results and the setup state.
  for (const Seat seat : kAllSeats) {
    game.MatedBy[seat] = kNoSeat;
    game.Standing[seat] = kNoSeat;
  }
  game.GameState = kStateSetup;
  // The live game starts from the set-up.
  game.Board[1].CopyFrom(game.Board[0]);
  ForgetOwnerMaps(game);
}

}  // namespace korvani
