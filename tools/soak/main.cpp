// korvani-soak: a long random-input run of the controller for the maintainers, bounded by a
// number of events or a time.
//
//   korvani-soak --seed 1 --events 1000000
//   korvani-soak --seed 1 --seconds 3600
//   korvani-soak --replay tests/fuzz_corpus     (every file there, as the fuzzer plays it)

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include "tools/cli/command_line.h"
#include "tools/soak/soak_driver.h"

using namespace korvani;

namespace {

constexpr const char* kProgram = "korvani-soak";

// The exit statuses, as --help states them.
constexpr int kFaultFound = 1;
constexpr int kUnreadable = 2;

// A replayed file's bytes, read one at a time as its match asks for them: a match uses a few
// thousand bytes at most, whatever the file's size. Remembers why a read failed.
class FileBytes : public ByteSource {
 public:
  explicit FileBytes(const std::filesystem::path& path)
      : file_(std::fopen(path.c_str(), "rb")), error_(file_ ? 0 : errno) {}
  ~FileBytes() override {
    if (file_) std::fclose(file_);
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  int Next() override {
    const int byte = Take();
    return byte == EOF ? kEnd : byte;
  }
  bool AtEnd() const override {
    const int byte = Take();
    if (byte == EOF) return true;
    std::ungetc(byte, file_);
    return false;
  }
  // The reason the file could not be opened or read, or 0.
  int error() const { return error_; }

 private:
  int Take() const {
    if (!file_ || error_ != 0) return EOF;
    errno = 0;
    const int byte = std::getc(file_);
    if (byte == EOF && std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
    return byte;
  }
  std::FILE* file_;
  mutable int error_;
};

// Plays every file of the folder as one match; reports the first fault, or the first file or
// folder that cannot be read.
int Replay(const std::filesystem::path& folder) {
  int files = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    FileBytes bytes(it->path());
    const std::string fault = PlayBytes(bytes);
    if (bytes.error() != 0) {
      std::fprintf(stderr, "%s: cannot read %s: %s\n", kProgram, it->path().c_str(),
                   std::strerror(bytes.error()));
      return kUnreadable;
    }
    if (!fault.empty()) {
      std::fprintf(stderr, "%s: %s: %s\n", kProgram, it->path().c_str(), fault.c_str());
      return kFaultFound;
    }
    ++files;
  }
  if (error) {
    std::fprintf(stderr, "%s: cannot read the folder %s: %s\n", kProgram, folder.c_str(),
                 error.message().c_str());
    return kUnreadable;
  }
  Output out;
  out.Write(Format("%d matches replayed: no faults\n", files));
  return out.Finish(kProgram, 0);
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
  app.footer(
      "Exit status: 0 no fault found; 1 a fault found (said on stderr), or the output could not "
      "be written; 2 a bad option, or a replayed file or its folder that cannot be read.");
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
        return kFaultFound;
      }
    }
    moves += driver.moves();
    games += driver.games_started();
    finished += driver.games_finished();
  }
  Output out;
  out.Write(Format(
      "%lld events, %lld games started, %lld finished with a standing, %lld moves, %.1f s: no "
      "faults\n",
      static_cast<long long>(done), static_cast<long long>(games), static_cast<long long>(finished),
      static_cast<long long>(moves), elapsed()));
  return out.Finish(kProgram, 0);
}
