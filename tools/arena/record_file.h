#pragma once
// --record-file FILE: a run's records written by the arena itself, so that no stop loses them.
// Each game's record goes to the file whole and straight through to the system, gzip-compressed
// when the name ends in ".gz" (each record flushed so that every one written decompresses even
// when the run is killed), and the file ends with the line that says how the run ended
// (tools/arena/record.h). Nothing of it touches stdout.

#include <memory>
#include <string>
#include <string_view>

namespace korvani {

class RecordFile {
 public:
  // Creates or empties the file; nothing, with `error` set, when it cannot be opened.
  static std::unique_ptr<RecordFile> Open(const std::string& name, std::string& error);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Writes one game's record and flushes it; false once a write has failed (error() says why).
  bool Write(std::string_view record);
  // Writes the run's last line and closes the file; false when that or an earlier write failed.
  bool Close(std::string_view last_line);

  const std::string& name() const { return name_; }
  const std::string& error() const { return error_; }

 private:
  struct Compressor;  // zlib's, for a .gz file
  RecordFile(std::string name, int fd, std::unique_ptr<Compressor> compressor);
  bool WriteAll(const void* data, size_t size);
  // Compresses (when asked) and writes the text; `last` ends the gzip stream.
  bool Put(std::string_view text, bool last);
  void Fail(std::string why);

  std::string name_;
  int fd_;
  std::unique_ptr<Compressor> compressor_;
  std::string error_;
};

}  // namespace korvani
