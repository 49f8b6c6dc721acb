// korvani-arena: computer-only games of Korvani without a window, for tournaments between the
// strengths, long self-play checks and the behaviour signature.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "tools/arena/options.h"
#include "tools/arena/summary.h"
#include "tools/arena/tournament.h"

using namespace korvani;

namespace {

int DefaultJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

int RunSignature(int jobs) {
  const auto setups = SignatureGames();
  const auto results = PlayArenaGames(setups, jobs);
  std::string records;
  for (const ArenaGameResult& result : results) records += result.record;
  std::printf("signature %016llx\n", static_cast<unsigned long long>(Fnv1a(records)));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto parsed = ParseArenaOptions(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "korvani-arena: %s (see --help)\n", error.c_str());
    return 2;
  }
  ArenaOptions options = *parsed;
  if (options.help) {
    std::fputs(kArenaUsage, stdout);
    return 0;
  }
  const int jobs = options.jobs > 0 ? options.jobs : DefaultJobs();
  if (options.signature) return RunSignature(jobs);
  if (!options.seed_given) {
    options.seed =
        static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }

  const auto setups = PlanGames(options);
  const auto start = std::chrono::steady_clock::now();
  const auto results = PlayArenaGames(setups, jobs);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

  int status = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    if (!results[i].violation.empty()) {
      std::fprintf(stderr, "korvani-arena: game %zu (seed %llu) broke an invariant at %s\n", i + 1,
                   static_cast<unsigned long long>(setups[i].seed), results[i].violation.c_str());
      status = 1;
    }
  }
  if (status != 0) return status;
  if (options.record) {
    for (const ArenaGameResult& result : results) std::fputs(result.record.c_str(), stdout);
  }
  std::printf("seed %llu\n", static_cast<unsigned long long>(options.seed));
  std::fputs(Summarize(setups, results, wall.count()).c_str(), stdout);
  return 0;
}
