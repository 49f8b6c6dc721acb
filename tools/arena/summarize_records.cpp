#include "tools/arena/summarize_records.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "tools/arena/record.h"
#include "tools/arena/record_input.h"
#include "tools/arena/replay.h"
#include "tools/arena/summary.h"
#include "tools/arena/tally.h"

namespace korvani {

namespace {

// The games left out (and lines refused) said one by one before they are only counted.
constexpr int kProblemsSaid = 10;

// A batch of what the files say, in the order they say it, read while the batch before it is
// replayed: at most this many entries, or this many plies of their games, which bounds the
// memory of the two batches in flight.
constexpr size_t kBatchEntries = 4096;
constexpr size_t kBatchPlies = size_t{1} << 20;

// What every game of one summary must share: the mode, the strengths (in any seats), and the
// ply cap. The records do not name the cap, but a game stopped by it took exactly that many
// plies, and a finished game no more; games are otherwise the same under any cap.
class RunKind {
 public:
  // Empty when the game fits; else why not.
  std::string Admit(const RecordReader::Game& game) {
    SeatTypes strengths = game.types;
    std::sort(strengths.begin() + 1, strengths.end());
    if (!any_) {
      any_ = true;
      mode_ = game.mode;
      strengths_ = strengths;
    } else if (game.mode != mode_) {
      return "a game of " + ModeName(game.mode) + " among games of " + ModeName(mode_);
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
  bool any_ = false;
  GameMode mode_ = kSingles;
  SeatTypes strengths_{};
  std::optional<int> cap_;
  int longest_finished_ = 0;
};

// One thing a file says, kept in order: a whole record to replay and count, or a message.
struct Entry {
  enum Kind {
    kGame,        // a whole record: `game`, replayed into `fault`
    kLeftOut,     // a game left out: `text` says why
    kRefused,     // a line outside any game that no run writes
    kNotice,      // a run interrupted, a file with no games: the summary is not whole
    kNote,        // said, and the summary stands
    kCannotRead,  // the file cannot be read on: the summary stops
  };
  Kind kind = kGame;
  std::string file;
  int64_t line = 0;  // 0: the file as a whole; for a game, its game line
  std::string text;
  RecordReader::Game game;
  std::optional<ReplayFault> fault;

  // "file:line", or "file".
  std::string Where(int64_t offset = 0) const {
    return line == 0 ? file : file + ":" + std::to_string(line + offset);
  }
};

struct Batch {
  std::vector<Entry> entries;
  std::vector<size_t> games;  // the entries to replay
  size_t plies = 0;
  std::atomic<size_t> next{0};  // the next of `games` to take
  size_t done = 0;              // replayed, under the workers' mutex

  void Clear() {
    entries.clear();
    games.clear();
    plies = 0;
    next = 0;
    done = 0;
  }
  bool Full() const { return entries.size() >= kBatchEntries || plies >= kBatchPlies; }
};

// Threads that replay the games of one batch at a time while the caller reads the next; the
// caller replays too once it has read it, then waits for the rest.
class ReplayWorkers {
 public:
  explicit ReplayWorkers(int helpers) {
    for (int i = 0; i < helpers; ++i) {
      try {
        threads_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // the caller replays what the threads it has leave
      }
    }
  }
  ~ReplayWorkers() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }
  ReplayWorkers(const ReplayWorkers&) = delete;
  ReplayWorkers& operator=(const ReplayWorkers&) = delete;

  // Hands the batch's games to the threads; returns at once.
  void Start(Batch& batch) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      current_ = &batch;
    }
    wake_.notify_all();
  }

  // Replays the games no thread has taken, then waits until every one is replayed.
  void Finish(Batch& batch) {
    const size_t replayed = ReplaySome(batch, own_);
    std::unique_lock<std::mutex> lock(mutex_);
    batch.done += replayed;
    done_.wait(lock, [&] { return batch.done == batch.games.size() && busy_ == 0; });
    current_ = nullptr;
  }

 private:
  // Takes games of the batch one at a time until none is left; how many it replayed.
  static size_t ReplaySome(Batch& batch, RecordReplay& replay) {
    size_t replayed = 0;
    for (size_t i = batch.next++; i < batch.games.size(); i = batch.next++) {
      Entry& entry = batch.entries[batch.games[i]];
      entry.fault = replay.Replay(entry.game);
      ++replayed;
    }
    return replayed;
  }

  void Work() {
    RecordReplay replay;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] {
        return stopping_ || (current_ != nullptr && current_->next < current_->games.size());
      });
      if (stopping_) return;
      Batch& batch = *current_;
      ++busy_;
      lock.unlock();
      const size_t replayed = ReplaySome(batch, replay);
      lock.lock();
      batch.done += replayed;
      --busy_;
      done_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  Batch* current_ = nullptr;
  int busy_ = 0;
  bool stopping_ = false;
  RecordReplay own_;
  std::vector<std::thread> threads_;
};

// Reads the files one after another into batches of entries.
class FileReader {
 public:
  FileReader(const std::vector<std::string>& files, bool keep_events)
      : files_(files), keep_events_(keep_events) {}

  // Fills the batch; false once every file is read (or one cannot be).
  bool Fill(Batch& batch) {
    batch.Clear();
    while (!batch.Full()) {
      if (!input_) {
        if (next_file_ == files_.size() || stopped_) return !batch.entries.empty();
        OpenNext();
      }
      if (!ReadLine(batch)) EndFile(batch);
    }
    return true;
  }

  // The files whose records end without a run line: read as they stand.
  const std::vector<std::string>& without_run_line() const { return without_run_line_; }

 private:
  void OpenNext() {
    name_ = files_[next_file_++];
    input_ = std::make_unique<RecordInput>(name_);
    reader_ = std::make_unique<RecordReader>(keep_events_);
    games_ = segment_games_ = 0;
    last_unended_ = false;
  }

  // Says `text` of the line (0: of the file as a whole).
  void Add(Batch& batch, Entry::Kind kind, int64_t line, std::string text) {
    Entry& entry = batch.entries.emplace_back();
    entry.kind = kind;
    entry.file = name_;
    entry.line = line;
    entry.text = std::move(text);
    if (kind == Entry::kLeftOut) ++games_;
  }

  // Reads one line of the open file into the batch; false at the file's end.
  bool ReadLine(Batch& batch) {
    RecordInput::Line line;
    if (!input_->Next(line)) return false;
    RecordReader& reader = *reader_;
    if (line.unended) {
      // The input ends inside this line: whatever record it is part of is cut.
      last_unended_ = true;
      unended_line_ = reader.line_number() + 1;
      unended_starts_record_ = line.text.substr(0, line.text.find(' ')) == "game";
      return true;
    }
    RecordReader::Read read;
    if (line.control >= 0) {
      read = reader.FeedRefused(Format("holds the control byte 0x%02x", line.control));
    } else if (line.length > static_cast<int64_t>(line.text.size())) {
      read = reader.FeedLongLine(line.text);
    } else {
      read = reader.Feed(line.text);
    }
    switch (read) {
      case RecordReader::Read::kOther:
      case RecordReader::Read::kPart:
        break;
      case RecordReader::Read::kBroken:
        for (const std::string& problem : reader.problems())
          Add(batch, Entry::kLeftOut, reader.line_number(), problem);
        break;
      case RecordReader::Read::kRefused:
        Add(batch, Entry::kRefused, reader.line_number(), reader.problems().front());
        break;
      case RecordReader::Read::kWhole: {
        Entry& entry = batch.entries.emplace_back();
        entry.kind = Entry::kGame;
        entry.file = name_;
        entry.line = reader.game_line();
        entry.game = std::move(reader.game());
        batch.plies += entry.game.events.size();
        batch.games.push_back(batch.entries.size() - 1);
        ++games_;
        ++segment_games_;
        last_seed_ = entry.game.seed;
        break;
      }
      case RecordReader::Read::kRunEnd:
        RunEnded(batch, reader.run_end());
        break;
    }
    return true;
  }

  // A run line: how the run of the records before it ended.
  void RunEnded(Batch& batch, const RecordReader::RunEnd& end) {
    const int64_t where = reader_->line_number();
    const std::string seed = std::to_string(end.seed);
    if (end.before ? segment_games_ > 0 : segment_games_ == 0 || last_seed_ != end.seed) {
      Add(batch, Entry::kNotice, where,
          "the run's last line names seed " + seed +
              (end.before ? " as its first" : " as its last") + ", but " +
              (segment_games_ == 0
                   ? std::string("no whole record comes before it")
                   : "the last record before it is of game " + std::to_string(last_seed_)));
    } else if (!end.finished) {
      Add(batch, Entry::kNotice, where,
          end.before ? "the run was interrupted before its first game (seed " + seed +
                           "): none was recorded"
                     : "the run was interrupted after the game of seed " + seed +
                           ": the games after it were not played");
    }
    segment_games_ = 0;
    segment_closed_ = true;
  }

  // The end of the open file: what it leaves cut, and what it lacks.
  void EndFile(Batch& batch) {
    RecordReader& reader = *reader_;
    if (!input_->error().empty()) {
      Add(batch, Entry::kCannotRead, 0, "cannot read " + name_ + ": " + input_->error());
      stopped_ = true;
    } else {
      const std::string how =
          input_->ended_early() ? "the compressed data ends early"
          : last_unended_       ? "the input ends inside its line " + std::to_string(unended_line_)
                                : "the input ends before its end line";
      if (reader.open()) {
        Add(batch, Entry::kLeftOut, reader.game_line(), reader.CutAtTheEnd(how));
      } else if (last_unended_ && unended_starts_record_) {
        Add(batch, Entry::kLeftOut, unended_line_,
            "a game line cut: " + (input_->ended_early() ? how
                                                         : std::string("the input ends "
                                                                       "inside it")));
      } else if (input_->ended_early()) {
        Add(batch, Entry::kNote, 0,
            "the compressed data stops short after a whole record: no game is cut");
      }
      if (games_ == 0) {
        Add(batch, Entry::kNotice, 0, "no games in it");
      } else if (segment_games_ > 0 || !segment_closed_) {
        without_run_line_.push_back(name_);
      }
    }
    input_.reset();
    reader_.reset();
    segment_closed_ = false;
  }

  const std::vector<std::string>& files_;
  bool keep_events_;
  size_t next_file_ = 0;
  bool stopped_ = false;
  std::string name_;
  std::unique_ptr<RecordInput> input_;
  std::unique_ptr<RecordReader> reader_;
  int64_t games_ = 0;          // of the open file, whole or left out
  int64_t segment_games_ = 0;  // whole records since its last run line
  bool segment_closed_ = false;
  uint64_t last_seed_ = 0;
  bool last_unended_ = false;
  int64_t unended_line_ = 0;
  bool unended_starts_record_ = false;
  std::vector<std::string> without_run_line_;
};

// "a, b and 3 more"
std::string FewNames(const std::vector<std::string>& names) {
  constexpr size_t kNamed = 3;
  std::string text;
  for (size_t i = 0; i < names.size() && i < kNamed; ++i) {
    if (i > 0)
      text += i + 1 == std::min(names.size(), kNamed) && names.size() <= kNamed ? " and " : ", ";
    text += names[i];
  }
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

}  // namespace

int SummarizeRecords(const SummarizeOptions& options, Output& out, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  ArenaTally tally;
  RunKind kind;
  SeedRanges seeds;
  int64_t left_out = 0, refused = 0, notices = 0;
  const auto say = [&](const std::string& where, const std::string& text, const char* after) {
    std::fprintf(stderr, "%s: %s: %s%s\n", program, where.c_str(), text.c_str(), after);
  };
  const auto leave_out = [&](const std::string& where, const std::string& problem) {
    if (++left_out + refused <= kProblemsSaid) say(where, problem, "; left out");
  };

  // Folds a batch in, in the files' order; false when the summary cannot go on.
  const auto fold = [&](Batch& batch) {
    for (Entry& entry : batch.entries) {
      switch (entry.kind) {
        case Entry::kGame: {
          const RecordReader::Game& game = entry.game;
          if (entry.fault) {
            leave_out(entry.Where(entry.fault->line_offset),
                      "the record of game " + std::to_string(game.seed) + " (from line " +
                          std::to_string(entry.line) + ") does not replay: " + entry.fault->reason);
            break;
          }
          const std::string misfit = kind.Admit(game);
          if (!misfit.empty()) {
            std::fprintf(stderr, "%s: %s: %s: these runs do not make one table\n", program,
                         entry.Where().c_str(), misfit.c_str());
            return false;
          }
          if (!seeds.Insert(game.seed)) {
            leave_out(entry.Where(), "game " + std::to_string(game.seed) + " was read before");
            break;
          }
          tally.Add(game.mode, game.types, game.outcome);
          break;
        }
        case Entry::kLeftOut:
          leave_out(entry.Where(), entry.text);
          break;
        case Entry::kRefused:
          if (left_out + ++refused <= kProblemsSaid) say(entry.Where(), entry.text, "");
          break;
        case Entry::kNotice:
          ++notices;
          say(entry.Where(), entry.text, "");
          break;
        case Entry::kNote:
          say(entry.Where(), entry.text, "");
          break;
        case Entry::kCannotRead:
          std::fprintf(stderr, "%s: %s\n", program, entry.text.c_str());
          return false;
      }
    }
    return true;
  };

  // Two batches: one replayed while the next is read.
  FileReader reader(options.files, !options.trust);
  auto reading = std::make_unique<Batch>();
  auto replaying = std::make_unique<Batch>();
  {
    ReplayWorkers workers(options.trust ? 0 : std::max(0, options.threads - 1));
    bool more = reader.Fill(*replaying);
    while (more) {
      if (!options.trust) workers.Start(*replaying);
      more = reader.Fill(*reading);
      if (!options.trust) workers.Finish(*replaying);
      if (!fold(*replaying)) return kCannotSummarize;
      std::swap(reading, replaying);
    }
  }
  if (left_out + refused > kProblemsSaid) {
    std::fprintf(stderr, "%s: %lld games left out", program, static_cast<long long>(left_out));
    if (refused > 0)
      std::fprintf(stderr, " and %lld lines refused", static_cast<long long>(refused));
    std::fprintf(stderr, " in all\n");
  }
  if (!reader.without_run_line().empty()) {
    const auto& names = reader.without_run_line();
    std::fprintf(stderr,
                 "%s: note: %s end%s without the line that says how the run ended (--record "
                 "prints none; --record-file writes it): read as %s stand%s\n",
                 program, FewNames(names).c_str(), names.size() == 1 ? "s" : "",
                 names.size() == 1 ? "it" : "they", names.size() == 1 ? "s" : "");
  }

  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (seeds.empty()) {
    out.Write("no games\n");
  } else {
    out.Write(Format("seeds %llu..%llu", static_cast<unsigned long long>(seeds.lowest()),
                     static_cast<unsigned long long>(seeds.highest())));
    out.Write(seeds.ranges() > 1 ? Format(" in %zu ranges\n", seeds.ranges()) : "\n");
  }
  out.Write(ResultsTable(tally, ThinkColumns::kNotRecorded, options.threads));
  out.Write(Format("%lld games read from %zu file%s, %s, in %.2f s\n",
                   static_cast<long long>(tally.games), options.files.size(),
                   options.files.size() == 1 ? "" : "s",
                   options.trust ? "taken on trust" : "each replayed", took.count()));
  const bool whole = left_out == 0 && refused == 0 && notices == 0;
  return out.Finish(program, whole ? 0 : kSomeGamesLeftOut);
}

}  // namespace korvani
