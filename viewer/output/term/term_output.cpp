// The terminal as the viewer's output and key source.
#include "viewer/output/term/term_output.h"

#include <unistd.h>
namespace scenova {

// TermOutput can only be built here; the terminal on standard input and output is taken over by
// TermView.
std::unique_ptr<TermOutput> TermOutput::open(TermDrawing drawing, std::string* error) {
  auto view = TermView::open(drawing, STDIN_FILENO, STDOUT_FILENO, error);
  if (!view) return nullptr;
  return std::unique_ptr<TermOutput>(new TermOutput(std::move(view)));
}

void TermOutput::fileStarted(const StartedFile& file) {
  name_ = file.foundName;
  credit_ = file.credit;
  // A new file clears the prompt flag, so its line shows the credits again.
  prompt_ = false;
}

void TermOutput::deletePromptDrawn() { prompt_ = true; }

void TermOutput::waitingForKey(const FrameView& frame) {
  // The prompt replaces the credits; the credits are added after two spaces only when there are
  // any.
  const std::string line = name_ + (prompt_ ? "  Delete file? [Y/n]" : credit_.empty() ? "" : "  " + credit_);
  view_->show(frame, line);
}

int TermOutput::readKey() {
  const int key = view_->readKey();
  // Any negative value from the view means the input ended.
  return key < 0 ? kKeysClosed : key;
}

}  // namespace scenova
