// An animated GIF file written frame by frame with the system's GIF library: a 16-colour global
// palette, looping for ever, each frame a rectangle drawn over the frames before it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/output/gif/pending_file.h"
#include "viewer/output/scale/scaled_picture.h"

struct GifFileType;

namespace scenova {

using Rgb16 = std::array<uint32_t, 16>;

class GifFile {
 public:
  GifFile() = default;
  ~GifFile();
  GifFile(const GifFile&) = delete;
  GifFile& operator=(const GifFile&) = delete;

  // Starts the file that becomes path when closed (see PendingFile); false with a reason in
  // *error when it cannot.
  bool open(const std::string& path, PictureSize size, const Rgb16& globalRgb, std::string* error);
  // One frame: part drawn at area (output pixels), shown for delayCs hundredths of a second. A
  // palette other than the global one goes with the frame. (The library masks part in place.)
  bool frame(const PixelRect& area, IndexPicture& part, const Rgb16& rgb, int delayCs, std::string* error);
  // Ends the file and gives it its name; false when the last writes failed. A file not closed
  // this way is dropped.
  bool close(std::string* error);

 private:
  PendingFile file_;
  GifFileType* gif_ = nullptr;
  Rgb16 global_{};
};

}  // namespace scenova
