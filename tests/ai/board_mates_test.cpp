// The computer's refusal of a Pawn-drop mate is for drops alone: a mate by a piece moved on the
// board is played like any other mate, wherever the piece starts.

#include <gtest/gtest.h>

#include "ai/search.h"
#include "game/notation.h"
#include "game/player_type.h"
#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

TEST(ComputerMove, AMateByAPieceMovedOnTheBoardIsPlayedByEveryStrength) {
  struct Case {
    const char* name;
    const char* position;
    Move mate;
  };
  // The top seat's King in the corner 11; the first try of the bottom seat's search (its pieces
  // in the first column come first) mates it.
  const Case cases[] = {
      {"a Gold moved up the first column",
       "K3......../........./G1S1......./........./....K2...K4/........./........./........./"
       "....K1.... 1 -/-/-/- - singles",
       Move(Square(1, 3), Square(1, 2))},
      {"a Pawn moved up the first column, unpromoted",
       "K3......../..G1....../P1S1......./........./....K2...K4/........./........./........./"
       "....K1.... 1 -/-/-/- - singles",
       Move(Square(1, 3), Square(1, 2))},
  };
  for (const Case& c : cases) {
    for (const PlayerType strength :
         {kPinkPlayer, kYellowPlayer, kYellowGreenPlayer, kBluePlayer}) {
      Fixture f;
      f.FromText(c.position);
      Game& g = f.game();
      g.PlayerType[kBottomSeat] = strength;
      EXPECT_TRUE(ComputerMove(g)) << c.name;
      EXPECT_EQ(g.ChosenMove, c.mate)
          << c.name << ", strength " << int{strength} << "\n  " << PositionText(g);
    }
  }
}

}  // namespace
}  // namespace korvani
