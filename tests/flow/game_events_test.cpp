// What the flow reports to its host for the game record: the start, each move with what it
// captured, checks, mates with their hand-over, passes with their reason, the end; and nothing
// for a move that is refused.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "flow/acceptable_moves.h"
#include "flow/game_event.h"
#include "flow/move_entry.h"
#include "flow/pass_reason.h"
#include "flow/turns.h"
#include "game/movement.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ScriptedHost;
using Events = std::vector<GameEvent>;

// Keeps the boxes and the events in the one order they came in.
class OrderHost : public ScriptedHost {
 public:
  void ShowMessage(const Message& message) override {
    order.emplace_back("ShowMessage");
    ScriptedHost::ShowMessage(message);
  }
  void Report(const GameEvent& event) override {
    order.emplace_back("Report");
    ScriptedHost::Report(event);
  }
  std::vector<std::string> order;
};

TEST(GameEvents, TheStartIsReportedOnceTheFirstSeatHasTheTurn) {
  for (const GameMode mode : {kSingles, kDoubles}) {
    Fixture f;
    f.Initial();
    Game& g = f.game();
    g.GameMode = mode;
    g.PlayerType[1] = kHuman;
    g.PlayerType[2] = kBluePlayer;
    g.PlayerType[3] = kPinkPlayer;
    g.PlayerType[4] = kYellowGreenPlayer;
    OrderHost host;
    StartGame(g, host);
    EXPECT_EQ(host.order, (std::vector<std::string>{"ShowMessage", "Report"}));
    EXPECT_EQ(host.events, (Events{GameStarted{g.SeatToMove(),
                                               mode,
                                               {PlayerType{}, kHuman, kBluePlayer, kPinkPlayer,
                                                kYellowGreenPlayer}}}));
  }
}

TEST(GameEvents, AnAcceptedMoveIsReportedAsItStoodBeforeTheMove) {
  // Seat 1's centre Pawn takes seat 3's Pawn on (5, 3), where it may promote; the answer is the
  // move's promotion.
  struct Case {
    Answer answer;
    int promote;
  };
  for (const Case& c : {Case{Answer::Yes, 1}, Case{Answer::No, 0}, Case{Answer::Cancel, 0}}) {
    Fixture f;
    f.Initial();
    testing::CentrePawnBeforePromotion(f.game());
    ScriptedHost host;
    host.answers = {c.answer};
    HumanClick(f.game(), host, Square(5, 4));
    HumanClick(f.game(), host, Square(5, 3));
    ASSERT_FALSE(host.events.empty()) << c.promote;
    EXPECT_EQ(host.events.front(),
              GameEvent(MoveMade{kBottomSeat, Move(Square(5, 4), Square(5, 3), c.promote),
                                 PieceCode(0, Pawn), kMayPromote, PieceCode(2, Pawn), kTopSeat}))
        << c.promote;
  }
}

TEST(GameEvents, ARefusedMoveReportsNothing) {
  // Seat 1's Gold stands between its King and seat 3's Rook: stepping aside is refused.
  Fixture f;
  f.Put(5, 9, PieceCode(0, King)).Put(5, 8, PieceCode(0, Gold)).Put(5, 1, PieceCode(2, Rook));
  f.Put(1, 1, PieceCode(2, King)).Put(1, 5, PieceCode(1, King)).Put(9, 5, PieceCode(3, King));
  f.Turn(1);
  ScriptedHost host;
  HumanClick(f.game(), host, Square(5, 8));
  HumanClick(f.game(), host, Square(4, 8));
  EXPECT_EQ(host.messages, std::vector<Message>{Message{MessageKind::InCheck}});
  EXPECT_TRUE(host.events.empty());
}

TEST(GameEvents, AMoveIsDescribedFromThePositionBeforeIt) {
  struct Case {
    const char* what;
    Seat mover;
    Move move;
    MoveMade made;
  };
  // Seat 4 was mated by seat 2, whose pieces now include seat 4's Dragon on (3, 3).
  const Case cases[] = {
      {"a drop takes the dropping seat's Facing", kTopSeat,
       Move(Square::Hand(kTopSeat, King), Square(6, 4)),
       MoveMade{kTopSeat, Move(Square::Hand(kTopSeat, King), Square(6, 4)), PieceCode(2, King),
                kCannotPromote, 0, kNoSeat}},
      {"a Silver entering its zone may promote", kBottomSeat, Move(Square(7, 4), Square(7, 3)),
       MoveMade{kBottomSeat, Move(Square(7, 4), Square(7, 3)), PieceCode(0, Silver), kMayPromote, 0,
                kNoSeat}},
      {"a mated seat's piece is taken from its mater", kBottomSeat,
       Move(Square(3, 8), Square(3, 3)),
       MoveMade{kBottomSeat, Move(Square(3, 8), Square(3, 3)), PieceCode(0, Rook), kMayPromote,
                PieceCode(3, Dragon), kLeftSeat}},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Put(7, 4, PieceCode(0, Silver)).Put(3, 8, PieceCode(0, Rook)).Put(3, 3, PieceCode(3, Dragon));
    f.Hand(3, King, 1).Mated(4, 2);
    EXPECT_EQ(GameEvent(DescribeMove(f.game(), 1, c.mover, c.move)), GameEvent(c.made)) << c.what;
  }
}

// Kings at home on their edges, none in check.
void PutKings(Fixture& f) {
  f.Put(5, 9, KingCode(1)).Put(1, 5, KingCode(2)).Put(5, 1, KingCode(3)).Put(9, 5, KingCode(4));
}

TEST(GameEvents, AfterAMoveEverySeatLeftInCheckIsReportedClockwise) {
  struct Case {
    const char* what;
    std::vector<testing::Placed> pieces;  // x, y, piece, over the Kings at home
    Events events;
  };
  const Case cases[] = {
      {"no check", {}, {}},
      {"a check on seat 3", {{5, 3, "R1"}}, {CheckGiven{kTopSeat}}},
      // The turn jumps to seat 2; seat 4 is in check as well and is told so too.
      {"checks on seats 2 and 4",
       {{5, 5, "R1"}, {5, 4, "P1"}},
       {CheckGiven{kLeftSeat}, CheckGiven{kRightSeat}}},
  };
  for (const Case& c : cases) {
    Fixture f;
    PutKings(f);
    for (const testing::Placed& p : c.pieces) f.Put(p);
    f.Turn(1);
    ScriptedHost host;
    AdvanceTurn(f.game(), host);
    EXPECT_EQ(host.events, c.events) << c.what;
  }
}

TEST(GameEvents, AMateNamesTheMaterAndTheHandItTakes_TheEndFollows) {
  // Seat 2's King in the corner under seat 1's Dragon, which seat 1's Rook guards; seat 2 holds
  // two Pawns and a Silver.
  for (const GameMode mode : {kSingles, kDoubles}) {
    Fixture f;
    f.Put(2, 2, PieceCode(0, Dragon)).Put(2, 9, PieceCode(0, Rook)).Put(1, 1, KingCode(2));
    f.Put(7, 7, KingCode(1)).Put(7, 4, KingCode(3)).Put(4, 8, KingCode(4));
    f.Hand(2, Silver, 1).Hand(2, Pawn, 2).Mode(mode).Turn(1);
    ScriptedHost host;
    AdvanceTurn(f.game(), host);
    std::array<int8_t, 6> hand{};
    hand[Pawn] = 2;
    hand[Silver] = 1;
    Events expected{SeatMated{kLeftSeat, kBottomSeat, hand}};
    // One mate ends a doubles match: seats 1 and 3 win.
    if (mode == kDoubles) {
      expected.push_back(
          GameFinished{kDoubles, {kNoSeat, kBottomSeat, kTopSeat, kLeftSeat, kRightSeat}});
    }
    EXPECT_EQ(host.events, expected) << mode;
  }
}

TEST(GameEvents, APersonsPassIsReportedWithItsReasonBeforeTheBox) {
  Fixture f;
  testing::EveryEscapeChecksThePartner(f.game());
  Game& g = f.game();
  g.PlayerType[1] = kHuman;
  f.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook));  // seat 4's Rook has come down
  g.ChosenMove = Move(Square(5, 5), Square(5, 9));
  OrderHost host;
  AdvanceTurn(g, host);
  EXPECT_EQ(host.events, (Events{CheckGiven{kBottomSeat},
                                 TurnPassed{kBottomSeat, PassReason::EveryEscapeRefused}}));
  EXPECT_EQ(host.order, (std::vector<std::string>{"Report", "Report", "ShowMessage"}));
  EXPECT_EQ(host.messages, std::vector<Message>{(Message{MessageKind::NoAcceptableMove, kBottomSeat,
                                                         PassReason::EveryEscapeRefused})});
}

TEST(GameEvents, AComputersPassIsReportedWithItsReason) {
  struct Case {
    const char* what;
    bool stuck;
    PassReason reason;
  };
  // Stuck, every escape checks the partner; or, for the same seat with the Rook to take, the
  // search found nothing it rated above nothing.
  for (const Case& c : {Case{"every escape refused", true, PassReason::EveryEscapeRefused},
                        Case{"an acceptable move passed over", false, PassReason::NoMoveChosen}}) {
    Fixture f;
    testing::EveryEscapeChecksThePartner(f.game(), c.stuck);
    Game& g = f.game();
    g.PlayerType[1] = kPinkPlayer;
    f.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook)).Turn(1);
    ScriptedHost host;
    PassTurn(g, host);
    EXPECT_EQ(host.events, (Events{TurnPassed{kBottomSeat, c.reason}})) << c.what;
    EXPECT_EQ(g.GameState, TurnState(kLeftSeat)) << c.what;
  }
}

TEST(PassReason, TellsWhyASeatWithoutAnAcceptableMovePasses) {
  struct Case {
    const char* what;
    void (*build)(Fixture& f);
    PassReason reason;
  };
  const Case cases[] = {
      {"in check, every escape leaves the partner in check",
       [](Fixture& f) {
         testing::EveryEscapeChecksThePartner(f.game());
         f.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook));
       },
       PassReason::EveryEscapeRefused},
      // The lone King in the corner is not attacked, but seat 2's Rook covers row 8 and seat 3's
      // column 2.
      {"not in check, every King step walks into an attack",
       [](Fixture& f) {
         f.Put(1, 9, KingCode(1)).Put(9, 8, PieceCode(1, Rook)).Put(2, 1, PieceCode(2, Rook));
       },
       PassReason::EveryMoveRefused},
      {"no piece and nothing in hand", [](Fixture&) {}, PassReason::NoMoveAtAll},
      {"a King walled in by face-down Kings",
       [](Fixture& f) {
         f.Put(1, 9, KingCode(1)).Put(1, 8, KingCode(2) + kPromotionStep);
         f.Put(2, 8, KingCode(3) + kPromotionStep).Put(2, 9, KingCode(4) + kPromotionStep);
       },
       PassReason::NoMoveAtAll},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.build(f);
    Game& g = f.game();
    const AcceptableMoves moves(g, kBottomSeat);
    ASSERT_TRUE(moves.empty()) << c.what;
    EXPECT_EQ(NoAcceptableMoveReason(g, kBottomSeat, moves), c.reason) << c.what;
    EXPECT_EQ(SearchPassReason(g, kBottomSeat), c.reason) << c.what;
  }
  // A seat with an acceptable move that still passes has had nothing chosen for it.
  Fixture opening;
  opening.Initial().Turn(1);
  EXPECT_EQ(SearchPassReason(opening.game(), kBottomSeat), PassReason::NoMoveChosen);
}

}  // namespace
}  // namespace korvani
