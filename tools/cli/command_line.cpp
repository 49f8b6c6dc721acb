#include "tools/cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <limits>
#include <string>

namespace korvani {

namespace {

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

CLI::Validator WholeNumber(int64_t lowest, int64_t highest) {
  const std::string range = std::to_string(lowest) + ".." + std::to_string(highest);
  return CLI::Validator(
      [lowest, highest, range](std::string& text) -> std::string {
        int64_t value = 0;
        if (ParseWhole(text, value) && value >= lowest && value <= highest) return "";
        return "'" + text + "' is not a whole number in " + range;
      },
      range);
}

CLI::Validator SeedNumber() {
  const std::string range = "0.." + std::to_string(std::numeric_limits<uint64_t>::max());
  return CLI::Validator(
      [range](std::string& text) -> std::string {
        uint64_t value = 0;
        if (ParseWhole(text, value)) return "";
        return "'" + text + "' is not a whole number in " + range;
      },
      range);
}

CLI::Validator RealNumber(double lowest, double highest) {
  char range[64];
  std::snprintf(range, sizeof range, "%g..%g", lowest, highest);
  return CLI::Validator(
      [lowest, highest, text_range = std::string(range)](std::string& text) -> std::string {
        char* end = nullptr;
        errno = 0;
        const double value = std::strtod(text.c_str(), &end);
        if (!text.empty() && *end == '\0' && errno == 0 && std::isfinite(value) &&
            value >= lowest && value <= highest) {
          return "";
        }
        return "'" + text + "' is not a number in " + text_range;
      },
      range);
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help() << std::flush;
    return FinishOutput(app.get_name().c_str(), 0);
  } catch (const CLI::ParseError& error) {
    std::string line = error.what();
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), line.c_str());
    return 2;
  }
  return std::nullopt;
}

bool OutputFailed() { return std::ferror(stdout) != 0; }

int FinishOutput(const char* program, int status) {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    const int code = errno;
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                 code ? std::strerror(code) : "write error");
    return 1;
  }
  return status;
}

}  // namespace korvani
