// The outputs of a run, fed the same frames (--png and --gif in one run); any of them can end it.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "viewer/output/frame_sink.h"

namespace scenova {

class SinkList final : public FrameSink {
 public:
  void add(std::unique_ptr<FrameSink> sink) { sinks_.push_back(std::move(sink)); }
  bool empty() const { return sinks_.empty(); }

  void fileStarted(const StartedFile& file) override {
    for (auto& s : sinks_) s->fileStarted(file);
  }
  bool wantsCommandFrame() override {
    wanting_.clear();
    for (auto& s : sinks_)
      if (s->wantsCommandFrame()) wanting_.push_back(s.get());
    return !wanting_.empty();
  }
  void commandDrawn(const FrameView& frame) override {
    for (FrameSink* s : wanting_) s->commandDrawn(frame);
  }
  bool stopRequested() const override {
    return std::any_of(sinks_.begin(), sinks_.end(), [](const auto& s) { return s->stopRequested(); });
  }
  void scriptDrawn(const FrameView& frame, std::string_view foundName) override {
    for (auto& s : sinks_) s->scriptDrawn(frame, foundName);
  }
  void deletePromptDrawn() override {
    for (auto& s : sinks_) s->deletePromptDrawn();
  }
  void waitingForKey(const FrameView& frame) override {
    for (auto& s : sinks_) s->waitingForKey(frame);
  }
  bool anyFailed() const override {
    return std::any_of(sinks_.begin(), sinks_.end(), [](const auto& s) { return s->anyFailed(); });
  }

 private:
  std::vector<std::unique_ptr<FrameSink>> sinks_;
  std::vector<FrameSink*> wanting_;  // those that said yes for the command being drawn
};

}  // namespace scenova
