// PNG files of the screen through libpng.
#include "viewer/output/png/png_io.h"

#include <png.h>

#include <cstdio>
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

bool writePng(const std::string& path, const Framebuffer& screen, const palettetype& palette,
              std::string* error) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) return fail(error, "cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail(error, "out of memory");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail(error, "cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[kMaxColors];
  for (int i = 0; i < kMaxColors; ++i) {
    const uint32_t rgb = egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
    colours[i] = {static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8), static_cast<png_byte>(rgb)};
  }
  png_set_PLTE(png, info, colours, kMaxColors);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    png_write_row(png, const_cast<png_bytep>(&screen.pixels[static_cast<std::size_t>(y) * kScreenWidth]));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file.get()) != 0) return fail(error, "cannot write " + path);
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
