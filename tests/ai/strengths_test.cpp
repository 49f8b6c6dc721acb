// The four strength functions: reserved scores, material terms, noise and its draws.

#include "ai/strengths.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/movement.h"
#include "game/piece.h"
#include "tests/ai/noise.h"
#include "tests/support/fixture.h"
#include "tests/support/positions.h"

namespace korvani {
namespace {

using testing::Fixture;
using testing::ForcedMateOfSeatFour;
using testing::HasDrawn;
using testing::Noise;

constexpr int kStrengths[] = {kPinkPlayer, kYellowPlayer, kYellowGreenPlayer, kBluePlayer};

// Seat 1 to move and to be scored on level 2, with the given strength.
Fixture& ScoredSeatOne(Fixture& f, int strength, int mode = kSingles) {
  f.Mode(mode).Turn(1).Level(2);
  f.game().PlayerType[1] = static_cast<PlayerType>(strength);
  return f;
}

TEST(Evaluate, TheInitialPawnMoveScores370PlusNoiseUnderEveryStrength) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    for (int strength : kStrengths) {
      Fixture f(seed);
      f.Initial();
      ScoredSeatOne(f, strength);
      Game& g = f.game();
      PlayOnNextLevel(g, 1, Seat{1}, Move(Square(5, 7), Square(5, 6), 0));
      EXPECT_EQ(Evaluate(g, 2, Seat{1}), 370 + Noise(seed, 1)[0]) << "strength " << strength;
      EXPECT_TRUE(HasDrawn(g.random, seed, 1)) << "strength " << strength;
    }
  }
}

TEST(Evaluate, ReservedScoresReturnEarlyAndDrawNothing) {
  for (int strength : kStrengths) {
    {
      Fixture f(9);
      ScoredSeatOne(f, strength);
      f.Put(8, 8, "G1").Put(9, 8, "G1").Put(9, 9, "K3");  // seat 3 mated in the corner
      EXPECT_EQ(Evaluate(f.game(), 2, Seat{1}), kMateScore) << "strength " << strength;
      EXPECT_TRUE(HasDrawn(f.game().random, 9, 0));
    }
    {
      Fixture f(9);
      ScoredSeatOne(f, strength, kDoubles);
      f.Put(5, 5, "K3").Put(4, 5, "P2");  // seat 2's Pawn checks the Partner
      EXPECT_EQ(Evaluate(f.game(), 2, Seat{1}), kPartnerInCheckScore) << "strength " << strength;
      EXPECT_TRUE(HasDrawn(f.game().random, 9, 0));
    }
  }
}

TEST(Evaluate, EachStrengthWeighsAnAttackedSilverItsOwnWay) {
  // Seat 1's Silver attacked by seat 3's Pawn, undefended; its Rook safe. Material 170.
  struct Case {
    int strength;
    int score;  // before the noise
  };
  const Case cases[] = {
      {kPinkPlayer, 170},
      {kYellowPlayer, 170 - 50 / 3},
      {kYellowGreenPlayer, 170 - 50},  // the hanging Silver
      {kBluePlayer, 170 - 50 / 3},
  };
  for (const Case& c : cases) {
    Fixture f(4);
    ScoredSeatOne(f, c.strength).Put(5, 5, "S1").Put(5, 4, "P3").Put(1, 9, "R1");
    EXPECT_EQ(Evaluate(f.game(), 2, Seat{1}), c.score + Noise(4, 1)[0])
        << "strength " << c.strength;
    EXPECT_TRUE(HasDrawn(f.game().random, 4, 1));
  }
}

TEST(EvalYellowGreen, OwnHangingPieceFirstThenEnemyPiecePlusMateThreat) {
  // Seat 1's Rook on (4, 8) attacks seat 4's undefended PromotedPawn (70) on (4, 2); seat 1
  // holds a Gold whose drop on (2, 2) mates seat 4's King on (2, 1), the previous seat.
  struct Case {
    const char* name;
    std::vector<std::array<int, 3>> extra;  // x, y, code; code 0 empties the square
    int gold_in_hand;
    int score;  // before the noise
  };
  const Case cases[] = {
      {"enemy piece hangs and the mate threat adds 1000", {}, 1, 70 * 4 / 5 + 1000 + 190},
      {"enemy piece hangs, no mate threat", {}, 0, 70 * 4 / 5 + 120},
      {"nothing hangs: no bonus, though the mate is there", {{4, 2, 0}}, 1, 190},
      {"the undefended Rook hangs: Material - 120, no bonus", {{3, 8, 11}}, 1, 190 - 120},
  };
  for (const Case& c : cases) {
    Fixture f(6);
    ScoredSeatOne(f, kYellowGreenPlayer);
    f.Put(1, 2, "G3")
        .Put(2, 1, "K4")
        .Put(4, 2, "+P4")
        .Put(4, 8, "R1")
        .Hand(1, Gold, c.gold_in_hand);
    for (const auto& e : c.extra) f.Put(e[0], e[1], e[2]);
    EXPECT_EQ(EvalYellowGreen(f.game(), 2, Seat{1}), c.score + Noise(6, 1)[0]) << c.name;
    EXPECT_TRUE(HasDrawn(f.game().random, 6, 1)) << c.name;
  }
}

// Seat 3 mates seat 1 by dropping its Gold on (1, 8), which its Silver on (1, 7) defends.
void MateThreatOnSeatOne(Fixture& f) {
  f.Put(1, 9, "K1").Put(2, 9, "R1").Put(2, 8, "P1").Put(1, 7, "S3").Hand(3, Gold, 1);
}

TEST(EvalBlue, MatesThenForcedMateThenThreatThenMaterial) {
  constexpr int kNoReserved = -1000;
  struct Case {
    const char* name;
    void (*position)(Fixture&);
    bool add_threat;
    int seat_to_move;
    int score;     // a reserved score, or kNoReserved
    int material;  // when not reserved: the score before the noise
  };
  const Case cases[] = {
      {"the previous seat is forced into mate", ForcedMateOfSeatFour, false, 1, kForcedMateScore,
       0},
      {"a forced mate of another than the previous seat counts nothing", ForcedMateOfSeatFour,
       false, 2, kNoReserved, 120 - 50 / 3},
      {"another seat can mate the mover", MateThreatOnSeatOne, false, 1, kMateThreatScore, 0},
      {"the forced mate is found before the threat", ForcedMateOfSeatFour, true, 1,
       kForcedMateScore, 0},
  };
  for (const Case& c : cases) {
    Fixture f(8);
    ScoredSeatOne(f, kBluePlayer).Turn(c.seat_to_move);
    c.position(f);
    if (c.add_threat) MateThreatOnSeatOne(f);
    const int v = EvalBlue(f.game(), 2, Seat{1});
    if (c.score != kNoReserved) {
      EXPECT_EQ(v, c.score) << c.name;
      EXPECT_TRUE(HasDrawn(f.game().random, 8, 0)) << c.name;
    } else {
      EXPECT_EQ(v, c.material + Noise(8, 1)[0]) << c.name;
    }
  }
}

TEST(EvalBlue, AMateOutranksTheThreatOnTheMover) {
  Fixture f(8);
  ScoredSeatOne(f, kBluePlayer);
  MateThreatOnSeatOne(f);
  f.Put(9, 1, "K4").Put(9, 2, "G1").Put(8, 2, "G1");  // seat 4 mated by two Golds
  EXPECT_EQ(EvalBlue(f.game(), 2, Seat{1}), kMateScore);
}

TEST(PreviousSeatInPlay, OneStepBackAndOnceMorePastAMatedSeat) {
  struct Case {
    int state;
    int mated;  // a seat mated by seat 2, or 0
    int previous;
  };
  const Case cases[] = {
      {21, 0, 4}, {22, 0, 1}, {24, 0, 3}, {21, 4, 3}, {23, 2, 1}, {10, 0, 0}, {30, 0, 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.game().GameState = static_cast<GameState>(c.state);
    if (c.mated != 0) f.Mated(c.mated, c.mated == 2 ? 1 : 2);
    EXPECT_EQ(PreviousSeatInPlay(f.game()), c.previous) << c.state << " " << c.mated;
  }
}

}  // namespace
}  // namespace korvani
