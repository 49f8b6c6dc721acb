#include "tools/arena/options.h"

#include <charconv>
#include <limits>
#include <string>

#include "game/player_type.h"
#include "tools/arena/arena_game.h"
#include "tools/cli/command_line.h"

namespace korvani {

namespace {

// "a,b,c,d": the strengths of seats 1..4, each 2..5.
bool ParseTypes(const std::string& text, SeatTypes& types) {
  size_t start = 0;
  for (const Seat seat : kAllSeats) {
    const size_t comma = text.find(',', start);
    const bool last = seat == kRightSeat;
    if (last != (comma == std::string::npos)) return false;
    const size_t end = last ? text.size() : comma;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
    if (ec != std::errc() || ptr != text.data() + end || end == start || !IsComputer(value))
      return false;
    types[seat] = static_cast<PlayerType>(value);
    start = comma + 1;
  }
  return true;
}

}  // namespace

std::optional<int> ParseArenaOptions(int argc, const char* const* argv, ArenaOptions& options) {
  constexpr int64_t kMost = std::numeric_limits<int>::max();
  CLI::App app{
      "Plays computer-only games of Korvani headless and reports which strength is "
      "strongest.",
      "korvani-arena"};
  std::string mode = "singles";
  std::string types = "2,3,4,5";
  app.add_option("--seed", options.seed,
                 "seed of game 1; game i uses S + i - 1 (default: from the clock)")
      ->check(SeedNumber());
  app.add_option("--games", options.games, "number of games (default 1)")
      ->check(WholeNumber(1, kMost));
  app.add_option("--mode", mode, "singles or doubles (default singles)")
      ->check(CLI::IsMember({"singles", "doubles"}));
  app.add_option("--types", types, "strengths of seats 1..4, each 2..5 (default 2,3,4,5)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            SeatTypes parsed{};
            if (ParseTypes(text, parsed)) return "";
            return "'" + text + "' is not four strengths 2..5 like 2,3,4,5";
          },
          "a,b,c,d"));
  app.add_flag("--rotate", options.rotate,
               "rotate the strengths so each sits in every seat equally often");
  app.add_option("--max-plies", options.max_plies,
                 "stop a game after N plies, as the stop button does (default 600, at most " +
                     std::to_string(kMostPlies) +
                     ": a game's record is kept whole until its turn to be printed)")
      ->check(WholeNumber(1, kMostPlies));
  app.add_option(
         "--jobs", options.jobs,
         "games played in parallel (default: one for each CPU the process may use, by its affinity "
         "mask and cgroup quota; capped at those CPUs and the games)")
      ->check(WholeNumber(1, kMost));
  app.add_option("--report-every", options.report_every,
                 "print the interim table on stderr every N games (default: never)")
      ->check(WholeNumber(1, kMost));
  app.add_flag("--record", options.record, "print each game's record before the summary");
  app.add_flag("--check", options.check, "verify the game's invariants after every ply");
  app.add_flag("--signature", options.signature,
               "play the fixed signature games and print their hash");
  if (const auto status = ParseCommandLine(app, argc, argv)) return status;
  options.seed_given = app.count("--seed") > 0;
  options.mode = mode == "doubles" ? kDoubles : kSingles;
  ParseTypes(types, options.types);
  return std::nullopt;
}

}  // namespace korvani
