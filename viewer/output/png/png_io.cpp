// PNG files of the screen: written by our own few chunks around a libdeflate stream, read back
// through libpng.
#include "viewer/output/png/png_io.h"

#include <libdeflate.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace bgi {

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

namespace {

// Four bits a pixel and no row filters: half the bytes of one a pixel to compress, and filters
// only lengthen indexed pictures. Level 6 of libdeflate makes the corpus 8 % smaller than zlib's
// level 6 on 8-bit rows did, in a third of the time (bench/png_bench: BM_EncodePng).
constexpr int kBitDepth = 4;
constexpr int kDeflateLevel = 6;
constexpr std::size_t kRowBytes = kScreenWidth * kBitDepth / 8;
constexpr std::size_t kPixelBytes = (kRowBytes + 1) * kScreenHeight;  // each row after its filter byte

void putBigEndian(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// A chunk's length, type and data must already be in place at `chunk`; its CRC is written after.
std::size_t finishChunk(uint8_t* chunk, const char* type, std::size_t length) {
  putBigEndian(chunk, static_cast<uint32_t>(length));
  std::memcpy(chunk + 4, type, 4);
  putBigEndian(chunk + 8 + length, libdeflate_crc32(0, chunk + 4, 4 + length));
  return 12 + length;
}

// The rows as PNG stores them unfiltered: filter byte 0, then two pixels a byte, the left one high.
// (This plain loop is vectorised by the compiler; a hand-made 64-bit version was slower.)
void packRows(const Framebuffer& screen, uint8_t* out) {
  const uint8_t* in = screen.pixels.data();
  for (int y = 0; y < kScreenHeight; ++y) {
    *out++ = 0;
    for (std::size_t i = 0; i < kRowBytes; ++i, in += 2) *out++ = static_cast<uint8_t>(in[0] << 4 | in[1]);
  }
}

struct CompressorFree {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// A picture in memory; buffers are left uninitialised (they are written whole), which saves
// clearing a quarter of a megabyte for every file.
struct Encoded {
  std::unique_ptr<uint8_t[]> bytes;
  std::size_t size = 0;
};

Encoded encode(const Framebuffer& screen, const palettetype& palette) {
  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(libdeflate_alloc_compressor(kDeflateLevel));
  if (!compressor) return {};
  const auto rows = std::make_unique_for_overwrite<uint8_t[]>(kPixelBytes);
  packRows(screen, rows.get());
  constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr std::size_t kHeadBytes = 8 + (12 + 13) + (12 + 3 * kMaxColors);
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), kPixelBytes);
  Encoded png{std::make_unique_for_overwrite<uint8_t[]>(kHeadBytes + 12 + bound + 12)};
  uint8_t* p = png.bytes.get();
  std::memcpy(p, kSignature, 8);
  p += 8;
  uint8_t* ihdr = p + 8;
  putBigEndian(ihdr, kScreenWidth);
  putBigEndian(ihdr + 4, kScreenHeight);
  const uint8_t rest[5] = {kBitDepth, 3, 0, 0, 0};  // indexed colour, deflate, no filters, no interlace
  std::memcpy(ihdr + 8, rest, 5);
  p += finishChunk(p, "IHDR", 13);
  for (int i = 0; i < kMaxColors; ++i) {
    const uint32_t rgb = egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
    p[8 + 3 * i] = static_cast<uint8_t>(rgb >> 16);
    p[9 + 3 * i] = static_cast<uint8_t>(rgb >> 8);
    p[10 + 3 * i] = static_cast<uint8_t>(rgb);
  }
  p += finishChunk(p, "PLTE", 3 * kMaxColors);
  const std::size_t compressed = libdeflate_zlib_compress(compressor.get(), rows.get(), kPixelBytes, p + 8, bound);
  if (compressed == 0) return {};
  p += finishChunk(p, "IDAT", compressed);
  p += finishChunk(p, "IEND", 0);
  png.size = static_cast<std::size_t>(p - png.bytes.get());
  return png;
}

}  // namespace

std::vector<uint8_t> encodePng(const Framebuffer& screen, const palettetype& palette) {
  const Encoded png = encode(screen, palette);
  return std::vector<uint8_t>(png.bytes.get(), png.bytes.get() + png.size);
}

bool writePng(const std::string& path, const Framebuffer& screen, const palettetype& palette, std::string* error) {
  const Encoded png = encode(screen, palette);
  if (png.size == 0) return fail(error, "out of memory");
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(error, std::strerror(errno));
  // A full disk may show only when the last block goes out, at the flush or the close.
  if (std::fwrite(png.bytes.get(), 1, png.size, file.get()) != png.size || std::fflush(file.get()) != 0 ||
      std::fclose(file.release()) != 0)
    return fail(error, std::strerror(errno));
  return true;
}

bool readIndexedPng(const std::string& path, Framebuffer* screen, std::string* error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(error, "cannot open " + path);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail(error, "out of memory");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(error, "cannot read " + path);
  }
  png_init_io(png, file.get());
  png_read_info(png, info);
  if (png_get_image_width(png, info) != kScreenWidth || png_get_image_height(png, info) != kScreenHeight ||
      png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(error, path + " is not a 640 x 350 indexed picture");
  }
  if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
  png_read_update_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_read_row(png, &screen->pixels[static_cast<std::size_t>(y) * kScreenWidth], nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace bgi
