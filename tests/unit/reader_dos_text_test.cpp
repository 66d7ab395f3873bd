// DOS text reading: every carriage return dropped, Ctrl-Z ends the file, other bytes unchanged;
// and what the reader makes of such files.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/reader_support.h"
#include "tests/unit/viewer_temp_dir.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"

namespace {

using testing_support::TempDir;

// A file read as the program reads a script: its raw bytes through the DOS text filter.
struct DosTextFile {
  scenova::FileSource raw;
  scenova::DosTextFilter text{raw};
  bool open(const std::string& path) { return raw.open(path); }
  int next() { return text.next(); }
};

std::string readAllBytes(scenova::ByteSource& source) {
  std::string bytes;
  for (int c = source.next(); c != scenova::kEndOfFile; c = source.next()) bytes += static_cast<char>(c);
  return bytes;
}

std::string readFile(const TempDir& dir, const std::string& content) {
  DosTextFile file;
  EXPECT_TRUE(file.open(dir.write("T.RIP", content)));
  return readAllBytes(file.text);
}

TEST(DosTextFile, DropsEveryCarriageReturnAndStopsAtCtrlZ) {
  TempDir dir;
  const struct {
    std::string content, expected;
  } cases[] = {
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\rb\r\r", "ab"},  // not only in front of a line feed
      {"ab\x1A"
       "cd\r\n",
       "ab"},
      {"\x1A!|c01", ""},
      {std::string("\xFF\x00\x01\x1B", 4), std::string("\xFF\x00\x01\x1B", 4)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(readFile(dir, c.content), c.expected);
}

TEST(DosTextFile, FilesLargerThanOneBlock) {
  TempDir dir;
  std::string content, expected;
  for (int i = 0; i < 40000; ++i) {
    content += (i % 3 == 0) ? "\r" : "x";
    if (i % 3 != 0) expected += 'x';
  }
  content += std::string(20000, '\r') + "yz\x1A" + std::string(30000, 'q');
  EXPECT_EQ(readFile(dir, content), expected + "yz");
}

// Bytes in memory come as one block larger than the filter's own: it takes them a part at a time.
TEST(DosTextFile, TheFilterOverOneLargeBlockInMemory) {
  std::string content(50000, 'x'), expected;
  for (size_t i = 0; i < content.size(); i += 7) content[i] = '\r';
  for (char c : content)
    if (c != '\r') expected += c;
  content +=
      "\x1A"
      "after";
  scenova::MemorySource memory(content);
  scenova::DosTextFilter text(memory);
  EXPECT_EQ(readAllBytes(text), expected);
}

TEST(DosTextFile, OpenFailsForAMissingFileAndReadsNothing) {
  TempDir dir;
  DosTextFile file;
  EXPECT_FALSE(file.open(dir.file("NONE.RIP")));
  EXPECT_EQ(file.next(), scenova::kEndOfFile);
}

TEST(DosTextFile, NeverWritesTheFile) {
  TempDir dir;
  const std::string path = dir.write("RO.RIP", "!|c01\n");
  ::chmod(path.c_str(), 0444);
  DosTextFile file;
  EXPECT_TRUE(file.open(path));
  EXPECT_EQ(readAllBytes(file.text), "!|c01\n");
}

std::vector<testing_support::DispatchedCommand> readScriptFile(const std::string& path) {
  DosTextFile file;
  EXPECT_TRUE(file.open(path));
  scenova::ArgumentBuffer arguments{};
  testing_support::RecordingSink sink;
  scenova::readScript(file.text, arguments, sink);
  return sink.commands;
}

TEST(DosTextFile, CrLfAndLfLineEndsGiveTheSameCommands) {
  TempDir dir;
  const std::string lf = "!|c0F|L0000\\\n1010\n!|T12\\\\3\nplain\n!|W1\n";
  std::string crlf;
  for (char c : lf) crlf += (c == '\n') ? std::string("\r\n") : std::string(1, c);
  const auto fromLf = readScriptFile(dir.write("LF.RIP", lf));
  EXPECT_EQ(fromLf.size(), 4u);
  EXPECT_EQ(readScriptFile(dir.write("CRLF.RIP", crlf)), fromLf);
}

TEST(DosTextFile, CommandsAfterCtrlZAreNeverRead) {
  TempDir dir;
  const auto commands = readScriptFile(dir.write("Z.RIP", "!|c01|c02\x1A|c03\n!|c04\n"));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].argument, "02");
}

}  // namespace
