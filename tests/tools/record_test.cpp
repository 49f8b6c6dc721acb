// The record format read back: a played game's record gives its outcome again, every kind of
// broken record is caught with what was expected, and the seeds seen are kept as ranges.

#include "tools/arena/record.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/arena/seed_ranges.h"
#include "tools/arena/summarize_records.h"
#include "tools/arena/tournament.h"

namespace korvani {
namespace {

// Feeds records, from games just played or written by hand with one fault, to a RecordReader and
// compares its verdict on each line, its problems and the game it holds with what is expected.
// FeedAll splits the text, hands over the lines without their newlines and returns one verdict per
// line, going on after a broken one, so a test can say which line changed the outcome. The reader
// keeps its open game and line count between calls, so the order of feeding matters and unrelated
// texts get a fresh reader. SeedRanges is tested apart, through inserts, repeats and joins.
std::vector<RecordReader::Read> FeedAll(RecordReader& reader, const std::string& text) {
  std::vector<RecordReader::Read> reads;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) reads.push_back(reader.Feed(line));
  return reads;
}

TEST(RecordReader, ReadsBackWhatAPlayedGameRecorded) {
  ArenaOptions options;
  options.seed = 41;
  options.rotate = true;
  options.record = true;
  for (const GameMode mode : {kSingles, kDoubles}) {
    options.mode = mode;
    // The low cap is there so that games can also end in "end stopped"; the checks below compare
    // with the result either way.
    for (const int max_plies : {600, 12}) {
      options.max_plies = max_plies;
      for (int64_t i = 0; i < 3; ++i) {
        const ArenaGameSetup setup = PlanGame(options, i);
        SCOPED_TRACE(std::to_string(setup.seed) + (mode == kDoubles ? " doubles" : " singles"));
        const ArenaGameResult result = PlayArenaGame(setup);
        RecordReader reader;
        // The text round the record stands for a run's own output. It puts the record's end line
        // second to last, which is where kWhole is looked for.
        const auto reads = FeedAll(reader, "seed 41\n" + result.record + "games 1: ...\n");
        ASSERT_EQ(reads[reads.size() - 2], RecordReader::Read::kWhole) << result.record;
        EXPECT_EQ(reads.front(), RecordReader::Read::kOther);
        EXPECT_EQ(reads.back(), RecordReader::Read::kOther);
        // The game is still readable here although a line of other text was fed after its end
        // line.
        const RecordReader::Game& game = reader.game();
        EXPECT_EQ(game.seed, setup.seed);
        EXPECT_EQ(game.mode, setup.mode);
        EXPECT_EQ(game.types, setup.types);
        EXPECT_EQ(game.outcome.finished, result.outcome.finished);
        EXPECT_EQ(game.outcome.standing, result.outcome.standing);
        EXPECT_EQ(game.outcome.plies, result.outcome.plies);
        EXPECT_FALSE(reader.open());
      }
    }
  }
}

TEST(RecordReader, CatchesEveryKindOfBrokenRecord) {
  // Sound up to and including ply 1, by seat 2. A case that adds to it must go on at ply 2 to be
  // refused for its own fault: "move 3 ..." fails only because ply 2 is skipped.
  const std::string head = "game 7 1 2 3 4 5\nfirst 2\nmove 1 2 1 7 2 7 0\n";
  struct Case {
    const char* name;
    std::string text;  // the last line is the one that breaks the record
    const char* problem;
  };
  const Case cases[] = {
      {"a ply skipped", head + "move 3 3 4 1 3 2 0\n", "expected: move PLY SEAT FX FY TX TY P"},
      {"a square off the board", head + "move 2 3 4 1 3 10 0\n", "expected: move PLY"},
      {"a promotion neither 0 nor 1", head + "move 2 3 4 1 3 2 2\n", "expected: move PLY"},
      {"a field too many", head + "move 2 3 4 1 3 2 0 0\n", "expected: move PLY"},
      {"a trailing space", head + "move 2 3 4 1 3 2 0 \n", "expected: move PLY"},
      {"not a number", head + "pass 2 x\n", "expected: pass PLY SEAT"},
      {"a seat 5", head + "pass 2 5\n", "expected: pass PLY SEAT"},
      {"a mate after a pass", head + "pass 2 3\nmated 1 3\n", "expected: mated VICTIM BY"},
      {"a seat mating itself", head + "mated 2 2\n", "expected: mated VICTIM BY"},
      {"no first line", "game 7 1 2 3 4 5\nmove 1 2 1 7 2 7 0\n", "expected: first SEAT"},
      {"a seat twice in the standing", head + "end 1 2 2 4\n", "expected: end P1 P2 P3 P4"},
      {"a doubles standing without a team first",
       "game 7 2 2 3 4 5\nfirst 2\n" + std::string("move 1 2 1 7 2 7 0\n") + "end 1 2 3 4\n",
       "expected: end P1 P2 P3 P4"},
      {"a strength 6", "game 7 1 2 3 4 6\n", "a malformed game line"},
      {"a mode 3", "game 7 3 2 3 4 5\n", "a malformed game line"},
      {"a new game before the end", head + "game 8 1 2 3 4 5\n",
       "the record of game 7 (from line 1) is cut: a new game before its end line"},
      {"other text before the end", head + "seed 7\n",
       "the record of game 7 (from line 1) is cut: other text before its end line"},
      {"a record line outside any game", "move 1 2 1 7 2 7 0\n", "a record line outside any game"},
      {"a leading zero", head + "move 02 3 4 1 3 2 0\n", "expected: move PLY"},
      {"a plus sign", head + "pass +2 3\n", "expected: pass PLY SEAT"},
      {"stopped before the first ply", "game 7 1 2 3 4 5\nfirst 2\nend stopped\n",
       "is stopped before its first ply, which no --max-plies does"},
      {"the run's last line inside a game", head + "run finished after seed 7\n",
       "is cut: the run's last line before its end line"},
      {"a run line finished before a seed", "run finished before seed 7\n", "a malformed run line"},
      {"a run line without its seed", "run interrupted after seed\n", "a malformed run line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordReader reader;
    const auto reads = FeedAll(reader, c.text);
    EXPECT_EQ(reads.back(), RecordReader::Read::kBroken);
    // Stops the case here, since back() on an empty list is undefined.
    ASSERT_FALSE(reader.problems().empty());
    EXPECT_NE(reader.problems().back().find(c.problem), std::string::npos)
        << reader.problems().back();
    // The lines before the last must pass, or a case could succeed through a fault in its own
    // setup. Writing i + 1 < size() avoids the wrap of size() - 1 when nothing was read.
    for (size_t i = 0; i + 1 < reads.size(); ++i) EXPECT_NE(reads[i], RecordReader::Read::kBroken);
  }
}

TEST(RecordReader, LeavesABrokenGameOutUpToTheNextAndSaysOfACutEnd) {
  RecordReader reader;
  const auto reads = FeedAll(reader,
                             "game 7 1 2 3 4 5\nfirst 2\nmove 1 2 1 7 2 0 0\nmove 2 3 4 1 3 2 0\n"
                             "end 1 2 3 4\ngame 8 1 2 3 4 5\nfirst 1\npass 1 1\nend stopped\n"
                             "game 9 1 2 3 4 5\nfirst 3\nmove 1 3 1 7 2 7 0\n");
  using R = RecordReader::Read;
  EXPECT_EQ(reads, (std::vector<R>{R::kPart, R::kPart, R::kBroken, R::kOther, R::kOther, R::kPart,
                                   R::kPart, R::kPart, R::kWhole, R::kPart, R::kPart, R::kPart}));
  EXPECT_TRUE(reader.open());
  // No further line arrives to reveal this cut, so the caller has to ask for it once the input is
  // over.
  EXPECT_EQ(reader.CutAtTheEnd(),
            "the record of game 9 (from line 10) is cut: the input ends before its end line");
}

// Each game lost is one problem: a game cut by a malformed game line is two.
TEST(RecordReader, SaysEveryGameABrokenLineCosts) {
  RecordReader reader;
  FeedAll(reader, "game 7 1 2 3 4 5\nfirst 2\n");
  EXPECT_EQ(reader.Feed("game 8 1 2 3 4"), RecordReader::Read::kBroken);
  // One call can report two problems. The list holds just those of the latest broken line: the
  // later checks on this same reader no longer find these two.
  EXPECT_EQ(reader.problems(),
            (std::vector<std::string>{
                "the record of game 7 (from line 1) is cut: a new game before its end line",
                "a malformed game line (expected: game SEED MODE T1 T2 T3 T4)"}));
  // A line longer than any record line: other text, or a malformed record line.
  EXPECT_EQ(reader.FeedLongLine("seed 1 and a long table line"), RecordReader::Read::kOther);
  FeedAll(reader, "game 9 1 2 3 4 5\nfirst 2\n");
  EXPECT_EQ(reader.FeedLongLine("move 1 2 1 7 2 7 0 0 0 0"), RecordReader::Read::kBroken);
  EXPECT_EQ(reader.problems(),
            (std::vector<std::string>{"the record of game 9 (from line 5) has a malformed line: "
                                      "longer than any record line"}));
  // A line no run writes: inside a game, the game is left out; outside, the line is refused.
  FeedAll(reader, "game 10 1 2 3 4 5\n");
  EXPECT_EQ(reader.FeedRefused("holds the control byte 0x00"), RecordReader::Read::kBroken);
  EXPECT_EQ(reader.problems(), (std::vector<std::string>{"the record of game 10 (from line 8) is "
                                                         "left out: line 9 holds the control "
                                                         "byte 0x00"}));
  // Game 10 was given up by the call before, so this line falls outside any game and gives
  // kRefused instead of kBroken.
  EXPECT_EQ(reader.FeedRefused("holds the control byte 0x01"), RecordReader::Read::kRefused);
  EXPECT_EQ(reader.problems(), (std::vector<std::string>{"a line that no run writes: it holds the "
                                                         "control byte 0x01"}));
}

TEST(RecordReader, GivesUpAGameLongerThanAnyPlyCap) {
  RecordReader reader(/*keep_events=*/true);
  FeedAll(reader, "game 7 1 2 3 4 5\nfirst 2\n");
  // Seat 2 passes every time and is accepted: the reader checks the ply's number and that the seat
  // exists, not whose turn it is. Turns are left to the replay through the rules.
  for (int ply = 1; ply <= kMostPlies; ++ply) {
    // An assert, so that a failure ends the loop instead of being reported again for each later
    // ply.
    ASSERT_EQ(reader.Feed("pass " + std::to_string(ply) + " 2"), RecordReader::Read::kPart);
  }
  // One event for each ply; the game and first lines add none.
  EXPECT_EQ(reader.game().events.size(), static_cast<size_t>(kMostPlies));
  // The number is the next in sequence, so the cap alone can refuse it.
  EXPECT_EQ(reader.Feed("pass " + std::to_string(kMostPlies + 1) + " 2"),
            RecordReader::Read::kBroken);
  EXPECT_NE(reader.problems().front().find("more plies than any --max-plies allows (100000)"),
            std::string::npos);
  // The game is dropped at once, without waiting for an end line.
  EXPECT_FALSE(reader.open());
}

// A record file's last line, as the writer writes it and the reader reads it.
TEST(RecordReader, ReadsTheRunLineTheWriterWrites) {
  struct Case {
    bool finished;
    int64_t games;
    const char* line;
    bool before;
    uint64_t seed;
  };
  const Case cases[] = {
      {true, 24, "run finished after seed 123\n", false, 123},
      {false, 3, "run interrupted after seed 102\n", false, 102},
      {false, 0, "run interrupted before seed 100\n", true, 100},
  };
  for (const Case& c : cases) {
    RecordWriter writer;
    // The run starts at seed 100, so its last seed is 100 + games - 1: 24 games end at 123 and 3
    // at 102. With no game played there is no last seed, and the line says "before" the first one.
    writer.RunEnded(c.finished, 100, c.games);
    EXPECT_EQ(writer.text(), c.line);
    RecordReader reader;
    const std::string text = writer.text();
    // The writer's text ends in a newline, which Feed does not take as part of a line.
    ASSERT_EQ(reader.Feed(text.substr(0, text.size() - 1)), RecordReader::Read::kRunEnd) << c.line;
    EXPECT_EQ(reader.run_end().finished, c.finished);
    EXPECT_EQ(reader.run_end().before, c.before);
    EXPECT_EQ(reader.run_end().seed, c.seed);
  }
}

TEST(SeedRanges, KeepsTheSeedsAsRangesAndRefusesOneSeenBefore) {
  SeedRanges seeds;
  // The order tries each way to grow: 6 and 7 extend 5 upward, 20 starts a second range, 4 extends
  // the first downward, 9 stands alone as a third, and 8 joins 4..7 and 9 into 4..9.
  for (const uint64_t seed : {5u, 6u, 7u, 20u, 21u, 4u, 9u, 8u}) EXPECT_TRUE(seeds.Insert(seed));
  EXPECT_EQ(seeds.ranges(), 2u);  // 4..9 and 20..21
  EXPECT_EQ(seeds.lowest(), 4u);
  EXPECT_EQ(seeds.highest(), 21u);
  // Both ends and the inside of a range must be recognized, not just the seeds that started one.
  for (const uint64_t seed : {4u, 6u, 9u, 21u}) EXPECT_FALSE(seeds.Insert(seed)) << seed;
  // The two ends of the type come last: the seed after UINT64_MAX and the one before 0 would wrap
  // round to each other. They must stay apart, giving 0, 4..9, 20..21 and UINT64_MAX, four ranges.
  EXPECT_TRUE(seeds.Insert(UINT64_MAX));
  EXPECT_FALSE(seeds.Insert(UINT64_MAX));
  EXPECT_TRUE(seeds.Insert(0));
  EXPECT_EQ(seeds.ranges(), 4u);
}

}  // namespace
}  // namespace korvani

namespace korvani {
namespace {

// Scattered seeds go to the sorted array in merges: a seed read twice is caught wherever it
// lies, and ranges that touch across a merge count as one.
TEST(SeedRanges, ScatteredSeedsAcrossMerges) {
  SeedRanges seeds;
  constexpr uint64_t kOdd = 20000;
  // Odd seeds 1 to 39999, no two of them neighbours, so each one is a range of its own.
  for (uint64_t i = 0; i < kOdd; ++i) ASSERT_TRUE(seeds.Insert(2 * i + 1));
  EXPECT_EQ(seeds.ranges(), kOdd);
  // The first two, one near the middle and the last, to look for repeats across the whole span.
  for (const uint64_t seed : {1u, 3u, 19999u, 39999u}) EXPECT_FALSE(seeds.Insert(seed)) << seed;
  // The even seeds between join every range into one.
  for (uint64_t i = 1; i < kOdd; ++i) ASSERT_TRUE(seeds.Insert(2 * i)) << 2 * i;
  // The 19,999 even seeds from 2 to 39998 each close one gap between the 20,000 ranges.
  EXPECT_EQ(seeds.ranges(), 1u);
  EXPECT_EQ(seeds.lowest(), 1u);
  EXPECT_EQ(seeds.highest(), 2 * kOdd - 1);
  // 39998 was the last seed inserted, so a repeat must be caught for recent seeds as well as old
  // ones.
  EXPECT_FALSE(seeds.Insert(2 * kOdd - 2));
  // 0 touches the low end at 1, so it extends the one range and adds none.
  EXPECT_TRUE(seeds.Insert(0));
  EXPECT_EQ(seeds.ranges(), 1u);
}

}  // namespace
}  // namespace korvani
