// Text for titles and text lines: CP437 to UTF-8, the UTF-8 check, and file names shown safely.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "viewer/output/sauce/display_text.h"

namespace {

std::string cp437(const std::string& bytes) {
  return scenova::cp437ToUtf8({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(DisplayText, EveryCp437ByteIsACharacterOfItsOwnAndNoControlCode) {
  std::set<std::u32string> seen;
  for (int b = 1; b < 256; ++b) {
    const auto codes = scenova::decodeUtf8(cp437(std::string(1, static_cast<char>(b))));
    ASSERT_TRUE(codes && codes->size() == 1) << b;
    const char32_t code = (*codes)[0];
    EXPECT_FALSE(code < 0x20 || (code >= 0x7F && code < 0xA0)) << b;
    seen.insert(*codes);
  }
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_EQ(cp437("Caf\x82 \xb0\xb1\xb2 \x1b\x7f\xe1\xff"), "Caf\u00e9 \u2591\u2592\u2593 \u2190\u2302\u00df\u00a0");
}

TEST(DisplayText, Utf8IsCheckedWhole) {
  const struct {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"ART.RIP", true},
      {"\xc3\xa9", true},           // U+00E9
      {"\xe2\x82\xac", true},       // U+20AC
      {"\xf0\x9f\x98\x80", true},   // U+1F600
      {"\xf4\x8f\xbf\xbf", true},   // U+10FFFF
      {"\x80", false},              // a continuation alone
      {"\xc0\x80", false},          // overlong NUL
      {"\xc1\xbf", false},          // overlong
      {"\xe0\x80\x80", false},      // overlong
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xf5\x80\x80\x80", false},  // no such lead byte
      {"\xe2\x82", false},          // cut short
      {"\xc3"
       "A",
       false},                 // a lead byte without its continuation
      {"CAF\x90.RIP", false},  // CP437
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::decodeUtf8(c.bytes).has_value(), c.valid) << c.bytes;
  EXPECT_EQ(scenova::decodeUtf8("a\xc3\xa9\xf0\x9f\x98\x80"), std::u32string(U"a\u00e9\U0001F600"));
}

TEST(DisplayText, FileNamesComeOutSafe) {
  const struct {
    std::string name, shown;
  } cases[] = {
      {"ART.RIP", "ART.RIP"},
      {"Caf\xc3\xa9 \xe2\x96\x91.RIP", "Caf\u00e9 \u2591.RIP"},  // UTF-8 kept
      {"\xf0\x9f\x98\x80.RIP", "\U0001F600.RIP"},
      {"CAF\x90.RIP", "CAF\u00c9.RIP"},  // not UTF-8: CP437
      {"\x82\xb0", "\u00e9\u2591"},
      {"A\x1b[2J.RIP", "A\u2190[2J.RIP"},  // controls as the PC's pictures
      {"A\nB\x7f", "A\u25d9B\u2302"},
      {"A\xc2\x85"
       "B",
       "A\ufffdB"},                    // a C1 control
      {"\xe9t\xe9", "\u0398t\u0398"},  // Latin-1 is not UTF-8 either
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::displayName(c.name), c.shown) << c.name;
}

}  // namespace
