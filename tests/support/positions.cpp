#include "tests/support/positions.h"

#include "game/piece.h"

namespace korvani::testing {

void ForcedMateOfSeatFour(Fixture& f) {
  f.Put(1, 9, 4).Put(5, 2, 24).Put(7, 1, 34).Put(8, 2, 2).Put(9, 1, 22).Hand(1, Gold, 1);
}

void CentrePawnBeforePromotion(Game& game) {
  game.Board[1].at(5, 7) = 0;
  game.Board[1].at(5, 4) = PieceCode(0, Pawn);
  game.PlayerType[1] = kHuman;
  game.GameState = kStatePlaying + 1;
  game.ClickPhase = 0;
}

}  // namespace korvani::testing
