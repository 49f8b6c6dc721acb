#pragma once
// A record file read line by line, as --summarize reads it: plain text or gzip-compressed (one
// gzip member or several one after another), found from its first bytes, from a file or from
// standard input. Lines may be of any length: each is read whole, but only its start is kept,
// more than any record line needs, so the memory stays the same whatever the file holds. CR LF
// reads as LF. A line is told apart when it holds a control byte (anything below a space but a
// tab, or DEL) or when the input ends inside it. A file that turns from compressed data to plain
// text, or the other way, part-way cannot be read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvani {

class RecordInput {
 public:
  // The most of a line that is kept: longer than any record line.
  static constexpr size_t kKeptBytes = 128;

  struct Line {
    std::string_view text;  // its first kKeptBytes bytes at most, without the line end
    int64_t length = 0;     // the whole line's, in bytes
    int control = -1;       // its first control byte, or -1
    bool unended = false;   // the input ends inside it, before a line end
  };

  // "-" is standard input.
  explicit RecordInput(const std::string& name);
  ~RecordInput();
  RecordInput(const RecordInput&) = delete;
  RecordInput& operator=(const RecordInput&) = delete;

  // The next line, or false at the end of the input or on an error (error() says).
  bool Next(Line& line);

  // Why the file could not be opened or read to its end; empty if it could.
  const std::string& error() const { return error_; }
  // Whether it was compressed data that stopped short of its end.
  bool ended_early() const { return ended_early_; }
  bool compressed() const { return compressed_; }

 private:
  // Points text_ at the next bytes of text; false at the end or on an error.
  bool Decode();
  // Makes `wanted` bytes of the file ready in raw_; false at its end or on an error.
  bool ReadRaw(size_t wanted);
  void Fail(std::string why);

  int fd_ = -1;
  bool own_fd_ = false;
  bool started_ = false;
  bool compressed_ = false;
  bool in_member_ = false;  // inside a gzip member
  bool raw_end_ = false;
  bool ended_early_ = false;
  std::string error_;
  struct Inflater;  // zlib's, for gzip members
  std::unique_ptr<Inflater> inflater_;
  std::vector<unsigned char> raw_;  // the file's bytes
  size_t raw_at_ = 0, raw_size_ = 0;
  std::vector<unsigned char> decoded_;   // what a gzip member's bytes decode to
  const unsigned char* text_ = nullptr;  // the text not yet read into lines
  size_t text_at_ = 0, text_size_ = 0;
  int64_t offset_ = 0;  // bytes of the file taken so far, for the messages
  int64_t line_ = 0;
  std::string kept_;
};

}  // namespace korvani
