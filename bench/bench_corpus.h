// The shared corpus of real scripts for the benchmarks, loaded once, and a headless viewer that
// draws a file as `scenova --png` does: through the front door (the DOS text rules, the file step), then
// the status line, whose state the next file meets.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "viewer/app/status_line.h"
#include "viewer/render/render.h"

namespace bench_corpus {

struct Script {
  std::string name;   // file name without its directory
  std::string bytes;  // the file as it is stored
  uint32_t fileSize = 0;
};

inline std::filesystem::path corpusDirectory() { return std::filesystem::path(SCENOVA_SHARED_DIR) / "corpus/rips"; }

// In name order, as the program lists them.
inline const std::vector<Script>& corpus() {
  static const std::vector<Script> scripts = [] {
    std::vector<Script> all;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(corpusDirectory(), ec)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string bytes(std::istreambuf_iterator<char>(in), {});
      const auto size = static_cast<uint32_t>(bytes.size());
      all.push_back({entry.path().filename().string(), std::move(bytes), size});
    }
    std::sort(all.begin(), all.end(), [](const Script& a, const Script& b) { return a.name < b.name; });
    return all;
  }();
  return scripts;
}

// One session for a whole run, as the program keeps it. A file's picture is what drawPicture
// leaves; drawStatusLine then draws over it as the program does before the next file.
class HeadlessViewer {
 public:
  HeadlessViewer() = default;  // icons from the current directory, as the program

  void draw(const Script& script) {
    drawPicture(script);
    drawStatusLine(script);
  }

  void drawPicture(const Script& script) { renderer_.render(script.bytes); }

  void drawStatusLine(const Script& script) {
    scenova::drawStatusLine(renderer_.device(), script.name, script.fileSize);
  }

  const bgi::BgiDevice& device() const { return renderer_.device(); }

 private:
  scenova::Renderer renderer_;
};

}  // namespace bench_corpus
