// The move entry's three refusals, for drops as well as board moves, from every seat: each case
// is written for the bottom seat in the notation and played from every seat by turning the board
// (tests/support/turned.h).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/message.h"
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

// Drives the move entry with single moves and drops and checks which it refuses, with what
// message, and which it accepts. A case bundles a position, a move and the expected outcome, mated
// seat included. PlayFromEverySeat sets up a fresh game for each case and quarter turn, presses
// the source and then the target, and compares the host's messages, the position text and MatedBy
// with the case. The tests only supply tables of cases, one table for each kind of refusal, with
// accepted near misses beside the refused moves.
struct Case {
  const char* name;
  const char* position;  // for the bottom seat to move
  // For a drop, from is the bottom seat's hand square, so the same two presses play drops and
  // board moves.
  Square from, to;
  std::optional<MessageKind> refusal;  // none: accepted
  Seat mated = kNoSeat;                // the seat the accepted move mates
};

// Plays each case from every seat: the two presses of the move entry, then the message it shows
// (none for an accepted move) and what became of the position.
void PlayFromEverySeat(const std::vector<Case>& cases) {
  for (int quarters = 0; quarters < kSeats; ++quarters) {
    const Seat mover = Turned(kBottomSeat, quarters);
    for (const Case& c : cases) {
      Fixture f;
      // Position, move and mated seat have to be turned by the same number of quarters; otherwise
      // the presses would land on squares unrelated to the case.
      f.FromText(TurnedText(c.position, quarters));
      Game& g = f.game();
      // Computers everywhere, so that no seat passes on its own after the move.
      for (const Seat seat : kAllSeats) g.PlayerType[seat] = kPinkPlayer;
      const std::string before = PositionText(g);
      const Move move = Turned(Move(c.from, c.to), quarters);
      // The checks compare the whole message list, so each case needs a host with no messages from
      // the one before.
      ScriptedHost host;
      HumanClick(g, host, move.from);
      HumanClick(g, host, move.to);
      // The leading :: matters: inside korvani, plain testing names the project's own support
      // namespace, not GoogleTest's.
      const std::string what = ::testing::PrintToString(mover) + ": " + c.name + ", " +
                               ::testing::PrintToString(move) + "\n  " + before;
      // A refusal must show exactly this one message and leave the text unchanged. The continue is
      // needed because the checks below expect the opposite.
      if (c.refusal) {
        EXPECT_EQ(host.messages, std::vector<Message>{Message{*c.refusal}}) << what;
        EXPECT_EQ(PositionText(g), before) << what;
        continue;
      }
      EXPECT_EQ(host.messages, std::vector<Message>{}) << what;
      EXPECT_NE(PositionText(g), before) << what;
      for (const Seat seat : kAllSeats) {
        // Looks at every seat, so an unexpected mate fails as well as a missing one. With one
        // quarter, a mate of the top seat by the bottom seat becomes a mate of the right seat by
        // the left.
        EXPECT_EQ(g.MatedBy[seat], seat == Turned(c.mated, quarters) ? mover : kNoSeat)
            << ::testing::PrintToString(seat) << " after " << what;
      }
    }
  }
}

// In the last two cases the Rook on (5, 1) already checks the King on (5, 9) down column 5. A Gold
// on (5, 5) blocks that column; one on (4, 4) does not.
TEST(RefusalsBySeat, AMoveOrDropThatLeavesTheMoversKingAttacked) {
  PlayFromEverySeat({
      {"the King steps onto a square the top seat's Rook reaches",
       "...R3....K3/........./........./........./K2.......K4/........./........./........./"
       "....K1.... 1 -/-/-/- - singles",
       {5, 9},
       {4, 9},
       MessageKind::InCheck},
      {"a Silver leaves the line between its King and a Rook",
       "....R3...K3/........./........./........./K2.......K4/........./........./....S1..../"
       "....K1.... 1 -/-/-/- - singles",
       {5, 8},
       {4, 7},
       MessageKind::InCheck},
      {"a Gold dropped off the line leaves the King in check",
       "....R3...K3/........./........./........./K2.......K4/........./........./........./"
       "....K1.... 1 G/-/-/- - singles",
       Square::Hand(kBottomSeat, Gold),
       {4, 4},
       MessageKind::InCheck},
      {"a Gold dropped on the line answers the check",
       "....R3...K3/........./........./........./K2.......K4/........./........./........./"
       "....K1.... 1 G/-/-/- - singles",
       Square::Hand(kBottomSeat, Gold),
       {5, 5},
       std::nullopt},
  });
}

// The two Gold cases differ only in the mode. In singles the top seat is an opponent, and its King
// on (5, 1) can take the unguarded Gold on (5, 2), so the drop is a check and no mate.
TEST(RefusalsBySeat, AMoveOrDropThatLeavesThePartnersKingAttacked) {
  PlayFromEverySeat({
      {"doubles: a Rook moved onto the partner's column checks it",
       "....K3..../........./........./........./K2.......K4/...R1...../........./........./"
       "K1........ 1 -/-/-/- - doubles",
       {4, 6},
       {5, 6},
       MessageKind::PartnerInCheck},
      {"doubles: a Gold dropped beside the partner's King checks it",
       "....K3..../........./........./........./K2.......K4/........./........./........./"
       "K1........ 1 G/-/-/- - doubles",
       Square::Hand(kBottomSeat, Gold),
       {5, 2},
       MessageKind::PartnerInCheck},
      {"singles: the same Gold checks the top seat and stands",
       "....K3..../........./........./........./K2.......K4/........./........./........./"
       "K1........ 1 G/-/-/- - singles",
       Square::Hand(kBottomSeat, Gold),
       {5, 2},
       std::nullopt},
  });
}

// In the first two cases the King on (5, 1) has no way out: the Silvers cover (4, 1) and (6, 1),
// and the Gold on (5, 3) covers (4, 2) and (6, 2) and guards the dropped piece on (5, 2). Only the
// kind of piece dropped decides between refusal and mate.
TEST(RefusalsBySeat, APawnDropThatMatesButNoOtherMate) {
  PlayFromEverySeat({
      {"a Pawn dropped to mate",
       "....K3..../..S1...S1../....G1..../........./K2.......K4/........./........./........./"
       "....K1.... 1 P/-/-/- - singles",
       Square::Hand(kBottomSeat, Pawn),
       {5, 2},
       MessageKind::PawnDropMate},
      {"a Gold dropped to mate",
       "....K3..../..S1...S1../....G1..../........./K2.......K4/........./........./........./"
       "....K1.... 1 G/-/-/- - singles",
       Square::Hand(kBottomSeat, Gold),
       {5, 2},
       std::nullopt,
       kTopSeat},
      {"a Pawn moved to mate",
       "....K3..../..S1...S1../...G1P1G1.../........./K2.......K4/........./........./........./"
       "....K1.... 1 -/-/-/- - singles",
       {5, 3},
       {5, 2},
       std::nullopt,
       kTopSeat},
      {"a Gold moved from the first column to mate",
       "K3......../........./G1S1......./........./....K2...K4/........./........./........./"
       "....K1.... 1 -/-/-/- - singles",
       {1, 3},
       {1, 2},
       std::nullopt,
       kTopSeat},
  });
}

}  // namespace
}  // namespace korvani
