// The one-move search: the order of tries, ties, refusals, the stop at a mate, and its report.

#include "ai/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "ai/strengths.h"
#include "game/check.h"
#include "game/movement.h"
#include "game/notation.h"
#include "game/piece.h"
#include "game/refusals.h"
#include "tests/ai/noise.h"
#include "tests/support/fixture.h"
#include "tests/support/random_positions.h"
#include "tests/support/reference_rules.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::HasDrawn;
using testing::Noise;

constexpr int kStrengths[] = {kPinkPlayer, kYellowPlayer, kYellowGreenPlayer, kBluePlayer};

// Seat 1 of the given strength to move on level 1.
Fixture& SeatOneToMove(Fixture& f, int strength, int mode = kSingles) {
  f.Mode(mode).Turn(1);
  f.game().PlayerType[1] = static_cast<PlayerType>(strength);
  return f;
}

TEST(ComputerMove, FromTheInitialPositionEveryStrengthRecordsAMoveAndLeavesLevelOneAlone) {
  for (int strength : kStrengths) {
    Fixture f(11);
    f.Initial();
    SeatOneToMove(f, strength);
    Game& g = f.game();
    const Position before = g.Board[1];
    EXPECT_TRUE(ComputerMove(g)) << "strength " << strength;
    EXPECT_EQ(g.Mover, 1);
    EXPECT_EQ(g.Board[1], before);
    EXPECT_EQ(FacingOf(g.Board[1].at(g.ChosenMove.from)), 0);
  }
}

TEST(ComputerMove, ScoresEachDropOnceAndEachBoardMoveAsPromotionAllows) {
  struct Case {
    const char* name;
    std::array<int, 3> piece;  // x, y, code; y above 9 puts the kind in seat 1's hand
    int tries;
    int promote;  // of the recorded move
  };
  const Case cases[] = {
      {"a Pawn onto the last row must promote", {5, 2, 1}, 1, 1},
      {"a Pawn outside the zone cannot", {5, 5, 1}, 1, 0},
      {"a Silver into the zone: three squares twice, two once", {5, 4, 2}, 8, 1},
      {"a Gold in hand onto each of the 81 squares", {Gold, 10, 1}, 81, 0},
      {"a Pawn in hand, never onto the last row", {Pawn, 10, 1}, 72, 0},
  };
  for (const Case& c : cases) {
    Fixture f(12);
    SeatOneToMove(f, kPinkPlayer);
    if (c.piece[1] <= 9) {
      f.Put(c.piece[0], c.piece[1], c.piece[2]);
    } else {
      f.Hand(1, c.piece[0], c.piece[2]);
    }
    Game& g = f.game();
    ASSERT_TRUE(ComputerMove(g)) << c.name;
    EXPECT_EQ(g.ChosenMove.from.x, c.piece[0]) << c.name;
    EXPECT_EQ(g.ChosenMove.from.y, c.piece[1]) << c.name;
    EXPECT_EQ(g.ChosenMove.promote, c.promote) << c.name;
    EXPECT_TRUE(HasDrawn(g.random, 12, c.tries)) << c.name;
  }
}

TEST(ComputerMove, OfEqualScoresTheFirstCandidateStays) {
  // A lone Gold: six moves worth the same 60, so the noise alone decides, and a tie keeps the
  // earliest move in the order x, y, to x, to y.
  const std::array<int, 2> kTargets[] = {{4, 4}, {4, 5}, {5, 4}, {5, 6}, {6, 4}, {6, 5}};
  int seeds_with_a_tie = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Fixture f(seed);
    SeatOneToMove(f, kPinkPlayer).Put(5, 5, "G1");
    const std::vector<int> noise = Noise(seed, 6);
    const auto first_best = std::max_element(noise.begin(), noise.end());
    if (std::count(noise.begin(), noise.end(), *first_best) > 1) ++seeds_with_a_tie;
    const auto& target = kTargets[first_best - noise.begin()];
    ASSERT_TRUE(ComputerMove(f.game()));
    EXPECT_EQ(f.game().ChosenMove, (Move(Square(5, 5), Square(target[0], target[1]), 0)))
        << "seed " << seed;
  }
  EXPECT_GT(seeds_with_a_tie, 0);
}

// Seat 1's King on (1, 2) is checked along row 2 by seat 2's Rook on (4, 2). Only two squares
// block: (2, 2), where seat 1 may not drop a Pawn (its Pawn on (2, 9) holds the column), and
// (3, 2), where a dropped Pawn mates seat 3's King on (3, 1). Every King move stays in check
// while seat 2's second Rook guards row 3.
void PawnDropMateIsTheOnlyAnswer(Fixture& f, bool guard_row_three) {
  f.Put(1, 2, "K1").Put(4, 2, "R2").Put(3, 1, "K3").Put(5, 2, "G2").Put(2, 1, "P4").Put(2, 9, "P1");
  f.Hand(1, Pawn, 1);
  if (guard_row_three) f.Put(9, 3, "R2");
}

TEST(ComputerMove, APawnDropThatMatesIsNeverPlayed) {
  for (int strength : kStrengths) {
    Fixture f(13);
    SeatOneToMove(f, strength);
    PawnDropMateIsTheOnlyAnswer(f, true);
    Game& g = f.game();
    PlayOnNextLevel(g, 1, Seat{1}, Move(Square(Pawn, 10), Square(3, 2), 0));
    ASSERT_FALSE(InCheck(g, 2, Seat{1}));
    ASSERT_TRUE(IsMated(g, 2, Seat{3}));

    // Nothing else answers the check: nothing is recorded, the old move stays.
    const Move old(Square(9, 9), Square(9, 8), 0);
    RecordBestMove(g, old);
    EXPECT_FALSE(ComputerMove(g)) << "strength " << strength;
    EXPECT_EQ(g.ChosenMove, old);

    // A King move found earlier stays recorded.
    f.Put(9, 3, ".");
    EXPECT_TRUE(ComputerMove(g)) << "strength " << strength;
    EXPECT_EQ(g.ChosenMove.from.x, 1);
    EXPECT_EQ(g.ChosenMove.from.y, 2);
  }
}

TEST(ComputerMove, TheFirstMateOtherThanByAPawnDropIsPlayedAndEndsTheSearch) {
  for (int strength : kStrengths) {
    Fixture f(14);
    SeatOneToMove(f, strength);
    PawnDropMateIsTheOnlyAnswer(f, true);
    // A Silver and a Gold in hand: each blocks on (2, 2) and mates from there; the Silver comes
    // first. Seat 1's Rook on (4, 5), tried after both, could take the checking Rook.
    f.Hand(1, Silver, 1).Hand(1, Gold, 1).Put(4, 5, "R1");
    Game& g = f.game();
    CopyLevel(g, 1, 3);
    ApplyMove(g, 3, Seat{1}, Move(Square(Gold, 10), Square(2, 2), 0));
    ASSERT_TRUE(IsMated(g, 3, Seat{3}));

    EXPECT_TRUE(ComputerMove(g)) << "strength " << strength;
    EXPECT_EQ(g.ChosenMove, (Move(Square(Silver, 10), Square(2, 2), 0))) << "strength " << strength;
    // The search stopped there: every candidate before it was refused or mated, so no noise was
    // drawn, and the Rook's capture on (4, 2), scored like any other move, would have drawn some.
    EXPECT_TRUE(HasDrawn(g.random, 14, 0)) << "strength " << strength;
  }
}

// Seat 1's lone Silver on (5, 5) beside seat 2's Rook on (5, 4) and seat 3's King on (4, 3).
// In scan order its moves go to (4, 4) (checks seat 3), (4, 6), (5, 4) (takes the Rook and
// checks seat 3), (6, 4), (6, 6).
void SilverBesideSeatThree(Fixture& f) { f.Put(5, 5, "S1").Put(5, 4, "R2").Put(4, 3, "K3"); }

TEST(ComputerMove, InDoublesAMoveThatChecksThePartnerIsRefusedAndResetsTheBest) {
  int seeds_where_the_reset_matters = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Fixture f(seed);
    SeatOneToMove(f, kPinkPlayer, kDoubles);
    SilverBesideSeatThree(f);
    // Scored: (4, 6), (6, 4), (6, 6). After the refused capture (6, 4) replaces (4, 6) whatever
    // their noise, and (6, 6) only beats it by a higher one.
    const std::vector<int> noise = Noise(seed, 3);
    if (noise[0] > std::max(noise[1], noise[2])) ++seeds_where_the_reset_matters;
    const Move expected = noise[2] > noise[1] ? Move(Square(5, 5), Square(6, 6), 0)
                                              : Move(Square(5, 5), Square(6, 4), 0);
    ASSERT_TRUE(ComputerMove(f.game()));
    EXPECT_EQ(f.game().ChosenMove, expected) << "seed " << seed;
    EXPECT_TRUE(HasDrawn(f.game().random, seed, 3));
  }
  EXPECT_GT(seeds_where_the_reset_matters, 0);

  // In singles the capture of the Rook is worth most.
  Fixture f(1);
  SeatOneToMove(f, kPinkPlayer, kSingles);
  SilverBesideSeatThree(f);
  ASSERT_TRUE(ComputerMove(f.game()));
  EXPECT_EQ(f.game().ChosenMove, (Move(Square(5, 5), Square(5, 4), 0)));
}

// The search as the rules state it: every candidate, in the rules' scan order, played on a copy of
// the live level and scored there by the strength; the refusals and the Pawn-drop rule in the
// search's order. The search's shortcuts (candidates scored without playing them, runs of drops
// weighed at once, probe answers carried over from the live level) must choose as this does, and
// draw as it does.
bool PlainComputerMove(Game& g) {
  g.random.Randomize();
  const Seat mover = g.SeatToMove();
  g.Mover = mover;
  // The tries as the plain rules list them, in the search's order: source x, y, target x, y,
  // plain before promoting.
  std::vector<Move> tries = testing::reference::Tries(testing::reference::FromGame(g));
  std::stable_sort(tries.begin(), tries.end(), [](const Move& a, const Move& b) {
    return std::tie(a.from.x, a.from.y, a.to.x, a.to.y, a.promote) <
           std::tie(b.from.x, b.from.y, b.to.x, b.to.y, b.promote);
  });
  int best = 0;
  bool recorded = false;
  for (const Move& move : tries) {
    PlayOnNextLevel(g, 1, mover, move);
    if (LeavesPartnerAttacked(g, 2, mover)) {
      best = -1;
      continue;
    }
    if (LeavesOwnKingAttacked(g, 2, mover)) continue;
    const int v = Evaluate(g, 2, mover);
    if (IsPawnDropMate(g, 2, move)) {
      best = -1;
      continue;
    }
    if (v > best) {
      best = v;
      RecordBestMove(g, move);
      recorded = true;
    }
    if (best >= kForcedMateScore) return recorded;
  }
  return recorded;
}

// Runs `strength`'s search and the plain search on copies of `g` (seat to move, mode and noise
// seed as given) and checks that they choose, report and draw alike.
void ExpectSearchAsPlain(const Game& g, Seat seat, int strength, bool doubles, uint64_t seed) {
  auto fast = std::make_unique<Game>(g);
  fast->GameState = TurnState(seat);
  fast->GameMode = doubles ? kDoubles : kSingles;
  for (const Seat s : kAllSeats) fast->PlayerType[s] = static_cast<PlayerType>(strength);
  fast->random.Seed(seed);
  auto plain = std::make_unique<Game>(*fast);
  const bool fast_recorded = ComputerMove(*fast);
  ASSERT_EQ(fast_recorded, PlainComputerMove(*plain))
      << "strength " << strength << " in " << PositionText(*plain);
  if (fast_recorded) {
    ASSERT_EQ(fast->ChosenMove, plain->ChosenMove)
        << "strength " << strength << " in " << PositionText(*plain);
  }
  ASSERT_EQ(fast->random.Next(), plain->random.Next()) << "strength " << strength;
}

// On every position of random play, mates, hand-overs, second Kings and Kings in hand among them,
// in both modes: each strength's search chooses the move, reports it and draws its noise as the
// plain search does.
TEST(ComputerMove, ChoosesAndDrawsAsEveryCandidatePlayedAndScored) {
  int compared = 0;
  int visits = 0;
  testing::ForRandomPositions(41, 30, 80, [&](Game& g, Seat seat) {
    // Blue, the slowest to search plainly, on every third position only.
    const int strength = kStrengths[visits % 4];
    const bool doubles = visits++ % 3 == 0;
    if (strength == kBluePlayer && visits % 3 != 0) return;
    ExpectSearchAsPlain(g, seat, strength, doubles, static_cast<uint64_t>(visits));
    ++compared;
  });
  EXPECT_GT(compared, 1000);
}

// Yellow-green keeps the live level's "no mate in one" against the seat before it only for a
// move that opens no slide: here moving the piece a slide stopped on opens a line that lets the
// mover mate that seat in one.
TEST(ComputerMove, YellowGreenAsksItsMateThreatAgainAfterAMoveThatOpensASlide) {
  const char* const positions[] = {
      "..S3G3K3G3S3../....R3P3.../S2..P3...G4S4/G2P2..P3..P4./K2R2P2.P4..R4K4/G2P2.....P4G4/"
      "....P1...S4/..S2P1R1P1G1../....K1.S1.. 2 -/SG/-/- - singles",
      "...G3K3G3S3../...P3R3P3.../.S3..P3...S4/.P2....P4.G4/K2R2P2...P4R4K4/.P2....P4.G4/"
      "S2G2..P1..S1S4/...P1R1P1.../..S1G1K1.G1.. 3 -/-/SG/- - doubles",
  };
  for (const char* position : positions) {
    Fixture f;
    f.FromText(position);
    const Game& g = f.game();
    for (uint64_t seed = 1; seed <= 8; ++seed) {
      ExpectSearchAsPlain(g, g.SeatToMove(), kYellowGreenPlayer, g.GameMode == kDoubles, seed);
    }
  }
}

}  // namespace
}  // namespace korvani
