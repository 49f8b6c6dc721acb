// korvani-soak: a long random-input run of the controller for the maintainers, bounded by a
// number of events or a time.
//
//   korvani-soak --seed 1 --events 1000000
//   korvani-soak --seed 1 --seconds 3600
//   korvani-soak --replay tests/fuzz_corpus     (every file there, as the fuzzer plays it)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/soak/soak_driver.h"

using namespace korvani;

namespace {

constexpr const char* kUsage =
    "usage: korvani-soak [--seed S] [--events N] [--seconds T] | --replay DIR\n";

// Plays every file of the folder as one match; reports the first fault.
int Replay(const std::filesystem::path& folder) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string fault =
        PlayBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (!fault.empty()) {
      std::fprintf(stderr, "korvani-soak: %s: %s\n", entry.path().c_str(), fault.c_str());
      return 1;
    }
    ++files;
  }
  std::printf("%d matches replayed: no faults\n", files);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--replay") == 0) return Replay(argv[2]);
  uint64_t seed = 1;
  long events = 100000;
  double seconds = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seed") == 0) {
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    } else if (std::strcmp(argv[i], "--events") == 0) {
      events = std::strtol(argv[i + 1], nullptr, 10);
    } else if (std::strcmp(argv[i], "--seconds") == 0) {
      seconds = std::strtod(argv[i + 1], nullptr);
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // A fresh match every so often, each with its own seed, so that no single game runs forever.
  long done = 0, moves = 0, games = 0, finished = 0;
  for (uint64_t round = 0; seconds > 0 ? elapsed() < seconds : done < events; ++round) {
    SoakDriver driver(seed * 1000003 + round);
    RandomEvents source(seed ^ (round * 0x9E3779B97F4A7C15ULL));
    for (int i = 0; i < 20000 && (seconds > 0 || done < events); ++i, ++done) {
      const std::string fault = driver.Step(source);
      if (!fault.empty()) {
        std::fprintf(stderr, "korvani-soak: round %llu event %d: %s\n",
                     static_cast<unsigned long long>(round), i, fault.c_str());
        return 1;
      }
    }
    moves += driver.moves();
    games += driver.games_started();
    finished += driver.games_finished();
  }
  std::printf(
      "%ld events, %ld games started, %ld finished with a standing, %ld moves, %.1f s: no faults\n",
      done, games, finished, moves, elapsed());
  return 0;
}
