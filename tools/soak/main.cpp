// korvani-soak: a long random-input run of the controller for the maintainers, bounded by a
// number of events or a time.
//
//   korvani-soak --seed 1 --events 1000000
//   korvani-soak --seed 1 --seconds 3600
//   korvani-soak --replay tests/fuzz_corpus     (every file there, as the fuzzer plays it)

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "tools/cli/command_line.h"
#include "tools/soak/soak_driver.h"

using namespace korvani;

namespace {

constexpr const char* kProgram = "korvani-soak";

// Plays every file of the folder as one match; reports the first fault.
int Replay(const std::filesystem::path& folder) {
  int files = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) {
      std::fprintf(stderr, "%s: cannot read %s\n", kProgram, it->path().c_str());
      return 1;
    }
    const std::string fault =
        PlayBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!fault.empty()) {
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, it->path().c_str(), fault.c_str());
      return 1;
    }
    ++files;
  }
  if (error) {
    std::fprintf(stderr, "%s: cannot read the folder %s: %s\n", kProgram, folder.c_str(),
                 error.message().c_str());
    return 1;
  }
  std::printf("%d matches replayed: no faults\n", files);
  return FinishOutput(kProgram, 0);
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1;
  int64_t events = 100000;
  double seconds = 0;
  std::string replay;
  CLI::App app{
      "Feeds random presses and ticks to the game's controller and checks the match "
      "after every one.",
      kProgram};
  auto* seed_option =
      app.add_option("--seed", seed, "seed of the run (default 1)")->check(SeedNumber());
  auto* events_option = app.add_option("--events", events, "number of events (default 100000)")
                            ->check(WholeNumber(1, std::numeric_limits<int64_t>::max()));
  auto* seconds_option =
      app.add_option("--seconds", seconds, "run for this long instead of a number of events")
          ->check(RealNumber(0.001, 1e9))
          ->excludes(events_option);
  app.add_option("--replay", replay, "play every file of the folder as the fuzzer does")
      ->check(CLI::ExistingDirectory)
      ->excludes(seed_option)
      ->excludes(events_option)
      ->excludes(seconds_option);
  if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
  if (!replay.empty()) return Replay(replay);

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // A fresh match every so often, each with its own seed, so that no single game runs forever.
  int64_t done = 0, moves = 0, games = 0, finished = 0;
  for (uint64_t round = 0; seconds > 0 ? elapsed() < seconds : done < events; ++round) {
    SoakDriver driver(seed * 1000003 + round);
    RandomEvents source(seed ^ (round * 0x9E3779B97F4A7C15ULL));
    for (int i = 0; i < 20000 && (seconds > 0 || done < events); ++i, ++done) {
      const std::string fault = driver.Step(source);
      if (!fault.empty()) {
        std::fprintf(stderr, "%s: round %llu event %d: %s\n", kProgram,
                     static_cast<unsigned long long>(round), i, fault.c_str());
        return 1;
      }
    }
    moves += driver.moves();
    games += driver.games_started();
    finished += driver.games_finished();
  }
  std::printf(
      "%lld events, %lld games started, %lld finished with a standing, %lld moves, %.1f s: no "
      "faults\n",
      static_cast<long long>(done), static_cast<long long>(games), static_cast<long long>(finished),
      static_cast<long long>(moves), elapsed());
  return FinishOutput(kProgram, 0);
}
