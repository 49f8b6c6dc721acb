// Records played again through the rules: every record a run writes replays, and a record no
// run could write is caught at the line that parts from the rules, with what the replay found.

#include "tools/arena/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tools/arena/arena_game.h"
#include "tools/arena/options.h"
#include "tools/arena/record.h"
#include "tools/arena/tournament.h"

namespace korvani {
namespace {

// The record read back with its plies, or nothing when it is not whole.
std::optional<RecordReader::Game> Read(const std::string& text) {
  RecordReader reader(/*keep_events=*/true);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (reader.Feed(line) == RecordReader::Read::kWhole) return reader.game();
  }
  return std::nullopt;
}

ArenaGameResult Played(uint64_t seed, GameMode mode, int max_plies = 600) {
  ArenaOptions options;
  options.seed = seed;
  options.mode = mode;
  options.rotate = true;
  options.record = true;
  options.max_plies = max_plies;
  return PlayArenaGame(PlanGame(options, 0));
}

TEST(RecordReplay, EveryRecordARunWritesReplays) {
  RecordReplay replay;
  for (const GameMode mode : {kSingles, kDoubles}) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      // A short cap now and then, for games stopped by it.
      const ArenaGameResult result = Played(seed, mode, seed % 5 == 0 ? 30 : 600);
      const auto record = Read(result.record);
      ASSERT_TRUE(record.has_value()) << result.record;
      const auto fault = replay.Replay(*record);
      EXPECT_FALSE(fault.has_value())
          << "seed " << seed << ": line " << fault->line_offset << ": " << fault->reason;
    }
  }
}

// A line of a real record changed as a forger or a damaged file would change it: the fault is
// found at that line (counted from the game line, line 0), with the replay's reason.
TEST(RecordReplay, ARecordNoRunCouldWriteIsCaughtWhereItParts) {
  // Seed 9541 in doubles (2,5,4,3), 48 plies: line 1 "first 3", line k + 1 ply k; drops; at ply
  // 43 the bottom seat, in check by the right seat's Rook with every escape refused, passes (line
  // 44); the move of ply 48 mates the top seat (line 50, "mated 3 4"); "end 2 4 1 3" (line 51).
  ArenaOptions options;
  options.seed = 9541;
  options.mode = kDoubles;
  options.types = {PlayerType{}, kPinkPlayer, kBluePlayer, kYellowGreenPlayer, kYellowPlayer};
  options.record = true;
  std::vector<std::string> lines;
  std::istringstream in(PlayArenaGame(PlanGame(options, 0)).record);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 52u);
  ASSERT_EQ(lines[44], "pass 43 1");
  ASSERT_EQ(lines[50], "mated 3 4");
  ASSERT_EQ(lines[51], "end 2 4 1 3");

  enum Change { kReplace, kInsert, kRemove };
  struct Case {
    const char* name;
    size_t line;
    Change change;
    std::string text;
    size_t fault_line;
    const char* reason;  // a part of the fault's reason
  };
  const Case cases[] = {
      {"another first seat", 1, kReplace, "first 1", 1, "seed 9541 draws seat 3"},
      {"a move from 11 to 99", 2, kReplace, "move 1 3 1 1 9 9 0", 2,
       "ply 1, 11-99 by seat 3: not from a piece or a hand kind the seat controls"},
      {"a seat out of turn", 2, kReplace, "move 1 1 4 7 4 6 0", 2,
       "seat 1's, but seat 3 is to move"},
      {"a square the piece does not reach", 2, kReplace, "move 1 3 5 3 5 5 0", 2,
       "a square the piece does not reach"},
      {"a promotion outside the zone", 2, kReplace, "move 1 3 5 3 5 4 1", 2,
       "a promotion the move entry does not offer"},
      {"a drop from another seat's hand", 25, kReplace, "move 24 2 2 12 9 1 0", 25,
       "S*91 by seat 2: not from a piece or a hand kind the seat controls"},
      {"a move the move entry refuses", 44, kReplace, "move 43 1 7 9 7 8 0", 44,
       "refused by the move entry"},
      {"a pass by the wrong seat", 44, kReplace, "pass 43 2", 44,
       "seat 2's, but seat 1 is to move"},
      {"a mate of the wrong seat", 50, kReplace, "mated 1 4", 50,
       "it says seat 1 mated by 4 after ply 48, but the replay mates seat 3 mated by 4 next"},
      {"a mate the replay does not make", 3, kInsert, "mated 4 3", 3, "makes no mate there"},
      {"a mate left unsaid", 50, kRemove, "", 50, "a mate the record does not say (seat 3"},
      {"the places rewritten", 51, kReplace, "end 1 3 2 4", 51,
       "its places are 1 3 2 4, the replay's 2 4 1 3"},
      {"a finished game cut short", 44, kReplace, "end 1 3 2 4", 44,
       "after its 42 plies, but the replay's game goes on"},
      {"stopped after the end", 51, kReplace, "end stopped", 51,
       "stopped at the ply cap, but the replay finished the game at ply 48"},
      {"a ply after the end", 51, kInsert, "move 49 1 5 9 6 9 0", 51, "ply 49 comes after the end"},
  };
  RecordReplay replay;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> forged = lines;
    const auto at = forged.begin() + static_cast<long>(c.line);
    if (c.change == kReplace) *at = c.text;
    if (c.change == kInsert) forged.insert(at, c.text);
    if (c.change == kRemove) forged.erase(at);
    // A record given an end line early ends there.
    const auto end = std::find_if(forged.begin(), forged.end(), [](const std::string& line) {
      return line.rfind("end", 0) == 0;
    });
    forged.erase(end + 1, forged.end());
    std::string text;
    for (const std::string& line : forged) text += line + "\n";
    const auto record = Read(text);
    ASSERT_TRUE(record.has_value()) << "the forged record is not whole:\n" << text;
    const auto fault = replay.Replay(*record);
    ASSERT_TRUE(fault.has_value()) << text;
    EXPECT_EQ(fault->line_offset, static_cast<int64_t>(c.fault_line)) << fault->reason;
    EXPECT_NE(fault->reason.find(c.reason), std::string::npos) << fault->reason;
  }
}

}  // namespace
}  // namespace korvani
