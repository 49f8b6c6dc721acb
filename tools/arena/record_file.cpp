/*
 * Writes each record to a file descriptor as soon as it is given, through zlib when the name ends
 * in .gz. Write and Close both go through Put, which compresses if needed and hands the bytes to
 * WriteAll. The first failure is kept in error_ and stops all later output, so nothing is written
 * after a gap. Close must come last: it ends the gzip stream, which the destructor does not do.
 */
#include "tools/arena/record_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace korvani {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
  // The size is compared first, since the subtraction would wrap for a text shorter than the
  // ending.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// A gzip stream written through deflate, so that each record is flushed to the file as a whole
// (Z_SYNC_FLUSH) and every write's failure is seen where it happens.
struct RecordFile::Compressor {
  z_stream stream{};
  // Set once deflateInit2 has succeeded, so the destructor ends only a stream that was begun.
  bool ready = false;
  std::vector<unsigned char> out = std::vector<unsigned char>(1 << 16);
  ~Compressor() {
    if (ready) deflateEnd(&stream);
  }
};

std::unique_ptr<RecordFile> RecordFile::Open(const std::string& name, std::string& error) {
  const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<Compressor> compressor;
  if (EndsWith(name, ".gz")) {
    compressor = std::make_unique<Compressor>();
    // 16 + the largest window: a gzip header and trailer around the deflate stream.
    if (deflateInit2(&compressor->stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
      // No RecordFile owns the descriptor yet, so it is closed by hand.
      close(fd);
      error = "out of memory";
      return nullptr;
    }
    compressor->ready = true;
  }
  return std::unique_ptr<RecordFile>(new RecordFile(name, fd, std::move(compressor)));
}

RecordFile::RecordFile(std::string name, int fd, std::unique_ptr<Compressor> compressor)
    : name_(std::move(name)), fd_(fd), compressor_(std::move(compressor)) {}

RecordFile::~RecordFile() {
  if (fd_ >= 0) close(fd_);
}

void RecordFile::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
}

bool RecordFile::WriteAll(const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    // write may take only part of the bytes, so the loop goes on from where it stopped; a call
    // interrupted by a signal is simply repeated.
    const ssize_t written = write(fd_, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(std::strerror(errno));
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

bool RecordFile::Put(std::string_view text, bool last) {
  if (!error_.empty() || fd_ < 0) return false;
  if (!compressor_) return WriteAll(text.data(), text.size());
  z_stream& stream = compressor_->stream;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
  while (true) {
    stream.next_out = compressor_->out.data();
    stream.avail_out = static_cast<uInt>(compressor_->out.size());
    const int status = deflate(&stream, flush);
    // Other statuses are no failure here: Z_BUF_ERROR only means that this call had nothing more
    // to do.
    if (status == Z_STREAM_ERROR) {
      Fail("zlib could not compress");
      return false;
    }
    if (!WriteAll(compressor_->out.data(), compressor_->out.size() - stream.avail_out))
      return false;
    // Done once the input is taken and the output had room to spare, or the stream is ended.
    if (last ? status == Z_STREAM_END : stream.avail_out != 0) return true;
  }
}

bool RecordFile::Write(std::string_view record) { return Put(record, false); }

bool RecordFile::Close(std::string_view last_line) {
  const bool put = Put(last_line, true);
  // A failed close can mean lost data, so it counts as a failure, but an earlier error keeps its
  // place. fd_ becomes -1 so that neither the destructor nor a later Put uses the closed
  // descriptor.
  if (fd_ >= 0 && close(fd_) != 0 && put) Fail(std::strerror(errno));
  fd_ = -1;
  return put && error_.empty();
}

}  // namespace korvani
