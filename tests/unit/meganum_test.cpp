// The base-36 number fields: MegaNum, LongMegaNum and one-character fields, as one table.
#include <gtest/gtest.h>

#include <string>

#include "viewer/core/meganum.h"

namespace {

enum class Field { kMega, kLong, kOneChar };

struct FieldCase {
  Field kind;
  std::string text;
  int16_t expected;
};

int16_t decode(const FieldCase& c) {
  switch (c.kind) {
    case Field::kMega: return scenova::megaNumAt(c.text.data(), 0);
    case Field::kLong: return scenova::longMegaNumAt(c.text.data(), 0);
    case Field::kOneChar: return scenova::oneCharFieldAt(c.text.data(), 0);
  }
  return 0;
}

TEST(NumberFields, DecodeAsTheTableSays) {
  const FieldCase cases[] = {
      {Field::kMega, "00", 0},
      {Field::kMega, "0Z", 35},
      {Field::kMega, "10", 36},
      {Field::kMega, "ZZ", 1295},
      {Field::kMega, "a0", 1512},  // lower case is not folded to capitals
      {Field::kMega, "zz", 2479},
      {Field::kMega, "  ", -851},        // a space is -23
      {Field::kMega, ":@", 3 * 36 + 9},  // punctuation between digits and capitals
      {Field::kMega, std::string(1, '\0') + "0", -55 * 36},
      {Field::kMega, "\x80\xFF", -183 * 36 - 56},   // high bytes are never digits
      {Field::kMega, "\xB0\xB9", -135 * 36 - 126},  // 0xB0-0xB9 are not '0'-'9' either
      {Field::kOneChar, "F", 15},
      {Field::kOneChar, "0", 0},
      {Field::kOneChar, "z", 67},
      {Field::kLong, "0100", 1296},
      {Field::kLong, "00ZZ", 1295},
      {Field::kLong, "1EKF", -1},      // 65535: all 16 bits set
      {Field::kLong, "1EKG", 0},       // wraps
      {Field::kLong, "ZZZZ", -24321},  // 41215 as a signed 16-bit number
      {Field::kLong, "1000", -18880},  // 46656 wraps past 32767
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(decode(c), c.expected) << "field \"" << c.text << "\"";
  }
}

TEST(NumberFields, AFieldIsReadAtItsOffset) {
  const char text[] = "0A1B00ZZ1EKF";
  EXPECT_EQ(scenova::megaNumAt(text, 2), 36 + 11);
  EXPECT_EQ(scenova::longMegaNumAt(text, 4), 1295);
  EXPECT_EQ(static_cast<uint16_t>(scenova::longMegaNumAt(text, 8)), 0xFFFF);
}

}  // namespace
