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
#include "tests/support/positions.h"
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
    const Seat seat = static_cast<Seat>(twin(4) + 1);
    WatchingHost host(g);
    StartGame(g, host);
    EXPECT_EQ(host.calls, (Calls{"ShowMessage", "RedrawAll"}));
    EXPECT_EQ(host.messages, std::vector<Message>{(Message{MessageKind::FirstSeat, seat})});
    EXPECT_EQ(host.state_during_message, kStateSetup);
    EXPECT_EQ(g.GameState, TurnState(seat));
    EXPECT_EQ(g.ComputerReady, 1);
    EXPECT_EQ(g.ClickPhase, 0);
    EXPECT_EQ(g.Board[1], before);
    seen.insert(seat);
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST(StartGame, PersonsWithoutAnyMovePassUntilEverySeatInPlayHasPassed) {
  // Nothing on the board or in hand, four persons: each seat in turn is told it passes, once,
  // and the first seat ends up with the turn it cannot use; only the stop button is left.
  Fixture f;
  Game& g = f.game();
  for (const Seat seat : kAllSeats) g.PlayerType[seat] = kHuman;
  Random twin(1);
  const Seat first = kAllSeats[twin(kSeats)];
  ScriptedHost host;
  StartGame(g, host);
  std::vector<Message> messages{{MessageKind::FirstSeat, first}};
  Calls calls{"ShowMessage", "RedrawAll"};
  Seat seat = first;
  for (int i = 0; i < kSeats; ++i, seat = NextSeat(seat)) {
    messages.push_back({MessageKind::NoAcceptableMove, seat, PassReason::NoMoveAtAll});
    calls.insert(calls.end(), {"ShowMessage", "RedrawAll"});
  }
  EXPECT_EQ(host.messages, messages);
  EXPECT_EQ(host.calls, calls);
  EXPECT_EQ(g.GameState, TurnState(first));
  EXPECT_EQ(g.ClickPhase, 0);
}

// Kings at home on their edges, none in check.
void PutKings(Fixture& f) { f.Put(5, 9, "K1").Put(1, 5, "K2").Put(5, 1, "K3").Put(9, 5, "K4"); }

TEST(AdvanceTurn, TurnOrder) {
  struct Case {
    const char* name;
    int mover;
    std::vector<testing::Placed> pieces;    // x, y, piece, over the kings at home
    std::vector<std::array<int, 2>> mated;  // seat, by
    int next;
  };
  const Case cases[] = {
      {"no check: the next seat", 1, {}, {}, 2},
      {"a mated seat is passed over", 1, {{1, 5, "+K2"}}, {{2, 3}}, 3},
      {"past seat 1, mated, from seat 4", 4, {{5, 9, "+K1"}}, {{1, 2}}, 2},
      {"a check jumps the turn to seat 3", 1, {{5, 3, "R1"}}, {}, 3},
      {"checks on seats 2 and 4: seat 2 first", 1, {{5, 5, "R1"}, {5, 4, "P1"}}, {}, 2},
  };
  for (const Case& c : cases) {
    Fixture f;
    PutKings(f);
    for (const testing::Placed& p : c.pieces) f.Put(p);
    for (const auto& m : c.mated) f.Mated(m[0], m[1]);
    f.Turn(c.mover);
    Game& g = f.game();
    g.ClickPhase = 1;
    g.ChosenMove.to = Square(5, 3);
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
  f.Put(5, 5, "R1").Put(5, 4, "P1").Turn(1);  // seat 1's Rook checks seats 2 and 4
  Game& g = f.game();
  ScriptedHost host;
  AdvanceTurn(g, host);
  ASSERT_EQ(g.GameState, kStatePlaying + 2);
  f.Put(1, 5, ".").Put(1, 4, "K2");  // seat 2's King steps out of the line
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
    f.Put(2, 2, "+R1").Put(2, 9, "R1");
    for (const Seat seat : kAllSeats) {
      if (seat == c.victim) {
        f.Put(1, 1, KingCode(seat));
      } else {
        f.Put(kHome[seat][0], kHome[seat][1], KingCode(seat));
      }
    }
    f.Hand(c.victim, Silver, 1).Hand(c.victim, Pawn, 2).Hand(1, Pawn, 1).Turn(1);
    Game& g = f.game();
    g.ChosenMove.to = Square(2, 2);
    ScriptedHost host;
    AdvanceTurn(g, host);
    const Position& b = g.Board[1];
    EXPECT_EQ(b.at(1, 1), KingCode(c.victim) + kPromotionStep) << c.victim;
    EXPECT_EQ(g.MatedBy[c.victim], 1) << c.victim;
    EXPECT_EQ(g.Standing[4], c.victim) << c.victim;
    EXPECT_EQ(g.Standing[3], 0) << c.victim;
    EXPECT_EQ(b.at(Silver, HandRow(kBottomSeat)), 1) << c.victim;
    EXPECT_EQ(b.at(Pawn, HandRow(kBottomSeat)), 3) << c.victim;
    EXPECT_EQ(b.at(Silver, HandRow(static_cast<Seat>(c.victim))), 0) << c.victim;
    EXPECT_EQ(b.at(Pawn, HandRow(static_cast<Seat>(c.victim))), 0) << c.victim;
    EXPECT_EQ(g.GameState, kStatePlaying + c.next) << c.victim;
    EXPECT_EQ(host.calls, (Calls{"RedrawAll", "HighlightCell 2 2"})) << c.victim;
  }
}

TEST(AdvanceTurn, APersonWithNoAcceptableMoveIsToldAndPasses) {
  struct Case {
    const char* name;
    bool partner_pinned;
    PlayerType seat_one;
    std::vector<Message> messages;
    int next;
  };
  const Case cases[] = {
      {"every escape checks the partner: the person passes",
       true,
       kHuman,
       {{MessageKind::NoAcceptableMove, kBottomSeat, PassReason::EveryEscapeRefused}},
       2},
      {"taking the Rook spares the partner", false, kHuman, {}, 1},
      {"a computer seat is left to its own search", true, kYellowPlayer, {}, 1},
  };
  for (const Case& c : cases) {
    Fixture f;
    testing::EveryEscapeChecksThePartner(f.game(), c.partner_pinned);
    Game& g = f.game();
    g.PlayerType[1] = c.seat_one;
    // Seat 4's Rook comes down, as an accepted move leaves it.
    f.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook));
    const Move rook_down(Square(5, 5), Square(5, 9));
    g.ChosenMove = rook_down;
    const Position before = g.Board[1];
    WatchingHost host(g);
    AdvanceTurn(g, host);
    EXPECT_EQ(host.messages, c.messages) << c.name;
    EXPECT_EQ(g.GameState, kStatePlaying + c.next) << c.name;
    EXPECT_EQ(g.ClickPhase, 0) << c.name;
    EXPECT_EQ(g.Mover, 4) << c.name;
    // The position and the last move, which the frame and the soak read, stay as they were.
    EXPECT_EQ(g.Board[1], before) << c.name;
    EXPECT_EQ(g.ChosenMove, rook_down) << c.name;
    Calls calls{"RedrawAll", "HighlightCell 5 9"};
    if (!c.messages.empty()) {
      calls.insert(calls.end(), {"ShowMessage", "RedrawAll"});
      // The box opens while the person still has the turn, so a tick then waits.
      EXPECT_EQ(host.state_during_message, kStatePlaying + 1) << c.name;
    }
    EXPECT_EQ(host.calls, calls) << c.name;
  }
}

}  // namespace
}  // namespace korvani
