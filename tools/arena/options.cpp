#include "tools/arena/options.h"

#include <charconv>
#include <cstring>

#include "game/player_type.h"

namespace korvani {

const char* const kArenaUsage =
    "usage: korvani-arena [options]\n"
    "Plays computer-only games of Korvani headless and reports which strength is strongest.\n"
    "  --seed S          seed of game 1; game i uses S + i - 1 (default: from the clock)\n"
    "  --games N         number of games (default 1)\n"
    "  --mode M          singles or doubles (default singles)\n"
    "  --types a,b,c,d   strengths of seats 1..4, each 2..5 (default 2,3,4,5)\n"
    "  --rotate          rotate the strengths so each sits in every seat equally often\n"
    "  --max-plies N     stop a game after N plies, as the stop button does (default 600)\n"
    "  --jobs J          games played in parallel (default: all cores)\n"
    "  --record          print each game's record before the summary\n"
    "  --check           verify the game's invariants after every ply\n"
    "  --signature       play the fixed signature games and print their hash\n"
    "  --help            this text\n";

namespace {

template <typename T>
bool ParseNumber(const char* text, T& value) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && ptr == end && ptr != text;
}

bool ParseTypes(const std::string& text, std::array<int, 5>& types) {
  size_t start = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    const size_t comma = text.find(',', start);
    const bool last = seat == 4;
    if (last != (comma == std::string::npos)) return false;
    const std::string field = text.substr(start, last ? std::string::npos : comma - start);
    int value = 0;
    if (!ParseNumber(field.c_str(), value) || !IsComputer(value)) return false;
    types[seat] = value;
    start = comma + 1;
  }
  return true;
}

}  // namespace

std::optional<ArenaOptions> ParseArenaOptions(int argc, const char* const* argv,
                                              std::string& error) {
  ArenaOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    const bool takes_value = name == "--seed" || name == "--games" || name == "--mode" ||
                             name == "--types" || name == "--max-plies" || name == "--jobs";
    const char* value = nullptr;
    if (takes_value) {
      if (i + 1 >= argc) {
        error = name + " needs a value";
        return std::nullopt;
      }
      value = argv[++i];
    }
    auto positive = [&](int& target) {
      if (ParseNumber(value, target) && target > 0) return true;
      error = name + ": '" + value + "' is not a positive number";
      return false;
    };
    if (name == "--seed") {
      if (!ParseNumber(value, options.seed)) {
        error = std::string("--seed: '") + value + "' is not a number";
        return std::nullopt;
      }
      options.seed_given = true;
    } else if (name == "--games") {
      if (!positive(options.games)) return std::nullopt;
    } else if (name == "--max-plies") {
      if (!positive(options.max_plies)) return std::nullopt;
    } else if (name == "--jobs") {
      if (!positive(options.jobs)) return std::nullopt;
    } else if (name == "--mode") {
      const std::string mode = value;
      if (mode == "singles") {
        options.mode = 1;
      } else if (mode == "doubles") {
        options.mode = 2;
      } else {
        error = "--mode: '" + mode + "' is neither singles nor doubles";
        return std::nullopt;
      }
    } else if (name == "--types") {
      if (!ParseTypes(value, options.types)) {
        error = std::string("--types: '") + value + "' is not four strengths 2..5 like 2,3,4,5";
        return std::nullopt;
      }
    } else if (name == "--rotate") {
      options.rotate = true;
    } else if (name == "--record") {
      options.record = true;
    } else if (name == "--check") {
      options.check = true;
    } else if (name == "--signature") {
      options.signature = true;
    } else if (name == "--help" || name == "-h") {
      options.help = true;
    } else {
      error = "unknown option '" + name + "'";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace korvani
