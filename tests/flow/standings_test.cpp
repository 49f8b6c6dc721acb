// The end of a match: which mates end it, and the standings of singles and doubles.

#include "flow/standings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "flow/turns.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using Standings = std::array<int, 4>;

// Standing is indexed by place and holds a seat, with slot 0 left out: {1, 4, 3, 2} reads seat 1
// first, seat 4 second, seat 3 third, seat 2 last.
Standings StandingOf(const Game& g) {
  return {g.Standing[1], g.Standing[2], g.Standing[3], g.Standing[4]};
}

// Seat 1's three Dragons guard each other along row 2 and column 2; each mates a King in the
// corner next to it.
TEST(AdvanceTurn, MatesThatEndTheMatch) {
  struct Case {
    const char* name;
    int mode;
    std::vector<std::array<int, 2>> earlier;  // seat, mated by; its King face down at (5, 9)
    std::vector<int> victims;                 // in the corners (1, 1), (9, 1), (1, 9)
    Standings standing;
  };
  // In singles the places fill from 4th upwards. With seat 4 mated earlier and seats 2 and 3 now,
  // seat 4 keeps 4th, seat 2 takes 3rd and seat 3 takes 2nd: {1, 3, 2, 4}. In doubles the pairs
  // decide, and partners are listed in seat order, so a mated seat 2 stands 3rd, not 4th.
  const Case cases[] = {
      {"singles, two at once: the first victim clockwise is 4th",
       kSingles,
       {},
       {2, 3},
       {1, 4, 3, 2}},
      {"singles, the second mate ends it", kSingles, {{3, 2}}, {2}, {1, 4, 2, 3}},
      {"singles, two at once after an earlier mate", kSingles, {{4, 2}}, {2, 3}, {1, 3, 2, 4}},
      {"singles, three at once", kSingles, {}, {2, 3, 4}, {1, 4, 3, 2}},
      {"doubles, the first mate: seats 1 and 3 win", kDoubles, {}, {2}, {1, 3, 2, 4}},
      {"doubles, both pairs hit at once: seats 2 and 4 win", kDoubles, {}, {2, 3}, {2, 4, 1, 3}},
  };
  const std::array<int, 2> kCorners[] = {{1, 1}, {9, 1}, {1, 9}};
  // Off rows 2 and 8 and columns 2 and 8, where the Dragons run, so a King here is neither in
  // check nor mated. Two squares are enough because each case has at least one victim.
  const std::array<int, 2> kSpare[] = {{7, 5}, {7, 7}};
  for (const Case& c : cases) {
    Fixture f;
    Game& g = f.game();
    f.Mode(c.mode).Put(2, 2, "+R1").Put(8, 2, "+R1").Put(2, 8, "+R1").Put(5, 5, "K1");
    std::array<bool, 5> placed{};
    placed[1] = true;
    for (const auto& [seat, by] : c.earlier) {
      f.Mated(seat, by).Put(5, 9, KingCode(seat) + kPromotionStep);
      // The place is written directly, as the one earlier mate of a case takes 4th. A second
      // earlier mate would overwrite both this place and the King on (5, 9).
      g.Standing[4] = static_cast<Seat>(seat);
      placed[seat] = true;
    }
    for (size_t i = 0; i < c.victims.size(); ++i) {
      f.Put(kCorners[i][0], kCorners[i][1], KingCode(c.victims[i]));
      placed[c.victims[i]] = true;
    }
    int spare = 0;
    // A seat that is neither mated earlier nor a victim still needs a King on the board. Seat 1
    // has its own on (5, 5).
    for (int seat = 2; seat <= 4; ++seat) {
      if (placed[seat]) continue;
      f.Put(kSpare[spare][0], kSpare[spare][1], KingCode(seat));
      ++spare;
    }
    // Seat 1 is the seat that has just moved, so the new mates are credited to it in MatedBy.
    f.Turn(1);
    ScriptedHost host;
    AdvanceTurn(g, host);
    EXPECT_EQ(g.GameState, kStateOver) << c.name;
    EXPECT_EQ(StandingOf(g), c.standing) << c.name;
    for (int victim : c.victims) EXPECT_EQ(g.MatedBy[victim], 1) << c.name;
    // The whole list is compared, so a second redraw or any other recorded call fails too.
    EXPECT_EQ(host.calls, std::vector<std::string>{"RedrawAll"}) << c.name;
  }
}

TEST(FinishGame, Standings) {
  struct Case {
    const char* name;
    int mode;
    std::vector<std::array<int, 2>> mated;  // seat, by; in the order of the mates
    std::vector<testing::Placed> pieces;    // x, y, piece, over the base position
    std::vector<std::array<int, 3>> hands;  // seat, kind, count
    Standings standing;
  };
  // Base: the Kings of seats 1 and 3 upright, of seats 2 and 4 face down.
  const Case cases[] = {
      {"one seat made both mates", kSingles, {{2, 1}, {4, 1}}, {}, {}, {1, 3, 4, 2}},
      {"the first mater was mated in turn", kSingles, {{2, 1}, {1, 3}}, {}, {}, {3, 4, 1, 2}},
      {"equal pieces: the last mater's half point wins",
       kSingles,
       {{2, 1}, {4, 3}},
       {},
       {},
       {3, 1, 4, 2}},
      {"one piece more beats the half point",
       kSingles,
       {{2, 1}, {4, 3}},
       {{5, 7, "P1"}},
       {},
       {1, 3, 4, 2}},
      {"a piece in hand counts like one on the board",
       kSingles,
       {{2, 1}, {4, 3}},
       {},
       {{1, Rook, 1}},
       {1, 3, 4, 2}},
      {"a mated seat's pieces count for its mater",
       kSingles,
       {{2, 1}, {4, 3}},
       {{3, 5, "P2"}},
       {},
       {1, 3, 4, 2}},
      {"a survivor that owns nothing is still 2nd",
       kSingles,
       {{2, 1}, {4, 3}},
       {{5, 9, "."}},
       {},
       {3, 1, 4, 2}},
      {"doubles, seat 3 mated", kDoubles, {{3, 2}}, {}, {}, {2, 4, 1, 3}},
      {"doubles, seat 4 mated", kDoubles, {{4, 1}}, {}, {}, {1, 3, 2, 4}},
  };
  for (const Case& c : cases) {
    Fixture f;
    Game& g = f.game();
    f.Mode(c.mode).Put(5, 9, "K1").Put(1, 5, "+K2").Put(5, 1, "K3").Put(9, 5, "+K4");
    // Put after the base so that a case can change it: "." on (5, 9) takes seat 1's King away.
    for (const testing::Placed& p : c.pieces) f.Put(p);
    for (const auto& h : c.hands) f.Hand(h[0], h[1], h[2]);
    for (const auto& [seat, by] : c.mated) {
      f.Mated(seat, by);
      // Run once per mate, in order, because the place given depends on those already taken: the
      // first seat mated gets 4th, the next 3rd. FinishGame then has the remaining places to
      // settle.
      PlaceMatedSeat(g, static_cast<Seat>(seat));
    }
    f.Turn(1);
    ScriptedHost host;
    FinishGame(g, host);
    EXPECT_EQ(g.GameState, kStateOver) << c.name;
    // With one mate each, pieces decide at two half points apiece. An added Pawn puts seat 1 at 4
    // against seat 3's 2 + 1 for the last mate, so seat 1 wins; without it, 2 against 3 loses.
    EXPECT_EQ(StandingOf(g), c.standing) << c.name;
    EXPECT_EQ(host.calls, std::vector<std::string>{"RedrawAll"}) << c.name;
  }
}

TEST(PlaceMatedSeat, GivesTheLowestPlaceStillFree) {
  Game g;
  PlaceMatedSeat(g, kTopSeat);
  PlaceMatedSeat(g, kBottomSeat);
  PlaceMatedSeat(g, kLeftSeat);
  EXPECT_EQ(g.Standing[4], kTopSeat);
  EXPECT_EQ(g.Standing[3], kBottomSeat);
  EXPECT_EQ(g.Standing[2], kLeftSeat);
  // First place stays empty after three mates, left for the survivor.
  EXPECT_EQ(g.Standing[1], kNoSeat);
}

TEST(PieceScore, CountsHalfPoints) {
  Fixture f;
  Game& g = f.game();
  // Seat 1 mated seat 2 (whose Pawn it now controls), seat 3 mated seat 4 last.
  f.Put(5, 9, "K1")
      .Put(1, 5, "+K2")
      .Put(5, 1, "K3")
      .Put(9, 5, "+K4")
      .Put(3, 5, "P2")
      .Put(6, 6, "+S3");
  f.Hand(1, Gold, 2).Mated(2, 1).Mated(4, 3);
  // Seat 2 in 4th and seat 4 in 3rd make seat 4 the later mate, which gives seat 3 the extra half
  // point.
  g.Standing[4] = kLeftSeat;
  g.Standing[3] = kRightSeat;
  // Indexed by seat, slot 0 unused. Seat 1 has the Pawn, two Golds and one King: 4 × 2 = 8, so its
  // own King and the face-down one do not both count. Seat 3 has the promoted Silver and one King,
  // 2 × 2 + 1 = 5. The mated seats score 0.
  EXPECT_EQ(PieceScore(g, 1), (std::array<int, 5>{0, 8, 0, 5, 0}));
  EXPECT_EQ(MateCount(g, kBottomSeat), 1);
  EXPECT_EQ(MateCount(g, kLeftSeat), 0);
}

}  // namespace
}  // namespace korvani
