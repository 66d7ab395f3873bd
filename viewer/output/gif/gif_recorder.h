// The drawing of one file as an animated GIF. The screen is handed over as it stands at moments of
// modem time; each 1/25 s slot in which it changed becomes one frame holding only the changed
// rectangle, and the finished picture is held 3 s before the animation starts again. A drawing
// that would make more than kMaxGifFrames frames shows fewer, spread over its length (see
// FrameBudget): the changes of a slot without a frame go into the next frame made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/output/frame.h"
#include "viewer/output/gif/frame_budget.h"
#include "viewer/output/gif/gif_file.h"

namespace scenova {

inline constexpr int kSlotCs = 4;         // 1/25 s in the GIF's hundredths
inline constexpr int kFinalHoldCs = 300;  // the finished picture stays 3 s

// The screens and the scaled frame a recorder works in. Screen-sized blocks made for every file
// were most of the work of a short file: an output that records file after file keeps one of these
// and lends it to each file's recorder.
struct GifMemory {
  std::vector<uint8_t> shown;   // what the animation shows so far
  std::vector<uint8_t> latest;  // the screen as last handed over
  IndexPicture part;            // the frame waiting for its delay
};

class GifRecorder {
 public:
  // lastSlot: the slot the drawing should end in, judged by the file's size (0 when not known).
  explicit GifRecorder(PictureSize size, int64_t lastSlot = 0, int maxFrames = kMaxGifFrames)
      : size_(size), budget_(lastSlot, maxFrames), memory_(own_) {}
  // The same working in `memory`, which must outlive the recorder and serve no other meanwhile.
  GifRecorder(GifMemory& memory, PictureSize size, int64_t lastSlot = 0, int maxFrames = kMaxGifFrames)
      : size_(size), budget_(lastSlot, maxFrames), memory_(memory) {}
  GifRecorder(const GifRecorder&) = delete;
  GifRecorder& operator=(const GifRecorder&) = delete;

  // Creates path with the start screen as its first frame (slot 0). The file gets its name only
  // when finish succeeds; until then, and for good when it fails or the recorder is dropped, the
  // folder shows no part of it.
  bool start(const std::string& path, const FrameView& screen, std::string* error);
  // The screen as it stands in slot (slots never go back). What a slot shows is the last screen
  // handed over for it. Only the screen's changed rectangle is read, after the first screen.
  void screenAt(const FrameView& screen, int64_t slot) {
    if (slot == latestSlot_ && latestKnown_ && screen.changed.empty()) return;  // most commands
    nextScreen(screen, slot);
  }
  // The finished picture in slot; held, then the file is closed. False when any write failed.
  bool finish(const FrameView& screen, int64_t slot, std::string* error);

 private:
  struct Pending {  // its pixels are memory_.part
    PixelRect area;
    Rgb16 rgb{};
    int64_t slot = 0;
  };

  void nextScreen(const FrameView& screen, int64_t slot);
  void take(const FrameView& screen);    // into memory_.latest
  void commit(int64_t slot, bool last);  // the latest screen as the picture of slot, when it differs from the shown
  void writePending(int64_t delayCs);

  PictureSize size_;
  FrameBudget budget_;
  GifFile file_;
  GifMemory own_;      // unused when memory is lent
  GifMemory& memory_;  // the shown and the latest screens, the pending frame's pixels
  Rgb16 shownRgb_{};
  Rgb16 latestRgb_{};
  PixelRect unsettled_;       // where the shown and the latest screens may hold different indices
  bool latestKnown_ = false;  // whether memory_.latest is the screen handed over before
  int64_t latestSlot_ = 0;
  Pending pending_;
  int frames_ = 0;  // made so far, the pending one included
  bool failed_ = false;
  std::string error_;
};

// The smallest rectangle holding every pixel whose colour differs between the two screens (under
// each one's palette); empty when they look the same. Only `within` is compared: the caller knows
// the indices are the same outside it, and when the palettes differ it must be the whole screen.
PixelRect changedRect(std::span<const uint8_t> was, const Rgb16& wasRgb, std::span<const uint8_t> now,
                      const Rgb16& nowRgb, const PixelRect& within = {0, 0, kFrameWidth - 1, kFrameHeight - 1});

}  // namespace scenova
