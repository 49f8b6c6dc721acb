// The arena's plan and run: the rotation's seating claims, records in seed order whatever the
// threads, and a run that survives a thread the system refuses.

#include "tools/arena/tournament.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <system_error>

namespace korvani {
namespace {

ArenaOptions Rotated(GameMode mode) {
  ArenaOptions options;
  options.seed = 5;
  options.mode = mode;
  options.rotate = true;
  return options;
}

TEST(Rotation, EveryStrengthSitsInEverySeatOnceInEveryBlockOfFour) {
  for (const GameMode mode : {kSingles, kDoubles}) {
    const ArenaOptions options = Rotated(mode);
    for (int64_t block = 0; block < 48; block += 4) {
      SCOPED_TRACE(block);
      for (int seat = 1; seat <= 4; ++seat) {
        std::set<int> strengths;
        for (int64_t i = block; i < block + 4; ++i)
          strengths.insert(PlanGame(options, i).types[seat]);
        EXPECT_EQ(strengths, (std::set<int>{2, 3, 4, 5}));
      }
      for (int64_t i = block; i < block + 4; ++i) {
        const auto types = PlanGame(options, i).types;
        EXPECT_EQ(std::set<int>(types.begin() + 1, types.end()), (std::set<int>{2, 3, 4, 5}));
        EXPECT_EQ(PlanGame(options, i).seed, 5 + static_cast<uint64_t>(i));
      }
    }
  }
}

TEST(Rotation, DoublesPartnersVaryEvenly) {
  const ArenaOptions options = Rotated(kDoubles);
  std::map<std::pair<int, int>, int> partnered;
  for (int64_t i = 0; i < 24; ++i) {
    const auto types = PlanGame(options, i).types;
    for (int seat = 1; seat <= 2; ++seat) {  // partners sit opposite: seats 1, 3 and 2, 4
      const int a = std::min(types[seat], types[seat + 2]);
      const int b = std::max(types[seat], types[seat + 2]);
      ++partnered[{a, b}];
    }
  }
  ASSERT_EQ(partnered.size(), 6u) << "every strength partners every other one";
  for (const auto& [pair, times] : partnered) EXPECT_EQ(times, 8);
}

TEST(Rotation, OffKeepsTheSeatsAsGiven) {
  ArenaOptions options;
  options.types = {kHuman, kBluePlayer, kYellowGreenPlayer, kYellowPlayer, kPinkPlayer};
  for (int64_t i = 0; i < 8; ++i) EXPECT_EQ(PlanGame(options, i).types, options.types);
}

TEST(SeedOrder, HandsOnEachTextOnceAllEarlierOnesHaveCome) {
  std::string out;
  SeedOrder order([&](const std::string& text) { out += text; });
  order.Put(2, "c");
  order.Put(1, "b");
  EXPECT_EQ(out, "");
  EXPECT_EQ(order.waiting(), 2u);
  order.Put(0, "a");
  EXPECT_EQ(out, "abc");
  order.Put(4, "e");
  order.Put(3, "d");
  EXPECT_EQ(out, "abcde");
  EXPECT_EQ(order.waiting(), 0u);
}

ArenaGameSetup ShortGame(int64_t i) {
  ArenaOptions options = Rotated(kSingles);
  options.max_plies = 8;
  options.record = true;
  return PlanGame(options, i);
}

TEST(PlayArenaGames, SurvivesAThreadTheSystemRefuses) {
  int started = 0;
  const ThreadStarter refuse_after_one = [&](std::function<void()> work) {
    if (++started > 1)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(work));
  };
  std::map<int64_t, int> handed_on;
  const int threads = PlayArenaGames(
      12, ShortGame, 6,
      [&](int64_t i, const ArenaGameSetup&, ArenaGameResult&) {
        ++handed_on[i];
        return true;
      },
      refuse_after_one);
  EXPECT_EQ(threads, 2);
  ASSERT_EQ(handed_on.size(), 12u);
  for (const auto& [i, times] : handed_on) EXPECT_EQ(times, 1) << i;
}

TEST(PlayArenaGames, RecordsInSeedOrderWhateverTheThreads) {
  auto records = [](int jobs) {
    std::string out;
    SeedOrder order([&](const std::string& text) { out += text; });
    PlayArenaGames(10, ShortGame, jobs, [&](int64_t i, const ArenaGameSetup&, ArenaGameResult& r) {
      order.Put(i, r.record);
      return true;
    });
    return out;
  };
  const std::string one = records(1);
  EXPECT_EQ(records(4), one);
  EXPECT_EQ(one.rfind("game 5 ", 0), 0u);
}

TEST(PlayArenaGames, StopsWhenAsked) {
  int handed_on = 0;
  PlayArenaGames(1000, ShortGame, 1,
                 [&](int64_t, const ArenaGameSetup&, ArenaGameResult&) { return ++handed_on < 3; });
  EXPECT_EQ(handed_on, 3);
}

}  // namespace
}  // namespace korvani
