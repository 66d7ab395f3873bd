// Modem time: the bytes the reader has taken, counted through the DOS text filter, and the time
// and animation slot they give at a line's speed.
#include <gtest/gtest.h>

#include "viewer/core/dos_text_filter.h"
#include "viewer/output/modem/counting_source.h"
#include "viewer/output/modem/modem_line.h"

namespace {

TEST(ModemLine, TenBitsAByte) {
  const struct {
    int64_t bytes;
    int baud;
    int64_t micros;
  } cases[] = {
      {0, 300, 0},    {1, 300, 33333}, {30, 300, 1'000'000}, {960, 9600, 1'000'000}, {11520, 115200, 1'000'000},
      {1, 115200, 86}};
  for (const auto& c : cases) EXPECT_EQ(scenova::modemMicros(c.bytes, c.baud), c.micros) << c.bytes << "@" << c.baud;
}

TEST(ModemLine, SlotsOfOneTwentyFifthOfASecond) {
  const struct { int64_t micros, slot; } cases[] = {{0, 0}, {1, 1}, {40'000, 1}, {40'001, 2}, {1'000'000, 25}};
  for (const auto& c : cases) EXPECT_EQ(scenova::slotOf(c.micros), c.slot) << c.micros;
}

TEST(CountingSource, CountsWhatTheReaderTookAfterTheTextFilter) {
  scenova::MemorySource raw(
      std::string_view("ab\r\ncd\x1a"
                       "ef",
                       9));
  scenova::DosTextFilter text(raw);
  scenova::CountingSource counted(text);
  EXPECT_EQ(counted.taken(), 0);
  std::string seen;
  for (int b; (b = counted.next()) != scenova::kEndOfFile;) {
    seen += static_cast<char>(b);
    EXPECT_EQ(counted.taken(), static_cast<int64_t>(seen.size()));
  }
  EXPECT_EQ(seen, "ab\ncd");  // the carriage return and everything after Ctrl-Z never arrive
}

}  // namespace
