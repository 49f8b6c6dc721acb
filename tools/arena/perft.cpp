#include "tools/arena/perft.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "flow/perft.h"
#include "flow/silent_host.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/setup.h"
#include "surface/controller.h"
#include "tools/arena/arena_game.h"
#include "tools/arena/cpus.h"
#include "tools/arena/options.h"
#include "tools/arena/progress.h"
#include "tools/arena/stop_signals.h"
#include "tools/cli/command_line.h"

namespace korvani {

namespace {

constexpr const char* kProgram = "korvani-arena";

// What --help says a count is.
constexpr const char* kPerftHelp =
    "perft (--perft D) counts the nodes at depth D: the sequences of D plies from the start\n"
    "position. A ply is a move or drop that the move entry accepts from the seat to move, a\n"
    "person at every seat (each cell the seat controls to each square it reaches; where\n"
    "promotion is optional, promoting and not promoting are two plies), followed by the turn\n"
    "rule as in a game: the check jump, mates, the hand-over, the end. A seat with no such\n"
    "move has one ply instead, its pass: the next seat in play clockwise moves, as after a\n"
    "computer's pass. A finished game has no plies after it; depth 0 is one node. The counts\n"
    "after the nodes are of the last ply of each sequence: captures, promotions (chosen or\n"
    "forced), drops, checks (the game goes on and the seat to move is in check), mates (seats\n"
    "mated), ends (moves that finish the game), passes. --divide writes each first ply (a move\n"
    "in the compact notation of docs/notation.md, or 'pass') with its nodes, as soon as it is\n"
    "counted, in the order of the first plies. --jobs N counts on N threads (default: one for\n"
    "each CPU the process may use), each taking the next first ply, or the next of their\n"
    "second plies when the first are fewer than 8 a thread; the counts and the lines are the\n"
    "same whatever N. On a terminal, stderr shows the first plies counted so far. SIGINT,\n"
    "SIGTERM or SIGHUP stops the count after a last line, 'interrupted by SIGINT after K of N\n"
    "first plies: the count is not whole' (K the first plies counted, in their order), with\n"
    "status 130, 143 or 129.\n";

// The opening with `first` to move, as the start button leaves it but with the seat chosen.
void SetUpOpening(Game& game, int mode, int first) {
  // The mode and the turn are written after the reset, so what it leaves in those two fields does
  // not matter. `first` is cast to a Seat unchecked; the range check of --first keeps it in 1..4.
  InitTables(game);
  ResetGame(game);
  game.GameMode = static_cast<GameMode>(mode);
  game.GameState = TurnState(static_cast<Seat>(first));
}

// The seeded arena game after its first `plies` plies (moves and passes); false, with the
// plies it had, when it ends before.
bool PlayArenaPlies(const ArenaOptions& options, int64_t plies, Game& game, int64_t& played) {
  SilentHost host;
  Controller controller(game, host);
  ArenaGameSetup setup;
  setup.seed = options.seed;
  setup.mode = options.mode;
  setup.types = options.types;
  StartArenaGame(setup, game, controller);
  // `played` goes up only after a tick that was not idle. With 10 plies asked for and a game that
  // ends on its 7th, the eighth round finds it out of play and returns false with `played` at 7.
  // Asked for exactly 7, the loop finishes first and returns true with a finished game; asked for
  // 0, the game is left as it started.
  for (played = 0; played < plies; ++played) {
    if (!game.InPlay() || controller.Timer1Timer() == Tick::Idle) return false;
  }
  return true;
}

// The threads to count on: as asked, or one for each CPU the process may use; never more than
// those CPUs, with a note when the ask was cut down.
int CountingJobs(const ArenaOptions& options) {
  const int cpus = UsableCpus();
  if (options.jobs == 0) return cpus;
  if (options.jobs <= cpus) return options.jobs;
  std::fprintf(stderr,
               "%s: --jobs %d is more than the CPUs this process may use (%d); counting on %d\n",
               kProgram, options.jobs, cpus, cpus);
  return cpus;
}

// A count split into parts that threads take in turn: the sequences after each first ply, or,
// when the first plies are too few to keep every thread busy to the end, after each of their
// second plies. The parts are taken in the first plies' order, so the first plies finish
// roughly in it, and each is handed on in it as soon as it and every one before it are done.
class PerftParts {
 public:
  PerftParts(const Game& start, int depth, int jobs) : start_(start), depth_(depth) {
    if (depth == 0) return;
    PerftCounter counter(start);
    firsts_ = counter.PliesAfter({});
    const bool two_plies_down =
        depth >= 2 && firsts_.size() < static_cast<size_t>(kFirstPliesAThread) * jobs;
    for (size_t first = 0; first < firsts_.size(); ++first) {
      const PerftPly line[] = {firsts_[first]};
      if (!two_plies_down) {
        parts_.push_back({first, {firsts_[first]}});
        continue;
      }
      // A first ply that ends the game has no parts: nothing follows it.
      for (const PerftPly& second : counter.PliesAfter(line)) {
        parts_.push_back({first, {firsts_[first], second}});
      }
    }
    jobs_ = static_cast<int>(std::min<size_t>(jobs, std::max<size_t>(parts_.size(), 1)));
  }

  size_t first_plies() const { return firsts_.size(); }

  // Counts every part on the threads, the calling one among them, and returns the sum. Under
  // `lock`, one call at a time: `step_done` hears of each first ply as it is done, in any order,
  // and `in_order` of each with its counts in the first plies' order.
  PerftCounts Count(std::mutex& lock, const std::function<void()>& step_done,
                    const PerftDivide& in_order) const {
    if (depth_ == 0) {
      PerftCounts one;
      one.nodes = 1;
      return one;
    }
    std::vector<PerftCounts> below(firsts_.size());
    std::vector<size_t> parts_left(firsts_.size(), 0);
    for (const Part& part : parts_) ++parts_left[part.first];
    size_t handed_on = 0;
    // Hands on the first plies that are done and whose turn has come; under the lock.
    auto hand_on = [&] {
      while (handed_on < firsts_.size() && parts_left[handed_on] == 0) {
        in_order(firsts_[handed_on], below[handed_on]);
        ++handed_on;
      }
    };
    {
      std::lock_guard<std::mutex> held(lock);
      for (size_t first = 0; first < firsts_.size(); ++first) {
        if (parts_left[first] == 0) step_done();
      }
      hand_on();
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
      PerftCounter counter(start_);
      for (size_t i = next++; i < parts_.size(); i = next++) {
        const Part& part = parts_[i];
        const PerftCounts counts = counter.CountAfter(part.line, depth_);
        std::lock_guard<std::mutex> held(lock);
        below[part.first] += counts;
        if (--parts_left[part.first] == 0) {
          step_done();
          hand_on();
        }
      }
    };
    std::vector<std::thread> threads;
    for (int job = 1; job < jobs_; ++job) {
      try {
        threads.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // the threads there are share the parts
      }
    }
    work();
    for (std::thread& thread : threads) thread.join();
    PerftCounts counts;
    for (const PerftCounts& first : below) counts += first;
    return counts;
  }

 private:
  // Enough parts a thread that the last ones, small, end close together.
  static constexpr int kFirstPliesAThread = 8;

  struct Part {
    size_t first;                // the first ply's place among them
    std::vector<PerftPly> line;  // the first ply, and the second when the count splits there
  };

  const Game& start_;
  int depth_;
  int jobs_ = 1;
  std::vector<PerftPly> firsts_;
  std::vector<Part> parts_;
};

}  // namespace

void AddPerftOptions(CLI::App& app, PerftOptions& options) {
  app.add_option("--perft", options.depth,
                 "count the move sequences of D plies from the opening (--mode, --first), from "
                 "ply K of the seeded game (--seed, --types, --mode, --from-ply) or from a "
                 "position (--position); not with the options of a run of games; see below")
      ->check(WholeNumber(0, 100));
  app.add_option("--first", options.first, "with --perft: the seat to move at the opening, 1..4")
      ->check(WholeNumber(1, 4));
  app.add_option("--from-ply", options.from_ply,
                 "with --perft --seed: count after the first K plies of that game")
      ->check(WholeNumber(0, 1000000));
  app.add_option("--position", options.position,
                 "with --perft: count from this position, in the notation of docs/notation.md");
  app.add_flag("--divide", options.divide, "with --perft: one line per first ply with its nodes");
  // Which options go together is checked once the line is parsed, so that the help lines of the
  // arena's other options stay as they are.
  app.parse_complete_callback([&app, &options] {
    auto given = [&app](const char* name) { return app.count(name) > 0; };
    if (!given("--perft")) {
      for (const char* own : {"--first", "--from-ply", "--position", "--divide"}) {
        if (given(own)) throw CLI::RequiresError(own, "--perft");
      }
      return;
    }
    // A count is not a run of games.
    for (const char* other :
         {"--games", "--rotate", "--max-plies", "--report-every", "--record", "--record-file",
          "--kifu", "--think-times", "--check", "--signature", "--summarize"}) {
      if (given(other)) throw CLI::ExcludesError("--perft", other);
    }
    // One start: the opening, a seeded game or a position.
    if (given("--from-ply") && !given("--seed")) throw CLI::RequiresError("--from-ply", "--seed");
    if (given("--first") && given("--seed")) throw CLI::ExcludesError("--first", "--seed");
    if (given("--position")) {
      options.position_given = true;
      for (const char* other : {"--seed", "--mode", "--types", "--first", "--from-ply"}) {
        if (given(other)) throw CLI::ExcludesError("--position", other);
      }
    }
  });
  app.footer(app.get_footer() + "\n\n" + kPerftHelp);
}

int RunPerft(const ArenaOptions& options) {
  const PerftOptions& perft = options.perft;
  auto game = std::make_unique<Game>(options.seed);
  if (perft.position_given) {
    InitTables(*game);
    if (const auto error = ReadPosition(perft.position, *game)) {
      std::fprintf(stderr, "%s: --position: %s\n", kProgram, error->Describe().c_str());
      return 2;
    }
    if (!game->InPlay() && game->GameState != kStateOver) {
      std::fprintf(stderr, "%s: --position: a count starts from a game in play or over\n",
                   kProgram);
      return 2;
    }
  } else if (options.seed_given) {
    int64_t played = 0;
    if (!PlayArenaPlies(options, perft.from_ply, *game, played)) {
      std::fprintf(stderr, "%s: --from-ply %lld: the game of seed %llu ends after %lld plies\n",
                   kProgram, static_cast<long long>(perft.from_ply),
                   static_cast<unsigned long long>(options.seed), static_cast<long long>(played));
      return 2;
    }
  } else {
    SetUpOpening(*game, options.mode, perft.first);
  }

  std::printf("position %s\n", PositionText(*game).c_str());
  std::fflush(stdout);
  const PerftParts parts(*game, perft.depth, CountingJobs(options));
  // The first plies, counted as they finish: the progress, the --divide lines in the first plies'
  // order, and what a signal leaves said. The mutex keeps a signal from cutting a line.
  const auto first_plies = static_cast<int64_t>(parts.first_plies());
  Progress progress(first_plies, isatty(STDERR_FILENO) == 1, "first plies");
  std::mutex printing;
  int64_t counted = 0;
  bool whole = false;  // the count is done: a signal now changes nothing
  StopSignals signals([&](int) {
    std::lock_guard<std::mutex> lock(printing);
    if (whole) return;
    progress.Clear();
    std::printf("interrupted by %s after %lld of %lld first plies: the count is not whole\n",
                StopSignalName(signals.first()), static_cast<long long>(counted),
                static_cast<long long>(first_plies));
    std::fflush(stdout);
    std::_Exit(signals.ExitStatus());
  });
  const PerftCounts counts = parts.Count(
      printing, [&] { progress.StepDone(); },
      [&](const PerftPly& first, const PerftCounts& below) {
        if (perft.divide) {
          progress.Clear();
          std::printf("%s %lld\n", first.pass ? "pass" : MoveText(first.move).c_str(),
                      static_cast<long long>(below.nodes));
          std::fflush(stdout);
        }
        ++counted;
      });
  std::lock_guard<std::mutex> lock(printing);
  whole = true;
  progress.Clear();
  std::printf(
      "perft %d nodes %lld captures %lld promotions %lld drops %lld checks %lld mates %lld ends "
      "%lld passes %lld\n",
      perft.depth, static_cast<long long>(counts.nodes), static_cast<long long>(counts.captures),
      static_cast<long long>(counts.promotions), static_cast<long long>(counts.drops),
      static_cast<long long>(counts.checks), static_cast<long long>(counts.mates),
      static_cast<long long>(counts.ends), static_cast<long long>(counts.passes));
  return FinishOutput(kProgram, 0);
}

}  // namespace korvani
