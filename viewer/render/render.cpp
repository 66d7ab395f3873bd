// The front door over the session: the mode's table, the DOS text rules, the budget, the count.
#include "viewer/render/render.h"

#include "viewer/core/dos_text_filter.h"
#include "viewer/output/frame_of.h"
#include "viewer/script/extended_dispatch.h"
#include "viewer/script/session.h"

namespace scenova {

namespace {

const DispatchTable& tableOf(RenderMode mode) {
  return mode == RenderMode::kExtended ? extendedDispatch() : reportingDispatch();
}

}  // namespace

Renderer::Renderer(RenderOptions options)
    : options_(std::move(options)), session_(std::make_unique<Session>(options_.iconFolder, tableOf(options_.mode))) {}

Renderer::~Renderer() = default;

FrameView Renderer::render(std::span<const uint8_t> bytes) {
  MemorySource raw(bytes.data(), bytes.size());
  DosTextFilter text(raw);
  return renderText(text, options_.frames);
}

FrameView Renderer::render(std::string_view bytes) {
  return render(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

FrameView Renderer::renderText(ByteSource& text, FrameSink* frames, ModemClock* clock) {
  counted_.reset();
  limited_.reset();
  if (options_.byteBudget) limited_.emplace(text, *options_.byteBudget);
  counted_.emplace(limited_ ? static_cast<ByteSource&>(*limited_) : text);
  if (clock != nullptr) clock->follow(&*counted_);
  if (frames != nullptr)
    session_->drawFile(*counted_, *frames);
  else
    session_->drawFile(*counted_);
  bytesDrawn_ = static_cast<uint64_t>(counted_->taken());
  return frame();
}

FrameView Renderer::frame() const { return session_->frame(); }

void Renderer::restart() { session_->restart(); }

bgi::BgiDevice& Renderer::device() { return session_->device(); }
const bgi::BgiDevice& Renderer::device() const { return session_->device(); }
ModeState* Renderer::mode() { return session_->context().mode.get(); }
const bgi::palettetype& Renderer::startPalette() const { return session_->startPalette(); }

}  // namespace scenova
