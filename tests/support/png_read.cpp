// libpng's reader over bytes in memory.
#include "tests/support/png_read.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

struct Cursor {
  std::span<const uint8_t> bytes;
  std::size_t at = 0;
};

// at never exceeds the size, so the subtraction cannot wrap. png_error longjmps instead of
// returning, so a truncated file ends in decodeInto's setjmp branch.
void readFromCursor(png_structp png, png_bytep out, png_size_t length) {
  auto* cursor = static_cast<Cursor*>(png_get_io_ptr(png));
  if (length > cursor->bytes.size() - cursor->at) png_error(png, "cut short");
  std::copy_n(cursor->bytes.data() + cursor->at, length, out);
  cursor->at += length;
}

bool fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

// Fills *out; only plain data lives across the setjmp, so libpng's longjmp skips no destructor.
bool decodeInto(std::span<const uint8_t> bytes, DecodedPng* out, std::string* error) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // If either allocation fails, info is null and the "out of memory" branch is taken.
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail(error, "out of memory");
  }
  Cursor cursor{bytes};
  // setjmp returns nonzero when libpng longjmps on an error, including the "cut short" error from
  // readFromCursor.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(error, "libpng cannot read it");
  }
  png_set_read_fn(png, &cursor, readFromCursor);
  png_read_info(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // Only palette-type pictures that have a PLTE chunk are accepted.
  if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
      png_get_PLTE(png, info, &colours, &count) != PNG_INFO_PLTE) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(error, "not an indexed picture");
  }
  out->width = static_cast<int>(png_get_image_width(png, info));
  out->height = static_cast<int>(png_get_image_height(png, info));
  out->bitDepth = png_get_bit_depth(png, info);
  out->palette.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    out->palette[i] = static_cast<uint32_t>(colours[i].red) << 16 | colours[i].green << 8 | colours[i].blue;
  // png_set_packing spreads pixels smaller than a byte out to one byte each, so a 4-bit row 640
  // wide becomes 640 bytes rather than 320, matching the width-sized rows below.
  if (out->bitDepth < 8) png_set_packing(png);
  png_read_update_info(png, info);
  out->indexes.resize(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->height));
  for (int y = 0; y < out->height; ++y)
    png_read_row(png, &out->indexes[static_cast<std::size_t>(y) * out->width], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::optional<DecodedPng> decodeIndexedPng(std::span<const uint8_t> png, std::string* error) {
  DecodedPng decoded;
  if (!decodeInto(png, &decoded, error)) return std::nullopt;
  return decoded;
}

// A missing or unreadable file gives an empty vector.
std::vector<uint8_t> readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool readIndexedPng(const std::string& path, bgi::Framebuffer* screen, std::string* error) {
  const std::vector<uint8_t> bytes = readFileBytes(path);
  // A missing file and an empty one are both reported as "cannot open".
  if (bytes.empty()) return fail(error, "cannot open " + path);
  std::string why;
  const std::optional<DecodedPng> png = decodeIndexedPng(bytes, &why);
  if (!png) return fail(error, "cannot read " + path + ": " + why);
  // The size is checked before the copy, so the indices exactly fill the framebuffer; the decoded
  // palette is not used here.
  if (png->width != bgi::kScreenWidth || png->height != bgi::kScreenHeight)
    return fail(error, path + " is not a 640 x 350 indexed picture");
  std::copy(png->indexes.begin(), png->indexes.end(), screen->pixels.begin());
  return true;
}

}  // namespace testing_support
