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

// Where a match's bytes come from, taken one at a time as the match asks for them: the
// fuzzer's input in memory, or a replayed file read no further than its match goes.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // The next byte (0..255), or kEnd past the end.
  static constexpr int kEnd = -1;
  virtual int Next() = 0;
  // True once there is nothing left to take.
  virtual bool AtEnd() const = 0;
};

class MemoryBytes : public ByteSource {
 public:
  MemoryBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int Next() override { return at_ < size_ ? data_[at_++] : kEnd; }
  bool AtEnd() const override { return at_ >= size_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Each choice takes one byte, two when n is above 256; past the end every choice is 0.
class ByteEvents : public EventSource {
 public:
  explicit ByteEvents(ByteSource& bytes) : bytes_(bytes) {}
  int Pick(int n) override {
    unsigned value = Take();
    if (n > 256) value = value << 8 | Take();
    return static_cast<int>(value % static_cast<unsigned>(n));
  }
  bool Exhausted() const override { return bytes_.AtEnd(); }

 private:
  unsigned Take() {
    const int byte = bytes_.Next();
    return byte == ByteSource::kEnd ? 0u : static_cast<unsigned>(byte);
  }
  ByteSource& bytes_;
};

}  // namespace korvani
