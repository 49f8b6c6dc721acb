#pragma once
// Counts calls of the global operator new in a test program that links allocation_counter.cpp,
// to show that the rules and the search allocate nothing.

#include <cstddef>

namespace korvani::testing {

std::size_t AllocationCount();

}  // namespace korvani::testing
