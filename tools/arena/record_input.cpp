/*
 * Splits a plain or gzip-compressed file into lines, with memory that does not grow with the file
 * or its lines. ReadRaw fills raw_ from the descriptor, Decode points text_ at the next stretch of
 * text, in raw_ itself or in decoded_, and Next cuts that into lines that may span many stretches.
 * Decode runs only once text_ is used up, since it may overwrite the buffer text_ points into.
 * Errors are kept in error_, the first one winning, and make Next return false.
 */
#include "tools/arena/record_input.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>

namespace korvani {

namespace {

constexpr size_t kChunk = 1 << 18;
constexpr unsigned char kGzipFirst = 0x1f, kGzipSecond = 0x8b;

// A byte that no text line of a run holds. A CR is judged apart: before a LF it ends the line.
constexpr bool IsControl(unsigned char c) {
  // Tab passes as ordinary text; bytes from 0x80 up pass too, so UTF-8 text is not refused.
  return (c < 0x20 && c != '\t' && c != '\r') || c == 0x7f;
}

}  // namespace

struct RecordInput::Inflater {
  z_stream stream{};
  ~Inflater() { inflateEnd(&stream); }
};

RecordInput::RecordInput(const std::string& name) : raw_(kChunk), decoded_(kChunk) {
  if (name == "-") {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    // Standard input is not ours to close, so only a descriptor opened here is marked as owned.
    own_fd_ = true;
    if (fd_ < 0) error_ = std::strerror(errno);
  }
}

RecordInput::~RecordInput() {
  if (own_fd_ && fd_ >= 0) close(fd_);
}

void RecordInput::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
}

bool RecordInput::ReadRaw(size_t wanted) {
  while (raw_size_ - raw_at_ < wanted) {
    if (raw_end_) return false;
    // Moves the unread bytes to the front to make room behind them. Callers want 2 bytes at most,
    // so after this the buffer has space and read is not asked for zero bytes, which would look
    // like the end.
    if (raw_at_ > 0) {
      std::memmove(raw_.data(), raw_.data() + raw_at_, raw_size_ - raw_at_);
      raw_size_ -= raw_at_;
      raw_at_ = 0;
    }
    const ssize_t got = read(fd_, raw_.data() + raw_size_, raw_.size() - raw_size_);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(std::strerror(errno));
      return false;
    }
    if (got == 0) {
      raw_end_ = true;
      return false;
    }
    raw_size_ += static_cast<size_t>(got);
  }
  return true;
}

bool RecordInput::Decode() {
  if (!error_.empty()) return false;
  if (!started_) {
    started_ = true;
    // The result is ignored on purpose: a file of no bytes or one is not an error but plain text,
    // and the size check below covers it.
    ReadRaw(2);
    if (!error_.empty()) return false;
    compressed_ =
        raw_size_ - raw_at_ >= 2 && raw_[raw_at_] == kGzipFirst && raw_[raw_at_ + 1] == kGzipSecond;
    if (compressed_) {
      // 16 + the largest window: gzip members only.
      auto inflater = std::make_unique<Inflater>();
      if (inflateInit2(&inflater->stream, 16 + MAX_WBITS) != Z_OK) {
        Fail("out of memory");
        return false;
      }
      inflater_ = std::move(inflater);
    }
  }
  if (!compressed_) {
    // Plain text: the file's own bytes.
    if (raw_at_ == raw_size_ && !ReadRaw(1)) return false;
    text_ = raw_.data() + raw_at_;
    text_size_ = raw_size_ - raw_at_;
    offset_ += static_cast<int64_t>(text_size_);
    raw_at_ = raw_size_;
    return true;
  }
  while (true) {
    if (!in_member_) {
      // Between members: the end of the file, or the next member.
      if (!ReadRaw(1)) return false;
      // Another member must begin right here; even a single stray byte after a member is an error,
      // not the end.
      if (!ReadRaw(2) || raw_[raw_at_] != kGzipFirst || raw_[raw_at_ + 1] != kGzipSecond) {
        Fail("plain text after the compressed data (at byte " + std::to_string(offset_) +
             " of the file): a record file is compressed or plain, not both");
        return false;
      }
      // Keeps the window settings and the allocated state, so several members need only one
      // inflateInit2.
      inflateReset(&inflater_->stream);
      in_member_ = true;
    }
    if (raw_at_ == raw_size_ && !ReadRaw(1)) {
      // This is not an error: Next still returns the text decoded so far, its last line marked
      // unended if it was cut inside, and ended_early() tells of the cut.
      if (error_.empty()) ended_early_ = true;  // the member stops short: a cut file
      return false;
    }
    z_stream& stream = inflater_->stream;
    stream.next_in = raw_.data() + raw_at_;
    stream.avail_in = static_cast<uInt>(raw_size_ - raw_at_);
    stream.next_out = decoded_.data();
    stream.avail_out = static_cast<uInt>(decoded_.size());
    const int status = inflate(&stream, Z_NO_FLUSH);
    // inflate stops at a member's end and may leave input unread. Only what it took is passed
    // over, so the next member's first bytes stay at raw_at_.
    const size_t used = raw_size_ - raw_at_ - stream.avail_in;
    raw_at_ += used;
    offset_ += static_cast<int64_t>(used);
    const size_t produced = decoded_.size() - stream.avail_out;
    if (status == Z_STREAM_END) {
      in_member_ = false;
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      Fail(std::string("invalid compressed data (at byte ") + std::to_string(offset_) +
           " of the file): " + (stream.msg != nullptr ? stream.msg : "zlib error"));
      return false;
    }
    // A call can take input and yield no text, as when it has read only a header; then the loop
    // goes on, since an empty stretch would tell Next nothing.
    if (produced > 0) {
      text_ = decoded_.data();
      text_size_ = produced;
      return true;
    }
  }
}

bool RecordInput::Next(Line& line) {
  kept_.clear();
  int64_t length = 0;
  int control = -1;
  int64_t crs = 0;
  unsigned char last = 0;
  bool ended = false;
  while (!ended) {
    if (text_at_ == text_size_) {
      text_at_ = text_size_ = 0;
      if (!Decode()) {
        // With no byte read since the last line end there is no line to give: "a\n" is one line,
        // not two.
        if (!error_.empty() || length == 0) return false;
        break;  // the input ends inside this line
      }
    }
    const unsigned char* start = text_ + text_at_;
    const size_t left = text_size_ - text_at_;
    const auto* newline = static_cast<const unsigned char*>(std::memchr(start, '\n', left));
    const size_t size = newline != nullptr ? static_cast<size_t>(newline - start) : left;
    for (size_t i = 0; i < size; ++i) {
      const unsigned char c = start[i];
      crs += c == '\r';
      if (control < 0 && IsControl(c)) control = c;
      // Compressed data inside plain text: the file was put together from both.
      if (!compressed_ && last == kGzipFirst && c == kGzipSecond) {
        Fail("gzip-compressed data after plain text (in line " + std::to_string(line_ + 1) +
             "): a record file is compressed or plain, not both");
        return false;
      }
      last = c;
    }
    if (kept_.size() < kKeptBytes) {
      // Later bytes are still counted and checked but not kept, so a line of any length costs
      // kKeptBytes at most.
      kept_.append(reinterpret_cast<const char*>(start), std::min(size, kKeptBytes - kept_.size()));
    }
    length += static_cast<int64_t>(size);
    text_at_ += size + (newline != nullptr ? 1 : 0);
    ended = newline != nullptr;
  }
  // CR LF reads as LF; any other CR is a control byte.
  if (ended && length > 0 && last == '\r') {
    --crs;
    if (static_cast<int64_t>(kept_.size()) == length) kept_.pop_back();
    --length;
  }
  if (control < 0 && crs > 0) control = '\r';
  ++line_;
  // The text is a view of kept_, so it holds only until the next call.
  line.text = kept_;
  line.length = length;
  line.control = control;
  line.unended = !ended;
  return true;
}

}  // namespace korvani
