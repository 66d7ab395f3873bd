// Drawing a picture and its text line in the terminal, and reading its keys.
#include "viewer/output/term/term_view.h"

#include <algorithm>

#include "viewer/output/scale/scaled_picture.h"
#include "viewer/output/term/half_blocks.h"
#include "viewer/output/term/sixel_encoder.h"
#include "viewer/output/term/term_fit.h"
#include "viewer/output/term/term_keys.h"
#include "viewer/output/terminal_safe.h"

namespace scenova {

namespace {

// Sixel pictures of terminals that give no pixel size: the monitor's 640 x 480.
constexpr int kDefaultPixelWidth = 640, kDefaultPixelHeight = 480;

// Cursor position, counted from 1.
std::string cursorTo(int row, int column) { return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H"; }

}  // namespace

std::unique_ptr<TermView> TermView::open(TermDrawing drawing, int inFd, int outFd, std::string* error) {
  auto terminal = Terminal::open(inFd, outFd, error);
  if (!terminal) return nullptr;
  std::unique_ptr<TermView> view(new TermView(std::move(terminal)));
  // kSixel forces sixel and kBlocks forces half blocks; only kAsk sends the device-attributes
  // question, waiting up to kAttributesTimeoutMs for the answer.
  view->sixel_ = drawing == TermDrawing::kSixel ||
                 (drawing == TermDrawing::kAsk && view->terminal_->speaksSixel(kAttributesTimeoutMs));
  return view;
}

void TermView::show(const FrameView& frame, std::string_view line) {
  const TerminalSize size = terminal_->size();
  // Attributes are reset and the screen cleared so that nothing of a larger earlier picture is
  // left.
  std::string out = "\x1b[0m\x1b[2J";
  if (sixel_) {
    const bool known = size.pixelWidth > 0 && size.pixelHeight > 0;
    const PictureSize fit = known ? sixelPictureSize(size.pixelWidth, size.pixelHeight, size.rows)
                                  : PictureSize{kDefaultPixelWidth, kDefaultPixelHeight};
    // Pixels per text row: 768 pixels over 48 rows gives 16; when the size is unknown, 16 is
    // assumed.
    const int cellHeight = known ? std::max(1, size.pixelHeight / size.rows) : 16;
    out += cursorTo(1, 1) + encodeSixel(scalePicture(frame.pixels, fit), frame.rgb);
    // The text line goes on the first row below the picture, rounded up: a height of 480 in
    // 16-pixel cells gives row 31, never past the last row.
    lineRow_ = std::min(size.rows, (fit.height + cellHeight - 1) / cellHeight + 1);
  } else {
    const PictureSize fit = blockPictureSize(size.columns, size.rows);
    // The picture is centred: 100 columns and a width of 80 give column 11.
    const int left = (size.columns - fit.width) / 2 + 1;
    out += encodeHalfBlocks(scalePicture(frame.pixels, fit), frame.rgb, 1, left);
    // Each text row holds two pixel rows, so a height of 96 puts the line on row 49.
    lineRow_ = fit.height / 2 + 1;
  }
  terminal_->write(out);
  setLine(line);
}

// A file's name may hold control bytes; they are shown as '?', never sent to the terminal.
void TermView::setLine(std::string_view line) {
  // The row comes from the last show(), so show() must run before the first setLine().
  terminal_->write(cursorTo(lineRow_, 1) + "\x1b[0m\x1b[2K" + terminalSafe(line));
}

int TermView::readKey() {
  // An extended key gives two bytes; both are queued, so one call returns 0 and the next returns
  // the scan code.
  if (keys_.empty()) {
    const TermKey key = readTermKey([this](int timeoutMs) { return terminal_->readByte(timeoutMs); });
    // A count of 0 means the input ended.
    if (key.count == 0) return -1;
    for (int i = 0; i < key.count; ++i) keys_.push_back(key.bytes[i]);
  }
  const int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace scenova
