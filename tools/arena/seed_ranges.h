#pragma once
// The seeds of the games a summary has read, to tell a game read twice: kept as disjoint ranges
// of consecutive seeds, so that a study split into seed ranges takes one entry a range however
// many games it holds. Scattered seeds take one range each, some 20 bytes: a sorted array of
// ranges, and a small map of the newest ones merged into it now and then.

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace korvani {

class SeedRanges {
 public:
  // False when the seed was there already.
  bool Insert(uint64_t seed);
  // The ranges of consecutive seeds.
  size_t ranges() const;
  uint64_t lowest() const;
  uint64_t highest() const;
  bool empty() const { return settled_.empty() && newest_.empty(); }

 private:
  using Range = std::pair<uint64_t, uint64_t>;  // first and last seed
  // Whether the seed lies in a settled range.
  bool Settled(uint64_t seed) const;
  // Moves the newest ranges into the sorted array, joining those that touch.
  void Merge();
  std::vector<Range> settled_;           // sorted, disjoint, not touching
  std::map<uint64_t, uint64_t> newest_;  // first seed: last seed; disjoint from settled_
};

}  // namespace korvani
