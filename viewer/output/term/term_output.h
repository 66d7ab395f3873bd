// The --term output: the pictures drawn in the terminal on standard output, keys read from the
// terminal on standard input, a text line below each picture with the file's name and credits.
#pragma once

#include <memory>
#include <string>

#include "viewer/output/frame_sink.h"
#include "viewer/output/key_source.h"
#include "viewer/output/term/term_view.h"

namespace scenova {

class TermOutput final : public FrameSink, public KeySource {
 public:
  // Nullptr, with the reason in *error, when standard input is no terminal.
  static std::unique_ptr<TermOutput> open(TermDrawing drawing, std::string* error);

  void fileStarted(const StartedFile& file) override;
  void deletePromptDrawn() override;
  void waitingForKey(const FrameView& frame) override;
  int readKey() override;

 private:
  explicit TermOutput(std::unique_ptr<TermView> view) : view_(std::move(view)) {}
  std::unique_ptr<TermView> view_;
  std::string name_, credit_;
  bool prompt_ = false;
};

}  // namespace scenova
