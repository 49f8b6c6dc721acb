// A mate hands the victim's whole hand to the seat that mated it, from every seat: the case is
// written for the bottom seat in the notation and played from every seat by turning the board
// (tests/support/turned.h).

#include <gtest/gtest.h>

#include <string>

#include "flow/move_entry.h"
#include "game/notation.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"
#include "tests/support/turned.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using testing::Turned;
using testing::TurnedText;

TEST(AdvanceTurn, AMateHandsEveryKindOfTheVictimsHandToTheMaterAtEverySeat) {
  // The bottom seat's Pawn moved to 52 mates the top seat, which holds a piece of every kind.
  const char* before =
      "....K3..../..S1...S1../...G1P1G1.../........./K2.......K4/........./........./........./"
      "....K1.... 1 S/-/2PSRG/- - singles";
  const char* after =
      "....+K3..../..S1.P1.S1../...G1.G1.../........./K2.......K4/........./........./........./"
      "....K1.... 4 2P2SRG/-/-/- 3x1 singles";
  for (int quarters = 0; quarters < kSeats; ++quarters) {
    Fixture f;
    f.FromText(TurnedText(before, quarters));
    Game& g = f.game();
    for (const Seat seat : kAllSeats) g.PlayerType[seat] = kPinkPlayer;
    const Move mate = Turned(Move(Square(5, 3), Square(5, 2)), quarters);
    ScriptedHost host;
    HumanClick(g, host, mate.from);
    HumanClick(g, host, mate.to);
    EXPECT_EQ(PositionText(g), TurnedText(after, quarters))
        << ::testing::PrintToString(Turned(kBottomSeat, quarters)) << " mates "
        << ::testing::PrintToString(Turned(kTopSeat, quarters)) << " with "
        << ::testing::PrintToString(mate);
  }
}

}  // namespace
}  // namespace korvani
