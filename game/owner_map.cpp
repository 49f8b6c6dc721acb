#include "game/owner_map.h"

#include "game/piece.h"

namespace korvani {

void BuildOwnerMap(Game& game, int level) {
  KORVANI_EXPECTS(level >= 1 && level < kLevels);
  Position& owners = game.OwnerMap[level];
  const Position& board = game.Board[level];
  owners.CopyFrom(game.OwnerMap[0]);
  for (int x = 1; x <= 9; ++x) {
    for (int y = 1; y <= 9; ++y) {
      const int v = board.at(x, y);
      if (v == 0) continue;
      KORVANI_EXPECTS(IsBoardCode(v));
      if (KindOf(v) == FallenKing) {
        owners.at(x, y) = kNoOwner;
        continue;
      }
      owners.at(x, y) = OwnerOfPiece(game, v);
    }
  }
  for (int y = 10; y <= 13; ++y) {
    for (int x = 1; x <= 5; ++x) {
      if (board.at(x, y) > 0) owners.at(x, y) = SeatOfHandRow(y);
    }
  }
}

}  // namespace korvani
