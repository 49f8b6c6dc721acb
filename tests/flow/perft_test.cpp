// perft: the counts of accepted move sequences pinned for the opening and for middle games, each
// confirmed by the plain rules of tests/support/reference_rules.h; the same counts seen from
// every seat, and taken in parts as threads take them; a pass as a ply of its own.

#include "flow/perft.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "flow/acceptable_moves.h"
#include "game/notation.h"
#include "game/seat.h"
#include "tests/support/fixture.h"
#include "tests/support/reference_rules.h"
#include "tests/support/turned.h"

namespace korvani {

void PrintTo(const PerftCounts& c, std::ostream* os) {
  *os << "nodes " << c.nodes << " captures " << c.captures << " promotions " << c.promotions
      << " drops " << c.drops << " checks " << c.checks << " mates " << c.mates << " ends "
      << c.ends << " passes " << c.passes;
}

void PrintTo(const PerftPly& ply, std::ostream* os) {
  *os << (ply.pass ? std::string("pass") : MoveText(ply.move));
}

namespace {

using testing::Fixture;
using testing::TurnedText;

PerftCounts Counts(int64_t nodes, int64_t captures, int64_t promotions, int64_t drops,
                   int64_t checks, int64_t mates, int64_t ends, int64_t passes) {
  PerftCounts c;
  c.nodes = nodes;
  c.captures = captures;
  c.promotions = promotions;
  c.drops = drops;
  c.checks = checks;
  c.mates = mates;
  c.ends = ends;
  c.passes = passes;
  return c;
}

// The opening with `first` to move.
std::string OpeningText(Seat first, GameMode mode) {
  Fixture f;
  f.Initial().Mode(mode).Turn(first);
  return PositionText(f.game());
}

PerftCounts FastPerft(const std::string& text, int depth) {
  Fixture f;
  f.FromText(text);
  return Perft(f.game(), depth);
}

PerftCounts PlainPerft(const std::string& text, int depth) {
  Fixture f;
  f.FromText(text);
  return testing::reference::Perft(testing::reference::FromGame(f.game()), depth);
}

// Middle games, each a position in the notation.
struct NamedPosition {
  const char* name;
  const char* text;
};

// Four seeded arena games part-way through (korvani-arena --perft D --seed S --from-ply K shows
// them): full hands, a Dragon, a mated seat's army under its mater, mates and ends two plies on.
constexpr NamedPosition kSeed1Ply40 = {
    "seed 1 after 40 plies: full hands, a Dragon, mates two plies on",
    "....K3G3S3../........./.S2.P3S4..../G2.......G4/K2..G3P2.P4R4K4/.G2...K1..G4/........S4/"
    "..+R3P1.P1S1../.....G1... 2 3PS/2SRG/2PR/2P - singles"};
constexpr NamedPosition kSeed1Ply60 = {
    "seed 1 after 60 plies: the top seat mated, its army the left seat's; games end two plies on",
    "...+S4+K3.S3../....G3..../K2G2S2P3...../.....R4..G4/...G3P2.P4.K4/.G2......G4/.....P1.S4./"
    ".....G1.../......K1.. 4 3PSR/3P3S2R/-/2PG 3x2 singles"};
constexpr NamedPosition kDoublesSeed2Ply30 = {
    "doubles seed 2 after 30 plies: hands, a promoted Silver",
    "..S3G3K3.G3../R3....P3.../S2...P3..S4./G2P2.P3P1..P4./K2R2....G4.K4/.P2.....P4G4/........S4/"
    ".G2.P1R1P1.../....K1G1S1+S2. 1 PS/G/P/SR - doubles"};
// Made by hand, each for what it shows.
constexpr NamedPosition kPawnDropMate = {
    "a Pawn dropped on 52 would mate the top seat, so it is refused; Silvers may promote",
    "....K3..../..S1...S1../....G1..../........./K2.......K4/........./........./........./"
    "....K1.... 1 P/-/-/- - singles"};
constexpr NamedPosition kPawnMovedToMate = {
    "the Pawn moved to 52 mates the top seat, the second mate, which ends the game",
    "....K3..../..S1...S1../...G1P1G1.../........./K2.......+K4/........./........./........./"
    "....K1.... 1 -/G/-/- 4x2 singles"};
constexpr NamedPosition kMateHandsOver = {
    "the Pawn moved to 52 mates the top seat, whose hand the bottom seat then drops from",
    "....K3..../..S1...S1../...G1P1G1.../........./K2.......K4/........./........./........./"
    "....K1.... 1 -/-/PSRG/- - singles"};
constexpr NamedPosition kPromotions = {
    "promotions forced and optional, of the bottom seat and of the mated left seat's army",
    "....K3..../.P1......./........./...S1...P1./+K2.......K4/.....R1.../.......P2./.....S2.../"
    "....K1.... 1 -/-/-/- 2x1 singles"};
constexpr NamedPosition kEveryEscapeChecksThePartner = {
    "doubles: the Rook's check on the bottom seat leaves it no acceptable move, so it passes",
    "K2......K4./........./........./........./....R4..../........./........./P1P1K3S1....R2/"
    "K1........ 4 -/-/-/- - doubles"};
constexpr NamedPosition kKingInHand = {
    "the right seat's King captured, in hand, dropped like any piece; the top seat's army under "
    "the bottom's",
    "....+K3S3.../....P3..../........./..G2....../K2......../.P2......./........./...R1...../"
    "....K1G1... 2 P/PSK/-/G 3x1 singles"};
constexpr NamedPosition kTwoPassesInARow = {
    "the top and the right seat are both walled in: two passes, then the bottom seat moves",
    "....K3..../..S1...S1../...G1P1G1.S2./......G2../K2.....P2.K4/......G2../.......S2./........./"
    "....K1.... 3 -/-/-/- - singles"};

TEST(Perft, TheOpeningFromEveryFirstSeatInBothModes) {
  // Nine moves for every seat at first; the armies meet at ply 2 (a Pawn taken), drops begin at
  // ply 6, and there doubles refuses the moves that leave a partner in check.
  struct Case {
    int depth;
    PerftCounts singles, doubles;
  };
  const Case cases[] = {
      {0, Counts(1, 0, 0, 0, 0, 0, 0, 0), Counts(1, 0, 0, 0, 0, 0, 0, 0)},
      {1, Counts(9, 0, 0, 0, 0, 0, 0, 0), Counts(9, 0, 0, 0, 0, 0, 0, 0)},
      {2, Counts(81, 1, 0, 0, 0, 0, 0, 0), Counts(81, 1, 0, 0, 0, 0, 0, 0)},
      {3, Counts(729, 9, 0, 0, 0, 0, 0, 0), Counts(729, 9, 0, 0, 0, 0, 0, 0)},
      {4, Counts(6561, 162, 0, 0, 0, 0, 0, 0), Counts(6561, 162, 0, 0, 0, 0, 0, 0)},
      {5, Counts(82134, 3564, 0, 0, 0, 0, 0, 0), Counts(82134, 3564, 0, 0, 0, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    for (const Seat first : kAllSeats) {
      EXPECT_EQ(FastPerft(OpeningText(first, kSingles), c.depth), c.singles)
          << "singles, depth " << c.depth << ", " << ::testing::PrintToString(first) << " first";
      EXPECT_EQ(FastPerft(OpeningText(first, kDoubles), c.depth), c.doubles)
          << "doubles, depth " << c.depth << ", " << ::testing::PrintToString(first) << " first";
    }
  }
}

TEST(Perft, MiddleGames) {
  struct Case {
    NamedPosition position;
    int depth;
    PerftCounts counts;
  };
  const Case cases[] = {
      {kSeed1Ply40, 1, Counts(191, 0, 0, 174, 32, 1, 0, 0)},
      {kSeed1Ply40, 2, Counts(20854, 428, 0, 16094, 3381, 8, 0, 0)},
      {kSeed1Ply60, 1, Counts(144, 1, 3, 110, 12, 0, 0, 0)},
      {kSeed1Ply60, 2, Counts(23629, 34, 0, 22419, 1995, 10, 10, 0)},
      {kDoublesSeed2Ply30, 1, Counts(91, 2, 1, 80, 2, 0, 0, 0)},
      {kDoublesSeed2Ply30, 2, Counts(6062, 128, 2, 4289, 364, 0, 0, 0)},
      {kPawnDropMate, 1, Counts(96, 0, 10, 65, 7, 0, 0, 0)},
      {kPawnDropMate, 2, Counts(456, 11, 0, 0, 0, 0, 0, 0)},
      {kPawnMovedToMate, 1, Counts(31, 0, 9, 0, 4, 4, 4, 0)},
      {kPawnMovedToMate, 2, Counts(1773, 4, 0, 1656, 136, 52, 52, 0)},
      {kPawnMovedToMate, 3, Counts(2061, 250, 30, 0, 22, 0, 0, 641)},
      {kMateHandsOver, 1, Counts(31, 0, 9, 0, 4, 4, 0, 0)},
      {kMateHandsOver, 2, Counts(137, 4, 0, 0, 0, 0, 0, 0)},
      {kMateHandsOver, 3, Counts(37848, 10, 170, 37145, 8315, 1, 0, 0)},
      {kPromotions, 1, Counts(40, 0, 12, 0, 6, 0, 0, 0)},
      {kPromotions, 2, Counts(120, 7, 0, 0, 0, 0, 0, 0)},
      {kPromotions, 3, Counts(627, 104, 79, 0, 38, 0, 0, 0)},
      {kEveryEscapeChecksThePartner, 1, Counts(19, 0, 2, 0, 3, 0, 0, 0)},
      {kEveryEscapeChecksThePartner, 2, Counts(35, 0, 0, 0, 0, 0, 0, 1)},
      {kEveryEscapeChecksThePartner, 3, Counts(824, 70, 342, 0, 152, 1, 1, 0)},
      {kKingInHand, 1, Counts(192, 0, 0, 181, 3, 0, 0, 0)},
      {kKingInHand, 2, Counts(13442, 7, 0, 13430, 1346, 3, 3, 0)},
      {kTwoPassesInARow, 1, Counts(1, 0, 0, 0, 0, 0, 0, 1)},
      {kTwoPassesInARow, 2, Counts(1, 0, 0, 0, 0, 0, 0, 1)},
      {kTwoPassesInARow, 3, Counts(31, 2, 9, 0, 4, 4, 0, 0)},
      {kTwoPassesInARow, 4, Counts(705, 40, 199, 0, 92, 92, 0, 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FastPerft(c.position.text, c.depth), c.counts)
        << c.position.name << ", depth " << c.depth << "\n  " << c.position.text;
  }
}

TEST(Perft, AgreesWithThePlainRules) {
  // The second route: the rules written again plainly, with attacks found by brute force. Up to
  // the depth each position allows in a moment.
  struct Case {
    std::string text;
    const char* name;
    int depth;
  };
  std::vector<Case> cases;
  for (const Seat first : kAllSeats) {
    cases.push_back({OpeningText(first, kSingles), "the opening, singles", 3});
    cases.push_back({OpeningText(first, kDoubles), "the opening, doubles", 3});
  }
  for (const NamedPosition& p : {kSeed1Ply40, kSeed1Ply60, kDoublesSeed2Ply30, kKingInHand}) {
    cases.push_back({p.text, p.name, 2});
  }
  for (const NamedPosition& p : {kPawnDropMate, kPawnMovedToMate, kMateHandsOver, kPromotions,
                                 kEveryEscapeChecksThePartner, kTwoPassesInARow}) {
    cases.push_back({p.text, p.name, 3});
  }
  for (const Case& c : cases) {
    for (int depth = 1; depth <= c.depth; ++depth) {
      EXPECT_EQ(FastPerft(c.text, depth), PlainPerft(c.text, depth))
          << c.name << ", depth " << depth << "\n  " << c.text;
    }
  }
}

TEST(Perft, TheSameSeenFromEverySeat) {
  // Turning a position a quarter turn hands every army, hand, mate and the turn to the next
  // seat; what can be played stays the same. (The King in hand is left out: with two Kings of
  // one Facing the rules' scan picks by column, which does not turn.)
  struct Case {
    NamedPosition position;
    int depth;
  };
  const Case cases[] = {
      {kSeed1Ply40, 2},        {kSeed1Ply60, 2},
      {kDoublesSeed2Ply30, 2}, {kPawnDropMate, 2},
      {kPawnMovedToMate, 3},   {kMateHandsOver, 3},
      {kPromotions, 3},        {kEveryEscapeChecksThePartner, 3},
      {kTwoPassesInARow, 4},
  };
  for (const Case& c : cases) {
    const PerftCounts seen_from_the_bottom = FastPerft(c.position.text, c.depth);
    for (int quarters = 1; quarters <= 3; ++quarters) {
      const std::string turned = TurnedText(c.position.text, quarters);
      EXPECT_EQ(FastPerft(turned, c.depth), seen_from_the_bottom)
          << c.position.name << ", depth " << c.depth << ", turned " << quarters
          << " quarter turns:\n  " << turned;
    }
  }
}

TEST(Perft, TheCountsAfterEachFirstPlyAndEachSecondAddUpToTheWhole) {
  // What the threads of a parallel count take in turn: the sequences after a first ply, or after
  // a first and a second. One counter takes every part, the last first: each part it counts
  // leaves its game as it found it, mates, hand-overs, ends and passes included.
  struct Case {
    std::string text;
    const char* name;
    int depth;
  };
  const Case cases[] = {
      {OpeningText(kLeftSeat, kDoubles), "the opening, doubles", 4},
      {kPawnMovedToMate.text, kPawnMovedToMate.name, 3},
      {kMateHandsOver.text, kMateHandsOver.name, 3},
      {kEveryEscapeChecksThePartner.text, kEveryEscapeChecksThePartner.name, 3},
      {kKingInHand.text, kKingInHand.name, 2},
      {kTwoPassesInARow.text, kTwoPassesInARow.name, 4},
  };
  for (const Case& c : cases) {
    Fixture f;
    f.FromText(c.text);
    std::vector<PerftPly> firsts;
    std::vector<PerftCounts> divided;
    const PerftCounts whole =
        Perft(f.game(), c.depth, [&](const PerftPly& ply, const PerftCounts& below) {
          firsts.push_back(ply);
          divided.push_back(below);
        });
    PerftCounter counter(f.game());
    EXPECT_EQ(counter.PliesAfter({}), firsts) << c.name;
    PerftCounts by_first;
    PerftCounts by_second;
    for (size_t i = firsts.size(); i-- > 0;) {
      const PerftPly first[] = {firsts[i]};
      const PerftCounts after_first = counter.CountAfter(first, c.depth);
      EXPECT_EQ(after_first, divided[i])
          << c.name << ", after " << ::testing::PrintToString(firsts[i]);
      by_first += after_first;
      for (const PerftPly& second : counter.PliesAfter(first)) {
        const PerftPly line[] = {firsts[i], second};
        by_second += counter.CountAfter(line, c.depth);
      }
    }
    EXPECT_EQ(by_first, whole) << c.name;
    EXPECT_EQ(by_second, whole) << c.name;
    EXPECT_EQ(counter.CountAfter({}, c.depth), whole) << c.name;
    EXPECT_EQ(PositionText(f.game()), c.text) << "the start is left as it was";
  }
}

TEST(Perft, ASeatWithNoAcceptableMovePassesOnePlyAtATime) {
  // The top seat has no acceptable move and passes; then the right seat, walled in too, passes
  // in a ply of its own (the flow would pass a person there by itself): the bottom seat moves
  // only at ply 3.
  Fixture f;
  f.FromText(kTwoPassesInARow.text);
  Game& g = f.game();
  EXPECT_TRUE(AcceptableMoves(g, kTopSeat).empty());
  std::vector<std::string> first_plies;
  const PerftCounts two = Perft(g, 2, [&](const PerftPly& ply, const PerftCounts& below) {
    first_plies.push_back(ply.pass ? "pass" : MoveText(ply.move));
    EXPECT_EQ(below, Counts(1, 0, 0, 0, 0, 0, 0, 1));
  });
  EXPECT_EQ(first_plies, std::vector<std::string>{"pass"});
  EXPECT_EQ(two, Counts(1, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_EQ(PositionText(g), kTwoPassesInARow.text) << "the start is left as it was";
}

TEST(Perft, DivideListsEveryFirstPlyInTheSearchOrderWithItsCounts) {
  Fixture f;
  f.FromText(OpeningText(kBottomSeat, kSingles));
  std::vector<std::string> first_plies;
  PerftCounts sum;
  const PerftCounts total = Perft(f.game(), 3, [&](const PerftPly& ply, const PerftCounts& below) {
    EXPECT_FALSE(ply.pass);
    first_plies.push_back(MoveText(ply.move) + " " + std::to_string(below.nodes));
    sum += below;
  });
  EXPECT_EQ(first_plies,
            (std::vector<std::string>{"39-28 81", "39-38 81", "48-47 81", "49-38 81", "57-56 81",
                                      "68-67 81", "69-78 81", "79-78 81", "79-88 81"}));
  EXPECT_EQ(sum, total);
}

TEST(Perft, AFinishedGameHasNoChildrenAndDepthZeroIsOneNode) {
  Fixture f;
  f.FromText(
      "....+K3..../........./........./........./K2.......+K4/........./........./........./"
      "....K1.... over -/-/-/- 3x1,4x2 singles");
  EXPECT_EQ(Perft(f.game(), 0), Counts(1, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Perft(f.game(), 1), PerftCounts());
  EXPECT_EQ(Perft(f.game(), 3), PerftCounts());
}

}  // namespace
}  // namespace korvani
