#pragma once
// Hands values on in the order of their game numbers, each as soon as it and every earlier one
// have come: what a parallel run's games give, folded and printed in seed order whatever the
// order in which the games end.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace korvani {

template <typename Value>
class SeedOrder {
 public:
  explicit SeedOrder(std::function<void(int64_t, Value&)> emit) : emit_(std::move(emit)) {}

  void Put(int64_t index, Value value) {
    if (index != next_) {
      waiting_.emplace(index, std::move(value));
      return;
    }
    emit_(index, value);
    ++next_;
    for (auto it = waiting_.begin(); it != waiting_.end() && it->first == next_;
         it = waiting_.erase(it)) {
      emit_(it->first, it->second);
      ++next_;
    }
  }

  // How many values have been handed on: games 0..handed_on() - 1.
  int64_t handed_on() const { return next_; }
  // How many wait for an earlier one.
  size_t waiting() const { return waiting_.size(); }

 private:
  std::function<void(int64_t, Value&)> emit_;
  std::map<int64_t, Value> waiting_;
  int64_t next_ = 0;
};

}  // namespace korvani
