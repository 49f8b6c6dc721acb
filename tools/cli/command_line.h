#pragma once
// What the arena, the soak and the screenshot tool share on their command lines: CLI11 with
// number checks that name the range they accept, one way to answer --help and a bad option,
// and one way to end the output so that a failed write is never reported as success.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace korvani {

// A whole number from `lowest` to `highest`.
CLI::Validator WholeNumber(int64_t lowest, int64_t highest);
// Any whole number from 0 to 2^64 - 1, as a seed.
CLI::Validator SeedNumber();
// A finite real number from `lowest` to `highest`.
CLI::Validator RealNumber(double lowest, double highest);

// Parses the command line. Returns nothing when the program should go on, else the status to
// exit with: 0 after --help (the usage on stdout), 2 after a bad option (one line on stderr that
// names it and what it accepts).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv);

// Standard output that remembers why its first write failed, so that the message at the end
// names the reason (a full disk, an input/output error) even when later calls have changed
// errno. A closed pipe ends the program by SIGPIPE before any of this, as with any Unix tool.
class Output {
 public:
  // Writes the text unless a write has failed already; false once one has.
  bool Write(std::string_view text);
  // Whether stdout has failed to take a write: a long run stops early then.
  bool Failed() const;
  // Flushes stdout. A failed write is said on stderr with its reason and turns the status into
  // 1; otherwise `status` is returned.
  int Finish(const char* program, int status);

 private:
  void NoteError();
  int error_ = 0;  // errno of the first failed write
  bool failed_ = false;
};

// Output::Finish for a program that wrote its stdout with stdio alone.
int FinishOutput(const char* program, int status);

// printf into a string.
template <typename... Values>
std::string Format(const char* format, Values... values) {
  const int size = std::snprintf(nullptr, 0, format, values...);
  std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, values...);
  return text;
}

}  // namespace korvani
