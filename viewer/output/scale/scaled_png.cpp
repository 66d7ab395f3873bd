// libpng for pictures of any size.
#include "viewer/output/scale/scaled_png.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace scenova {

namespace {

// The deleter closes the file when the pointer leaves scope, so every return below, including the
// one after a libpng error, closes it.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Sets the reason only when the caller gave somewhere to put it, and always returns false so
// callers can write `return fail(...)`.
bool fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace

bool writeScaledPng(const std::string& path, const IndexPicture& picture, const std::array<uint32_t, 16>& rgb,
                    std::string* error) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(error, "cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null write struct also leaves info null, so either failed allocation ends here with "out of
  // memory".
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail(error, "out of memory");
  }
  // libpng jumps back here on any error while writing; the structs are released and the file is
  // closed by its deleter.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail(error, "cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  // Each colour is packed as 0xRRGGBB; the byte casts keep the low eight bits, so 0x55FFAA gives
  // 0x55, 0xFF, 0xAA.
  for (std::size_t i = 0; i < 16; ++i)
    colours[i] = {static_cast<png_byte>(rgb[i] >> 16), static_cast<png_byte>(rgb[i] >> 8),
                  static_cast<png_byte>(rgb[i])};
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y)
    png_write_row(png, picture.pixels.data() + static_cast<std::ptrdiff_t>(y) * picture.width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes are flushed before the file is closed so that a failed write is still reported.
  if (std::fflush(file.get()) != 0) return fail(error, "cannot write " + path);
  return true;
}

}  // namespace scenova
