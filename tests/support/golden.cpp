// Golden picture comparison and its diff picture.
#include "tests/support/golden.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "tests/support/png_read.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/png/png_adapters.h"

namespace testing_support {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
  // PNG stores integers big-endian; the bytes 00 00 00 30 give 48.
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The RGB of the first 16 entries of a PNG file's palette chunk (PLTE), read from the chunk list
// directly; nothing when the file has no such chunk or is cut short. Every chunk's walk is bounded
// by the file's size.
std::optional<std::array<uint32_t, 16>> pngPaletteOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // The walk starts at 8, just past the PNG signature, and needs 8 bytes for each chunk's length
  // and type.
  for (size_t at = 8; at + 8 <= bytes.size();) {
    const uint32_t length = bigEndian32(data + at);
    // The chunk's data must fit in what follows its 8-byte header. at + 8 <= size holds here, so
    // the subtraction cannot wrap.
    if (length > bytes.size() - at - 8) return std::nullopt;
    if (bytes.compare(at + 4, 4, "PLTE") == 0) {
      // 16 entries of 3 bytes need 48 bytes; a shorter palette gives nothing.
      if (length < 3 * 16) return std::nullopt;
      std::array<uint32_t, 16> rgb{};
      for (size_t i = 0; i < rgb.size(); ++i) {
        const unsigned char* entry = data + at + 8 + 3 * i;
        rgb[i] = (uint32_t{entry[0]} << 16) | (uint32_t{entry[1]} << 8) | entry[2];
      }
      return rgb;
    }
    // An IHDR chunk of length 13 moves the walk on by 25 bytes. A chunk that runs past the end
    // leaves at + 8 beyond the size and ends the loop.
    at += 12 + size_t{length};  // length, type, data, CRC
  }
  return std::nullopt;
}

// The palette entries whose RGB differ from the golden picture's, or "" when all agree.
std::string paletteDifferences(const std::array<uint32_t, 16>& expected, const bgi::palettetype& palette) {
  // The two palettes are compared entry by entry, and each mismatch is printed in hex, actual
  // first.
  const std::array<uint32_t, 16> actual = scenova::rgbOf(palette);
  std::ostringstream out;
  for (size_t i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i])
      out << " entry " << i << " shows " << std::hex << actual[i] << " for " << expected[i] << std::dec << ";";
  return out.str();
}

bgi::palettetype diffPalette() {
  bgi::palettetype p;
  p.colors = bgi::kDefaultEgaPalette;  // 0 black (same, background), 8 dark grey (same), 12 red (differs)
  return p;
}

}  // namespace

::testing::AssertionResult matchesGolden(const std::string& name, const bgi::Framebuffer& screen,
                                         const bgi::palettetype& palette) {
  // The golden file lives in the source tree, so update mode rewrites the checked-in picture.
  const std::string golden = std::string(SCENOVA_SOURCE_DIR) + "/tests/golden/" + name + ".png";
  const char* update = std::getenv("SCENOVA_UPDATE_GOLDEN");
  // Update mode writes the current screen and palette as the golden picture and passes without
  // comparing; a write error fails the assertion.
  if (update != nullptr && std::string(update) == "1") {
    std::string error;
    scenova::PngEncoder encoder;
    if (!scenova::writePngFile(encoder, golden, scenova::paletteImageOf(scenova::frameOf(screen, palette)), &error))
      return ::testing::AssertionFailure() << error;
    return ::testing::AssertionSuccess();
  }
  bgi::Framebuffer expected;
  std::string error;
  if (!readIndexedPng(golden, &expected, &error)) {
    return ::testing::AssertionFailure() << error << " (run with SCENOVA_UPDATE_GOLDEN=1 to create it)";
  }
  // The palette is read straight from the file's chunks, because readIndexedPng keeps only the
  // colour indices.
  const auto goldenPalette = pngPaletteOf(golden);
  if (!goldenPalette) return ::testing::AssertionFailure() << golden << " has no 16-colour palette";
  const std::string paletteDiffers = paletteDifferences(*goldenPalette, palette);
  bgi::Framebuffer diff;
  // The coordinates are those of the first differing pixel in row-major order, top row first.
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      const bool same = expected.at(x, y) == screen.at(x, y);
      // The diff picture gets 12 where the pixels differ, 8 where they agree on a nonzero index
      // and 0 where both are 0.
      diff.at(x, y) = same ? (screen.at(x, y) ? 8 : 0) : 12;
      // The post-increment means only the first mismatch sees 0 and records its coordinates.
      if (!same && differing++ == 0) {
        firstX = x;
        firstY = y;
      }
    }
  }
  if (differing == 0 && paletteDiffers.empty()) return ::testing::AssertionSuccess();
  // When only the palette differs, no pictures are written, since every pixel agrees.
  if (differing == 0) return ::testing::AssertionFailure() << name << ": the palette differs:" << paletteDiffers;
  const std::filesystem::path dir = std::filesystem::path(SCENOVA_BINARY_DIR) / "golden-diff";
  std::filesystem::create_directories(dir);
  scenova::PngEncoder encoder;
  // The results of both writes are ignored; the failure below is reported either way.
  scenova::writePngFile(encoder, (dir / (name + ".actual.png")).string(),
                        scenova::paletteImageOf(scenova::frameOf(screen, palette)));
  scenova::writePngFile(encoder, (dir / (name + ".diff.png")).string(),
                        scenova::paletteImageOf(scenova::frameOf(diff, diffPalette())));
  return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, the first at (" << firstX
                                       << ", " << firstY << "); see " << (dir / (name + ".diff.png")).string()
                                       << (paletteDiffers.empty() ? "" : "; the palette differs too:")
                                       << paletteDiffers;
}

}  // namespace testing_support
