// The text screen: plain and terminal line ends, safe names, and Ctrl-Break noticed at the next output.
#include <gtest/gtest.h>

#include "stripper/text_screen.h"
#include "stripper_test_support.h"

namespace tidyans {
namespace {

using testing::StringSink;

// In plain mode, clear, the logo and cursor moves write nothing, and writeName turns newline, ESC
// and DEL into '?'.
TEST(TextScreen, PlainOutputHasNoEscapes) {
  StringSink sink;
  const volatile std::sig_atomic_t flag = 0;
  {
    TextScreen screen(ScreenMode::Plain, sink, flag);
    screen.clear();
    screen.drawLogo(logoCells());
    screen.moveCursorToRow(4);
    screen.write("Scanning ");
    screen.writeName("bad\nname\x1b\x7f.ans");
    screen.lineEnd();
  }
  EXPECT_EQ(sink.text, "Scanning bad?name??.ans\n");
}

// settle ends an open line with one newline; the second call finds no open line and adds nothing.
TEST(TextScreen, SettleEndsAStartedLineOnlyOnce) {
  StringSink sink;
  const volatile std::sig_atomic_t flag = 0;
  TextScreen screen(ScreenMode::Terminal, sink, flag);
  screen.write("Scanning X...");
  screen.settle();
  screen.settle();
  EXPECT_EQ(sink.text, "Scanning X...\n");
}

// In both modes, the write after the flag is set throws instead of writing ".". It shows "^C" and
// ends the line, and the sink records one discard.
TEST(TextScreen, BreakIsNoticedAtTheNextOutput) {
  for (const ScreenMode mode : {ScreenMode::Plain, ScreenMode::Terminal}) {
    StringSink sink;
    volatile std::sig_atomic_t flag = 0;
    TextScreen screen(mode, sink, flag);
    screen.write("Scanning X..");
    flag = 1;
    EXPECT_THROW(screen.write("."), BreakRequested);
    EXPECT_EQ(sink.text, "Scanning X..^C\n");
    EXPECT_EQ(sink.discards, 1);
  }
}

}  // namespace
}  // namespace tidyans
