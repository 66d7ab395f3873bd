// The script reader's framing, backslash rules and level numbers, as a table of scripts and the
// commands each one dispatches (level, letter, argument bytes and length).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/reader_support.h"

namespace {

using testing_support::DispatchedCommand;
using testing_support::readAll;

// Expected lists every dispatched command in order. An empty list means the script dispatches
// nothing.
struct ReaderCase {
  const char* name;
  std::string script;
  std::vector<DispatchedCommand> expected;
};

// The length is taken from the argument itself, so a case cannot state a length that disagrees
// with its bytes. No argument in these tests exceeds 16,384 bytes, so it fits in uint16_t.
DispatchedCommand cmd(uint32_t level, int letter, std::string argument) {
  const auto length = static_cast<uint16_t>(argument.size());
  return {level, letter, std::move(argument), length};
}

std::string repeat(char c, size_t n) { return std::string(n, c); }

// Built once on first use and returned by reference.
const std::vector<ReaderCase>& cases() {
  // Worked examples: "!|1B" reads level 1 and letter B, because the letter is the first byte that
  // is not a digit. "!|10U" reads level 10. "!|4294967297U" wraps to level 1, since 4294967297 is
  // 2^32 + 1.
  static const std::vector<ReaderCase> all = {
      {"two commands in a group", "!|L00001010|c0F\n", {cmd(0, 'L', "00001010"), cmd(0, 'c', "0F")}},
      {"level one, 36 bytes", "!|1B" + repeat('A', 36) + "\n", {cmd(1, 'B', repeat('A', 36))}},
      {"leading zeros of the level", "!|01C123456789\n", {cmd(1, 'C', "123456789")}},
      {"level two is read and passed on", "!|2X0A0B\n!|c01\n", {cmd(2, 'X', "0A0B"), cmd(0, 'c', "01")}},
      {"two bars: an empty command", "!||c0F", {cmd(0, '|', ""), cmd(0, 'c', "0F")}},
      {"continuation", "!|L0000\\\n1010\n", {cmd(0, 'L', "00001010")}},
      {"backslash does not protect a bar", "!|L0000\\|K", {cmd(0, 'L', "0000"), cmd(0, 'K', "")}},
      {"doubled backslash stores one", "!|L00\\\\01", {cmd(0, 'L', "00\\01")}},
      {"! not after a line end", "xyz!|c0F\n", {}},
      {"byte 2 opens a group anywhere", "xyz\x02|c0F", {cmd(0, 'c', "0F")}},
      {"byte 1 opens a group anywhere", "ab\x01|c0F", {cmd(0, 'c', "0F")}},
      {"the byte after an introducer is not one", "!!|c0F\n", {}},
      {"byte 2 after an introducer is not one", "!\x02|c0F\n", {}},
      {"! after spaces is text", "  !|c0F\n", {}},
      {"! after a carriage return", "x\r!|c0F", {cmd(0, 'c', "0F")}},
      {"a command line lets the next line open a group", "!|c01\n!|c02\n", {cmd(0, 'c', "01"), cmd(0, 'c', "02")}},
      {"introducer without a bar opens nothing", "!x|c0F\n", {}},
      {"backslash before ! stores the !", "!|T\\!x", {cmd(0, 'T', "!x")}},
      {"continuation then a backslash stores it", "!|T1\\\n\\2", {cmd(0, 'T', "1\\2")}},
      {"continuation then an empty line ends it", "!|T1\\\n\n!|c02", {cmd(0, 'T', "1"), cmd(0, 'c', "02")}},
      {"carriage return ends an argument", "!|T12\r34", {cmd(0, 'T', "12")}},
      {"backslash before CR continues", "!|T1\\\r2", {cmd(0, 'T', "12")}},
      {"byte 255 is data",
       std::string("!|T\xFF\x1A\x00z|c01", 11),
       {cmd(0, 'T', std::string("\xFF\x1A\x00z", 4)), cmd(0, 'c', "01")}},
      {"high bytes after a bar are letters",
       "!|\xB0"
       "12",
       {cmd(0, 0xB0, "12")}},
      {"level modulo 2^32", "!|4294967297U00", {cmd(1, 'U', "00")}},
      {"level ten", "!|10U00", {cmd(10, 'U', "00")}},
      {"level zero without digits", "!|v", {cmd(0, 'v', "")}},
      {"file ends after a bar", "!|c01|", {cmd(0, 'c', "01")}},
      {"file ends after the digits", "!|c01|12", {cmd(0, 'c', "01")}},
      {"line feed as letter ends the group", "!|\n!|c01", {cmd(0, '\n', ""), cmd(0, 'c', "01")}},
      {"text outside groups is ignored", "hello\n\x1b[0m\n!|c03\nbye", {cmd(0, 'c', "03")}},
      {"first byte is the introducer", "!|c0F", {cmd(0, 'c', "0F")}},
      {"empty file", "", {}},
  };
  return all;
}

TEST(ScriptReader, DispatchesTheCommandsOfEachScript) {
  // Each script is read by readAll with a fresh, zeroed argument buffer, and the failing case is
  // named.
  for (const ReaderCase& c : cases()) {
    EXPECT_EQ(readAll(c.script), c.expected) << c.name;
  }
}

// A polygon of 400 points (1,602 bytes) is ordinary in real art: it arrives whole.
TEST(ScriptReader, LongArgumentsArriveWhole) {
  std::string polygon = "B4";  // 400 points
  // Each point adds four bytes, so the argument is 2 + 400 * 4 = 1,602 bytes.
  for (int i = 0; i < 400; ++i) polygon += "0A0B";
  const auto got = readAll("!|p" + polygon + "|c0F\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], cmd(0, 'p', polygon));
  EXPECT_EQ(got[1], cmd(0, 'c', "0F"));
}

TEST(ScriptReader, ArgumentsPast16384BytesAreDroppedAndReadingGoesOn) {
  const std::string longArgument = repeat('7', 20000);
  // Of the 20,000 bytes, the first 16,384 are kept and the other 3,616 are skipped. Reading
  // resumes at the next bar, and the final command ends at the end of the text with no line end.
  const auto got = readAll("!|T" + longArgument + "|c0F\n!|c01");
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0], cmd(0, 'T', repeat('7', 16384)));
  EXPECT_EQ(got[1], cmd(0, 'c', "0F"));
  EXPECT_EQ(got[2], cmd(0, 'c', "01"));
}

// The buffer is lent for the whole run and never cleared: older bytes stay behind the NUL.
class BufferSnapshotSink final : public scenova::CommandSink {
 public:
  // Takes 24 bytes whatever the command's length, to see what lies past the NUL.
  void command(const scenova::ScriptCommand& cmd) override { snapshots.emplace_back(cmd.text, 24); }
  std::vector<std::string> snapshots;
};

TEST(ScriptReader, StaleBytesStayBehindTheNul) {
  scenova::ArgumentBuffer arguments{};
  BufferSnapshotSink sink;
  // The T argument fills bytes 0 to 19 with its NUL at 20. Then c0F writes "0F" and a NUL over
  // bytes 0 to 2.
  scenova::MemorySource first("!|T0123456789ABCDEFGHIJ|c0F\n");
  scenova::readScript(first, arguments, sink);
  scenova::MemorySource second("!|W1\n");  // a later file with the same buffer
  scenova::readScript(second, arguments, sink);
  ASSERT_EQ(sink.snapshots.size(), 3u);
  // The 24 bytes are "0F" and its NUL, then bytes 3 to 19 of the T argument (17 bytes), then the T
  // argument's NUL at 20 and three zeros of the untouched buffer.
  EXPECT_EQ(sink.snapshots[1], std::string("0F\0"
                                           "3456789ABCDEFGHIJ\0\0\0\0",
                                           24));
  // "1" and its NUL cover only bytes 0 and 1. Byte 2 is still the NUL left by "0F".
  EXPECT_EQ(sink.snapshots[2], std::string("1\0\0"
                                           "3456789ABCDEFGHIJ\0\0\0\0",
                                           24));
}

TEST(ScriptReader, TheArgumentTextIsNulTerminatedAtItsLength) {
  scenova::ArgumentBuffer arguments{};
  // Filling with 'x' makes sure a NUL found later was written by the reader, not left by the
  // zeroed start.
  arguments.fill('x');
  BufferSnapshotSink sink;
  const std::string script = "!|T" + repeat('5', 17000);
  scenova::MemorySource source(script);
  scenova::readScript(source, arguments, sink);
  // The 17,000-byte argument keeps 16,384 bytes at 0 to 16,383, and its NUL goes at 16,384.
  EXPECT_EQ(arguments[16384], '\0');
  EXPECT_EQ(arguments[16383], '5');
}

}  // namespace
