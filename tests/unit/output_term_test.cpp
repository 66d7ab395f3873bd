// The terminal view: sixel and half-block output decoded back to the picture, the fit to the
// terminal, the keys as DOS gave them, and the device-attributes answer.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "viewer/output/term/half_blocks.h"
#include "viewer/output/term/sixel_encoder.h"
#include "viewer/output/term/term_fit.h"
#include "viewer/output/term/term_keys.h"
#include "viewer/output/term/terminal.h"

namespace {

using scenova::IndexPicture;
using scenova::PictureSize;

const std::array<uint32_t, 16> kEga = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// An asymmetric picture: an F in colour 14 on stripes, with long runs and lone pixels.
IndexPicture fixture(int width, int height) {
  IndexPicture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t c = static_cast<uint8_t>(y / 3 % 4);
      if ((x == 2 && y >= 2) || (y == 2 && x >= 2 && x < 9) || (y == 6 && x >= 2 && x < 7)) c = 14;
      if ((x * 7 + y * 3) % 31 == 0) c = static_cast<uint8_t>((x + y) % 16);
      p.pixels[y * width + x] = c;
    }
  return p;
}

int number(const std::string& s, size_t* i) {
  int v = 0;
  while (*i < s.size() && s[*i] >= '0' && s[*i] <= '9') v = v * 10 + (s[(*i)++] - '0');
  return v;
}

// A small sixel decoder: the colour register each pixel was painted with (-1: never painted),
// and the registers' colours in percent.
struct Sixel {
  int width = 0, height = 0;
  std::vector<int> pixels;
  std::array<std::array<int, 3>, 16> percent{};
};

Sixel decodeSixel(const std::string& s) {
  Sixel out;
  EXPECT_EQ(s.substr(0, 2), "\x1bP");
  EXPECT_EQ(s.substr(s.size() - 2), "\x1b\\");
  size_t i = s.find('q') + 1;
  int colour = 0, x = 0, band = 0;
  while (i < s.size() - 2) {
    const char c = s[i++];
    if (c == '"') {
      number(s, &i), ++i, number(s, &i), ++i;
      out.width = number(s, &i), ++i;
      out.height = number(s, &i);
      out.pixels.assign(static_cast<size_t>(out.width) * out.height, -1);
    } else if (c == '#') {
      colour = number(s, &i);
      if (s[i] == ';') {
        ++i;
        EXPECT_EQ(number(s, &i), 2);
        for (int k = 0; k < 3; ++k) ++i, out.percent[colour][k] = number(s, &i);
      }
    } else if (c == '$') {
      x = 0;
    } else if (c == '-') {
      x = 0;
      band += 6;
    } else {
      int count = 1;
      char sixel = c;
      if (c == '!') {
        count = number(s, &i);
        sixel = s[i++];
      }
      EXPECT_GE(sixel, '?');
      EXPECT_LE(sixel, '~');
      for (int k = 0; k < count; ++k, ++x)
        for (int bit = 0; bit < 6; ++bit)
          if ((sixel - '?') >> bit & 1) {
            EXPECT_LT(x, out.width);
            EXPECT_LT(band + bit, out.height);
            if (x < out.width && band + bit < out.height) out.pixels[(band + bit) * out.width + x] = colour;
          }
    }
  }
  return out;
}

TEST(TermSixel, DecodesBackToThePicture) {
  for (const PictureSize size : {PictureSize{23, 17}, PictureSize{640, 480}, PictureSize{6, 6}, PictureSize{1, 1}}) {
    const IndexPicture picture = fixture(size.width, size.height);
    const Sixel decoded = decodeSixel(scenova::encodeSixel(picture, kEga));
    ASSERT_EQ(decoded.width, size.width);
    ASSERT_EQ(decoded.height, size.height);
    for (size_t k = 0; k < picture.pixels.size(); ++k) ASSERT_EQ(decoded.pixels[k], picture.pixels[k]) << k;
    for (int c = 0; c < 16; ++c)
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(decoded.percent[c][k], ((kEga[c] >> (16 - 8 * k) & 0xFF) * 100 + 127) / 255);
  }
}

// The cells a terminal shows after the half-block output: for each, the upper and lower pixel's
// colour. Knows only what the encoder writes: CSI row;col H, CSI 38/48;2;r;g;b m, CSI 0 m, ' ', U+2580.
std::vector<std::vector<std::pair<uint32_t, uint32_t>>> cellsOf(const std::string& s, int rows, int columns) {
  std::vector<std::vector<std::pair<uint32_t, uint32_t>>> cells(
      rows, std::vector<std::pair<uint32_t, uint32_t>>(columns, {~0u, ~0u}));
  int row = 0, column = 0;
  uint32_t fg = ~0u, bg = ~0u;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\x1b') {
      i += 2;
      std::vector<int> args;
      for (;;) {
        args.push_back(number(s, &i));
        if (s[i] != ';') break;
        ++i;
      }
      const char final = s[i++];
      if (final == 'H') row = args[0] - 1, column = args[1] - 1;
      if (final == 'm' && args[0] == 0) fg = bg = ~0u;
      if (final == 'm' && args.size() == 5) (args[0] == 38 ? fg : bg) = args[2] << 16 | args[3] << 8 | args[4];
    } else if (s.compare(i, 3, "\u2580") == 0) {
      cells.at(row).at(column++) = {fg, bg};
      i += 3;
    } else {
      EXPECT_EQ(s[i], ' ');
      cells.at(row).at(column++) = {bg, bg};
      ++i;
    }
  }
  return cells;
}

TEST(TermHalfBlocks, EachCellShowsTwoPixelsInTheirColours) {
  for (const PictureSize size : {PictureSize{30, 20}, PictureSize{7, 5}}) {
    const IndexPicture picture = fixture(size.width, size.height);
    const int rows = (size.height + 1) / 2;
    const auto cells = cellsOf(scenova::encodeHalfBlocks(picture, kEga, 2, 3), rows + 1, size.width + 2);
    for (int r = 0; r < rows; ++r)
      for (int x = 0; x < size.width; ++x) {
        const uint32_t up = kEga[picture.pixels[2 * r * size.width + x]];
        const uint32_t down = 2 * r + 1 < size.height ? kEga[picture.pixels[(2 * r + 1) * size.width + x]] : 0;
        ASSERT_EQ(cells[r + 1][x + 2], std::make_pair(up, down)) << r << "," << x;
      }
  }
}

TEST(TermFit, TheFourByThreePictureFitsWithALineToSpare) {
  const struct {
    int columns, rows;
    PictureSize blocks;
  } blockCases[] = {
      {80, 24, {61, 46}}, {200, 60, {157, 118}}, {40, 50, {40, 30}}, {1000, 1000, {640, 480}}, {1, 1, {4, 4}}};
  for (const auto& c : blockCases) EXPECT_EQ(scenova::blockPictureSize(c.columns, c.rows), c.blocks) << c.columns;
  const struct {
    int width, height, rows;
    PictureSize sixel;
  } sixelCases[] = {{800, 600, 25, {768, 576}}, {1920, 1080, 50, {1280, 960}}, {640, 1000, 40, {640, 480}}};
  for (const auto& c : sixelCases) EXPECT_EQ(scenova::sixelPictureSize(c.width, c.height, c.rows), c.sixel) << c.width;
}

// Input bytes with the pauses between them: a -1 is a pause longer than any sequence takes.
scenova::ReadTermByte scripted(std::deque<int>& input) {
  return [&input](int timeoutMs) {
    while (!input.empty() && input.front() == -1) {
      input.pop_front();
      if (timeoutMs >= 0) return scenova::kNoByte;  // a wait for ever sees the pause pass
    }
    if (input.empty()) return scenova::kInputEnded;
    const int b = input.front();
    input.pop_front();
    return b;
  };
}

TEST(TermKeys, KeysAsDosGaveThem) {
  const struct {
    std::vector<int> input;
    std::vector<int> key;
  } cases[] = {
      {{'a'}, {'a'}},
      {{27, -1, 'x'}, {27}},                                  // Esc alone: the pause tells it from a sequence
      {{27, '[', '3', '~'}, {0, 83}},                         // Delete
      {{27, '[', '3', ';', '5', '~'}, {0, 83}},               // Ctrl+Delete is Delete too
      {{27, '[', 'C'}, {0, 77}},                              // an arrow
      {{27, 'O', 'P'}, {0, 59}},                              // F1
      {{27, '[', '1', '5', '~'}, {0, 0}},                     // a key with no DOS scan code of its own
      {{27, 'x'}, {0, 0}},                                    // Alt and a letter
      {{27, '[', '?', '6', '2', ';', '4', 'c', 'q'}, {'q'}},  // a late answer to a query is no key
      {{0xC3, 0xA9, 'z'}, {0xC3}},                            // one character, one key
      {{3}, {3}},                                             // Ctrl-C is an ordinary byte
      {{13}, {13}},
      {{}, {}},  // the input ended
  };
  for (const auto& c : cases) {
    std::deque<int> input(c.input.begin(), c.input.end());
    const scenova::TermKey key = scenova::readTermKey(scripted(input));
    ASSERT_EQ(key.count, static_cast<int>(c.key.size())) << c.input.size();
    for (int i = 0; i < key.count; ++i) EXPECT_EQ(key.bytes[i], c.key[i]);
  }
}

TEST(TermKeys, TheKeyAfterAPauseIsStillThere) {
  std::deque<int> input{27, -1, 'x'};
  const auto read = scripted(input);
  EXPECT_EQ(scenova::readTermKey(read).bytes[0], 27);
  EXPECT_EQ(scenova::readTermKey(read).bytes[0], 'x');
}

TEST(TermAttributes, SixelIsFeatureFour) {
  EXPECT_TRUE(scenova::attributesListSixel("\x1b[?63;1;2;4;6;9;15;22c"));
  EXPECT_TRUE(scenova::attributesListSixel("\x1b[?62;4c"));
  EXPECT_FALSE(scenova::attributesListSixel("\x1b[?62;1;2;6;22c"));
  EXPECT_FALSE(scenova::attributesListSixel("\x1b[?4;2c"));  // class 4 is no feature
  EXPECT_FALSE(scenova::attributesListSixel("\x1b[?1;2c"));
  EXPECT_FALSE(scenova::attributesListSixel("\x1b[?62;44c"));
  EXPECT_FALSE(scenova::attributesListSixel(""));
  EXPECT_FALSE(scenova::attributesListSixel("\x1b[?62;4"));  // cut short: no final c
}

}  // namespace
