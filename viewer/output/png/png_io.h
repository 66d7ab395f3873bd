// PNG files of the screen: an indexed picture whose palette is the frame's RGB.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "viewer/graphics/framebuffer.h"
#include "viewer/output/frame.h"

struct libdeflate_compressor;

namespace bgi {

// Writes frames as 4-bit indexed PNG files. It keeps its compressor and buffers from one picture
// to the next, so that a run of thousands of files allocates them once.
class PngEncoder {
 public:
  PngEncoder();
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // The frame as a PNG in memory, valid until the next call; empty when memory ran out.
  std::span<const uint8_t> encode(const scenova::FrameView& frame);
  // Writes encode's picture to path; false (and a reason in *error) when it cannot.
  bool write(const std::string& path, const scenova::FrameView& frame, std::string* error = nullptr);

 private:
  struct CompressorFree {
    void operator()(libdeflate_compressor* c) const;
  };
  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor_;
  std::unique_ptr<uint8_t[]> rows_;  // the rows as PNG stores them, before compression
  std::unique_ptr<uint8_t[]> png_;   // the whole file
  std::size_t capacity_ = 0;         // of png_
};

// One picture with an encoder of its own, for callers that write a few.
std::vector<uint8_t> encodePng(const scenova::FrameView& frame);
bool writePng(const std::string& path, const scenova::FrameView& frame, std::string* error = nullptr);

// Reads a 640 x 350 indexed PNG of any bit depth back into colour indices.
bool readIndexedPng(const std::string& path, Framebuffer* screen, std::string* error = nullptr);

}  // namespace bgi
