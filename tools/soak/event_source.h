#pragma once
// Where the soak driver's events come from: a seeded generator for long runs, or the fuzzer's
// bytes.

#include <cstddef>
#include <cstdint>

#include "game/random.h"

namespace korvani {

class EventSource {
 public:
  virtual ~EventSource() = default;
  // A choice in 0..n - 1 (n from 1 to 65536).
  virtual int Pick(int n) = 0;
  // True once a byte source has nothing left to give.
  virtual bool Exhausted() const = 0;
};

class RandomEvents : public EventSource {
 public:
  explicit RandomEvents(uint64_t seed) : random_(seed) {}
  int Pick(int n) override { return random_(n); }
  bool Exhausted() const override { return false; }

 private:
  Random random_;
};

// Each choice takes one byte, two when n is above 256; past the end every choice is 0.
class ByteEvents : public EventSource {
 public:
  ByteEvents(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Pick(int n) override {
    unsigned value = Take();
    if (n > 256) value = value << 8 | Take();
    return static_cast<int>(value % static_cast<unsigned>(n));
  }
  bool Exhausted() const override { return at_ >= size_; }

 private:
  unsigned Take() { return at_ < size_ ? data_[at_++] : 0u; }
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace korvani
