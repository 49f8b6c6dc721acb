#pragma once
// Plays a run of arena games on a pool of threads and hands each result to the calling thread
// as its game ends; the run can be told to stop starting games, or to leave the games under way.

#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "tools/arena/arena_game.h"

namespace korvani {

// What a run is told from outside while it plays (a signal, a broken game): stop starting games
// and let those under way end and be handed on, or also leave those under way. Shared between
// the run and whoever tells it; safe to call from any thread, any number of times.
class RunControl {
 public:
  RunControl();
  ~RunControl();
  void StopStarting();
  void Abandon();

 private:
  friend int PlayArenaGames(
      int64_t, const std::function<ArenaGameSetup(int64_t)>&, int,
      const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>&, RunControl&,
      const std::function<std::thread(std::function<void()>)>&);
  struct State;
  std::shared_ptr<State> state_;
};

// Starts a thread running `work`; throws std::system_error when the system refuses one.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
std::thread StartThread(std::function<void()> work);

// Plays games 0..count - 1, each set up by `plan`, on up to `jobs` threads of their own (on the
// calling thread when the system gives none). `finished` gets each game on the calling thread
// as it ends, in any order, one call at a time; it returns false to stop starting games. The
// run returns once every game started has been handed on, or at once when `control` is told to
// abandon the games under way (their threads are left to end on their own and hand on
// nothing). A thread the system refuses is said on stderr and the run goes on with those it
// has. Returns the number of threads that played.
int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    RunControl& control, const ThreadStarter& start = StartThread);

// The same, with no one to stop it from outside.
int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    const ThreadStarter& start = StartThread);

}  // namespace korvani
