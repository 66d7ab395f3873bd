// The drawing of one file as an animated GIF. The screen is handed over as it stands at moments of
// modem time; each 1/25 s slot in which it changed becomes one frame holding only the changed
// rectangle, and the finished picture is held 3 s before the animation starts again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/output/frame.h"
#include "viewer/output/gif/gif_file.h"

namespace scenova {

inline constexpr int kSlotCs = 4;         // 1/25 s in the GIF's hundredths
inline constexpr int kFinalHoldCs = 300;  // the finished picture stays 3 s

class GifRecorder {
 public:
  explicit GifRecorder(PictureSize size) : size_(size) {}

  // Creates path with the start screen as its first frame (slot 0).
  bool start(const std::string& path, const FrameView& screen, std::string* error);
  // The screen as it stands in slot (slots never go back). What a slot shows is the last screen
  // handed over for it.
  void screenAt(const FrameView& screen, int64_t slot);
  // The finished picture in slot; held, then the file is closed. False when any write failed.
  bool finish(const FrameView& screen, int64_t slot, std::string* error);

 private:
  struct Screen {
    std::vector<uint8_t> pixels;
    Rgb16 rgb{};
  };
  struct Pending {
    PixelRect area;
    IndexPicture part;
    Rgb16 rgb{};
    int64_t slot = 0;
  };

  void take(const FrameView& screen, Screen* into);
  void commit(int64_t slot);  // latest_ as the picture of slot, when it differs from shown_
  void writePending(int64_t delayCs);

  PictureSize size_;
  GifFile file_;
  Screen shown_, latest_;
  int64_t latestSlot_ = 0;
  Pending pending_;
  bool failed_ = false;
  std::string error_;
};

// The smallest rectangle holding every pixel whose colour differs between the two screens (under
// each one's palette); empty when they look the same.
PixelRect changedRect(std::span<const uint8_t> was, const Rgb16& wasRgb, std::span<const uint8_t> now,
                      const Rgb16& nowRgb);

}  // namespace scenova
