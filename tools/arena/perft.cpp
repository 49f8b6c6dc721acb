#include "tools/arena/perft.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "flow/perft.h"
#include "flow/silent_host.h"
#include "game/game.h"
#include "game/notation.h"
#include "game/setup.h"
#include "surface/controller.h"
#include "tools/arena/arena_game.h"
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
    "counted. On a terminal, stderr shows the first plies counted so far. SIGINT, SIGTERM or\n"
    "SIGHUP stops the count after a last line, 'interrupted by SIGINT after K of N first\n"
    "plies: the count is not whole', with status 130, 143 or 129.\n";

// The opening with `first` to move, as the start button leaves it but with the seat chosen.
void SetUpOpening(Game& game, int mode, int first) {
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
  for (played = 0; played < plies; ++played) {
    if (!game.InPlay() || controller.Timer1Timer() == Tick::Idle) return false;
  }
  return true;
}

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
         {"--games", "--rotate", "--max-plies", "--jobs", "--report-every", "--record",
          "--record-file", "--kifu", "--think-times", "--check", "--signature", "--summarize"}) {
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
  // The first plies, counted as they finish: the progress, the --divide lines, and what a signal
  // leaves said. The mutex keeps a signal from cutting a line.
  const int64_t first_plies = perft.depth == 0 ? 0 : Perft(*game, 1).nodes;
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
  const PerftDivide divide = [&](const PerftPly& first, const PerftCounts& below) {
    std::lock_guard<std::mutex> lock(printing);
    if (perft.divide) {
      progress.Clear();
      std::printf("%s %lld\n", first.pass ? "pass" : MoveText(first.move).c_str(),
                  static_cast<long long>(below.nodes));
      std::fflush(stdout);
    }
    ++counted;
    progress.StepDone();
  };
  const PerftCounts counts = Perft(*game, perft.depth, divide);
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
