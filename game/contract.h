#pragma once
// Preconditions of the rules. The game logic reports no errors; a broken precondition is a
// programming fault, so the builds with checks on stop at once and say where.

namespace korvani {

[[noreturn]] void ContractFailed(const char* condition, const char* file, int line);

}  // namespace korvani

#if defined(KORVANI_CHECKS)
#define KORVANI_EXPECTS(condition) \
  ((condition) ? void(0) : ::korvani::ContractFailed(#condition, __FILE__, __LINE__))
#else
#define KORVANI_EXPECTS(condition) void(0)
#endif
