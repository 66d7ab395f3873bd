// The shared corpus of real scripts for the benchmarks: loaded once, and a headless viewer that
// draws a script as `scenova --png` does (reset, read and draw, clipboard released).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "viewer/byte_source.h"
#include "viewer/dispatch.h"
#include "viewer/file_reset.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/graphics/fonts/builtin_fonts.h"
#include "viewer/script_reader.h"
#include "viewer/status_line.h"

namespace bench_corpus {

struct Script {
  std::string name;   // file name without its directory
  std::string bytes;  // as the program reads the file: DOS text (see asDosText)
  uint32_t fileSize = 0;
};

// What DosTextFile hands the reader: carriage returns dropped, a Ctrl-Z ends the text.
inline std::string asDosText(std::string raw) {
  if (const auto z = raw.find('\x1A'); z != std::string::npos) raw.resize(z);
  std::erase(raw, '\r');
  return raw;
}

inline std::filesystem::path corpusDirectory() {
  if (const char* shared = std::getenv("SCENOVA_SHARED")) return std::filesystem::path(shared) / "corpus/rips";
  return std::filesystem::path(SCENOVA_SOURCE_DIR) / "../shared/corpus/rips";
}

// In name order, so that runs list files alike.
inline const std::vector<Script>& corpus() {
  static const std::vector<Script> scripts = [] {
    std::vector<Script> all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(corpusDirectory(), ec)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string raw(std::istreambuf_iterator<char>(in), {});
      const auto size = static_cast<uint32_t>(raw.size());
      all.push_back({entry.path().filename().string(), asDosText(std::move(raw)), size});
    }
    std::sort(all.begin(), all.end(), [](const Script& a, const Script& b) { return a.name < b.name; });
    return all;
  }();
  return scripts;
}

// One device and context for a whole run, as the program keeps them. A file's picture is what
// drawPicture leaves; the status line drawn after it is part of the state the next file meets.
class HeadlessViewer final : public scenova::CommandSink {
 public:
  HeadlessViewer() : device_(std::make_unique<bgi::BgiDevice>()), ctx_(*device_) {
    bgi::registerBuiltinFonts(*device_);
    int16_t driver = bgi::kEgaDriver, mode = bgi::kEgaHiMode;
    device_->initgraph(&driver, &mode, "");
    device_->getpalette(&start_);
  }

  void draw(const Script& script) {
    drawPicture(script);
    drawStatusLine(script);
  }

  void drawPicture(const Script& script) {
    scenova::resetForFile(ctx_, start_);
    scenova::MemorySource source(script.bytes);
    scenova::readScript(source, arguments_, *this);
    ctx_.clipboard.release();
  }

  void drawStatusLine(const Script& script) { scenova::drawStatusLine(*device_, script.name, script.fileSize); }

  void command(const scenova::ScriptCommand& cmd) override { scenova::dispatchCommand(ctx_, cmd); }
  const bgi::BgiDevice& device() const { return *device_; }

 private:
  std::unique_ptr<bgi::BgiDevice> device_;
  scenova::ViewerContext ctx_;
  scenova::ArgumentBuffer arguments_{};
  bgi::palettetype start_{};
};

}  // namespace bench_corpus
