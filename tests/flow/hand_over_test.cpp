// A mate turns the victim's King face down and hands its whole hand to the seat that mated it,
// from every seat: the case is written for the bottom seat in the notation and played from every
// seat by turning the board (tests/support/turned.h).

#include "game/hand_over.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/move_entry.h"
#include "game/notation.h"
#include "game/piece.h"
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

TEST(TurnKingFaceDown, TurnsTheFirstKingOfTheSeatsFacingInEachColumn) {
  // The top seat's own King on 32 and a captured King it dropped on 78; a third below the first.
  Fixture f;
  f.Put(3, 2, "K3").Put(3, 6, "K3").Put(7, 8, "K3").Put(5, 5, "K1");
  Game& g = f.game();
  TurnKingFaceDown(g, 1, kTopSeat);
  EXPECT_EQ(g.Board[1].at(3, 2), PieceCode(Facing(kTopSeat), FallenKing));
  EXPECT_EQ(g.Board[1].at(3, 6), KingCode(kTopSeat));
  EXPECT_EQ(g.Board[1].at(7, 8), PieceCode(Facing(kTopSeat), FallenKing));
  EXPECT_EQ(g.Board[1].at(5, 5), KingCode(kBottomSeat));
}

}  // namespace
}  // namespace korvani
