/*
 * Keeps think times in buckets of equal ratio, beside an exact count, sum, minimum and maximum.
 * Merging adds bucket by bucket, so order does not change the quantiles.
 */
#include "tools/arena/think_times.h"

#include <algorithm>
#include <cmath>

namespace korvani {

namespace {

int BucketOf(double ms) {
  // Written as a negation so that NaN also lands in bucket 0, along with zero and negative times.
  if (!(ms > ThinkTimes::kLowestMs)) return 0;
  const double index = std::log(ms / ThinkTimes::kLowestMs) / std::log(ThinkTimes::kRatio);
  return static_cast<int>(std::min<double>(index, ThinkTimes::kBuckets - 1));
}

}  // namespace

void ThinkTimes::Add(double ms) {
  if (buckets_.empty()) buckets_.resize(kBuckets);
  min_ = count_ == 0 ? ms : std::min(min_, ms);
  max_ = count_ == 0 ? ms : std::max(max_, ms);
  ++buckets_[BucketOf(ms)];
  ++count_;
  sum_ += ms;
}

void ThinkTimes::Add(const ThinkTimes& other) {
  if (other.count_ == 0) return;
  if (buckets_.empty()) buckets_.resize(kBuckets);
  min_ = count_ == 0 ? other.min_ : std::min(min_, other.min_);
  max_ = count_ == 0 ? other.max_ : std::max(max_, other.max_);
  for (int b = 0; b < kBuckets; ++b) buckets_[b] += other.buckets_[b];
  count_ += other.count_;
  sum_ += other.sum_;
}

double ThinkTimes::Quantile(double q) const {
  if (count_ == 0) return 0;
  if (q >= 1) return max_;
  // For 100 times and q = 0.99 this is floor(98.01) = 98, the second largest.
  const auto rank = static_cast<int64_t>(q * static_cast<double>(count_ - 1));
  int64_t seen = 0;
  for (int b = 0; b < kBuckets; ++b) {
    seen += buckets_[b];
    if (seen > rank) {
      const double middle = kLowestMs * std::pow(kRatio, b + 0.5);
      // A bucket's middle may lie outside the times actually seen.
      return std::clamp(middle, min_, max_);
    }
  }
  return max_;
}

}  // namespace korvani
