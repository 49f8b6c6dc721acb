#include "tools/arena/game_pool.h"

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <system_error>
#include <vector>

namespace korvani {

namespace {

struct Ended {
  int64_t index;
  ArenaGameSetup setup;
  ArenaGameResult result;
};

}  // namespace

// What the run and its threads share, kept alive by each of them: a thread left to end on its
// own after the run has returned still finds it.
struct RunControl::State {
  std::mutex mutex;
  std::condition_variable changed;
  bool stop_starting = false;
  bool abandon = false;
  std::function<ArenaGameSetup(int64_t)> plan;
  int64_t count = 0;
  int64_t next = 0;  // the next game to start
  int playing = 0;   // threads still taking games
  // The games ended and not yet handed on, at most `most_ended`: a thread waits before it
  // starts another game while the calling thread is behind (its output blocked on a slow
  // reader, say), so that they never pile up in memory.
  std::deque<Ended> ended;
  size_t most_ended = 1;
};

RunControl::RunControl() : state_(std::make_shared<State>()) {}
RunControl::~RunControl() = default;

void RunControl::StopStarting() {
  const std::lock_guard lock(state_->mutex);
  state_->stop_starting = true;
  state_->changed.notify_all();
}

void RunControl::Abandon() {
  const std::lock_guard lock(state_->mutex);
  state_->stop_starting = state_->abandon = true;
  state_->changed.notify_all();
}

std::thread StartThread(std::function<void()> work) { return std::thread(std::move(work)); }

int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    RunControl& control, const ThreadStarter& start) {
  const std::shared_ptr<RunControl::State> state = control.state_;
  std::unique_lock lock(state->mutex);
  state->plan = plan;
  state->count = count;

  // A game is planned under the lock, so that no game is planned once the run has returned.
  const auto take_games = [state](const std::function<void(Ended)>& hand_on) {
    std::unique_lock taking(state->mutex);
    while (true) {
      state->changed.wait(
          taking, [&] { return state->stop_starting || state->ended.size() < state->most_ended; });
      if (state->stop_starting || state->next >= state->count) break;
      const int64_t index = state->next++;
      ArenaGameSetup setup = state->plan(index);
      taking.unlock();
      ArenaGameResult result = PlayArenaGame(setup);
      hand_on({index, std::move(setup), std::move(result)});
      taking.lock();
    }
  };

  const int64_t wanted = std::max<int64_t>(1, std::min<int64_t>(jobs, count));
  state->most_ended = 2 * static_cast<size_t>(wanted);
  std::vector<std::thread> pool;
  for (int64_t t = 0; t < wanted; ++t) {
    try {
      ++state->playing;
      pool.push_back(start([state, take_games] {
        take_games([&state](Ended ended) {
          const std::lock_guard handing(state->mutex);
          if (state->abandon) return;
          state->ended.push_back(std::move(ended));
          state->changed.notify_all();
        });
        const std::lock_guard leaving(state->mutex);
        --state->playing;
        state->changed.notify_all();
      }));
    } catch (const std::system_error& error) {
      --state->playing;
      std::fprintf(stderr,
                   "korvani-arena: could not start thread %lld of %lld (%s); playing on %zu\n",
                   static_cast<long long>(t + 1), static_cast<long long>(wanted), error.what(),
                   std::max<size_t>(pool.size(), 1));
      break;
    }
  }

  if (pool.empty()) {
    // No thread at all: the calling thread plays, one game at a time.
    lock.unlock();
    take_games([&](Ended ended) {
      if (!finished(ended.index, ended.setup, ended.result)) control.StopStarting();
    });
    return 1;
  }

  // Hand on each game as it ends, until every thread is done or the run is abandoned.
  while (true) {
    state->changed.wait(
        lock, [&] { return state->abandon || !state->ended.empty() || state->playing == 0; });
    if (state->abandon || state->ended.empty()) break;
    Ended ended = std::move(state->ended.front());
    state->ended.pop_front();
    state->changed.notify_all();
    lock.unlock();
    const bool go_on = finished(ended.index, ended.setup, ended.result);
    lock.lock();
    if (!go_on) state->stop_starting = true;
  }
  const bool abandoned = state->abandon;
  lock.unlock();
  for (std::thread& thread : pool) {
    if (abandoned) {
      thread.detach();
    } else {
      thread.join();
    }
  }
  return static_cast<int>(pool.size());
}

int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    const ThreadStarter& start) {
  RunControl control;
  return PlayArenaGames(count, plan, jobs, finished, control, start);
}

}  // namespace korvani
