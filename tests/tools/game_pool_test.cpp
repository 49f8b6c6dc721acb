// The arena's pool of games: every game handed on once, on the calling thread; records in seed
// order whatever the threads; a run that survives threads the system refuses, and one that
// stops starting games, or leaves those under way, when told.

#include "tools/arena/game_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <system_error>

#include "tools/arena/seed_order.h"
#include "tools/arena/tournament.h"

namespace korvani {
namespace {

TEST(SeedOrder, HandsOnEachValueOnceAllEarlierOnesHaveCome) {
  std::string out;
  SeedOrder<std::string> order([&](int64_t, std::string& text) { out += text; });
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
  EXPECT_EQ(order.handed_on(), 5);
}

ArenaGameSetup ShortGame(int64_t i) {
  ArenaOptions options;
  options.seed = 5;
  options.rotate = true;
  options.max_plies = 8;
  options.record = true;
  return PlanGame(options, i);
}

TEST(PlayArenaGames, SurvivesThreadsTheSystemRefuses) {
  struct Case {
    const char* name;
    int threads_given;
    int threads_playing;
  };
  for (const Case& c : {Case{"one thread of six", 1, 1}, Case{"two of six", 2, 2},
                        Case{"none: the calling thread plays", 0, 1}}) {
    SCOPED_TRACE(c.name);
    int started = 0;
    const ThreadStarter refuse = [&](std::function<void()> work) {
      if (++started > c.threads_given)
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
      return std::thread(std::move(work));
    };
    std::map<int64_t, int> handed_on;
    const std::thread::id caller = std::this_thread::get_id();
    const int threads = PlayArenaGames(
        12, ShortGame, 6,
        [&](int64_t i, const ArenaGameSetup&, ArenaGameResult&) {
          EXPECT_EQ(std::this_thread::get_id(), caller) << "handed on off the calling thread";
          ++handed_on[i];
          return true;
        },
        refuse);
    EXPECT_EQ(threads, c.threads_playing);
    ASSERT_EQ(handed_on.size(), 12u);
    for (const auto& [i, times] : handed_on) EXPECT_EQ(times, 1) << i;
  }
}

TEST(PlayArenaGames, RecordsInSeedOrderWhateverTheThreads) {
  auto records = [](int jobs) {
    std::string out;
    SeedOrder<std::string> order([&](int64_t, std::string& text) { out += text; });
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

// Told to stop starting games, from the callback or from another thread (as a signal does),
// the run still hands on every game it started: games 0..k - 1, none twice, none missing.
TEST(PlayArenaGames, StopsStartingGamesAndHandsOnThoseUnderWay) {
  for (const bool from_another_thread : {false, true}) {
    SCOPED_TRACE(from_another_thread ? "told from another thread" : "told by the callback");
    constexpr int kJobs = 3;
    // Games of eight plies, over in a moment: many end while the third is handed on.
    RunControl control;
    std::map<int64_t, int> handed_on;
    std::thread teller;
    PlayArenaGames(
        100000, ShortGame, kJobs,
        [&](int64_t i, const ArenaGameSetup&, ArenaGameResult&) {
          ++handed_on[i];
          if (handed_on.size() != 3) return true;
          if (!from_another_thread) return false;
          teller = std::thread([&control] { control.StopStarting(); });
          return true;
        },
        control);
    if (teller.joinable()) teller.join();
    ASSERT_GE(handed_on.size(), 3u);
    EXPECT_LT(handed_on.size(), 1000u) << "the run did not stop starting games";
    EXPECT_EQ(handed_on.rbegin()->first + 1, static_cast<int64_t>(handed_on.size()))
        << "a game started but never handed on";
    for (const auto& [i, times] : handed_on) EXPECT_EQ(times, 1) << i;
  }
}

// A calling thread that falls behind (its output blocked on a slow reader) holds the threads
// back: the games ended and not yet handed on never pile up beyond a few for each thread.
TEST(PlayArenaGames, ASlowCallerHoldsTheThreadsBack) {
  constexpr int kJobs = 3;
  std::atomic<int64_t> planned{0};
  int64_t handed_on = 0;
  int64_t most_ahead = 0;
  PlayArenaGames(
      60,
      [&](int64_t i) {
        ++planned;
        return ShortGame(i);
      },
      kJobs,
      [&](int64_t, const ArenaGameSetup&, ArenaGameResult&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        most_ahead = std::max(most_ahead, planned - ++handed_on);
        return true;
      });
  EXPECT_EQ(handed_on, 60);
  EXPECT_LE(most_ahead, 3 * kJobs) << "games piled up behind a slow caller";
}

// Told to abandon, the run returns at once and hands on nothing more, though games are under
// way on its other threads.
TEST(PlayArenaGames, AbandonedReturnsWithoutTheGamesUnderWay) {
  RunControl control;
  int handed_on = 0;
  PlayArenaGames(
      1000, ShortGame, 3,
      [&](int64_t, const ArenaGameSetup&, ArenaGameResult&) {
        ++handed_on;
        control.Abandon();
        return true;
      },
      control);
  EXPECT_EQ(handed_on, 1);
}

}  // namespace
}  // namespace korvani
