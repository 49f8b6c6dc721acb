// What depends on the direction a seat plays in, for each of the four seats: promotion zones and
// forced promotion, the drop restrictions (the last line, a second Pawn in a line), the escape
// from check by a drop from each seat's own hand row. Each case is written for the bottom seat
// in the notation and played from every seat by turning the board (tests/support/turned.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/turned.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::Turned;
using testing::TurnedText;

// The seat a case written for the bottom seat is played by after `quarters` quarter turns.
std::string SeatName(int quarters) {
  return ::testing::PrintToString(Turned(kBottomSeat, quarters));
}

TEST(TurnedPositions, TurnEveryArmyHandMateAndTheTurnOnToTheNextSeat) {
  const std::string opening =
      "..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/G2P2.....P4G4/"
      "S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. 1 -/-/-/- - singles";
  EXPECT_EQ(TurnedText(opening, 1),
            "..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/G2P2.....P4G4/"
            "S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. 2 -/-/-/- - singles");
  // The bottom seat's Pawn on 57 stands on 35 as the left seat's; the hands, the mate and the
  // turn move one seat on.
  const std::string one_piece =
      "....+K3..../........./........./........./........./........./....P1..../........./"
      "....K1.... 1 2P/G/-/- 3x1 singles";
  EXPECT_EQ(TurnedText(one_piece, 1),
            "........./........./........./........./K2.P2.....+K4/........./........./........./"
            "......... 2 -/2P/G/- 4x2 singles");
  EXPECT_EQ(TurnedText(TurnedText(one_piece, 3), 1), one_piece);
  EXPECT_EQ(Turned(Move(Square(5, 7), Square(5, 6)), 1), Move(Square(3, 5), Square(4, 5)));
  EXPECT_EQ(Turned(Square::Hand(kRightSeat, Gold), 1), Square::Hand(kBottomSeat, Gold));
}

TEST(SeatDirections, PromotionZonesAndForcedPromotion) {
  // The bottom seat's pieces about its zone (rows 1..3), and two Pawns of the top seat, which
  // the bottom seat mated: they promote in their own army's zone (rows 7..9).
  const char* position =
      "....+K3..../.P1......S1/+P1.G1S1...../....P1..S1./......P1../P3.......K4/.....R1.../"
      ".P3......K2/....K1.... 1 -/-/-/- 3x1 singles";
  struct Case {
    const char* name;
    Square from, to;
    int option;
  };
  const Case cases[] = {
      {"a Pawn entering the zone", {5, 4}, {5, 3}, kMayPromote},
      {"a Pawn onto the last line", {2, 2}, {2, 1}, kMustPromote},
      {"a Pawn short of the zone", {7, 5}, {7, 4}, kCannotPromote},
      {"a Silver leaving the zone from its first line", {4, 3}, {3, 4}, kMayPromote},
      {"a Silver entering the zone", {8, 4}, {8, 3}, kMayPromote},
      {"a Silver onto the last line may stay unpromoted", {9, 2}, {9, 1}, kMayPromote},
      {"a Rook sliding into the zone", {6, 7}, {6, 3}, kMayPromote},
      {"a Rook onto the last line may stay unpromoted", {6, 7}, {6, 1}, kMayPromote},
      {"a Rook short of the zone", {6, 7}, {6, 4}, kCannotPromote},
      {"a Gold never promotes", {3, 3}, {3, 2}, kCannotPromote},
      {"a promoted Pawn never promotes again", {1, 3}, {1, 2}, kCannotPromote},
      {"a mated army's Pawn entering its own army's zone", {1, 6}, {1, 7}, kMayPromote},
      {"a mated army's Pawn onto its own army's last line", {2, 8}, {2, 9}, kMustPromote},
  };
  for (int quarters = 0; quarters < kSeats; ++quarters) {
    Fixture f;
    f.FromText(TurnedText(position, quarters));
    for (const Case& c : cases) {
      const Square from = Turned(c.from, quarters);
      const Square to = Turned(c.to, quarters);
      EXPECT_EQ(PromotionOption(f.game(), 1, from, to), c.option)
          << SeatName(quarters) << ": " << c.name << ", "
          << ::testing::PrintToString(Move(from, to)) << "\n  " << PositionText(f.game());
    }
  }
}

TEST(SeatDirections, DropRestrictions) {
  // The bottom seat holds one piece of every kind, the left seat's King among them. Column 3
  // holds its Pawn; column 5 only its promoted Pawn; column 7 the top seat's Pawn; column 9 a
  // Pawn of its own on the last line, where only a set-up can put one.
  const char* position =
      ".....K3..P1/........./........./........./..P1.+P1.P3../........./........./........./"
      "....K1...K4 1 PSRKG/-/-/- - singles";
  struct Case {
    const char* name;
    int kind;
    Square to;
    bool marked;
  };
  const Case cases[] = {
      {"a Pawn on the last line", Pawn, {4, 1}, false},
      {"a Pawn one line short of it", Pawn, {4, 2}, true},
      {"a second Pawn in a column", Pawn, {3, 2}, false},
      {"a second Pawn in a column, below the first", Pawn, {3, 9}, false},
      {"a Pawn beside a promoted Pawn", Pawn, {5, 2}, true},
      {"a Pawn beside another seat's Pawn", Pawn, {7, 2}, true},
      {"a Pawn in a column whose own Pawn stands on the last line", Pawn, {9, 5}, true},
      {"a Silver on the last line", Silver, {4, 1}, true},
      {"a Rook on the last line", Rook, {4, 1}, true},
      {"a King on the last line", King, {4, 1}, true},
      {"a Gold on the last line", Gold, {4, 1}, true},
      {"a Gold onto a piece", Gold, {3, 5}, false},
  };
  for (int quarters = 0; quarters < kSeats; ++quarters) {
    Fixture f;
    f.FromText(TurnedText(position, quarters));
    Game& g = f.game();
    const Seat seat = Turned(kBottomSeat, quarters);
    for (const Case& c : cases) {
      GenerateTargets(g, 1, Square::Hand(seat, c.kind));
      const Square to = Turned(c.to, quarters);
      EXPECT_EQ(g.MoveTargets[1].at(to.x, to.y) == 1, c.marked)
          << SeatName(quarters) << ": " << c.name << ", " << PieceLabel(c.kind) << " on "
          << ::testing::PrintToString(to) << "\n  " << PositionText(g);
    }
  }
}

TEST(SeatDirections, TheKingEscapesByADropFromItsOwnHandRow) {
  // The bottom seat's King in the corner, checked down column 1 by the top seat's Rook, its other
  // squares covered by the top seat's Rook on column 2: only a piece dropped between saves it.
  const std::string board =
      ".R3......K3/........./....K2..../........./R3......../........./........./........./"
      "K1.......K4 1 ";
  struct Case {
    const char* hand;
    bool escapes;
  };
  const Case cases[] = {
      {"P", true}, {"S", true}, {"R", true}, {"G", true}, {"-", false},
  };
  for (int quarters = 0; quarters < kSeats; ++quarters) {
    const Seat seat = Turned(kBottomSeat, quarters);
    for (const Case& c : cases) {
      Fixture f;
      f.FromText(TurnedText(board + c.hand + "/-/-/- - singles", quarters));
      Game& g = f.game();
      ASSERT_TRUE(InCheck(g, 1, seat)) << SeatName(quarters) << "\n  " << PositionText(g);
      EXPECT_EQ(CanEscape(g, 1, seat), c.escapes)
          << SeatName(quarters) << " with " << c.hand << " in hand\n  " << PositionText(g);
    }
  }
}

}  // namespace
}  // namespace korvani
