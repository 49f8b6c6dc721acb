#pragma once
// The progress line of a long run on a terminal's stderr: games (or other steps) done of all,
// their rate, time left, rewritten in place a few times a second. Nothing goes to stdout.

#include <chrono>
#include <cstdint>

namespace korvani {

class Progress {
 public:
  // `shown`: whether stderr is a terminal; otherwise the line is never written. `unit` names
  // what is counted, in the plural.
  Progress(int64_t total, bool shown, const char* unit = "games");

  void StepDone();
  // Wipes the line, before other text goes to stderr and at the end.
  void Clear();
  double Seconds() const;

 private:
  using Clock = std::chrono::steady_clock;
  int64_t total_;
  const char* unit_;
  int64_t done_ = 0;
  bool shown_;
  bool drawn_ = false;
  Clock::time_point start_ = Clock::now();
  Clock::time_point last_drawn_{};
};

}  // namespace korvani
