// The animation of each file, started with the file and finished with its script.
#include "viewer/output/gif/gif_output.h"

#include <sys/stat.h>

#include <vector>

#include "viewer/output/modem/modem_line.h"
#include "viewer/output/terminal_safe.h"

namespace scenova {

std::string gifNameFor(std::string_view foundName) {
  const size_t dot = foundName.rfind('.');
  return std::string(dot == std::string_view::npos ? foundName : foundName.substr(0, dot)) + ".gif";
}

GifOutput::GifOutput(std::string directory, PictureSize size, int baud, const std::array<uint32_t, 16>& startRgb,
                     std::ostream& errors, GifMemory* memory)
    : directory_(std::move(directory)),
      size_(size),
      baud_(baud),
      slotOfBytes_(baud),
      startRgb_(startRgb),
      errors_(errors),
      memory_(memory != nullptr ? *memory : own_) {
  if (!directory_.empty() && directory_.back() != '/') directory_ += '/';
}

// The slot a script of path's size ends in; 0 when its size is not known.
int64_t GifOutput::lastSlotOf(const std::string& path) const {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return slotOf(modemMicros(info.st_size, baud_));
}

// The screen every file starts from: cleared to colour 0, the start palette in force.
void GifOutput::fileStarted(const StartedFile& file) {
  static const std::vector<uint8_t> kCleared(kFrameWidth * kFrameHeight, 0);
  const FrameView start{std::span<const uint8_t, kFrameWidth * kFrameHeight>(kCleared.data(), kCleared.size()),
                        startRgb_};
  path_ = directory_ + gifNameFor(file.foundName);
  recorder_.reset();  // before its memory serves the next one
  recorder_ = std::make_unique<GifRecorder>(memory_, size_, lastSlotOf(file.path));
  std::string error;
  if (!recorder_->start(path_, start, &error)) {
    errors_ << "scenova: cannot write " << terminalSafe(path_) << ": " << error << '\n';
    recorder_.reset();
    failed_ = true;
  }
}

void GifOutput::scriptDrawn(const FrameView& frame, std::string_view /*foundName*/) {
  if (!recorder_) return;
  std::string error;
  if (!recorder_->finish(frame, slotOfBytes_(frame.arrived), &error)) {
    errors_ << "scenova: cannot write " << terminalSafe(path_) << ": " << error << '\n';
    failed_ = true;
  }
  recorder_.reset();
}

}  // namespace scenova
