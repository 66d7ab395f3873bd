// The one PNG encoder: a picture of colour indexes (0 to 15) and its 16 colours, of any size, as a
// 4-bit indexed PNG handed to a write callback (a function and its context, as stb_image_write does).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "viewer/output/frame.h"

struct libdeflate_compressor;

namespace scenova {

// Lent to the encoder for one call: width x height indexes row by row from the top, each 0 to 15,
// and the RGB (0xRRGGBB) each index shows.
struct PaletteImage {
  int width = 0, height = 0;
  std::span<const uint8_t> pixels;
  std::array<uint32_t, 16> rgb{};
};

// The 640 x 350 screen of a frame.
PaletteImage paletteImageOf(const FrameView& frame);

// Takes the PNG's bytes in order; false, with the reason in *error, when it cannot keep them.
using PngWriteFunction = bool (*)(void* context, std::span<const uint8_t> bytes, std::string* error);

// Keeps its compressor and buffers from one picture to the next, so that a run of thousands of
// files allocates them once (again only when a larger picture comes).
class PngEncoder {
 public:
  PngEncoder();
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Encodes the image and hands the whole file to write in one call. False, with the reason in
  // *error, for an empty or inconsistent image, when memory runs out, or when write fails.
  bool encode(const PaletteImage& image, PngWriteFunction write, void* context, std::string* error = nullptr);

 private:
  struct CompressorFree {
    void operator()(libdeflate_compressor* c) const;
  };
  bool reserve(std::size_t rowsBytes);

  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor_;
  std::unique_ptr<uint8_t[]> rows_;  // the rows as PNG stores them, before compression
  std::unique_ptr<uint8_t[]> png_;   // the whole file
  std::size_t rowsCapacity_ = 0, pngCapacity_ = 0;
};

}  // namespace scenova
