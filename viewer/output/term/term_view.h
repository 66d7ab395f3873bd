// The --term view: each picture drawn in the terminal (sixel or half blocks, chosen by asking the
// terminal unless forced), a text line below it with the file's name, and the keys as DOS gave them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "viewer/output/frame.h"
#include "viewer/output/term/terminal.h"

namespace scenova {

enum class TermDrawing { kAsk, kSixel, kBlocks };

// How long the terminal may take to answer the device-attributes question.
inline constexpr int kAttributesTimeoutMs = 300;

class TermView {
 public:
  // Takes over the terminal on inFd/outFd; nullptr with the reason in *error when it cannot.
  static std::unique_ptr<TermView> open(TermDrawing drawing, int inFd, int outFd, std::string* error);

  bool sixel() const { return sixel_; }
  // The picture, fitted to the terminal's size now, and the text line below it.
  void show(const FrameView& frame, std::string_view line);
  // Replaces the text line (the delete prompt).
  void setLine(std::string_view line);
  // The next DOS key byte (extended keys: 0, then the scan code), or -1 when the input ended.
  int readKey();

 private:
  explicit TermView(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) {}
  std::unique_ptr<Terminal> terminal_;
  bool sixel_ = false;
  int lineRow_ = 1;
  std::deque<int> keys_;
};

}  // namespace scenova
