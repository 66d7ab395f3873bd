// The one reader of the console's PSF1 fonts (Debian console-setup-linux, gzip-compressed, with a
// Unicode table), shared by the font generators: each glyph's rows by the code points it shows.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fontgen {

using GlyphRows = std::vector<uint8_t>;  // rows from the top, bit 7 the leftmost dot
using Psf1Glyphs = std::map<uint16_t, GlyphRows>;

inline std::vector<uint8_t> readGzip(const std::string& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (in == nullptr) throw std::runtime_error("cannot open");
  std::vector<uint8_t> data;
  uint8_t block[4096];
  for (int n; (n = gzread(in, block, sizeof block)) > 0;) data.insert(data.end(), block, block + n);
  gzclose(in);
  return data;
}

// PSF1: 2 magic bytes, mode, glyph height; the glyphs; then, for each glyph, its Unicode values
// (16-bit little-endian) up to 0xFFFF, with 0xFFFE introducing sequences we do not need. A code
// point listed twice keeps its first glyph. Throws when the data is not a PSF1 font of `height`
// rows with a Unicode table.
inline Psf1Glyphs readPsf1(const std::vector<uint8_t>& psf, int height) {
  if (psf.size() < 4 || psf[0] != 0x36 || psf[1] != 0x04) throw std::runtime_error("not a PSF1 font");
  const int mode = psf[2];
  if (psf[3] != height || (mode & 2) == 0)
    throw std::runtime_error("need a font of " + std::to_string(height) + " rows with a Unicode table");
  const std::size_t count = (mode & 1) ? 512 : 256, rows = static_cast<std::size_t>(height);
  std::size_t pos = 4 + count * rows;
  if (psf.size() < pos) throw std::runtime_error("font truncated");
  Psf1Glyphs byCodePoint;
  for (std::size_t glyph = 0; glyph < count; ++glyph) {
    bool inSequence = false;
    for (;;) {
      if (pos + 2 > psf.size()) throw std::runtime_error("Unicode table truncated");
      const uint16_t value = static_cast<uint16_t>(psf[pos] | psf[pos + 1] << 8);
      pos += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) inSequence = true;
      if (inSequence) continue;
      const auto first = psf.begin() + static_cast<std::ptrdiff_t>(4 + glyph * rows);
      byCodePoint.emplace(value, GlyphRows(first, first + height));
    }
  }
  return byCodePoint;
}

inline Psf1Glyphs readPsf1File(const std::string& path, int height) {
  try {
    return readPsf1(readGzip(path), height);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(path + ": " + e.what());
  }
}

}  // namespace fontgen
