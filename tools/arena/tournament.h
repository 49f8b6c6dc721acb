#pragma once
// Plans and plays a run of arena games in parallel, handing each result on as its game ends.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tools/arena/arena_game.h"
#include "tools/arena/options.h"

namespace korvani {

// Game i (from 0) uses seed + i. With rotation, every four games seat each strength in every
// seat once, and every 24 games go through all the ways to seat them, so that in doubles each
// strength partners each other one.
ArenaGameSetup PlanGame(const ArenaOptions& options, int64_t index);

// The fixed, seeded games of the behaviour signature: every strength, both modes.
std::vector<ArenaGameSetup> SignatureGames();

// Starts a thread running `work`; throws std::system_error when the system refuses one.
using ThreadStarter = std::function<std::thread(std::function<void()>)>;
std::thread StartThread(std::function<void()> work);

// Plays games 0..count - 1, each set up by `plan`, on the calling thread and up to jobs - 1
// more. `finished` gets each game as it ends, in any order, one call at a time; it returns false
// to stop the run (games under way still end and are handed on). A thread the system refuses is
// said on stderr and the run goes on with those it has. Returns the number of threads that
// played.
int PlayArenaGames(
    int64_t count, const std::function<ArenaGameSetup(int64_t)>& plan, int jobs,
    const std::function<bool(int64_t, const ArenaGameSetup&, ArenaGameResult&)>& finished,
    const ThreadStarter& start = StartThread);

// Hands texts on in the order of their game numbers, each as soon as it and every earlier one
// have come: the records of a parallel run, streamed in seed order.
class SeedOrder {
 public:
  explicit SeedOrder(std::function<void(const std::string&)> emit) : emit_(std::move(emit)) {}
  void Put(int64_t index, std::string text);
  size_t waiting() const { return waiting_.size(); }

 private:
  std::function<void(const std::string&)> emit_;
  std::map<int64_t, std::string> waiting_;
  int64_t next_ = 0;
};

// 64-bit FNV-1a of a text.
uint64_t Fnv1a(const std::string& text);

}  // namespace korvani
