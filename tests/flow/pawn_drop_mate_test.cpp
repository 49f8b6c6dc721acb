// A Pawn drop may not mate (打ち歩詰め), for a person and a computer seat alike, including when the
// seat left mated was without escape before the drop: what each refuses is what the plain rules
// (tests/support/reference_rules.h) refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/search.h"
#include "flow/move_entry.h"
#include "game/notation.h"
#include "game/piece.h"
#include "tests/support/fixture.h"
#include "tests/support/reference_rules.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
namespace reference = testing::reference;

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
  const reference::State before = reference::FromGame(g);
  ASSERT_TRUE(ComputerMove(g));
  EXPECT_NE(g.ChosenMove, kThePawnDrop);
  EXPECT_FALSE(reference::Refused(before, g.ChosenMove)) << MoveText(g.ChosenMove);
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

// The message a person is shown for a move the plain rules refuse for that reason; none for one
// they accept.
std::vector<Message> MessagesFor(reference::Refusal refusal) {
  switch (refusal) {
    case reference::Refusal::kNone:
      return {};
    case reference::Refusal::kOwnKingAttacked:
      return {Message{MessageKind::InCheck}};
    case reference::Refusal::kPartnerAttacked:
      return {Message{MessageKind::PartnerInCheck}};
    case reference::Refusal::kPawnDropMate:
      return {Message{MessageKind::PawnDropMate}};
  }
  return {};
}

// For every Pawn drop of the seat to move in positions where a seat is already in check without
// escape, the move entry refuses it as the plain rules do, for the reason they give, and the
// search never plays a move they refuse.
TEST(PawnDropMate, TheSearchAndTheMoveEntryRefuseWhatThePlainRulesRefuse) {
  const std::string positions[] = {kBeforeThePawnDrop, InSingles(kBeforeThePawnDrop)};
  for (const std::string& text : positions) {
    Fixture start;
    start.FromText(text);
    const reference::State state = reference::FromGame(start.game());
    const Square hand = Square::Hand(state.to_move, Pawn);
    int refused_as_mates = 0;
    for (const Square to : reference::Reach(state, hand)) {
      const Move drop(hand, to);
      const reference::Refusal refusal = reference::RefusalOf(state, drop);
      refused_as_mates += refusal == reference::Refusal::kPawnDropMate;
      Fixture f;
      f.FromText(text);
      ScriptedHost host;
      HumanClick(f.game(), host, drop.from);
      HumanClick(f.game(), host, drop.to);
      EXPECT_EQ(host.messages, MessagesFor(refusal)) << MoveText(drop);
    }
    EXPECT_GT(refused_as_mates, 0);
    Fixture f;
    f.FromText(text);
    for (const Seat seat : kAllSeats) f.game().PlayerType[seat] = kBluePlayer;
    ASSERT_TRUE(ComputerMove(f.game()));
    EXPECT_FALSE(reference::Refused(state, f.game().ChosenMove)) << MoveText(f.game().ChosenMove);
  }
}

}  // namespace
}  // namespace korvani
