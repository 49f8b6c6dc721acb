// korvani-arena: computer-only games of Korvani without a window, for tournaments between the
// strengths, long self-play checks and the behaviour signature.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/arena/cpus.h"
#include "tools/arena/options.h"
#include "tools/arena/progress.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"
#include "tools/arena/tournament.h"
#include "tools/cli/command_line.h"

using namespace korvani;

namespace {

constexpr const char* kProgram = "korvani-arena";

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

int RunSignature(int jobs) {
  Output out;
  const auto setups = SignatureGames();
  std::string records;
  SeedOrder in_order([&](const std::string& record) { records += record; });
  PlayArenaGames(
      static_cast<int64_t>(setups.size()), [&](int64_t i) { return setups[i]; }, jobs,
      [&](int64_t i, const ArenaGameSetup&, ArenaGameResult& result) {
        in_order.Put(i, std::move(result.record));
        return true;
      });
  out.Write(Format("signature %016llx\n", static_cast<unsigned long long>(Fnv1a(records))));
  return out.Finish(kProgram, 0);
}

}  // namespace

int main(int argc, char** argv) {
  ArenaOptions options;
  if (const auto status = ParseArenaOptions(argc, argv, options)) return *status;
  if (options.signature) return RunSignature(JobsFor(options, 32));
  if (!options.seed_given) {
    options.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }

  ArenaTally tally;
  Output out;
  Progress progress(options.games, isatty(STDERR_FILENO) == 1);
  SeedOrder records([&](const std::string& record) { out.Write(record); });
  bool broken = false;
  const auto start = std::chrono::steady_clock::now();
  PlayArenaGames(
      options.games, [&](int64_t i) { return PlanGame(options, i); },
      JobsFor(options, options.games),
      [&](int64_t i, const ArenaGameSetup& setup, ArenaGameResult& result) {
        if (!result.violation.empty()) {
          progress.Clear();
          std::fprintf(stderr, "%s: game %lld (seed %llu) broke an invariant at %s\n", kProgram,
                       static_cast<long long>(i + 1), static_cast<unsigned long long>(setup.seed),
                       result.violation.c_str());
          broken = true;
        }
        if (options.record && !broken) records.Put(i, std::move(result.record));
        tally.Add(setup, result.outcome);
        tally.AddThinkTimes(result.think_ms);
        progress.GameDone();
        if (options.report_every > 0 && tally.games % options.report_every == 0) {
          progress.Clear();
          std::fprintf(stderr, "after %lld games:\n%s", static_cast<long long>(tally.games),
                       Summarize(tally, progress.Seconds()).c_str());
        }
        return !broken && !out.Failed();
      });
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  progress.Clear();
  if (broken) return 1;
  if (out.Failed()) return out.Finish(kProgram, 1);
  out.Write(Format("seed %llu\n", static_cast<unsigned long long>(options.seed)));
  out.Write(Summarize(tally, wall.count()));
  return out.Finish(kProgram, 0);
}
