// The front door over the session: the mode's table, the DOS text rules, the budget, the count.
#include "viewer/render/render.h"

#include <optional>

#include "viewer/core/dos_text_filter.h"
#include "viewer/core/limited_source.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/modem/counting_source.h"
#include "viewer/script/extended_dispatch.h"
#include "viewer/script/session.h"

namespace scenova {

namespace {

// The extended mode gets the extended table; every other mode gets the reporting table, which
// draws as the default one does but counts the commands only the extended mode would draw.
const DispatchTable& tableOf(RenderMode mode) {
  return mode == RenderMode::kExtended ? extendedDispatch() : reportingDispatch();
}

// Lends each command's frame on with the count of bytes the reader had taken by then.
class ArrivalStamp final : public FrameSink {
 public:
  ArrivalStamp(FrameSink& inner, const CountingSource& counted) : inner_(inner), counted_(counted) {}
  bool wantsCommandFrame() override { return inner_.wantsCommandFrame(); }
  // The frame is copied and its arrival count replaced by the bytes the counting reader has handed
  // out so far, so the inner sink sees how far into the text each command ended.
  void commandDrawn(const FrameView& frame) override {
    FrameView stamped = frame;
    stamped.arrived = counted_.taken();
    inner_.commandDrawn(stamped);
  }
  bool stopRequested() const override { return inner_.stopRequested(); }

 private:
  FrameSink& inner_;
  const CountingSource& counted_;
};

}  // namespace

// options_ is declared before session_, so it is already filled when the session reads
// options_.iconFolder and options_.mode here; swapping the two members would hand the session a
// moved-from path.
Renderer::Renderer(RenderOptions options)
    : options_(std::move(options)), session_(std::make_unique<Session>(options_.iconFolder, tableOf(options_.mode))) {}

Renderer::~Renderer() = default;

// The stored bytes pass through the DOS text filter first, so the budget and the count below apply
// to the filtered text, not to the raw bytes.
FrameView Renderer::render(std::span<const uint8_t> bytes) {
  MemorySource raw(bytes.data(), bytes.size());
  DosTextFilter text(raw);
  return renderText(text, options_.frames);
}

FrameView Renderer::render(std::string_view bytes) {
  return render(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

FrameView Renderer::renderText(ByteSource& text, FrameSink* frames) {
  std::optional<LimitedSource> limited;
  if (options_.byteBudget) limited.emplace(text, *options_.byteBudget);
  // The counter sits outside the limit, so taken() counts only the bytes the budget let through.
  CountingSource counted(limited ? static_cast<ByteSource&>(*limited) : text);
  if (frames != nullptr) {
    ArrivalStamp stamped(*frames, counted);
    session_->drawFile(counted, stamped);
  } else {
    session_->drawFile(counted);
  }
  // Kept after drawing so that frame() can report it again later without a new render.
  bytesDrawn_ = static_cast<uint64_t>(counted.taken());
  return frame();
}

FrameView Renderer::frame() const {
  FrameView view = session_->frame();
  view.arrived = static_cast<int64_t>(bytesDrawn_);
  return view;
}

void Renderer::restart() { session_->restart(); }

bgi::BgiDevice& Renderer::device() { return session_->device(); }
const bgi::BgiDevice& Renderer::device() const { return session_->device(); }
ModeState* Renderer::mode() { return session_->context().mode.get(); }
const bgi::palettetype& Renderer::startPalette() const { return session_->startPalette(); }

}  // namespace scenova
