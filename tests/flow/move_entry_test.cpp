// The human's move entry by cells: choosing, the promotion question, refusals.

#include "flow/move_entry.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "flow/acceptable_moves.h"
#include "game/piece.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"
#include "tests/support/scripted_host.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::Marked;
using testing::ScriptedHost;
using Calls = std::vector<std::string>;
using Questions = std::vector<Question>;

// ClickPhase is 1 while something is chosen and 0 otherwise. Hand cells lie below the board: the
// column is the kind and the row is 9 plus the seat, so (2, 10) is seat 1's Silver and (1, 11) is
// seat 2's Pawn.
TEST(HumanClick, ChoosingAPieceOrHandKind) {
  struct Case {
    const char* name;
    std::vector<Square> clicks;
    int phase;
    Square from;
    Calls calls;
  };
  // `from` is compared only when the phase is 1; {0, 0} is filler in the other cases. `calls`
  // covers all the clicks of a case, so a click that is ignored adds nothing to it.
  const Case cases[] = {
      {"an own piece is chosen and framed",
       {{5, 7}},
       1,
       {5, 7},
       {"RedrawAll", "HighlightCell 5 7"}},
      {"an empty square with nothing chosen", {{5, 5}}, 0, {0, 0}, {}},
      {"another seat's piece", {{5, 3}}, 0, {0, 0}, {}},
      {"a square out of reach keeps the choice",
       {{5, 7}, {5, 5}},
       1,
       {5, 7},
       {"RedrawAll", "HighlightCell 5 7"}},
      {"another seat's piece keeps the choice",
       {{5, 7}, {3, 5}},
       1,
       {5, 7},
       {"RedrawAll", "HighlightCell 5 7"}},
      {"another own piece is chosen instead",
       {{5, 7}, {4, 8}},
       1,
       {4, 8},
       {"RedrawAll", "HighlightCell 5 7", "RedrawAll", "HighlightCell 4 8"}},
      {"a kind in the own hand", {{2, 10}}, 1, {2, 10}, {"RedrawAll", "HighlightCell 2 10"}},
      {"an empty cell of the own hand", {{1, 10}}, 0, {0, 0}, {}},
      {"a kind in another seat's hand", {{1, 11}}, 0, {0, 0}, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Seat 1 gets a Silver but no Pawn, which gives a filled and an empty cell in its own hand;
    // seat 2's Pawn gives a filled cell that seat 1 may not choose.
    f.Initial().Hand(1, Silver, 1).Hand(2, Pawn, 1).Turn(1);
    Game& g = f.game();
    const Position before = g.Board[1];
    ScriptedHost host;
    for (const Square& click : c.clicks) HumanClick(g, host, click);
    EXPECT_EQ(g.Board[1], before) << c.name;
    EXPECT_EQ(g.ClickPhase, c.phase) << c.name;
    if (c.phase == 1) {
      EXPECT_EQ(Square(g.ChosenMove.from.x, g.ChosenMove.from.y), c.from) << c.name;
    }
    EXPECT_EQ(host.calls, c.calls) << c.name;
    // The state is kStatePlaying plus the seat to move, so this says that choosing never passes
    // the turn on.
    EXPECT_EQ(g.GameState, kStatePlaying + 1) << c.name;
  }
}

// A new choice replaces the reach of the old one. The four seats start with nine pieces each, so a
// Silver in hand can go to 81 - 36 = 45 squares.
TEST(HumanClick, TheChoiceHoldsItsReach) {
  Fixture f;
  f.Initial().Hand(1, Silver, 1).Turn(1);
  Game& g = f.game();
  ScriptedHost host;
  HumanClick(g, host, Square(5, 7));
  EXPECT_EQ(Marked(g.MoveTargets[1]), (std::vector<Square>{{5, 6}}));
  HumanClick(g, host, Square(2, 10));
  EXPECT_EQ(Marked(g.MoveTargets[1]).size(), 81u - 36u);  // every empty square
}

// The reach follows how the piece moves and ignores checks, so a refused square is still marked.
// The refusal comes with the second press and must leave the board, the choice, its reach and the
// turn as they were, so that the player can press another square at once.
TEST(HumanClick, RefusedMovesShowWhyAndKeepTheChoice) {
  struct Case {
    const char* name;
    int mode;
    std::vector<testing::Placed> pieces;    // x, y, piece
    std::vector<std::array<int, 3>> hands;  // seat, kind, count
    Square from, to;
    bool asks;  // the promotion question comes first
    MessageKind refusal;
  };
  // In doubles seats 1 and 3 are partners. The Rook going to (3, 1) attacks the partner's King
  // along row 1, while the Pawn on column 9 does nothing about seat 2's Rook on column 1. In the
  // last case the Gold on (2, 3) guards (1, 2) and seat 3's own Pawns fill (2, 1) and (2, 2), so
  // its King has no way out.
  const Case cases[] = {
      {"the King steps into a Rook's line",
       kSingles,
       {{5, 8, "K1"}, {4, 1, "R3"}},
       {},
       {5, 8},
       {4, 8},
       false,
       MessageKind::InCheck},
      {"a pinned Silver leaves in the zone: asked, then refused",
       kSingles,
       {{5, 9, "K1"}, {5, 2, "S1"}, {5, 1, "R3"}},
       {},
       {5, 2},
       {4, 1},
       true,
       MessageKind::InCheck},
      {"doubles: a move that checks the partner",
       kDoubles,
       {{9, 9, "K1"}, {3, 5, "R1"}, {1, 1, "K3"}},
       {},
       {3, 5},
       {3, 1},
       true,
       MessageKind::PartnerInCheck},
      {"doubles: a move that leaves the partner in check",
       kDoubles,
       {{9, 9, "K1"}, {9, 7, "P1"}, {1, 1, "K3"}, {1, 5, "R2"}},
       {},
       {9, 7},
       {9, 6},
       false,
       MessageKind::PartnerInCheck},
      {"a drop that leaves the mover's King in check",
       kSingles,
       {{5, 9, "K1"}, {5, 1, "R3"}},
       {{1, Silver, 1}},
       {2, 10},
       {1, 1},
       false,
       MessageKind::InCheck},
      {"a Pawn drop that leaves the mover's King in check",
       kSingles,
       {{5, 9, "K1"}, {5, 1, "R3"}},
       {{1, Pawn, 1}},
       {1, 10},
       {1, 5},
       false,
       MessageKind::InCheck},
      {"a Pawn drop that mates",
       kSingles,
       {{9, 9, "K1"}, {2, 3, "G1"}, {1, 1, "K3"}, {2, 1, "P3"}, {2, 2, "P3"}},
       {{1, Pawn, 1}},
       {1, 10},
       {1, 2},
       false,
       MessageKind::PawnDropMate},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Mode(c.mode).Turn(1);
    for (const testing::Placed& p : c.pieces) f.Put(p);
    for (const auto& h : c.hands) f.Hand(h[0], h[1], h[2]);
    Game& g = f.game();
    ScriptedHost host;
    HumanClick(g, host, c.from);
    // Taken after the first press, because that press is what fills the reach; a copy from before
    // it would not match after the refusal.
    const Position before = g.Board[1];
    const SquareMap reach = g.MoveTargets[1];
    // Makes sure the second press is a real attempt. A square out of reach is ignored without a
    // message and would never get as far as the refusal.
    ASSERT_EQ(reach.at(c.to.x, c.to.y), 1) << c.name;
    // Drops the redraw and frame of the first press, so the list below holds only what the refused
    // press caused.
    host.calls.clear();
    HumanClick(g, host, c.to);
    Calls expected;
    if (c.asks) expected.push_back("Confirm");
    expected.push_back("ShowMessage");
    EXPECT_EQ(host.calls, expected) << c.name;
    EXPECT_EQ(host.questions, Questions(c.asks ? 1 : 0, Question::Promote)) << c.name;
    EXPECT_EQ(host.messages, std::vector<Message>{Message{c.refusal}}) << c.name;
    EXPECT_EQ(g.Board[1], before) << c.name;
    EXPECT_EQ(g.ClickPhase, 1) << c.name;
    EXPECT_EQ(Square(g.ChosenMove.from.x, g.ChosenMove.from.y), c.from) << c.name;
    EXPECT_EQ(g.MoveTargets[1], reach) << c.name;
    EXPECT_EQ(g.GameState, kStatePlaying + 1) << c.name;
    // The Pawn drop that would have mated seat 3 must leave no mate recorded once it is refused.
    EXPECT_EQ(g.MatedBy[3], 0) << c.name;
  }
}

// Cancel does not take the move back: the piece still moves and stays unpromoted, as with No.
// Nothing is asked where there is no choice, as for a Pawn reaching row 1, which must promote, or
// a drop, which arrives unpromoted.
TEST(HumanClick, ThePromotionQuestion) {
  struct Case {
    const char* name;
    Square from, to;
    std::deque<Answer> answers;
    bool asks;
    int code;  // arriving on the destination
  };
  const Case cases[] = {
      {"optional, Yes", {5, 4}, {5, 3}, {Answer::Yes}, true, PromotedSilver},
      {"optional, No", {5, 4}, {5, 3}, {Answer::No}, true, Silver},
      {"optional, Cancel", {5, 4}, {5, 3}, {Answer::Cancel}, true, Silver},
      {"forced on the last line", {3, 2}, {3, 1}, {}, false, PromotedPawn},
      {"outside the zone", {7, 6}, {7, 5}, {}, false, Pawn},
      {"a drop into the zone", {2, 10}, {5, 2}, {}, false, Silver},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Bare kinds are seat 1's pieces, since its facing is 0 and its codes equal the kinds. That is
    // also why the code expected on the destination can be written as a plain kind.
    f.Put(9, 9, "K1").Put(5, 4, Silver).Put(3, 2, Pawn).Put(7, 6, Pawn).Hand(1, Silver, 1).Turn(1);
    Game& g = f.game();
    ScriptedHost host;
    host.answers = c.answers;
    HumanClick(g, host, c.from);
    host.calls.clear();
    HumanClick(g, host, c.to);
    Calls expected;
    if (c.asks) expected.push_back("Confirm");
    // An accepted move redraws and then frames the destination, and no message is shown. With a
    // question the Confirm comes first, before anything is drawn.
    expected.push_back("RedrawAll");
    expected.push_back("HighlightCell " + std::to_string(c.to.x) + " " + std::to_string(c.to.y));
    EXPECT_EQ(host.calls, expected) << c.name;
    EXPECT_EQ(host.questions, Questions(c.asks ? 1 : 0, Question::Promote)) << c.name;
    EXPECT_TRUE(host.messages.empty()) << c.name;
    EXPECT_EQ(g.Board[1].at(c.to.x, c.to.y), c.code) << c.name;
    // After the move ChosenMove is kept as the last move played, though ClickPhase is back to 0.
    EXPECT_EQ(Square(g.ChosenMove.to.x, g.ChosenMove.to.y), c.to) << c.name;
    EXPECT_EQ(g.ClickPhase, 0) << c.name;
    EXPECT_EQ(g.GameState, kStatePlaying + 2) << c.name;
  }
}

// Only a dropped Pawn is barred from mating. Boxed in, seat 3's King is mated by the board Pawn
// and the turn goes to seat 4, the one after the victim. Without the Pawn on (2, 1) the King can
// step there, so the drop is a mere check and the turn jumps to seat 3.
TEST(HumanClick, PawnMovesThatCheck) {
  struct Case {
    const char* name;
    bool drop;     // from the hand, else the board Pawn on (1, 3)
    bool boxed;    // seat 3's Pawn on (2, 1) shuts the King in
    int next;      // seat to move afterwards
    int mated_by;  // MatedBy[3]
  };
  const Case cases[] = {
      {"a board Pawn gives the mate a drop may not", false, true, 4, 1},
      {"a dropped Pawn's check that can be escaped", true, false, 3, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.Put(9, 9, "K1").Put(2, 3, Gold).Put(1, 1, "K3").Put(2, 2, "P3").Turn(1);
    if (c.boxed) f.Put(2, 1, "P3");
    if (c.drop) {
      f.Hand(1, Pawn, 1);
    } else {
      f.Put(1, 3, Pawn);
    }
    Game& g = f.game();
    ScriptedHost host;
    // Only the board Pawn uses this answer, as it moves within the zone; No keeps it a plain Pawn,
    // which the check of (1, 2) relies on. The drop asks nothing.
    host.answers = {Answer::No};
    HumanClick(g, host, Square(1, c.drop ? 10 : 3));
    HumanClick(g, host, Square(1, 2));
    EXPECT_EQ(g.Board[1].at(1, 2), Pawn) << c.name;
    EXPECT_EQ(g.GameState, kStatePlaying + c.next) << c.name;
    EXPECT_EQ(g.MatedBy[3], c.mated_by) << c.name;
  }
}

// Control passes to the mater but the facing does not change: seat 3's Pawn keeps code 21 and
// still advances toward higher rows, even when seat 1 moves it. The King turned face down can't be
// chosen at all.
TEST(HumanClick, TheMaterMovesTheMatedSeatsPiecesButNotItsFallenKing) {
  Fixture f;
  f.Put(9, 9, "K1").Put(5, 1, "+K3").Put(3, 3, "P3").Mated(3, 1).Turn(1);
  Game& g = f.game();
  g.Standing[4] = kTopSeat;
  ScriptedHost host;
  HumanClick(g, host, Square(5, 1));
  EXPECT_EQ(g.ClickPhase, 0);
  EXPECT_TRUE(host.calls.empty());
  HumanClick(g, host, Square(3, 3));
  // The reach and the move below depend on this choice, so the test stops here if it was not made.
  ASSERT_EQ(g.ClickPhase, 1);
  EXPECT_EQ(Marked(g.MoveTargets[1]), (std::vector<Square>{{3, 4}}));  // still down the screen
  HumanClick(g, host, Square(3, 4));
  EXPECT_EQ(g.Board[1].at(3, 4), 21);
  EXPECT_EQ(g.Board[1].at(3, 3), 0);
  EXPECT_EQ(g.GameState, kStatePlaying + 2);
}

// The moves that two presses of the seat to move make and the entry accepts, a cell and then a
// square, with either answer to a promotion question; promoted where the piece arrived promoted.
std::set<std::array<int, 5>> PressesAccepted(const Game& game) {
  // Finds the moves by trial, through HumanClick alone, so that the list from AcceptableMoves can
  // be compared with something worked out another way. Each entry is x and y of the pressed cell,
  // x and y of the destination, and 1 if promoted.
  std::set<std::array<int, 5>> accepted;
  for (int x = 1; x <= 9; ++x) {
    // Rows 10 to 13 are the four hands, so drops are tried too; destinations further down stop at
    // row 9.
    for (int y = 1; y <= 13; ++y) {
      // Each first press gets its own copy, so a choice can't carry over to the next cell and
      // `game` stays as it was.
      auto chosen = std::make_unique<Game>(game);
      ScriptedHost chooser;
      HumanClick(*chosen, chooser, Square(x, y));
      if (chosen->ClickPhase != 1) continue;
      for (int tx = 1; tx <= 9; ++tx) {
        for (int ty = 1; ty <= 9; ++ty) {
          // Both answers are tried so that an optional promotion gives two entries. Where nothing
          // is asked, both tries give the same entry and the set keeps one.
          for (Answer answer : {Answer::Yes, Answer::No}) {
            // Copied from `chosen`, not from `game`, so that the choice is already made and the
            // next press is the destination.
            auto trial = std::make_unique<Game>(*chosen);
            ScriptedHost host;
            host.answers = {answer};
            HumanClick(*trial, host, Square(tx, ty));
            // A refused or ignored press leaves the turn where it was, so an unchanged state
            // counts as not accepted. The positions used here must therefore have no move after
            // which the same seat has the turn again.
            if (trial->GameState == game.GameState) continue;
            const Square from(x, y);
            // The code that arrived is compared with the one that left. A drop never promotes, and
            // testing IsHand first keeps the board from being read at a hand cell.
            const bool promoted =
                !from.IsHand() && trial->Board[1].at(tx, ty) != game.Board[1].at(from);
            accepted.insert({x, y, tx, ty, promoted ? 1 : 0});
          }
        }
      }
    }
  }
  return accepted;
}

// The partner-pinned position just after seat 4's Rook came down and checked seat 1.
void AfterTheRookCameDown(Fixture& f, bool partner_pinned) {
  // With `partner_pinned` false, seat 1 can answer by taking the Rook on (5, 9); with true, no
  // escape is left that spares its partner.
  testing::EveryEscapeChecksThePartner(f.game(), partner_pinned);
  f.Put(5, 5, ".").Put(5, 9, PieceCode(3, Rook));
}

// Two independent ways of finding the moves must agree on the same position. The `acceptable` flag
// is set by hand for each case, so two empty results can't pass for agreement where moves exist.
TEST(AcceptableMoves, AreWhatThePressesOfTheMoveEntryAccept) {
  struct Case {
    const char* name;
    void (*build)(Fixture&);  // on a fixture with an empty board
    bool acceptable;
  };
  const Case cases[] = {
      {"the initial position", [](Fixture& f) { f.Initial(); }, true},
      {"doubles: every escape checks the partner",
       [](Fixture& f) { AfterTheRookCameDown(f, true); }, false},
      {"doubles: taking the Rook spares the partner",
       [](Fixture& f) { AfterTheRookCameDown(f, false); }, true},
      {"singles: the partner is no one's concern",
       [](Fixture& f) {
         // The mode is set after the position is built, because the build itself makes the game
         // doubles.
         AfterTheRookCameDown(f, true);
         f.Mode(kSingles);
       },
       true},
      {"nothing on the board or in hand", [](Fixture&) {}, false},
      {"only a King in hand, to drop anywhere", [](Fixture& f) { f.Hand(1, King, 1); }, true},
      {"a Gold between the King and a Rook keeps to their line",
       [](Fixture& f) {
         // The Gold on (5, 8) may only step to (5, 7): leaving column 5 would open the line from
         // the Rook on (5, 2) to the King.
         f.Put(5, 9, "K1").Put(5, 8, "G1").Put(5, 2, "R3").Put(5, 1, "K3").Hand(1, Silver, 1);
       },
       true},
      {"the King in check from afar: a block, the capture or a step",
       [](Fixture& f) {
         // The Rook on (5, 2) can be taken by the Gold beside it or blocked on rows 3 to 8 of
         // column 5. Only the Silver in hand can block, as the one on (8, 8) doesn't reach that
         // column.
         f.Put(5, 9, "K1").Put(5, 2, "R3").Put(1, 1, "K3").Put(4, 2, "G1").Put(8, 8, "S1");
         f.Hand(1, Silver, 1);
       },
       true},
      {"doubles: a Gold that shields the partner from one's own Rook",
       [](Fixture& f) {
         // Here the line at stake runs from seat 1's own Rook on (5, 7) to the partner's King on
         // (5, 1), so the Gold on (5, 4) may move along column 5 but not off it.
         f.Put(5, 9, "K1").Put(5, 7, "R1").Put(5, 4, "G1").Put(5, 1, "K3").Hand(1, Gold, 1);
         f.Mode(kDoubles);
       },
       true},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.build(f);
    Game& g = f.game();
    f.Turn(1);
    g.PlayerType[1] = kHuman;
    const Move last(Square(5, 5), Square(5, 9));
    // Plants a known last move, so that one left behind by the search would show up in the
    // comparison at the end.
    g.ChosenMove = last;
    const Position before = g.Board[1];
    const AcceptableMoves moves(g, kBottomSeat);
    EXPECT_EQ(!moves.empty(), c.acceptable) << c.name;
    std::set<std::array<int, 5>> listed;
    for (const Move& m : moves) listed.insert({m.from.x, m.from.y, m.to.x, m.to.y, m.promote});
    // The set drops repeats, so equal sizes mean that the list names no move twice.
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(moves.size())) << c.name;
    EXPECT_EQ(listed, PressesAccepted(g)) << c.name;
    // The live level and the last move stay as they were.
    EXPECT_EQ(g.Board[1], before) << c.name;
    EXPECT_EQ(g.ChosenMove, last) << c.name;
    EXPECT_EQ(g.GameState, TurnState(kBottomSeat)) << c.name;
  }
}

}  // namespace
}  // namespace korvani
