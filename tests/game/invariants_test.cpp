// The soundness check run after every ply finds each kind of corruption.

#include "game/invariants.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/fixture.h"

namespace korvani {
namespace {

using testing::Fixture;

// Each case starts from the opening position, breaks one rule and looks for a fragment of the
// returned message.
TEST(CheckInvariants, AcceptsASoundGameAndNamesEachFault) {
  struct Case {
    const char* fault;
    std::function<void(Fixture&)> corrupt;
    const char* expected;  // a part of the message; empty: sound
  };
  // The opening has 36 pieces, so cases about hands take pieces off the board to keep that total.
  // The negative hand removes two and adds -1 + 3 = 2, so the piece count cannot be what fails.
  const Case cases[] = {
      {"none", [](Fixture&) {}, ""},
      {"capture into hand", [](Fixture& f) { f.Put(5, 7, ".").Hand(2, 1, 1); }, ""},
      {"piece lost", [](Fixture& f) { f.Put(5, 7, "."); }, "35 pieces"},
      {"invalid code", [](Fixture& f) { f.Put(5, 7, 10); }, "invalid piece code 10"},
      {"negative hand",
       [](Fixture& f) { f.Put(5, 7, ".").Put(4, 8, ".").Hand(1, 1, -1).Hand(1, 2, 3); },
       "negative"},
      {"hand column 6", [](Fixture& f) { f.Put(5, 7, ".").Hand(1, 6, 1); }, "column 6..9"},
      {"map level 0", [](Fixture& f) { f.game().MoveTargets[0].at(1, 1) = 1; }, "level 0"},
      {"mated seat to move", [](Fixture& f) { f.Turn(2).Mated(2, 1); }, "seat to move"},
      {"mate in doubles play", [](Fixture& f) { f.Turn(1).Mode(kDoubles).Mated(2, 1); }, "doubles"},
      {"two mated in singles play",
       [](Fixture& f) {
         // Fourth place names seat 2, which is mated, so the second mated seat is the fault left
         // to report.
         f.Turn(1).Mated(2, 1).Mated(3, 1);
         f.game().Standing[4] = kLeftSeat;
       },
       "two seats"},
      {"standing of the first mate",
       [](Fixture& f) {
         // Seat 2 is the mated one, but fourth place is given to seat 3.
         f.Turn(1).Mated(2, 1);
         f.game().Standing[4] = kTopSeat;
       },
       "Standing[4]"},
      {"final standing with a gap",
       [](Fixture& f) {
         f.game().GameState = kStateOver;
         Seat* s = f.game().Standing;
         // Second place stays empty and seat 4 appears nowhere.
         s[1] = kBottomSeat, s[2] = kNoSeat, s[3] = kLeftSeat, s[4] = kTopSeat;
       },
       "every seat once"},
  };
  for (const Case& c : cases) {
    // A new fixture per case keeps one corruption from reaching the next.
    Fixture f;
    f.Initial();
    c.corrupt(f);
    const std::string message = CheckInvariants(f.game());
    // An empty string is found in any message, so sound cases need an exact comparison.
    if (*c.expected == 0) {
      EXPECT_EQ(message, "") << c.fault;
    } else {
      EXPECT_NE(message.find(c.expected), std::string::npos) << c.fault << ": " << message;
    }
  }
}

}  // namespace
}  // namespace korvani
