// The text window's own rows against the plain pixels (a putpixel a dot, image blocks a scroll):
// random small windows, device states and texts, cut into runs at random, drawn both ways on
// screens with the same graphics under them; the screens and states must agree after every run.
// Then the device calls a flood of line feeds costs, counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "tests/support/plain_text_pixels.h"
#include "tests/support/recording_device.h"
#include "tests/unit/device_test_support.h"
#include "viewer/extended/cell_font.h"
#include "viewer/extended/text_window_ops.h"

namespace {

using Random = std::mt19937;

int pick(Random& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// Graphics under the text, and a device state that text must neither use nor change.
void prepareDevice(bgi::BgiDevice& dev, uint32_t seed) {
  Random rng(seed);
  device_test::start(dev);
  for (int i = 0; i < 12; ++i) {
    dev.setfillstyle(static_cast<int16_t>(pick(rng, 1, 11)), static_cast<int16_t>(pick(rng, 0, 15)));
    const int x = pick(rng, 0, 600), y = pick(rng, 0, 320);
    dev.bar(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + pick(rng, 0, 300)),
            static_cast<int16_t>(y + pick(rng, 0, 120)));
  }
  const int left = pick(rng, 0, 300), top = pick(rng, 0, 150);
  dev.setviewport(static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + pick(rng, 0, 300)),
                  static_cast<int16_t>(top + pick(rng, 0, 150)), static_cast<int16_t>(pick(rng, 0, 1)));
  dev.setwritemode(static_cast<int16_t>(pick(rng, 0, 1)));
  dev.setcolor(static_cast<int16_t>(pick(rng, 0, 15)));
  dev.setpalette(static_cast<int16_t>(pick(rng, 0, 15)), static_cast<int16_t>(pick(rng, 0, 63)));
  dev.moveto(static_cast<int16_t>(pick(rng, -5, 50)), static_cast<int16_t>(pick(rng, -5, 50)));
}

// A window of a random size and cell, often only a few rows high so that scrolls run past it.
void prepareWindow(scenova::TextWindow& win, Random& rng) {
  if (pick(rng, 0, 15) == 0) {
    scenova::setTextWindow(win, 0, 0, 0, 0, true, 0);  // hidden
    return;
  }
  const int x0 = pick(rng, 0, 85), y0 = pick(rng, 0, 40);
  const int x1 = x0 + pick(rng, 0, 12), y1 = y0 + (pick(rng, 0, 2) == 0 ? pick(rng, 0, 30) : pick(rng, 0, 3));
  scenova::setTextWindow(win, static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
                         static_cast<int16_t>(y1), pick(rng, 0, 4) != 0, pick(rng, 0, 4));
}

std::string escape(Random& rng) {
  static const std::string kFinals = "ABCDHfJJKKmmmsu";
  std::string s = "\x1b[";
  if (pick(rng, 0, 20) == 0) s += '?';
  const char final = kFinals[static_cast<std::size_t>(pick(rng, 0, static_cast<int>(kFinals.size()) - 1))];
  const int params = pick(rng, 0, 3);
  for (int i = 0; i < params; ++i) {
    if (i > 0) s += ';';
    if (final == 'J' || final == 'K')
      s += std::to_string(pick(rng, 0, 2));
    else if (final == 'm')
      s += std::to_string(
          std::array{0, 1, 5, 22, 30, 33, 37, 39, 40, 41, 44, 47, 49}[static_cast<std::size_t>(pick(rng, 0, 12))]);
    else if (pick(rng, 0, 3) != 0)
      s += std::to_string(pick(rng, 0, 12));
  }
  return s + final;
}

// Text with every kind of byte the window acts on, weighted towards line feeds and letters.
std::string randomText(Random& rng) {
  std::string s;
  const int pieces = pick(rng, 1, 120);
  for (int i = 0; i < pieces; ++i) {
    const int kind = pick(rng, 0, 19);
    if (kind < 6)
      s += std::string(static_cast<std::size_t>(pick(rng, 1, 20)), static_cast<char>(pick(rng, 32, 255)));
    else if (kind < 9)
      s += std::string(static_cast<std::size_t>(pick(rng, 1, 12)), '\n');
    else if (kind < 16)
      s += escape(rng);
    else
      s += "\r\b\t\f\x03\x07\x00\x1b"[pick(rng, 0, 7)];
  }
  return s;
}

void expectSameState(const bgi::BgiDevice& fast, const bgi::BgiDevice& plain, const scenova::TextWindow& a,
                     const scenova::TextWindow& b, const std::string& what) {
  ASSERT_TRUE(fast.framebuffer().pixels == plain.framebuffer().pixels) << what;
  const bgi::DeviceState &s = fast.state(), &t = plain.state();
  EXPECT_EQ(s.viewport.left, t.viewport.left) << what;
  EXPECT_EQ(s.viewport.bottom, t.viewport.bottom) << what;
  EXPECT_EQ(s.viewport.clip, t.viewport.clip) << what;
  EXPECT_EQ(s.cpX, t.cpX) << what;
  EXPECT_EQ(s.cpY, t.cpY) << what;
  EXPECT_EQ(s.writeMode, t.writeMode) << what;
  EXPECT_EQ(s.color, t.color) << what;
  EXPECT_TRUE(std::equal(s.palette.colors.begin(), s.palette.colors.end(), t.palette.colors.begin())) << what;
  EXPECT_EQ(a.column, b.column) << what;
  EXPECT_EQ(a.row, b.row) << what;
  EXPECT_EQ(a.foreground, b.foreground) << what;
  EXPECT_EQ(a.background, b.background) << what;
  EXPECT_EQ(a.pendingScroll, 0) << what;
  EXPECT_EQ(b.pendingScroll, 0) << what;
}

TEST(TextWindowRows, DrawLikeThePlainPixelsOnRandomTexts) {
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    Random rng(seed);
    bgi::BgiDevice fast, plain;
    prepareDevice(fast, seed);
    prepareDevice(plain, seed);
    scenova::TextWindow fastWin, plainWin;
    prepareWindow(fastWin, rng);
    plainWin = fastWin;
    const std::string text = randomText(rng);
    std::size_t at = 0;
    for (int run = 0; at < text.size(); ++run) {
      const std::size_t length = std::min(text.size() - at, static_cast<std::size_t>(pick(rng, 1, 300)));
      const std::string_view piece = std::string_view(text).substr(at, length);
      scenova::putText(fast, fastWin, piece);
      testing_support::PlainTextPixels plainPixels(plain, plainWin);
      scenova::putText(plainPixels, plainWin, piece);
      at += length;
      expectSameState(fast, plain, fastWin, plainWin, "seed " + std::to_string(seed) + ", run " + std::to_string(run));
      if (HasFatalFailure()) return;
    }
  }
}

// Each way a line scrolled in is drawn: cells past a gap, erasures short of and to the line's end
// in another colour than the scroll left, erasures of the rows above, the whole window cleared.
TEST(TextWindowRows, DrawLikeThePlainPixelsOnEachKindOfLine) {
  const std::string kTexts[] = {
      "a\nb\nc\nd\ne\x1b[44m\x1b[1K",
      "a\nb\nc\nd\ne\x1b[44m\x1b[5C\x1b[1K\x1b[42mZ",
      "a\nb\nc\nd\n\x1b[41m\x1b[3Ce\x1b[43m\x1b[K\x1b[2DY",
      "a\nb\nc\nd\n\x1b[41me\nf\x1b[45m\x1b[1J\x1b[46mg\x1b[2K\x1b[1Ah",
      "a\nb\nc\nd\n\n\n\x1b[42m\x1b[1;1H\x1b[0Ji\x1b[44m\n\n\n\n\x1b[2J\n\n\n\nj",
      "a\nb\nc\nd\n\x1b[44m\fk\n\n\n\n\n\x1b[3;2Hl\x1b[s\n\n\x1b[um",
  };
  for (const std::string& text : kTexts) {
    for (int size = 0; size < scenova::kCellSizeCount; ++size) {
      bgi::BgiDevice fast, plain;
      prepareDevice(fast, 7);
      prepareDevice(plain, 7);
      scenova::TextWindow fastWin, plainWin;
      scenova::setTextWindow(fastWin, 3, 2, 12, 5, true, size);
      plainWin = fastWin;
      scenova::putText(fast, fastWin, text);
      testing_support::PlainTextPixels plainPixels(plain, plainWin);
      scenova::putText(plainPixels, plainWin, text);
      expectSameState(fast, plain, fastWin, plainWin,
                      "size " + std::to_string(size) + ", text " + std::to_string(&text - kTexts));
    }
  }
}

// A long run of lines in a small window: the ring of scrolled-in lines goes round many times.
TEST(TextWindowRows, DrawLikeThePlainPixelsOverManyScrolls) {
  for (int size = 0; size < scenova::kCellSizeCount; ++size) {
    bgi::BgiDevice fast, plain;
    prepareDevice(fast, 99);
    prepareDevice(plain, 99);
    scenova::TextWindow fastWin, plainWin;
    scenova::setTextWindow(fastWin, 2, 1, 9, 4, true, size);
    plainWin = fastWin;
    std::string text;
    for (int i = 0; i < 200; ++i)
      text += std::string(static_cast<std::size_t>(i % 13), static_cast<char>('A' + i % 26)) + "\x1b[3" +
              std::to_string(i % 8) + ";4" + std::to_string(i % 5) + "m\n";
    scenova::putText(fast, fastWin, text);
    testing_support::PlainTextPixels plainPixels(plain, plainWin);
    scenova::putText(plainPixels, plainWin, text);
    expectSameState(fast, plain, fastWin, plainWin, "size " + std::to_string(size));
  }
}

// However many lines a run scrolls, the screen's rows move once and each line is written once.
TEST(TextWindowRows, AFloodOfLineFeedsMovesTheRowsOnce) {
  testing_support::RecordingDevice dev;
  scenova::TextWindow win;  // the whole screen, 43 rows
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "x\n";
  scenova::putText(dev, win, text);
  const auto calls = [&](const std::string& name) {
    return std::count_if(dev.calls.begin(), dev.calls.end(), [&](const std::string& c) { return c.starts_with(name); });
  };
  EXPECT_EQ(calls("moveScreenRowsUp("), 0);  // more lines than the window: nothing of before stays
  EXPECT_LE(calls("writeScreenPixels("), 43 + 43);
  EXPECT_LE(calls("fillScreenPixels("), 43);
  EXPECT_EQ(calls("putpixel("), 0);
  EXPECT_EQ(calls("getimage("), 0);

  dev.clear();
  scenova::putText(dev, win, "\x1b[43H" + std::string(20, '\n') + "y");
  EXPECT_EQ(calls("moveScreenRowsUp("), 1);
  EXPECT_LE(calls("writeScreenPixels("), 20);
}

}  // namespace
