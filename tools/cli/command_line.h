#pragma once
// What the arena, the soak and the screenshot tool share on their command lines: CLI11 with
// number checks that name the range they accept, one way to answer --help and a bad option,
// and one way to end the output so that a failed write is never reported as success.

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>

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

// Flushes stdout. A failed write (a full disk, a closed stdout) is said on stderr and turns the
// status into 1; otherwise `status` is returned. A closed pipe ends the program by SIGPIPE
// before it gets here, as with any Unix tool.
int FinishOutput(const char* program, int status);

// Whether stdout has already failed to take a write: a long run stops early then.
bool OutputFailed();

}  // namespace korvani
