// An animated GIF played back as a viewer shows it, for the outputs target: decoded with the
// system's GIF library, each frame's rectangle painted over the frames before it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

struct GifPlayback {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB of every pixel once the last frame is painted
  int frames = 0;
  int64_t delayCs = 0;        // the frames' delays added up
  bool delayAtMost = false;   // some delay stands at the format's largest, so the sum may be short
  std::vector<uint8_t> line;  // one row of a frame as read
};

// Plays the file at path into *into (its buffer is reused). Anything a viewer could not show as
// meant fails the input: a frame outside the screen, interlaced or transparent, a frame not
// drawn over the ones before, a colour index past its map, a first frame that leaves pixels unset.
void playGif(const std::string& path, GifPlayback* into);

}  // namespace fuzzing
