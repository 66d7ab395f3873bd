// PNG files of the screen: written by our own few chunks around a libdeflate stream, read back
// through libpng.
#include "viewer/output/png/png_io.h"

#include <libdeflate.h>
#include <png.h>

#include <fcntl.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include <array>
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

// Four bits a pixel and no row filters: half the bytes of one a pixel to compress, and filters
// only lengthen indexed pictures. Level 6 of libdeflate makes the corpus 8 % smaller than zlib's
// level 6 on 8-bit rows did, in a third of the time (bench/png_bench: BM_EncodePng).
constexpr int kBitDepth = 4;
constexpr int kDeflateLevel = 6;
constexpr std::size_t kRowBytes = kScreenWidth * kBitDepth / 8;
constexpr std::size_t kPixelBytes = (kRowBytes + 1) * kScreenHeight;  // each row after its filter byte
constexpr std::size_t kHeadBytes = 8 + (12 + 13) + (12 + 3 * kMaxColors);

static_assert(scenova::kFrameWidth == kScreenWidth && scenova::kFrameHeight == kScreenHeight);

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
// Packing is a tenth of the program's instructions if done a byte at a time (the compiler leaves
// this loop scalar at -O2), so 32 pixels at a time where SSE2 is there, as on every x86-64.
void packRows(const uint8_t* in, uint8_t* out) {
  for (int y = 0; y < kScreenHeight; ++y) {
    *out++ = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i low = _mm_set1_epi16(0x00FF);
    for (; i + 16 <= kRowBytes; i += 16, in += 32, out += 16) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
      // Each 16-bit lane holds a pixel pair, the left pixel in its low byte.
      const __m128i pa = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(a, low), 4), _mm_srli_epi16(a, 8));
      const __m128i pb = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b, low), 4), _mm_srli_epi16(b, 8));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pa, pb));
    }
#endif
    for (; i < kRowBytes; ++i, in += 2) *out++ = static_cast<uint8_t>(in[0] << 4 | in[1]);
  }
}

// The signature, the header and the palette.
uint8_t* putHead(uint8_t* p, const std::array<uint32_t, 16>& rgb) {
  constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::memcpy(p, kSignature, 8);
  p += 8;
  uint8_t* ihdr = p + 8;
  putBigEndian(ihdr, kScreenWidth);
  putBigEndian(ihdr + 4, kScreenHeight);
  const uint8_t rest[5] = {kBitDepth, 3, 0, 0, 0};  // indexed colour, deflate, no filters, no interlace
  std::memcpy(ihdr + 8, rest, 5);
  p += finishChunk(p, "IHDR", 13);
  for (std::size_t i = 0; i < kMaxColors; ++i) {
    p[8 + 3 * i] = static_cast<uint8_t>(rgb[i] >> 16);
    p[9 + 3 * i] = static_cast<uint8_t>(rgb[i] >> 8);
    p[10 + 3 * i] = static_cast<uint8_t>(rgb[i]);
  }
  return p + finishChunk(p, "PLTE", 3 * kMaxColors);
}

// The whole of a buffer to a new file. A full disk may show only when the file is closed.
bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return fail(error, std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {  // each turn writes something or fails
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int why = n < 0 ? errno : ENOSPC;
      ::close(fd);
      return fail(error, std::strerror(why));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return fail(error, std::strerror(errno));
  return true;
}

}  // namespace

void PngEncoder::CompressorFree::operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }

// The buffers are left uninitialised: they are written whole before they are read.
PngEncoder::PngEncoder()
    : compressor_(libdeflate_alloc_compressor(kDeflateLevel)),
      rows_(std::make_unique_for_overwrite<uint8_t[]>(kPixelBytes)) {
  if (!compressor_) return;
  capacity_ = kHeadBytes + 12 + libdeflate_zlib_compress_bound(compressor_.get(), kPixelBytes) + 12;
  png_ = std::make_unique_for_overwrite<uint8_t[]>(capacity_);
}

PngEncoder::~PngEncoder() = default;

std::span<const uint8_t> PngEncoder::encode(const scenova::FrameView& frame) {
  if (!compressor_) return {};
  packRows(frame.pixels.data(), rows_.get());
  uint8_t* p = putHead(png_.get(), frame.rgb);
  const std::size_t room = capacity_ - static_cast<std::size_t>(p - png_.get()) - 8 - 4 - 12;
  const std::size_t compressed = libdeflate_zlib_compress(compressor_.get(), rows_.get(), kPixelBytes, p + 8, room);
  if (compressed == 0) return {};
  p += finishChunk(p, "IDAT", compressed);
  p += finishChunk(p, "IEND", 0);
  return {png_.get(), static_cast<std::size_t>(p - png_.get())};
}

bool PngEncoder::write(const std::string& path, const scenova::FrameView& frame, std::string* error) {
  const std::span<const uint8_t> png = encode(frame);
  if (png.empty()) return fail(error, "out of memory");
  return writeFile(path, png, error);
}

std::vector<uint8_t> encodePng(const scenova::FrameView& frame) {
  PngEncoder encoder;
  const std::span<const uint8_t> png = encoder.encode(frame);
  return {png.begin(), png.end()};
}

bool writePng(const std::string& path, const scenova::FrameView& frame, std::string* error) {
  PngEncoder encoder;
  return encoder.write(path, frame, error);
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
