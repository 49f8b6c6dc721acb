// korvani-arena: computer-only games of Korvani without a window, for tournaments between the
// strengths, long self-play checks and the behaviour signature.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tools/arena/cpus.h"
#include "tools/arena/game_pool.h"
#include "tools/arena/options.h"
#include "tools/arena/perft.h"
#include "tools/arena/progress.h"
#include "tools/arena/record.h"
#include "tools/arena/record_file.h"
#include "tools/arena/seed_order.h"
#include "tools/arena/stop_signals.h"
#include "tools/arena/summarize_records.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"
#include "tools/arena/tournament.h"
#include "tools/cli/command_line.h"

using namespace korvani;

namespace {

constexpr const char* kProgram = "korvani-arena";
constexpr int kBrokenInvariant = 1;

// The threads to play on: as asked, or one for each CPU the process may use; never more than
// those CPUs or the games, with a note when the ask was cut down.
int JobsFor(const ArenaOptions& options, int64_t games) {
  const int cpus = UsableCpus();
  const int most = static_cast<int>(std::min<int64_t>(cpus, games));
  if (options.jobs == 0 || options.jobs <= most) return options.jobs == 0 ? most : options.jobs;
  if (options.jobs > cpus) {
    std::fprintf(stderr,
                 "%s: --jobs %d is more than the CPUs this process may use (%d); playing on %d\n",
                 kProgram, options.jobs, cpus, most);
  } else {
    std::fprintf(stderr, "%s: --jobs %d is more than the %lld games; playing on %d\n", kProgram,
                 options.jobs, static_cast<long long>(games), most);
  }
  return most;
}

// The threads the tables' bootstrap may use: those the run may play on, however few its games.
int TableThreads(const ArenaOptions& options) {
  const int cpus = UsableCpus();
  return options.jobs > 0 ? std::min(options.jobs, cpus) : cpus;
}

int RunSignature(int jobs) {
  Output out;
  const auto setups = SignatureGames();
  std::string records;
  SeedOrder<std::string> in_order([&](int64_t, std::string& record) { records += record; });
  PlayArenaGames(
      static_cast<int64_t>(setups.size()), [&](int64_t i) { return setups[i]; }, jobs,
      [&](int64_t i, const ArenaGameSetup&, ArenaGameResult& result) {
        in_order.Put(i, std::move(result.record));
        return true;
      });
  out.Write(Format("signature %016llx\n", static_cast<unsigned long long>(Fnv1a(records))));
  return out.Finish(kProgram, 0);
}

// What a game leaves for the tables and the output once its turn in seed order comes.
struct EndedGame {
  ArenaGameSetup setup;
  GameOutcome outcome;
  std::string record;
  std::string kifu;
  std::string violation;
};

// --think-times: per strength the computer ticks and their mean time, then the wall time of
// the games, in lines a script reads.
std::string ThinkTimeLines(const ArenaTally& tally, double wall_seconds) {
  std::string lines;
  for (int s = 0; s < kStrengths; ++s) {
    const ThinkTimes& times = tally.strengths[s].think_ms;
    lines += Format("strength %d ticks %lld mean_ms %.4f\n", kFirstComputer + s,
                    static_cast<long long>(times.count()), times.mean());
  }
  return lines + Format("games_s %.3f\n", wall_seconds);
}

// A run of games: the records and the tables in seed order, whatever the number of jobs; the
// interim tables over the first N, 2N, ... games; stopped by SIGINT, SIGTERM or SIGHUP, the
// tables of the games it finished, marked as interrupted.
class ArenaRun {
 public:
  explicit ArenaRun(const ArenaOptions& options)
      : options_(options),
        progress_(options.games, isatty(STDERR_FILENO) == 1),
        signals_([this](int count) { Heard(count); }),
        in_order_([this](int64_t i, EndedGame& game) { Fold(i, game); }) {}

  int Play() {
    if (!OpenRecordFile()) return 1;
    const auto start = std::chrono::steady_clock::now();
    PlayArenaGames(
        options_.games, [this](int64_t i) { return PlanGame(options_, i); },
        JobsFor(options_, options_.games),
        [this](int64_t i, const ArenaGameSetup& setup, ArenaGameResult& result) {
          return HandOn(i, setup, result);
        },
        control_);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    progress_.Clear();
    if (broken_) return CloseRecordFile(out_.Finish(kProgram, kBrokenInvariant));
    if (out_.Failed()) return CloseRecordFile(out_.Finish(kProgram, 1));
    return Finish(wall.count());
  }

 private:
  // A signal: the first stops starting games, the second leaves those under way.
  void Heard(int count) {
    if (count == 1) {
      control_.StopStarting();
    } else {
      abandoned_ = true;
      control_.Abandon();
    }
  }

  // A game as it ends, in any order. Think times are timings, not results: they are folded in
  // at once; the rest waits for its turn in seed order. False stops starting games.
  bool HandOn(int64_t i, const ArenaGameSetup& setup, ArenaGameResult& result) {
    tally_.AddThinkTimes(result.think_ms);
    progress_.StepDone();
    const bool sound = result.violation.empty();
    in_order_.Put(i, {setup, result.outcome, std::move(result.record), std::move(result.kifu),
                      std::move(result.violation)});
    return sound && !broken_ && !out_.Failed() && !record_file_failed_;
  }

  // A game in its turn in seed order: its record, its results, and the interim tables.
  void Fold(int64_t i, EndedGame& game) {
    if (broken_) return;
    if (!game.violation.empty()) {
      progress_.Clear();
      std::fprintf(stderr, "%s: game %lld (seed %llu) broke an invariant at %s\n", kProgram,
                   static_cast<long long>(i + 1), static_cast<unsigned long long>(game.setup.seed),
                   game.violation.c_str());
      broken_ = true;
      return;
    }
    // Once the record file has failed, the output stops where the file does.
    if (record_file_failed_) return;
    if (record_file_ && !record_file_->Write(game.record)) {
      record_file_failed_ = true;  // said as the run ends
      return;
    }
    if (options_.record) out_.Write(game.record);
    if (options_.kifu) out_.Write(game.kifu);
    tally_.Add(game.setup.mode, game.setup.types, game.outcome);
    if (options_.report_every > 0 && tally_.games % options_.report_every == 0) {
      progress_.Clear();
      std::fprintf(stderr, "after %lld games:\n%s", static_cast<long long>(tally_.games),
                   Summarize(tally_, progress_.Seconds(), TableThreads(options_)).c_str());
    }
  }

  // The tables (or the think-time lines) of the games folded in, and the exit status.
  int Finish(double wall_seconds) {
    const bool interrupted = signals_.first() != 0 && tally_.games < options_.games;
    if (options_.think_times) {
      out_.Write(ThinkTimeLines(tally_, wall_seconds));
      if (interrupted) {
        out_.Write(Format("interrupted by %s after %lld of %lld games\n",
                          StopSignalName(signals_.first()), static_cast<long long>(tally_.games),
                          static_cast<long long>(options_.games)));
      }
    } else {
      out_.Write(Format("seed %llu\n", static_cast<unsigned long long>(options_.seed)));
      if (interrupted) {
        out_.Write(Format("interrupted by %s%s: the table holds the first %lld of %lld games\n",
                          StopSignalName(signals_.first()),
                          abandoned_ ? " twice, leaving the games under way" : "",
                          static_cast<long long>(tally_.games),
                          static_cast<long long>(options_.games)));
      } else if (record_file_failed_) {
        out_.Write(
            Format("the record file could not be written: the table holds the first %lld "
                   "of %lld games\n",
                   static_cast<long long>(tally_.games), static_cast<long long>(options_.games)));
      }
      out_.Write(Summarize(tally_, wall_seconds, TableThreads(options_)));
    }
    const int status =
        CloseRecordFile(out_.Finish(kProgram, interrupted ? signals_.ExitStatus() : 0));
    if (abandoned_) {
      // The threads of the games left behind are still playing: end at once, without waiting.
      std::fflush(stderr);
      std::_Exit(status);
    }
    return status;
  }

  // --record-file, opened before the first game; false, said, when it cannot be.
  bool OpenRecordFile() {
    if (options_.record_file.empty()) return true;
    std::string error;
    record_file_ = RecordFile::Open(options_.record_file, error);
    if (record_file_) return true;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", kProgram, options_.record_file.c_str(),
                 error.c_str());
    return false;
  }

  // Ends --record-file with the line that says how the run ended; the exit status, 1 when the
  // file could not be written.
  int CloseRecordFile(int status) {
    if (!record_file_) return status;
    const bool finished = status == 0 && tally_.games == options_.games && !record_file_failed_;
    RecordWriter last;
    last.RunEnded(finished, options_.seed, tally_.games);
    const bool closed = record_file_->Close(last.text());
    if (closed && !record_file_failed_) return status;
    progress_.Clear();
    std::fprintf(stderr, "%s: cannot write %s: %s\n", kProgram, record_file_->name().c_str(),
                 record_file_->error().c_str());
    return 1;
  }

  const ArenaOptions& options_;
  Output out_;
  ArenaTally tally_;
  Progress progress_;
  RunControl control_;
  std::atomic<bool> abandoned_{false};
  // Before any thread of the run starts, so that every one has the signals blocked.
  StopSignals signals_;
  bool broken_ = false;
  std::unique_ptr<RecordFile> record_file_;
  bool record_file_failed_ = false;
  SeedOrder<EndedGame> in_order_;
};

}  // namespace

int main(int argc, char** argv) {
  ArenaOptions options;
  if (const auto status = ParseArenaOptions(argc, argv, options)) return *status;
  if (options.signature) return RunSignature(JobsFor(options, 32));
  if (options.perft.asked()) return RunPerft(options);
  if (!options.summarize.empty()) {
    Output out;
    return SummarizeRecords({options.summarize, TableThreads(options), options.trust}, out,
                            kProgram);
  }
  if (!options.seed_given) {
    options.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  return ArenaRun(options).Play();
}
