// Starting a match, the turn order with its check jumps, and mates on the spot.

#include "flow/turns.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/piece.h"
#include "game/random.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using Calls = std::vector<std::string>;

// Remembers the game state at the moment the announcement is shown.
class WatchingHost : public ScriptedHost {
 public:
  explicit WatchingHost(const Game& game) : game_(game) {}
  void ShowMessage(const Message& message) override {
    state_during_message = game_.GameState;
    ScriptedHost::ShowMessage(message);
  }
  int state_during_message = -1;

 private:
  const Game& game_;
};

TEST(StartGame, AnnouncesTheDrawnSeatAndHandsItTheTurnOnlyAfterTheBox) {
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 40 && seen.size() < 4; ++seed) {
    Fixture f(seed);
    f.Initial();
    Game& g = f.game();
    g.ComputerReady = 0;
    g.ClickPhase = 1;
    const Position before = g.Board[1];
    Random twin(seed);
    const int seat = twin(4) + 1;
    WatchingHost host(g);
    StartGame(g, host);
    EXPECT_EQ(host.calls, (Calls{"ShowMessage", "RedrawAll"}));
    EXPECT_EQ(host.messages, std::vector<Message>{(Message{MessageKind::FirstSeat, seat})});
    EXPECT_EQ(host.state_during_message, kStateSetup);
    EXPECT_EQ(g.GameState, kStatePlaying + seat);
    EXPECT_EQ(g.ComputerReady, 1);
    EXPECT_EQ(g.ClickPhase, 0);
    EXPECT_EQ(g.Board[1], before);
    seen.insert(seat);
  }
  EXPECT_EQ(seen.size(), 4u);
}

// Kings at home on their edges, none in check.
void PutKings(Fixture& f) { f.Put(5, 9, 4).Put(1, 5, 14).Put(5, 1, 24).Put(9, 5, 34); }

TEST(AdvanceTurn, TurnOrder) {
  struct Case {
    const char* name;
    int mover;
    std::vector<std::array<int, 3>> pieces;  // x, y, code, over the kings at home
    std::vector<std::array<int, 2>> mated;   // seat, by
    int next;
  };
  const Case cases[] = {
      {"no check: the next seat", 1, {}, {}, 2},
      {"a mated seat is passed over", 1, {{1, 5, 19}}, {{2, 3}}, 3},
      {"past seat 1, mated, from seat 4", 4, {{5, 9, 9}}, {{1, 2}}, 2},
      {"a check jumps the turn to seat 3", 1, {{5, 3, 3}}, {}, 3},
      {"checks on seats 2 and 4: seat 2 first", 1, {{5, 5, 3}, {5, 4, 1}}, {}, 2},
  };
  for (const Case& c : cases) {
    Fixture f;
    PutKings(f);
    for (const auto& p : c.pieces) f.Put(p[0], p[1], p[2]);
    for (const auto& m : c.mated) f.Mated(m[0], m[1]);
    f.Turn(c.mover);
    Game& g = f.game();
    g.ClickPhase = 1;
    g.MoveToX = 5;
    g.MoveToY = 3;
    const Position before = g.Board[1];
    ScriptedHost host;
    AdvanceTurn(g, host);
    EXPECT_EQ(g.GameState, kStatePlaying + c.next) << c.name;
    EXPECT_EQ(g.Mover, c.mover) << c.name;
    EXPECT_EQ(g.ClickPhase, 0) << c.name;
    EXPECT_EQ(g.Board[1], before) << c.name;
    EXPECT_EQ(host.calls, (Calls{"RedrawAll", "HighlightCell 5 3"})) << c.name;
  }
}

TEST(AdvanceTurn, TheSecondSeatInCheckIsExaminedAgainAfterTheFirstHasMoved) {
  Fixture f;
  PutKings(f);
  f.Put(5, 5, 3).Put(5, 4, 1).Turn(1);  // seat 1's Rook checks seats 2 and 4
  Game& g = f.game();
  ScriptedHost host;
  AdvanceTurn(g, host);
  ASSERT_EQ(g.GameState, kStatePlaying + 2);
  f.Put(1, 5, 0).Put(1, 4, 14);  // seat 2's King steps out of the line
  AdvanceTurn(g, host);
  EXPECT_EQ(g.GameState, kStatePlaying + 4);
}

TEST(AdvanceTurn, AMateOnTheSpot_TheTurnGoesOnFromTheVictim) {
  struct Case {
    int victim;
    int next;
  };
  // Seat 1 to follow seat 4 again: the mover moves once more.
  const Case cases[] = {{3, 4}, {4, 1}, {2, 3}};
  const std::array<int, 2> kHome[5] = {{0, 0}, {7, 7}, {4, 5}, {7, 4}, {4, 8}};
  for (const Case& c : cases) {
    Fixture f;
    // The victim's King in the corner under seat 1's Dragon, which seat 1's Rook guards.
    f.Put(2, 2, 8).Put(2, 9, 3);
    for (int seat = 1; seat <= 4; ++seat) {
      if (seat == c.victim) {
        f.Put(1, 1, KingCode(seat));
      } else {
        f.Put(kHome[seat][0], kHome[seat][1], KingCode(seat));
      }
    }
    f.Hand(c.victim, Silver, 1).Hand(c.victim, Pawn, 2).Hand(1, Pawn, 1).Turn(1);
    Game& g = f.game();
    g.MoveToX = 2;
    g.MoveToY = 2;
    ScriptedHost host;
    AdvanceTurn(g, host);
    const Position& b = g.Board[1];
    EXPECT_EQ(b.at(1, 1), KingCode(c.victim) + kPromotionStep) << c.victim;
    EXPECT_EQ(g.MatedBy[c.victim], 1) << c.victim;
    EXPECT_EQ(g.Standing[4], c.victim) << c.victim;
    EXPECT_EQ(g.Standing[3], 0) << c.victim;
    EXPECT_EQ(b.at(Silver, HandRow(1)), 1) << c.victim;
    EXPECT_EQ(b.at(Pawn, HandRow(1)), 3) << c.victim;
    EXPECT_EQ(b.at(Silver, HandRow(c.victim)), 0) << c.victim;
    EXPECT_EQ(b.at(Pawn, HandRow(c.victim)), 0) << c.victim;
    EXPECT_EQ(g.GameState, kStatePlaying + c.next) << c.victim;
    EXPECT_EQ(host.calls, (Calls{"RedrawAll", "HighlightCell 2 2"})) << c.victim;
  }
}

TEST(MarkMated, TurnsTheFirstKingOfEachColumnAndTakesTheLowestFreePlace) {
  Fixture f;
  f.Put(3, 2, 24).Put(3, 6, 24).Put(7, 8, 24).Put(5, 5, 4);
  Game& g = f.game();
  MarkMated(g, 1, 3);
  EXPECT_EQ(g.Board[1].at(3, 2), 29);
  EXPECT_EQ(g.Board[1].at(3, 6), 24);
  EXPECT_EQ(g.Board[1].at(7, 8), 29);
  EXPECT_EQ(g.Board[1].at(5, 5), 4);
  MarkMated(g, 1, 1);
  MarkMated(g, 1, 2);
  EXPECT_EQ(g.Standing[4], 3);
  EXPECT_EQ(g.Standing[3], 1);
  EXPECT_EQ(g.Standing[2], 2);
  EXPECT_EQ(g.Standing[1], 0);
}

}  // namespace
}  // namespace korvani
