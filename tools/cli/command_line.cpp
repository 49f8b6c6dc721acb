/*
 * Checks option values given as text and carries a tool's output through to its exit status. Each
 * validator returns an empty string to accept a text, else a message naming its range, which CLI11
 * throws as a parse error for ParseCommandLine to print. Output keeps the first failure across its
 * writes, so Finish comes last and its result is the status to exit with.
 */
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
  // The whole text must be used up: "12x" yields 12 but stops at the x. A value too large for T
  // sets ec, so 2^64 is refused as a seed.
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
        // Empty text needs its own test, since strtod then leaves end on the terminator, as after
        // a full parse. strtod also reads "inf" and "nan", hence isfinite.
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

void Output::NoteError() {
  // Later failures leave the first errno in place.
  if (!failed_) error_ = errno;
  failed_ = true;
}

bool Output::Write(std::string_view text) {
  if (Failed()) return false;
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout)) {
    NoteError();
    return false;
  }
  return true;
}

bool Output::Failed() const { return failed_ || std::ferror(stdout) != 0; }

int Output::Finish(const char* program, int status) {
  // Taken before the flush, which can succeed although an earlier write was lost.
  const bool failed_before = Failed();
  errno = 0;
  if (std::fflush(stdout) != 0 || failed_before || std::ferror(stdout)) {
    NoteError();
    std::fprintf(stderr, "%s: cannot write the output: %s\n", program,
                 error_ != 0 ? std::strerror(error_) : "the system gave no reason");
    return 1;
  }
  return status;
}

// The new object has no saved errno, but stdout's own error flag still shows an earlier failure.
int FinishOutput(const char* program, int status) { return Output().Finish(program, status); }

}  // namespace korvani
