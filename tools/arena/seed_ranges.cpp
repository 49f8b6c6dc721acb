/*
 * Tells a new seed from a repeated one. Insert looks in the sorted array first, then in the map of
 * newest ranges, where the seed extends a range, joins two or starts its own; once the map is
 * large enough, Merge folds it into the array. Until then a newest range may touch a settled one.
 */
#include "tools/arena/seed_ranges.h"

#include <algorithm>
#include <iterator>

namespace korvani {

namespace {

// The newest ranges are merged once they are this many, or an eighth of the settled ones: each
// merge copies the array once, so scattered seeds cost a few copies of it in all.
constexpr size_t kFewestToMerge = 1024;

}  // namespace

bool SeedRanges::Settled(uint64_t seed) const {
  // Finds the first range starting after the seed, so only the one before can hold it: with 3..5
  // and 9..9, seed 6 steps back to 3..5 and fails 6 <= 5.
  auto after = std::upper_bound(settled_.begin(), settled_.end(), seed,
                                [](uint64_t s, const Range& range) { return s < range.first; });
  return after != settled_.begin() && seed <= std::prev(after)->second;
}

bool SeedRanges::Insert(uint64_t seed) {
  if (Settled(seed)) return false;
  auto after = newest_.upper_bound(seed);
  if (after != newest_.begin()) {
    auto before = std::prev(after);
    if (seed <= before->second) return false;
    if (before->second + 1 == seed) {
      before->second = seed;
      // The seed may fill a one-seed gap: with 1..4 and 6..9, seed 5 leaves the single entry 1..9.
      if (after != newest_.end() && after->first == seed + 1) {
        before->second = after->second;
        newest_.erase(after);
      }
      return true;
    }
  }
  if (after != newest_.end() && after->first == seed + 1) {
    // The map's key is the first seed, so a range growing downwards is entered anew; its end is
    // read before the erase invalidates the iterator.
    const uint64_t last = after->second;
    newest_.erase(after);
    newest_.emplace(seed, last);
  } else {
    newest_.emplace(seed, seed);
  }
  if (newest_.size() >= std::max(kFewestToMerge, settled_.size() / 8)) Merge();
  return true;
}

void SeedRanges::Merge() {
  std::vector<Range> merged;
  merged.reserve(settled_.size() + newest_.size());
  const auto add = [&merged](const auto& range) {
    if (!merged.empty() && merged.back().second + 1 == range.first) {
      merged.back().second = range.second;
    } else {
      merged.emplace_back(range.first, range.second);
    }
  };
  auto old = settled_.begin();
  for (const auto& range : newest_) {
    for (; old != settled_.end() && old->first < range.first; ++old) add(*old);
    add(range);
  }
  for (; old != settled_.end(); ++old) add(*old);
  merged.shrink_to_fit();
  settled_ = std::move(merged);
  newest_.clear();
}

size_t SeedRanges::ranges() const {
  // The ranges the two would make once merged: touching ones join.
  size_t count = 0;
  bool any = false;
  uint64_t last = 0;
  const auto add = [&](const auto& range) {
    // Without `any`, a first range starting at 1 would seem to touch the initial `last` of 0 and
    // go uncounted.
    if (!any || last + 1 != range.first) ++count;
    any = true;
    last = range.second;
  };
  auto old = settled_.begin();
  for (const auto& range : newest_) {
    for (; old != settled_.end() && old->first < range.first; ++old) add(*old);
    add(range);
  }
  for (; old != settled_.end(); ++old) add(*old);
  return count;
}

// Needs at least one seed held.
uint64_t SeedRanges::lowest() const {
  if (settled_.empty()) return newest_.begin()->first;
  if (newest_.empty()) return settled_.front().first;
  return std::min(settled_.front().first, newest_.begin()->first);
}

uint64_t SeedRanges::highest() const {
  if (settled_.empty()) return newest_.rbegin()->second;
  if (newest_.empty()) return settled_.back().second;
  return std::max(settled_.back().second, newest_.rbegin()->second);
}

}  // namespace korvani
