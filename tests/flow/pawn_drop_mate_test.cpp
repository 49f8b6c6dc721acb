// A Pawn drop may not mate (打ち歩詰め), for a person and a computer seat alike: both ask the one
// rule, IsPawnDropMate, including when the seat left mated was without escape before the drop.
#include <gtest/gtest.h>

#include <string>

#include "ai/search.h"
#include "flow/move_entry.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/owner_map.h"
#include "game/refusals.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;

// An all-blue doubles game (arena seed 8911) before its 76th ply: the top seat to move; the
// right seat's King on １六 in check from the bottom seat's Silver on ２五, with no escape; the
// left seat, the previous one, in check with every escape leading to a mate. The top seat's Pawn
// drop on ９二 gives no check, yet leaves the right seat mated; blue scores it as the forced mate
// of the left seat, which it finds before it looks at the right seat.
constexpr const char* kBeforeThePawnDrop =
    "S2...K3G3.../..G3....../.S3..S4.+P2../G2K2......R3/.R2.....S1./G2P2.G1...G4K4/"
    "S2..P1K1..../.....P1S1.P1/..S1..G1... 3 -/P/3PRG/3PSR - doubles";
const Move kThePawnDrop(Square::Hand(kTopSeat, Pawn), Square(1, 2));

// The same board in singles: the rule is not one of doubles. Seat 4 is mated whatever the top
// seat plays, and the left seat is in check with every escape leading to a mate.
std::string InSingles(std::string text) {
  text.replace(text.rfind("doubles"), 7, "singles");
  return text;
}

// Blue at the top seat plays something else than the drop, and what it plays the rule allows.
void ExpectBlueLeavesTheDrop(const std::string& text, uint64_t seed) {
  Fixture f(seed);
  f.FromText(text);
  Game& g = f.game();
  for (const Seat seat : kAllSeats) g.PlayerType[seat] = kBluePlayer;
  ASSERT_TRUE(ComputerMove(g));
  EXPECT_NE(g.ChosenMove, kThePawnDrop);
  PlayOnNextLevel(g, 1, kTopSeat, g.ChosenMove);
  EXPECT_FALSE(IsPawnDropMate(g, 2, g.ChosenMove)) << MoveText(g.ChosenMove);
}

// A person at the top seat is refused the drop, and nothing changes.
void ExpectAPersonIsRefusedTheDrop(const std::string& text) {
  Fixture f;
  f.FromText(text);
  Game& g = f.game();
  ScriptedHost host;
  HumanClick(g, host, kThePawnDrop.from);
  HumanClick(g, host, kThePawnDrop.to);
  EXPECT_EQ(host.messages, std::vector<Message>{Message{MessageKind::PawnDropMate}});
  EXPECT_EQ(PositionText(g), text) << "a refused drop changes nothing";
}

TEST(PawnDropMate, BlueNoLongerDropsThePawnThatLeavesASeatMated) {
  ExpectBlueLeavesTheDrop(kBeforeThePawnDrop, 8911);
}

TEST(PawnDropMate, APersonIsRefusedTheSameDrop) {
  ExpectAPersonIsRefusedTheDrop(kBeforeThePawnDrop);
}

TEST(PawnDropMate, InSinglesToo) {
  ExpectBlueLeavesTheDrop(InSingles(kBeforeThePawnDrop), 1);
  ExpectAPersonIsRefusedTheDrop(InSingles(kBeforeThePawnDrop));
}

// For every Pawn drop of the seat to move in positions where a seat is already in check without
// escape, the rule says what the move entry refuses, and the search never plays what it refuses.
TEST(PawnDropMate, TheSearchAndTheMoveEntryRefuseTheSameDrops) {
  const std::string positions[] = {kBeforeThePawnDrop, InSingles(kBeforeThePawnDrop)};
  for (const std::string& text : positions) {
    for (int x = 1; x <= 9; ++x) {
      for (int y = 1; y <= 9; ++y) {
        Fixture f;
        f.FromText(text);
        Game& g = f.game();
        const Seat mover = g.SeatToMove();
        if (g.Board[1].at(x, y) != 0) continue;
        const Move drop(Square::Hand(mover, Pawn), Square(x, y));
        BuildOwnerMap(g, 1);
        GenerateTargets(g, 1, drop.from);
        if (g.MoveTargets[1].at(x, y) != 1) continue;
        PlayOnNextLevel(g, 1, mover, drop);
        const bool rule = !LeavesOwnKingAttacked(g, 2, mover) &&
                          !LeavesPartnerAttacked(g, 2, mover) && IsPawnDropMate(g, 2, drop);
        ScriptedHost host;
        HumanClick(g, host, drop.from);
        HumanClick(g, host, drop.to);
        const bool refused_as_mate =
            host.messages == std::vector<Message>{Message{MessageKind::PawnDropMate}};
        EXPECT_EQ(refused_as_mate, rule) << MoveText(drop);
      }
    }
    Fixture f;
    f.FromText(text);
    for (const Seat seat : kAllSeats) f.game().PlayerType[seat] = kBluePlayer;
    ASSERT_TRUE(ComputerMove(f.game()));
    PlayOnNextLevel(f.game(), 1, f.game().SeatToMove(), f.game().ChosenMove);
    EXPECT_FALSE(IsPawnDropMate(f.game(), 2, f.game().ChosenMove));
  }
}

}  // namespace
}  // namespace korvani
