// A cell a row at a time: each face row spread to a word of eight pixels, dots in the foreground.
#include "viewer/extended/cell_painter.h"

#include <array>

#include "viewer/extended/cell_font.h"
#include "viewer/extended/cell_font_data.h"
#include "viewer/graphics/pixel_word.h"

namespace scenova {

namespace {

// A face row with each dot doubled, for the 16-wide cells: bit 15 the leftmost.
constexpr std::array<uint16_t, 256> kDoubledDots = [] {
  std::array<uint16_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int i = 0; i < 8; ++i)
      if (b & (0x80 >> i)) table[static_cast<std::size_t>(b)] |= static_cast<uint16_t>(0xC000 >> (2 * i));
  return table;
}();

// Eight pixels of a face row: fg under its dots, bg elsewhere (both as a colour in every byte).
uint64_t rowPixels(unsigned dots, uint64_t fg, uint64_t bg) {
  const uint64_t ink = bgi::kSpreadPlaneByte[dots & 0xFF] * 0xFF;
  return (fg & ink) | (bg & ~ink);
}

}  // namespace

WholeScreen::WholeScreen(bgi::GraphicsDevice& dev) : dev_(dev) {
  dev.getviewsettings(&saved_);
  x_ = dev.getx();
  y_ = dev.gety();
  changed_ = saved_.left != 0 || saved_.top != 0 || saved_.right != bgi::kMaxX || saved_.bottom != bgi::kMaxY ||
             saved_.clip == 0;
  if (changed_) dev.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
}

WholeScreen::~WholeScreen() {
  if (!changed_) return;
  dev_.setviewport(saved_.left, saved_.top, saved_.right, saved_.bottom, saved_.clip);
  dev_.moveto(x_, y_);
}

CellPainter::CellPainter(int size) {
  if (size < 0 || size >= kCellSizeCount) return;
  width_ = kCellSizes[static_cast<std::size_t>(size)].width;
  height_ = kCellSizes[static_cast<std::size_t>(size)].height;
}

void CellPainter::paint(std::span<uint8_t> out, std::size_t stride, uint8_t ch, uint8_t fg, uint8_t bg) const {
  if (width_ == 0 || out.size() < static_cast<std::size_t>(height_ - 1) * stride + static_cast<std::size_t>(width_))
    return;
  const uint8_t* face = height_ == 8 ? cellfont::kRows8[ch].data() : cellfont::kRows14[ch].data();
  const uint64_t fgWord = (fg & 0x0Fu) * bgi::kLowBits, bgWord = (bg & 0x0Fu) * bgi::kLowBits;
  uint8_t* row = out.data();
  // One loop a width, so that none tests the width a row.
  if (width_ == 16) {
    for (int y = 0; y < height_; ++y, row += stride) {
      const unsigned doubled = kDoubledDots[face[y]];
      bgi::storePixelWord(row, rowPixels(doubled >> 8, fgWord, bgWord));
      bgi::storePixelWord(row + 8, rowPixels(doubled, fgWord, bgWord));
    }
  } else if (width_ == 8) {
    for (int y = 0; y < height_; ++y, row += stride) bgi::storePixelWord(row, rowPixels(face[y], fgWord, bgWord));
  } else {  // 7 wide: the face's eighth column is dropped
    for (int y = 0; y < height_; ++y, row += stride) bgi::storePixels(row, 7, rowPixels(face[y], fgWord, bgWord));
  }
}

}  // namespace scenova
