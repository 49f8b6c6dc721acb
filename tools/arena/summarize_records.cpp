#include "tools/arena/summarize_records.h"

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "tools/arena/record.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"

namespace korvani {

namespace {

// The problems said one by one before they are only counted.
constexpr int kProblemsSaid = 10;

// What every game of one summary must share: the mode, the strengths (in any seats), and the
// ply cap. The records do not name the cap, but a game stopped by it took exactly that many
// plies, and a finished game no more; games are otherwise the same under any cap.
class RunKind {
 public:
  // Empty when the game fits; else why not.
  std::string Admit(const RecordReader::Game& game) {
    SeatTypes strengths = game.types;
    std::sort(strengths.begin() + 1, strengths.end());
    if (!first_) {
      first_ = game;
      strengths_ = strengths;
    } else if (game.mode != first_->mode) {
      return "a game of " + ModeName(game.mode) + " among games of " + ModeName(first_->mode);
    } else if (strengths != strengths_) {
      return "a game of strengths " + Strengths(strengths) + " among games of strengths " +
             Strengths(strengths_);
    }
    const int plies = game.outcome.plies;
    if (!game.outcome.finished) {
      if (cap_ && *cap_ != plies) {
        return "a game stopped at " + std::to_string(plies) + " plies among games stopped at " +
               std::to_string(*cap_) + " (a different --max-plies)";
      }
      if (plies < longest_finished_) {
        return "a game stopped at " + std::to_string(plies) + " plies among games that finished " +
               "after " + std::to_string(longest_finished_) + " (a different --max-plies)";
      }
      cap_ = plies;
    } else {
      if (cap_ && plies > *cap_) {
        return "a game that finished after " + std::to_string(plies) +
               " plies among games stopped at " + std::to_string(*cap_) +
               " (a different --max-plies)";
      }
      longest_finished_ = std::max(longest_finished_, plies);
    }
    return "";
  }

 private:
  static std::string ModeName(GameMode mode) { return mode == kDoubles ? "doubles" : "singles"; }
  // The strengths in increasing order, as seats 1..4 of `types` hold them.
  static std::string Strengths(const SeatTypes& types) {
    return std::to_string(types[1]) + "," + std::to_string(types[2]) + "," +
           std::to_string(types[3]) + "," + std::to_string(types[4]);
  }
  std::optional<RecordReader::Game> first_;
  SeatTypes strengths_{};
  std::optional<int> cap_;
  int longest_finished_ = 0;
};

// A record file read line by line through zlib, which reads gzip-compressed and plain files
// alike.
class RecordFile {
 public:
  explicit RecordFile(const std::string& name) : name_(name) {
    errno = 0;
    file_ = name == "-" ? gzdopen(dup(STDIN_FILENO), "rb") : gzopen(name.c_str(), "rb");
    if (!file_) error_ = errno ? std::strerror(errno) : "out of memory";
    if (file_) gzbuffer(file_, 1 << 18);
  }
  ~RecordFile() {
    if (file_) gzclose(file_);
  }
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // The next line without its newline, or false at the end or on an error (error() says). A
  // line longer than any record line is given as a line of no record.
  bool Next(std::string_view& line) {
    if (!file_ || !error_.empty()) return false;
    if (!gzgets(file_, buffer_, sizeof buffer_)) {
      NoteError();
      return false;
    }
    size_t length = std::strlen(buffer_);
    if (length > 0 && buffer_[length - 1] == '\n') {
      line = std::string_view(buffer_, length - 1);
      return true;
    }
    if (length + 1 < sizeof buffer_) {
      line = std::string_view(buffer_, length);  // the last line, with no newline
      return true;
    }
    // Too long: skip to its end.
    while (gzgets(file_, buffer_, sizeof buffer_) && buffer_[std::strlen(buffer_) - 1] != '\n') {
    }
    NoteError();
    line = "(a line too long to be a record's)";
    return true;
  }

  // Why the file could not be opened or read to its end; empty if it could.
  const std::string& error() const { return error_; }
  // Whether it was compressed data that stopped short, which leaves its last game cut.
  bool ended_early() const { return ended_early_; }

 private:
  void NoteError() {
    int code = Z_OK;
    const char* message = gzerror(file_, &code);
    if (code == Z_BUF_ERROR) {
      ended_early_ = true;  // the compressed stream stops short: a cut file
    } else if (code == Z_ERRNO) {
      error_ = std::strerror(errno);
    } else if (code != Z_OK) {
      error_ = message;
    }
  }
  std::string name_;
  gzFile file_ = nullptr;
  std::string error_;
  bool ended_early_ = false;
  char buffer_[4096];
};

}  // namespace

bool SeedRanges::Insert(uint64_t seed) {
  auto after = ranges_.upper_bound(seed);
  if (after != ranges_.begin()) {
    auto before = std::prev(after);
    if (seed <= before->second) return false;
    if (before->second + 1 == seed) {
      before->second = seed;
      if (after != ranges_.end() && after->first == seed + 1) {
        before->second = after->second;
        ranges_.erase(after);
      }
      return true;
    }
  }
  if (after != ranges_.end() && after->first == seed + 1) {
    const uint64_t last = after->second;
    ranges_.erase(after);
    ranges_.emplace(seed, last);
    return true;
  }
  ranges_.emplace(seed, seed);
  return true;
}

int SummarizeRecords(const std::vector<std::string>& files, int threads, Output& out,
                     const char* program) {
  const auto start = std::chrono::steady_clock::now();
  ArenaTally tally;
  RunKind kind;
  SeedRanges seeds;
  int64_t left_out = 0;
  const auto left_out_because = [&](const std::string& where, const std::string& problem) {
    if (++left_out <= kProblemsSaid)
      std::fprintf(stderr, "%s: %s: %s; left out\n", program, where.c_str(), problem.c_str());
  };

  for (const std::string& name : files) {
    RecordFile file(name);
    RecordReader reader;
    const auto where = [&](int64_t line) { return name + ":" + std::to_string(line); };
    std::string_view line;
    while (file.Next(line)) {
      const RecordReader::Read read = reader.Feed(line);
      if (read == RecordReader::Read::kBroken) {
        left_out_because(where(reader.line_number()), reader.problem());
        continue;
      }
      if (read != RecordReader::Read::kWhole) continue;
      const RecordReader::Game& game = reader.game();
      const std::string misfit = kind.Admit(game);
      if (!misfit.empty()) {
        std::fprintf(stderr, "%s: %s: %s: these runs do not make one table\n", program,
                     where(reader.game_line()).c_str(), misfit.c_str());
        return kCannotSummarize;
      }
      if (!seeds.Insert(game.seed)) {
        left_out_because(where(reader.game_line()),
                         "game " + std::to_string(game.seed) + " was read before");
        continue;
      }
      tally.Add(game.mode, game.types, game.outcome);
    }
    if (!file.error().empty()) {
      std::fprintf(stderr, "%s: cannot read %s: %s\n", program, name.c_str(), file.error().c_str());
      return kCannotSummarize;
    }
    if (file.ended_early()) left_out_because(name, "the compressed data ends early");
    if (reader.open()) left_out_because(where(reader.game_line()), reader.CutAtTheEnd());
  }
  if (left_out > kProblemsSaid) {
    std::fprintf(stderr, "%s: %lld games left out in all\n", program,
                 static_cast<long long>(left_out));
  }

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (seeds.empty()) {
    out.Write("no games\n");
  } else {
    out.Write(Format("seeds %llu..%llu", static_cast<unsigned long long>(seeds.lowest()),
                     static_cast<unsigned long long>(seeds.highest())));
    out.Write(seeds.ranges() > 1 ? Format(" in %zu ranges\n", seeds.ranges()) : "\n");
  }
  out.Write(ResultsTable(tally, ThinkColumns::kNotRecorded, threads));
  out.Write(Format("%lld games read from %zu file%s in %.2f s\n",
                   static_cast<long long>(tally.games), files.size(), files.size() == 1 ? "" : "s",
                   took.count()));
  return out.Finish(program, left_out > 0 ? kSomeGamesLeftOut : 0);
}

}  // namespace korvani
