// The C interface of the page's WebAssembly module (wasm_api.h), over the viewer's front door: the
// one file of the web build that draws.
#include "web/wasm_api.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "viewer/core/byte_source.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/extended/extended_state.h"
#include "viewer/extended/text_variables.h"
#include "viewer/output/frame_sink.h"
#include "viewer/output/modem/counting_source.h"
#include "viewer/output/sauce/sauce_record.h"
#include "viewer/render/render.h"

namespace {

constexpr const char* kIconFolder = "/icons";  // the page writes the icon files it was given here
constexpr std::size_t kPixels = scenova::kFrameWidth * scenova::kFrameHeight;

// Ends the drawing after the command during which the reader's count reached the budget.
class BudgetSink final : public scenova::FrameSink {
 public:
  BudgetSink(const scenova::CountingSource& counted, int64_t budget) : counted_(counted), budget_(budget) {}
  bool wantsCommandFrame() override { return budget_ >= 0; }
  void commandDrawn(const scenova::FrameView& /*frame*/) override { stopped_ = counted_.taken() >= budget_; }
  bool stopRequested() const override { return stopped_; }

 private:
  const scenova::CountingSource& counted_;
  int64_t budget_;
  bool stopped_ = false;
};

// JSON string text: quotes, backslashes and control characters escaped.
void appendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

}  // namespace

// One page's drawing state: a renderer for each mode, started afresh for every file (cheaper than
// a new one, whose fonts' joins are found again), the last picture, its regions and its credits.
struct ScenovaWeb {
  std::array<std::unique_ptr<scenova::Renderer>, 2> renderers;  // default, extended
  std::vector<uint8_t> rgba = std::vector<uint8_t>(kPixels * 4);
  std::string regions = "[]";
  std::string sauce = "{}";
  int64_t taken = 0;
  int finished = 0;
};

namespace {

// One 4-byte store a pixel from a table of the 16 colours' R, G, B, 255 (a quarter of the work of
// storing each byte, which is most of a small file's time in the browser).
void copyPicture(ScenovaWeb& web, const scenova::FrameView& frame) {
  std::array<std::array<uint8_t, 4>, 16> colours{};
  for (std::size_t c = 0; c < colours.size(); ++c) {
    const uint32_t rgb = frame.rgb[c];
    colours[c] = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255};
  }
  uint8_t* out = web.rgba.data();
  for (std::size_t i = 0; i < kPixels; ++i) std::memcpy(out + i * 4, colours[frame.pixels[i] & 15].data(), 4);
}

void keepRegions(ScenovaWeb& web, const scenova::ExtendedState& state) {
  web.regions = "[";
  for (const scenova::MouseRegion& r : state.mouseRegions) {
    if (web.regions.size() > 1) web.regions += ',';
    web.regions += "{\"left\":" + std::to_string(r.left) + ",\"top\":" + std::to_string(r.top) +
                   ",\"right\":" + std::to_string(r.right) + ",\"bottom\":" + std::to_string(r.bottom) +
                   ",\"invert\":" + (r.invert ? "true" : "false") + ",\"text\":";
    appendJsonString(web.regions, r.text);
    web.regions += '}';
  }
  web.regions += ']';
}

}  // namespace

extern "C" {

ScenovaWeb* scenova_web_new() { return new ScenovaWeb(); }
void scenova_web_free(ScenovaWeb* web) { delete web; }

int scenova_web_render(ScenovaWeb* web, const uint8_t* bytes, std::size_t size, int extended, double budget,
                       double modified) {
  std::unique_ptr<scenova::Renderer>& kept = web->renderers[extended != 0 ? 1 : 0];
  if (kept) {
    kept->restart();
  } else {
    scenova::RenderOptions options;
    options.mode = extended != 0 ? scenova::RenderMode::kExtended : scenova::RenderMode::kDefault;
    options.iconFolder = kIconFolder;
    kept = std::make_unique<scenova::Renderer>(options);
  }
  scenova::Renderer& renderer = *kept;
  auto* state = dynamic_cast<scenova::ExtendedState*>(renderer.mode());
  if (state != nullptr && modified >= 0) scenova::setFileStamp(*state, static_cast<std::time_t>(modified));
  scenova::MemorySource raw(bytes, size);
  scenova::DosTextFilter text(raw);
  // The budget ends the drawing after the command that reached it (the door's own budget cuts the
  // text mid-command), so playback shows whole commands.
  scenova::CountingSource counted(text);
  BudgetSink sink(counted, static_cast<int64_t>(budget));
  copyPicture(*web, renderer.renderText(counted, &sink));
  if (state != nullptr)
    keepRegions(*web, *state);
  else
    web->regions = "[]";
  web->taken = counted.taken();
  web->finished = sink.stopRequested() ? 0 : 1;
  return web->finished;
}

const uint8_t* scenova_web_rgba(const ScenovaWeb* web) { return web->rgba.data(); }
const char* scenova_web_regions(const ScenovaWeb* web) { return web->regions.c_str(); }
double scenova_web_taken(const ScenovaWeb* web) { return static_cast<double>(web->taken); }

const char* scenova_web_sauce(ScenovaWeb* web, const uint8_t* bytes, std::size_t size) {
  const auto record = scenova::parseSauceOfFile(std::span<const uint8_t>(bytes, size));
  web->sauce = "{";
  if (record) {
    web->sauce += "\"title\":";
    appendJsonString(web->sauce, record->title);
    web->sauce += ",\"author\":";
    appendJsonString(web->sauce, record->author);
  }
  web->sauce += '}';
  return web->sauce.c_str();
}

}  // extern "C"
