/*
 * Counts finished steps and redraws one stderr line from them; nothing here locks, so callers on
 * several threads must take turns, as the perft count does under its mutex.
 */
#include "tools/arena/progress.h"

#include <cstdio>

namespace korvani {

Progress::Progress(int64_t total, bool shown, const char* unit)
    : total_(total), unit_(unit), shown_(shown) {}

double Progress::Seconds() const {
  return std::chrono::duration<double>(Clock::now() - start_).count();
}

void Progress::StepDone() {
  ++done_;
  if (!shown_) return;
  const auto now = Clock::now();
  // The first step, one after Clear and the last are drawn at once; others wait 200 ms.
  if (drawn_ && now - last_drawn_ < std::chrono::milliseconds(200) && done_ != total_) return;
  last_drawn_ = now;
  const double seconds = Seconds();
  const double rate = seconds > 0 ? static_cast<double>(done_) / seconds : 0;
  // 30 of 120 steps in 10 s is 3 a second, so 90 / 3 = 30 s left.
  const auto left =
      static_cast<long long>(rate > 0 ? static_cast<double>(total_ - done_) / rate : 0);
  std::fprintf(stderr, "\r%lld/%lld %s, %.1f %s/s, %lld:%02lld:%02lld left\033[K",
               static_cast<long long>(done_), static_cast<long long>(total_), unit_, rate, unit_,
               left / 3600, left / 60 % 60, left % 60);
  std::fflush(stderr);
  drawn_ = true;
}

void Progress::Clear() {
  if (!drawn_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  drawn_ = false;
}

}  // namespace korvani
