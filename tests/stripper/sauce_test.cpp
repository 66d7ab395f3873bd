// A SAUCE record at the end of a file, with its comment block, is copied as it is; the art before it is stripped.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "program_fixture.h"
#include "stripper/sauce.h"

namespace tidyans {
namespace {

using testing::fillerBytes;
using testing::kEsc7h;
using testing::runIn;
using testing::ScratchDirectory;

// The byte placed between the art and the comment block or record in the cases below.
const std::string kCtrlZ = "\x1a";

// A record of 128 bytes announcing `comments` comment lines, with the sequence in its title.
std::string sauceRecord(uint8_t comments) {
  // The fields are added in order to total 128 bytes: a 7-byte id, a 35-byte title, two 20-byte
  // fields, 8 bytes, 4 size bytes, 2 type bytes, 8 zero bytes, the comment count, and 23 zero
  // bytes.
  std::string record = "SAUCE00";
  // Padding and then cutting makes the title exactly 35 bytes, with the sequence starting at byte
  // 13 of the record.
  record += ("Title " + kEsc7h + std::string(35, ' ')).substr(0, 35);
  record += std::string(20, 'A') + std::string(20, 'G') + "20261217";
  record += std::string("\x89\x00\x00\x00", 4) + "\x01\x01" + std::string(8, '\0');
  // The comment count lands at byte 104, after 7+35+20+20+8+4+2+8 bytes.
  record += static_cast<char>(comments);
  record += std::string(23, '\0');
  return record;
}

// "COMNT" and `lines` lines of 64 bytes, each holding the sequence.
std::string commentBlock(int lines) {
  // Each line is padded and then cut to exactly 64 bytes, so the block is 5 + 64 × lines bytes.
  std::string block = "COMNT";
  for (int i = 0; i < lines; ++i) {
    block += ("line " + std::to_string(i) + kEsc7h + std::string(64, '.')).substr(0, 64);
  }
  return block;
}

// The id must be exactly "SAUCE00", so "SAUCE01" is rejected. The announced block size is 5 + 64
// per comment, so 3 comments give 197, while 0 comments give 0 rather than 5.
TEST(Sauce, RecordIsFoundByItsIdAndAnnouncesItsComments) {
  const std::string record = sauceRecord(3);
  ASSERT_EQ(record.size(), kSauceRecordSize);
  const auto bytes = reinterpret_cast<const uint8_t*>(record.data());
  EXPECT_TRUE(isSauceRecord(std::span<const uint8_t, kSauceRecordSize>(bytes, kSauceRecordSize)));
  EXPECT_EQ(announcedCommentBlockSize(std::span<const uint8_t, kSauceRecordSize>(bytes, kSauceRecordSize)),
            5u + 3u * 64u);
  const std::string none = sauceRecord(0);
  const auto noneBytes = reinterpret_cast<const uint8_t*>(none.data());
  EXPECT_EQ(announcedCommentBlockSize(std::span<const uint8_t, kSauceRecordSize>(noneBytes, kSauceRecordSize)), 0u);
  const std::string other = "SAUCE01" + record.substr(7);
  EXPECT_FALSE(isSauceRecord(
      std::span<const uint8_t, kSauceRecordSize>(reinterpret_cast<const uint8_t*>(other.data()), kSauceRecordSize)));
}

TEST(Sauce, RecordAndCommentsAreCopiedAsTheyAre) {
  struct Case {
    const char* what;
    std::string content;
    std::string expected;
    std::string marks;  // what follows "Scanning ART.ANS"
  };
  const std::string art = "art" + kEsc7h + "work";
  const std::string fill = fillerBytes(990, 4);
  const std::string partial = fillerBytes(996, 5) + "\x1b[?7";  // a block ending in a started sequence
  // The sequence is dropped from the art but kept in the title and in a real comment block. When
  // the 133 announced bytes do not start with "COMNT", they are art and their sequence goes, which
  // is why there are two '!' marks. With 255 announced comments, more than the file holds, the
  // record is still kept. If the id starts one byte too late, nothing is a record, so the title's
  // sequence at byte 13 is removed.
  const std::vector<Case> cases{
      {"a record", art + kCtrlZ + sauceRecord(0), "artwork" + kCtrlZ + sauceRecord(0), ".!."},
      {"a record and two comment lines", art + kCtrlZ + commentBlock(2) + sauceRecord(2),
       "artwork" + kCtrlZ + commentBlock(2) + sauceRecord(2), ".!."},
      {"comments announced but not there", art + kCtrlZ + "x" + kEsc7h + std::string(128, 'c') + sauceRecord(2),
       "artwork" + kCtrlZ + "x" + std::string(128, 'c') + sauceRecord(2), ".!!."},
      {"more comments announced than the file holds", art + kCtrlZ + sauceRecord(255),
       "artwork" + kCtrlZ + sauceRecord(255), ".!."},
      {"no record: its id one byte too late", art + "x" + sauceRecord(0).substr(0, 127),
       "artworkx" + sauceRecord(0).substr(0, 127).replace(13, 5, ""), ".!!."},
      {"a record across two blocks", fill + kEsc7h + fill + kEsc7h + kCtrlZ + sauceRecord(0),
       fill + fill + kCtrlZ + sauceRecord(0), ".!.!.."},
      {"a started sequence just before the record", partial + sauceRecord(0), partial + sauceRecord(0), "..."},
      {"the record alone", sauceRecord(0), sauceRecord(0), ".."},
  };
  // Each case runs on one ART.ANS and checks the marks, the bytes left, and that no other file
  // remains.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::expectArtStripped(c.content, c.marks, c.expected);
  }
}

// When the only occurrences lie in the comment block and the record, nothing is removed and the
// file is not replaced, so its inode and bytes stay the same.
TEST(Sauce, FileWhoseOnlySequenceIsInItsRecordIsLeftAsItWas) {
  ScratchDirectory directory;
  const std::string content = "art" + kCtrlZ + commentBlock(1) + sauceRecord(1);
  directory.writeFile("ART.ANS", content);
  struct stat before {};
  ASSERT_EQ(::stat(directory.pathOf("ART.ANS").c_str(), &before), 0);
  const auto run = runIn(directory, "ART.ANS");
  EXPECT_EQ(run.exitCode, 0);
  struct stat after {};
  ASSERT_EQ(::stat(directory.pathOf("ART.ANS").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(directory.readFile("ART.ANS"), content);
}

}  // namespace
}  // namespace tidyans
