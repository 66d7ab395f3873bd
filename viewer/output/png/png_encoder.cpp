// The PNG encoder: our own few chunks around a libdeflate stream.
#include "viewer/output/png/png_encoder.h"

#include <libdeflate.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cstring>
#include <new>

namespace scenova {

namespace {

// Four bits a pixel and no row filters: half the bytes of one a pixel to compress, and filters
// only lengthen indexed pictures. Level 6 of libdeflate makes the corpus 8 % smaller than zlib's
// level 6 on 8-bit rows did, in a third of the time (bench/png_bench: BM_EncodePng). Fewer bits
// for pictures of few colours would need a palette shorter than 16, and the palette is kept whole.
constexpr uint8_t kBitDepth = 4;
constexpr int kDeflateLevel = 6;
constexpr int kColours = 16;
constexpr std::size_t kHeadBytes = 8 + (12 + 13) + (12 + 3 * kColours);  // signature, IHDR, PLTE
constexpr std::size_t kTailBytes = 12 + 12;                              // IDAT's frame, IEND

bool fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return false;
}

void putBigEndian(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// A chunk's data must already be in place after its length and type; those and its CRC are written.
std::size_t finishChunk(uint8_t* chunk, const char* type, std::size_t length) {
  putBigEndian(chunk, static_cast<uint32_t>(length));
  std::memcpy(chunk + 4, type, 4);
  putBigEndian(chunk + 8 + length, libdeflate_crc32(0, chunk + 4, 4 + length));
  return 12 + length;
}

std::size_t rowBytesOf(int width) { return (static_cast<std::size_t>(width) * kBitDepth + 7) / 8; }

// One row as PNG stores it unfiltered: filter byte 0, then two pixels a byte, the left one high (an
// odd last pixel alone in the high half). Packing is a tenth of a --png run's instructions if done
// a byte at a time (the compiler leaves this loop scalar at -O2), so 32 pixels at a time where
// SSE2 is there, as on every x86-64.
uint8_t* packRow(const uint8_t* in, int width, uint8_t* out) {
  *out++ = 0;
  int x = 0;
#if defined(__SSE2__)
  const __m128i low = _mm_set1_epi16(0x00FF);
  for (; x + 32 <= width; x += 32, in += 32, out += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
    // Each 16-bit lane holds a pixel pair, the left pixel in its low byte.
    const __m128i pa = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(a, low), 4), _mm_srli_epi16(a, 8));
    const __m128i pb = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(b, low), 4), _mm_srli_epi16(b, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(pa, pb));
  }
#endif
  for (; x + 2 <= width; x += 2, in += 2) *out++ = static_cast<uint8_t>(in[0] << 4 | in[1]);
  if (x < width) *out++ = static_cast<uint8_t>(in[0] << 4);
  return out;
}

// The signature, the header and the palette.
uint8_t* putHead(uint8_t* p, const PaletteImage& image) {
  constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::memcpy(p, kSignature, 8);
  p += 8;
  uint8_t* ihdr = p + 8;
  putBigEndian(ihdr, static_cast<uint32_t>(image.width));
  putBigEndian(ihdr + 4, static_cast<uint32_t>(image.height));
  const uint8_t rest[5] = {kBitDepth, 3, 0, 0, 0};  // indexed colour, deflate, no filters, no interlace
  std::memcpy(ihdr + 8, rest, 5);
  p += finishChunk(p, "IHDR", 13);
  for (std::size_t i = 0; i < kColours; ++i) {
    p[8 + 3 * i] = static_cast<uint8_t>(image.rgb[i] >> 16);
    p[9 + 3 * i] = static_cast<uint8_t>(image.rgb[i] >> 8);
    p[10 + 3 * i] = static_cast<uint8_t>(image.rgb[i]);
  }
  return p + finishChunk(p, "PLTE", 3 * kColours);
}

}  // namespace

PaletteImage paletteImageOf(const FrameView& frame) { return {kFrameWidth, kFrameHeight, frame.pixels, frame.rgb}; }

void PngEncoder::CompressorFree::operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }

PngEncoder::PngEncoder() : compressor_(libdeflate_alloc_compressor(kDeflateLevel)) {}

PngEncoder::~PngEncoder() = default;

// The buffers are left uninitialised: they are written whole before they are read.
bool PngEncoder::reserve(std::size_t rowsBytes) {
  if (!compressor_) return false;
  if (rowsBytes > rowsCapacity_) {
    rows_.reset(new (std::nothrow) uint8_t[rowsBytes]);
    rowsCapacity_ = rows_ ? rowsBytes : 0;
  }
  const std::size_t pngBytes = kHeadBytes + libdeflate_zlib_compress_bound(compressor_.get(), rowsBytes) + kTailBytes;
  if (pngBytes > pngCapacity_) {
    png_.reset(new (std::nothrow) uint8_t[pngBytes]);
    pngCapacity_ = png_ ? pngBytes : 0;
  }
  return rows_ && png_;
}

bool PngEncoder::encode(const PaletteImage& image, PngWriteFunction write, void* context, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return fail(error, "not a picture");
  const std::size_t rowsBytes = (rowBytesOf(image.width) + 1) * static_cast<std::size_t>(image.height);
  if (!reserve(rowsBytes)) return fail(error, "out of memory");
  uint8_t* rows = rows_.get();
  for (int y = 0; y < image.height; ++y)
    rows = packRow(image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width),
                   image.width, rows);
  uint8_t* p = putHead(png_.get(), image);
  const std::size_t room = pngCapacity_ - kHeadBytes - kTailBytes;
  const std::size_t compressed = libdeflate_zlib_compress(compressor_.get(), rows_.get(), rowsBytes, p + 8, room);
  if (compressed == 0) return fail(error, "out of memory");
  p += finishChunk(p, "IDAT", compressed);
  p += finishChunk(p, "IEND", 0);
  return write(context, {png_.get(), static_cast<std::size_t>(p - png_.get())}, error);
}

}  // namespace scenova
