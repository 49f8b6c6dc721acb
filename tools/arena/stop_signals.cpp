/*
 * Turns stop signals into calls of `heard_` on one waiting thread. The constructor blocks them
 * before starting that thread, which inherits the mask, and Wait takes them with sigwait; the
 * destructor sets `closing_`, then wakes and joins it.
 */
#include "tools/arena/stop_signals.h"

#include <pthread.h>

#include <csignal>

namespace korvani {

namespace {

sigset_t StopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

}  // namespace

StopSignals::StopSignals(std::function<void(int)> heard) : heard_(std::move(heard)) {
  const sigset_t set = StopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  waiter_ = std::thread([this] { Wait(); });
}

StopSignals::~StopSignals() {
  // Wake the waiting thread with one of its own signals, sent to it alone.
  closing_ = true;
  pthread_kill(waiter_.native_handle(), SIGTERM);
  waiter_.join();
}

void StopSignals::Wait() {
  const sigset_t set = StopSet();
  int count = 0;
  while (true) {
    int signal = 0;
    if (sigwait(&set, &signal) != 0) continue;
    // Checked before counting, so the SIGTERM the destructor sends neither becomes `first_` nor
    // reaches `heard_`.
    if (closing_) return;
    if (first_ == 0) first_ = signal;
    heard_(++count);
  }
}

const char* StopSignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "SIGINT";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
  }
  return "a signal";
}

}  // namespace korvani
