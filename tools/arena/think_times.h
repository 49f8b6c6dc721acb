#pragma once
// The think times of one strength, in a histogram of fixed size: its memory does not grow with
// the number of moves, and the quantiles it gives are within 1% of the exact ones (the maximum
// and the mean are kept exactly).

#include <cstdint>
#include <vector>

namespace korvani {

class ThinkTimes {
 public:
  // Bucket edges grow by 1% from 0.1 microseconds to 1000 seconds; a value reported from a
  // bucket is its geometric middle, within 0.5% of every value in it.
  static constexpr double kLowestMs = 1e-4;
  static constexpr double kRatio = 1.01;
  static constexpr int kBuckets = 2320;  // log(1e6 / 1e-4) / log(1.01) = 2314.1, rounded up

  void Add(double ms);
  void Add(const ThinkTimes& other);

  int64_t count() const { return count_; }
  double max() const { return max_; }
  double mean() const { return count_ > 0 ? sum_ / static_cast<double>(count_) : 0; }
  // The value of rank floor(q * (count - 1)) in increasing order (from 0), as the histogram
  // knows it: q = 1 gives the maximum exactly; 0 when empty.
  double Quantile(double q) const;

 private:
  std::vector<int64_t> buckets_;  // kBuckets of them once anything is added
  int64_t count_ = 0;
  double sum_ = 0;
  double min_ = 0;
  double max_ = 0;
};

}  // namespace korvani
