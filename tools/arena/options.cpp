/*
 * Turns the command line into a filled ArenaOptions, or into a status to exit with. The parser
 * writes numbers and flags straight into the caller's struct, while the mode and the strengths
 * stay text in Words until parsing has succeeded and they can become typed values. Options are
 * registered in groups, and the pointers each group returns are kept so that --signature and
 * --summarize can refuse the options of a run. Those rules run after the parse, because they
 * depend on which options were given.
 */
#include "tools/arena/options.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string>

#include "game/player_type.h"
#include "tools/arena/arena_game.h"
#include "tools/cli/command_line.h"

namespace korvani {

namespace {

// The limit of int because --jobs fills an int; --games and --report-every fill 64-bit fields but
// share it.
constexpr int64_t kMost = std::numeric_limits<int>::max();

// "a,b,c,d": the strengths of seats 1..4, each 2..5.
bool ParseTypes(const std::string& text, SeatTypes& types) {
  size_t start = 0;
  for (const Seat seat : kAllSeats) {
    const size_t comma = text.find(',', start);
    const bool last = seat == kRightSeat;
    // A comma must follow every seat but the last, which fixes the count at four: "2,3,4" fails at
    // the third seat, which finds no comma, and "2,3,4,5,2" at the fourth, which finds one.
    if (last != (comma == std::string::npos)) return false;
    const size_t end = last ? text.size() : comma;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
    // from_chars stops at the first character that is no part of the number and skips no blanks,
    // so "2x" fails on ptr and "2, 3" fails at the second seat.
    if (ec != std::errc() || ptr != text.data() + end || end == start || !IsComputer(value))
      return false;
    // Seats before a bad one are already written when false is returned, so `types` is usable only
    // after true.
    types[seat] = static_cast<PlayerType>(value);
    // After the last seat comma is npos and this wraps to 0, which nothing reads since the loop
    // ends.
    start = comma + 1;
  }
  return true;
}

// The words the parser fills in before they become typed options.
struct Words {
  // CLI11 checks only values that were given, so these defaults must themselves be words the
  // checks would accept.
  std::string mode = "singles";
  std::string types = "2,3,4,5";
};

// What to play: the games, their seeds and who sits where.
std::vector<CLI::Option*> AddGameOptions(CLI::App& app, ArenaOptions& options, Words& words) {
  // The app owns the options behind these pointers and writes through references to `options` and
  // `words`, so both must outlive the parse.
  return {
      app.add_option("--seed", options.seed,
                     "seed of game 1; game i uses S + i - 1 (default: from the clock)")
          ->check(SeedNumber()),
      app.add_option("--games", options.games, "number of games (default 1)")
          ->check(WholeNumber(1, kMost)),
      app.add_option("--mode", words.mode, "singles or doubles (default singles)")
          ->check(CLI::IsMember({"singles", "doubles"})),
      app.add_option("--types", words.types, "strengths of seats 1..4, each 2..5 (default 2,3,4,5)")
          ->check(CLI::Validator(
              [](std::string& text) -> std::string {
                // An empty string tells CLI11 the value is good; other text is the error it
                // reports. The parsed seats are dropped here, as the option itself stores only the
                // text.
                SeatTypes parsed{};
                if (ParseTypes(text, parsed)) return "";
                return "'" + text + "' is not four strengths 2..5 like 2,3,4,5";
              },
              "a,b,c,d")),
      app.add_flag("--rotate", options.rotate,
                   "rotate the strengths so each sits in every seat equally often"),
  };
}

// How to play it.
std::vector<CLI::Option*> AddPlayOptions(CLI::App& app, ArenaOptions& options) {
  return {
      app.add_option("--max-plies", options.max_plies,
                     "stop a game after N plies, as the stop button does (default 600, at most " +
                         std::to_string(kMostPlies) +
                         ": a game's record is kept whole until its turn to be printed)")
          ->check(WholeNumber(1, kMostPlies)),
      app.add_flag("--check", options.check, "verify the game's invariants after every ply"),
  };
}

// What to print besides the tables.
std::vector<CLI::Option*> AddOutputOptions(CLI::App& app, ArenaOptions& options) {
  return {
      app.add_flag("--record", options.record, "print each game's record before the tables"),
      app.add_option("--record-file", options.record_file,
                     "write each game's record to FILE as it ends, whole and flushed, and last "
                     "a line that says whether the run finished or was interrupted and after "
                     "which seed; gzip-compressed when FILE ends in .gz; kept whole by any stop "
                     "but SIGKILL (or a power cut), unlike a pipe to gzip")
          ->type_name("FILE"),
      app.add_flag("--kifu", options.kifu,
                   "print each game's record in Japanese (棋譜) before the tables, after its "
                   "--record lines"),
      app.add_option("--report-every", options.report_every,
                     "print the tables of the first N, 2N, ... games on stderr (default: never)")
          ->check(WholeNumber(1, kMost)),
      app.add_flag("--think-times", options.think_times,
                   "print, instead of the tables, each strength's computer ticks and their mean "
                   "time (\"strength T ticks N mean_ms M\") and the games' wall time "
                   "(\"games_s W\"), then, after a signal, \"interrupted by SIGINT after N of M "
                   "games\"; for comparing two builds: tools/compare-arenas.sh"),
  };
}

constexpr const char* kFooter =
    "--summarize reads what --record prints (the tables after the records are passed over) or "
    "--record-file writes, from plain or gzip-compressed files, and prints the tables one run "
    "over the same games prints, the think times as '-' (records do not hold them). It replays "
    "every game through the rules (the first seat the seed draws, each move one the seat to move "
    "may make, each mate, the end) on --jobs threads, unless --trust. It takes the ply cap from "
    "the games stopped by it, which took exactly that many plies. To split a study into seed "
    "ranges, give each job --seed S --games N with ranges that do not overlap; with --rotate, N "
    "a multiple of 24 seats every range as one run would.\n\n"
    "Exit status: 0 done; 1 a game broke an invariant, or the output (or the record file) could "
    "not be written; 2 a bad option, or (--summarize) a file that cannot be read or runs that do "
    "not make one table; 3 (--summarize) games cut, malformed, read twice or that do not "
    "replay, lines no run writes, a run interrupted or a file with no games, each said on stderr "
    "and the games left out of the tables; 130, 143 or 129 stopped by SIGINT, SIGTERM or SIGHUP, "
    "after the tables of the games finished (a second signal leaves the games under way).";

}  // namespace

// `options` may be partly filled when a status comes back, so the caller should use it only after
// nullopt.
std::optional<int> ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options) {
  CLI::App app{
      "Plays computer-only games of Korvani headless and reports which strength is "
      "strongest.\n"
      "The Elo columns fit one model: each place above another (doubles: the winning team over "
      "the other) is\na Bradley-Terry result of sides worth their strengths plus their seats; 95% "
      "intervals by bootstrap.",
      "korvani-arena"};
  // Set before AddPerftOptions, which reads this footer back and appends its own help to it.
  app.footer(kFooter);
  Words words;
  const auto game_options = AddGameOptions(app, options, words);
  const auto play_options = AddPlayOptions(app, options);
  const auto output_options = AddOutputOptions(app, options);
  // Left out of the three groups, so it may accompany --summarize, which replays on these threads.
  // The check starts at 1, so the field's default 0 still means that no number was given.
  app.add_option("--jobs", options.jobs,
                 "games played in parallel, or with --perft the threads that count (default: "
                 "one for each CPU the process may use, by its affinity mask and cgroup quota; "
                 "capped at those CPUs and the games)")
      ->check(WholeNumber(1, kMost));

  // Instead of playing a run: neither goes with the options of a run, nor with the other.
  CLI::Option* signature = app.add_flag("--signature", options.signature,
                                        "play the fixed signature games and print their hash");
  CLI::Option* summarize = app.add_option("--summarize", options.summarize,
                                          "print the tables of the games in these record files "
                                          "(- for standard input) instead of playing")
                               ->type_name("FILE");
  CLI::Option* trust = app.add_flag("--trust", options.trust,
                                    "with --summarize: take each record as it stands, without "
                                    "replaying its moves through the rules (faster; a forged or "
                                    "damaged record is then counted as it says)");
  // A count of move sequences, from the opening, a seeded game or a position: it takes the
  // game options that name its start and excludes the rest (checked by its own rule).
  AddPerftOptions(app, options.perft);
  // The counts and words read below exist only after this succeeds.
  if (const auto status = ParseCommandLine(app, argc, argv)) return status;
  if (trust->count() > 0 && summarize->count() == 0) {
    std::fprintf(stderr, "korvani-arena: --trust requires --summarize\n");
    return 2;
  }
  // With --summarize f --games 5, signature is passed over for its zero count, then summarize
  // meets --games in the first group and the status is 2.
  for (CLI::Option* instead : {signature, summarize}) {
    if (instead->count() == 0) continue;
    // The last group sets the two against each other: with both given, signature skips itself and
    // then finds summarize.
    for (const auto& group : {game_options, play_options, output_options, {signature, summarize}}) {
      for (CLI::Option* option : group) {
        // count() is how often an option was typed, so defaults never conflict.
        if (option == instead || option->count() == 0) continue;
        std::fprintf(stderr,
                     "korvani-arena: %s plays no run: %s does not go with it (see --help)\n",
                     instead->get_name().c_str(), option->get_name().c_str());
        return 2;
      }
    }
  }
  // The value alone cannot tell --seed 0 from no seed, since the field starts at 0.
  options.seed_given = app.count("--seed") > 0;
  // IsMember has let through only the two words, so anything but doubles is singles.
  options.mode = words.mode == "doubles" ? kDoubles : kSingles;
  // The result can be ignored: the text passed the validator or is the default, which gives the
  // seats 2, 3, 4 and 5.
  ParseTypes(words.types, options.types);
  return std::nullopt;
}

}  // namespace korvani
