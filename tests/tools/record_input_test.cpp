// Record files read line by line: any length, control bytes told apart, CR LF as LF, gzip
// members one after another, and a file cut or put together from compressed and plain parts.
// The compressed files are the arena's own --record-file output.

#include "tools/arena/record_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/arena/record_file.h"

namespace korvani {
namespace {

struct Read {
  std::vector<RecordInput::Line> lines;
  std::vector<std::string> texts;  // the kept text of each line
  std::string error;
  bool ended_early = false;
  bool compressed = false;
};

Read ReadAll(const std::string& path) {
  RecordInput input(path);
  Read read;
  RecordInput::Line line;
  while (input.Next(line)) {
    read.lines.push_back(line);
    read.texts.emplace_back(line.text);
  }
  read.error = input.error();
  read.ended_early = input.ended_early();
  read.compressed = input.compressed();
  return read;
}

class RecordInputTest : public ::testing::Test {
 protected:
  // A name of this test's own: ctest runs the tests of this file side by side in one folder.
  std::string Path(const std::string& name) {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    return (std::filesystem::path(::testing::TempDir()) /
            ("record_input_" + std::to_string(getpid()) + "_" + test + "_" + name))
        .string();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The bytes of a --record-file FILE.gz holding `text`, ended by `last`.
  std::string Compressed(const std::string& text, const std::string& last) {
    std::string error;
    const std::string path = Path("compressed.gz");
    auto file = RecordFile::Open(path, error);
    EXPECT_TRUE(file) << error;
    EXPECT_TRUE(file->Write(text));
    EXPECT_TRUE(file->Close(last));
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(RecordInputTest, LinesOfAnyLengthWithTheirControlBytes) {
  // A line of 4,095 bytes and a NUL once swallowed the next line and read out of bounds.
  const std::string bytes = std::string(4095, 'a') + '\0' + "\ngame 1 1 2 3 4 5\n" +
                            std::string(1000000, 'b') + "\nx\ty\na\rb\ncrlf\r\n\r\nlast";
  const Read read = ReadAll(Write("lines", bytes));
  EXPECT_EQ(read.error, "");
  EXPECT_FALSE(read.compressed);
  ASSERT_EQ(read.lines.size(), 8u);
  struct Want {
    std::string text;
    int64_t length;
    int control;
    bool unended;
  };
  const Want want[] = {
      {std::string(RecordInput::kKeptBytes, 'a'), 4096, 0, false},
      {"game 1 1 2 3 4 5", 16, -1, false},
      {std::string(RecordInput::kKeptBytes, 'b'), 1000000, -1, false},
      {"x\ty", 3, -1, false},
      {"a\rb", 3, '\r', false},
      {"crlf", 4, -1, false},
      {"", 0, -1, false},
      {"last", 4, -1, true},
  };
  for (size_t i = 0; i < read.lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(read.texts[i], want[i].text);
    EXPECT_EQ(read.lines[i].length, want[i].length);
    EXPECT_EQ(read.lines[i].control, want[i].control);
    EXPECT_EQ(read.lines[i].unended, want[i].unended);
  }
}

TEST_F(RecordInputTest, GzipMembersOneAfterAnother) {
  const std::string one = Compressed("game 1 1 2 3 4 5\nfirst 1\n", "run finished after seed 1\n");
  const std::string two = Compressed("game 2 1 2 3 4 5\r\n", "run finished after seed 2\n");
  const Read read = ReadAll(Write("members.gz", one + two));
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(read.compressed);
  EXPECT_FALSE(read.ended_early);
  EXPECT_EQ(read.texts,
            (std::vector<std::string>{"game 1 1 2 3 4 5", "first 1", "run finished after seed 1",
                                      "game 2 1 2 3 4 5", "run finished after seed 2"}));
}

TEST_F(RecordInputTest, AFileCutOrPutTogetherFromCompressedAndPlainParts) {
  const std::string records = "game 1 1 2 3 4 5\nfirst 1\nmove 1 1 4 7 4 6 0\n";
  const std::string compressed = Compressed(records, "run finished after seed 1\n");
  struct Case {
    const char* name;
    std::string bytes;
    size_t lines;
    const char* error;  // a part of it; "" for none
    bool ended_early;
  };
  const Case cases[] = {
      {"plain after compressed", compressed + records, 4,
       "plain text after the compressed data (at byte", false},
      {"compressed after plain", records + compressed, 3,
       "gzip-compressed data after plain text (in line 4)", false},
      // Into the trailer: every record decompresses, the stream's end is missing.
      {"cut in the gzip trailer", compressed.substr(0, compressed.size() - 4), 4, "", true},
      // The text up to the cut, its last line unended.
      {"cut in the compressed data", compressed.substr(0, 20), 1, "", true},
      {"a gzip header before data that is not deflate's",
       std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03\xff\xff\xff\xff", 14), 0,
       "invalid compressed data (at byte", false},
      {"empty", "", 0, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(Write("mixed", c.bytes));
    EXPECT_EQ(read.lines.size(), c.lines);
    if (*c.error == '\0') {
      EXPECT_EQ(read.error, "");
    } else {
      EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    }
    EXPECT_EQ(read.ended_early, c.ended_early);
  }
  EXPECT_EQ(ReadAll(Path("no such file")).error, "No such file or directory");
}

}  // namespace
}  // namespace korvani
