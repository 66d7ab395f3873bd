// The SAUCE record: its fields, its place behind a Ctrl-Z, and records that are not to be trusted.
#include <gtest/gtest.h>

#include <string>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/output/sauce/sauce_record.h"

namespace {

using scenova::SauceRecord;
using testing_support::TempDir;

// Resizes the text to exactly width bytes: shorter text gets pad bytes appended and longer text is
// cut, so each field fills its fixed slot; padded("Ann", 20) gives "Ann" and 17 spaces.
std::string padded(std::string text, size_t width, char pad = ' ') {
  text.resize(width, pad);
  return text;
}

// A record as art tools write it; the numbers at its end are nonsense on purpose, for they are
// never read.
std::string record(const std::string& title, const std::string& author, const std::string& group,
                   const std::string& date, const std::string& signature = "SAUCE00") {
  // The signature and fields take 7 + 35 + 20 + 20 + 8 = 90 bytes; the 38 bytes left up to the
  // 128-byte record are filled with 0xff.
  std::string r = signature + padded(title, 35) + padded(author, 20) + padded(group, 20) + padded(date, 8);
  return padded(r, 128, '\xff');
}

// Hands the string's bytes to the parser as a span of uint8_t, so each case is a whole file held
// in memory; an empty optional means no record was accepted.
std::optional<SauceRecord> ofFile(const std::string& bytes) {
  return scenova::parseSauceOfFile({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The date's eight digits come back with dashes, the padding spaces are trimmed ("Ann", not "Ann"
// and 17 spaces), and the high bytes in the title come out as the UTF-8 characters the expected
// value shows.
TEST(SauceRecord, FieldsComeOutTrimmedAsUtf8WithTheDateWritten) {
  const auto r = ofFile("!|c0F\n\x1a" + record("Night \x8e\xb0", "Ann", "ACiD", "19960312"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->title, "Night \u00c4\u2591");
  EXPECT_EQ(r->author, "Ann");
  EXPECT_EQ(r->group, "ACiD");
  EXPECT_EQ(r->date, "1996-03-12");
}

TEST(SauceRecord, NulPaddingEndsAFieldAndControlBytesBecomePictureCharacters) {
  // The author holds a NUL after "Bo", so the "b" behind it is dropped; the empty group and date
  // are all spaces and come back empty.
  const auto r = ofFile("\x1a" + record(padded("Tea\x1b[2J", 35, '\0'), std::string("Bo\0b", 4), "", ""));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->title, "Tea\u2190[2J");  // ESC shows as the PC's left arrow, never as a control code
  EXPECT_EQ(r->author, "Bo");
  EXPECT_EQ(r->group, "");
  EXPECT_EQ(r->date, "");
}

// A record counts only when it fills the last 128 bytes, starts with exactly "SAUCE00" and has a
// Ctrl-Z before it outside the record itself; every case here breaks one of these and must give no
// record.
TEST(SauceRecord, ThoseToIgnore) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"no Ctrl-Z before it", "!|c0F\n" + record("T", "A", "G", "19960312")},
      {"Ctrl-Z only inside it", record("T\x1a", "A", "G", "19960312")},
      {"another version", "\x1a" + record("T", "A", "G", "19960312", "SAUCE01")},
      {"no signature", "\x1a" + record("T", "A", "G", "19960312", "sauce00")},
      {"shorter than a record", "\x1aSAUCE00 title"},
      {"empty", ""},
      {"the record not at the end", "\x1a" + record("T", "A", "G", "19960312") + "\n"},
  };
  for (const auto& c : cases) EXPECT_FALSE(ofFile(c.file)) << c.what;
}

TEST(SauceRecord, DatesThatAreNoDatesAreLeftEmpty) {
  // Seven digits, month 13, day 0, dashes, blanks and day 32 each fail as a date, yet the record
  // is still accepted (the optional is dereferenced); only its date is empty.
  for (const char* date : {"1996031", "19961312", "19960300", "1996-3-1", "        ", "19960132"})
    EXPECT_EQ(ofFile("\x1a" + record("T", "A", "G", date))->date, "") << date;
}

TEST(SauceRecord, ReadFromAFileLookingBackForItsCtrlZ) {
  TempDir dir;
  // NEAR has its Ctrl-Z right before the record and FAR has it before 10,000 bytes of art, so the
  // search must go back further than one read; NONE has no Ctrl-Z, SHORT is a single byte and
  // MISSING does not exist, and each of these three gives no record.
  const std::string art = std::string(10000, 'x');  // the Ctrl-Z lies more than a block back
  dir.write("NEAR.RIP", art + "\x1a" + record("Near", "A", "G", "20010101"));
  dir.write("FAR.RIP", "\x1a" + art + record("Far", "A", "G", "20010101"));
  dir.write("NONE.RIP", art + record("None", "A", "G", "20010101"));
  dir.write("SHORT.RIP", "\x1a");
  EXPECT_EQ(scenova::readSauce(dir.file("NEAR.RIP"))->title, "Near");
  EXPECT_EQ(scenova::readSauce(dir.file("FAR.RIP"))->title, "Far");
  EXPECT_FALSE(scenova::readSauce(dir.file("NONE.RIP")));
  EXPECT_FALSE(scenova::readSauce(dir.file("SHORT.RIP")));
  EXPECT_FALSE(scenova::readSauce(dir.file("MISSING.RIP")));
}

TEST(SauceRecord, CreditAndInfoLines) {
  // The credit joins title and author with "by", keeps whichever of them is present, never shows
  // the group, and is empty when both are empty.
  EXPECT_EQ(scenova::sauceCredit({"Night", "Ann", "", ""}), "Night by Ann");
  EXPECT_EQ(scenova::sauceCredit({"Night", "", "G", ""}), "Night");
  EXPECT_EQ(scenova::sauceCredit({"", "Ann", "", ""}), "by Ann");
  EXPECT_EQ(scenova::sauceCredit({"", "", "G", ""}), "");
  // With no record the info is the name and a line end; with one, each field follows on an
  // indented line, its value aligned in one column.
  EXPECT_EQ(scenova::sauceInfo("A.RIP", std::nullopt), "A.RIP\n");
  EXPECT_EQ(scenova::sauceInfo("A.RIP", SauceRecord{"Night", "Ann", "ACiD", "1996-03-12"}),
            "A.RIP\n  title:  Night\n  author: Ann\n  group:  ACiD\n  date:   1996-03-12\n");
}

}  // namespace
