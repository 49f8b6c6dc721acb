// korvani-arena: computer-only games of Korvani without a window, for tournaments between the
// strengths, long self-play checks and the behaviour signature.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/arena/cpus.h"
#include "tools/arena/game_pool.h"
#include "tools/arena/options.h"
#include "tools/arena/progress.h"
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
  std::string violation;
};

// --think-times: per strength the computer ticks and their mean time, then the wall time of
// the games, in lines a script reads.
std::string ThinkTimeLines(const ArenaTally& tally, double wall_seconds) {
  std::string lines;
  for (int s = 0; s < kStrengths; ++s) {
    const ThinkTimes& times = tally.strengths[s].think_ms;
    lines += Format("strength %d ticks %lld mean_ms %.4f\n", kWeakestComputer + s,
                    static_cast<long long>(times.count()), times.mean());
  }
  return lines + Format("games_s %.3f\n", wall_seconds);
}

const char* SignalName(int signal) {
  return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

// Plays the run: the records and the tables in seed order, whatever the number of jobs; the
// interim tables over the first N, 2N, ... games; a run stopped by SIGINT or SIGTERM prints
// the table of the games it finished, marked as interrupted.
int RunArena(const ArenaOptions& options) {
  Output out;
  ArenaTally tally;
  Progress progress(options.games, isatty(STDERR_FILENO) == 1);
  RunControl control;
  std::atomic<bool> abandoned{false};
  StopSignals signals([&](int count) {
    if (count == 1) {
      control.StopStarting();
    } else {
      abandoned = true;
      control.Abandon();
    }
  });

  bool broken = false;
  SeedOrder<EndedGame> in_order([&](int64_t i, EndedGame& game) {
    if (broken) return;
    if (!game.violation.empty()) {
      progress.Clear();
      std::fprintf(stderr, "%s: game %lld (seed %llu) broke an invariant at %s\n", kProgram,
                   static_cast<long long>(i + 1), static_cast<unsigned long long>(game.setup.seed),
                   game.violation.c_str());
      broken = true;
      return;
    }
    if (options.record) out.Write(game.record);
    tally.Add(game.setup.mode, game.setup.types, game.outcome);
    if (options.report_every > 0 && tally.games % options.report_every == 0) {
      progress.Clear();
      std::fprintf(stderr, "after %lld games:\n%s", static_cast<long long>(tally.games),
                   Summarize(tally, progress.Seconds(), TableThreads(options)).c_str());
    }
  });

  const auto start = std::chrono::steady_clock::now();
  PlayArenaGames(
      options.games, [&](int64_t i) { return PlanGame(options, i); },
      JobsFor(options, options.games),
      [&](int64_t i, const ArenaGameSetup& setup, ArenaGameResult& result) {
        // Think times are timings, not results: they are folded in as the games end.
        tally.AddThinkTimes(result.think_ms);
        progress.GameDone();
        const bool sound = result.violation.empty();
        in_order.Put(
            i, {setup, result.outcome, std::move(result.record), std::move(result.violation)});
        return sound && !broken && !out.Failed();
      },
      control);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  progress.Clear();
  if (broken) return kBrokenInvariant;
  if (out.Failed()) return out.Finish(kProgram, 1);

  const bool interrupted = signals.first() != 0 && tally.games < options.games;
  if (options.think_times) {
    out.Write(ThinkTimeLines(tally, wall.count()));
  } else {
    out.Write(Format("seed %llu\n", static_cast<unsigned long long>(options.seed)));
    if (interrupted) {
      out.Write(Format("interrupted by %s%s: the table holds the first %lld of %lld games\n",
                       SignalName(signals.first()),
                       abandoned ? " twice, leaving the games under way" : "",
                       static_cast<long long>(tally.games), static_cast<long long>(options.games)));
    }
    out.Write(Summarize(tally, wall.count(), TableThreads(options)));
  }
  const int status = out.Finish(kProgram, interrupted ? signals.ExitStatus() : 0);
  if (abandoned) {
    // The threads of the games left behind are still playing: end at once, without waiting.
    std::fflush(stderr);
    std::_Exit(status);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ArenaOptions options;
  if (const auto status = ParseArenaOptions(argc, argv, options)) return *status;
  if (options.signature) return RunSignature(JobsFor(options, 32));
  if (!options.summarize.empty()) {
    Output out;
    return SummarizeRecords(options.summarize, TableThreads(options), out, kProgram);
  }
  if (!options.seed_given) {
    options.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }
  return RunArena(options);
}
