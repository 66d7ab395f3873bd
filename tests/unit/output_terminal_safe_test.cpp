// Text from outside made safe for a terminal: control characters and stray bytes become '?'.
#include <gtest/gtest.h>

#include <string>

#include "viewer/output/terminal_safe.h"

namespace {

TEST(TerminalSafe, ControlsAndStrayBytesBecomeQuestionMarks) {
  const struct {
    std::string text, safe;
  } cases[] = {
      {"TITLE.RIP", "TITLE.RIP"},
      {"", ""},
      {"\x1b]0;owned\x07.RIP", "?]0;owned?.RIP"},  // a window title set by a name
      {"A\x1b[2JB", "A?[2JB"},                     // the screen cleared by one
      {std::string("N\0L", 3), "N?L"},             // NUL, tab, line end, DEL
      {"\t\r\n\x7f", "????"},
      {"caf\xc3\xa9 \xe2\x98\xba \xf0\x9f\x8e\xa8", "caf\xc3\xa9 \xe2\x98\xba \xf0\x9f\x8e\xa8"},  // UTF-8 stays
      {"\xc2\x9b"
       "2J",
       "?2J"},  // U+009B, the 8-bit CSI, written in UTF-8
      {"\x9b"
       "2J",
       "?2J"},                       // the same byte alone: not UTF-8
      {"\xe9t\xe9", "?t?"},          // Latin-1 names
      {"\xc0\xaf", "??"},            // an overlong '/'
      {"\xed\xa0\x80", "???"},       // a surrogate
      {"\xf4\x90\x80\x80", "????"},  // past U+10FFFF
      {"\xfc\x8f\xbf\xbf", "????"},  // no lead byte of UTF-8
      {"\xe2\x98", "??"},            // cut short at the end
      {"\xe2(x", "?(x"},             // cut short by a plain character
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::terminalSafe(c.text), c.safe) << c.text;
}

}  // namespace
