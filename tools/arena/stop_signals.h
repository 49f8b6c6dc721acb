#pragma once
// SIGINT, SIGTERM and SIGHUP during a run, heard as ordinary events rather than in a handler:
// all three are blocked on the calling thread, so every thread started after it has them blocked
// too, and a thread of its own waits for them and tells `heard` of each. A hang-up (a closed
// terminal, a dropped ssh connection) stops a run as SIGTERM does. SIGPIPE and every other signal
// keep their default.

#include <atomic>
#include <functional>
#include <thread>

namespace korvani {

class StopSignals {
 public:
  // Call before starting any other thread. `heard` gets how many of the signals have come so far
  // (1 for the first), on the waiting thread.
  explicit StopSignals(std::function<void(int count)> heard);
  // Stops the waiting thread. The signals stay blocked: one that comes later is never acted on.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal heard (SIGINT, SIGTERM or SIGHUP), or 0.
  int first() const { return first_; }
  // The exit status of a program that the first signal stopped: 128 + its number.
  int ExitStatus() const { return 128 + first_; }

 private:
  void Wait();
  std::function<void(int)> heard_;
  std::atomic<int> first_{0};
  std::atomic<bool> closing_{false};
  std::thread waiter_;
};

// "SIGINT", "SIGTERM", "SIGHUP", as the interrupted lines name them.
const char* StopSignalName(int signal);

}  // namespace korvani
