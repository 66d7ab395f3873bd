// Fill seeds that real art places inside stroked letters: every corpus script is drawn, and at each
// flood fill whose seed lies in the box of stroked text drawn in the fill's border colour, the fill
// is made on a copy of the screen and must stay inside that text's box, as the references show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/core/meganum.h"
#include "viewer/graphics/bgi_device.h"
#include "viewer/script/dispatch.h"
#include "viewer/script/file_reset.h"
#include "viewer/script/script_reader.h"
#include "viewer/script/session.h"

namespace {

struct TextBox {
  int left, top, right, bottom;
  int16_t color, font, size;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct SeedResult {
  std::string file;
  int16_t font, size, x, y;
  bool contained;
  bool painted;  // false: the seed lies on our stroke, so the fill paints nothing
};

// Dispatches every command and, around it, watches stroked text and the fills seeded inside it.
class SeedWatcher final : public scenova::CommandSink {
 public:
  SeedWatcher(scenova::ViewerContext& ctx, bgi::BgiDevice& device, std::string file)
      : ctx_(ctx), device_(device), file_(std::move(file)) {}

  void command(const scenova::ScriptCommand& cmd) override {
    if (cmd.level == 0 && cmd.letter == 'F' && cmd.length >= 6) checkSeed(cmd);
    const bool text = cmd.level == 0 && (cmd.letter == '@' || cmd.letter == 'T');
    bgi::textsettingstype style{};
    device_.gettextsettings(&style);
    if (!text || style.font < 1 || style.font > bgi::kStrokedFontCount) {
      scenova::dispatchCommand(scenova::defaultDispatch(), ctx_, cmd);
      return;
    }
    const bgi::Framebuffer before = device_.framebuffer();
    scenova::dispatchCommand(scenova::defaultDispatch(), ctx_, cmd);
    recordInk(before, style);
  }

  std::vector<SeedResult> results;

 private:
  void recordInk(const bgi::Framebuffer& before, const bgi::textsettingstype& style) {
    const bgi::Framebuffer& after = device_.framebuffer();
    TextBox box{bgi::kScreenWidth, bgi::kScreenHeight, -1, -1, device_.getcolor(), style.font, style.charsize};
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        if (after.at(x, y) == before.at(x, y)) continue;
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
    if (box.right >= 0) boxes_.push_back(box);
  }

  // Seeds are viewport-relative; the boxes are on the screen.
  void checkSeed(const scenova::ScriptCommand& cmd) {
    bgi::viewporttype view{};
    device_.getviewsettings(&view);
    const int x = scenova::megaNumAt(cmd.text, 0) + view.left, y = scenova::megaNumAt(cmd.text, 2) + view.top;
    const int16_t border = scenova::megaNumAt(cmd.text, 4);
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
      if (it->color != border || !it->holds(x, y)) continue;
      SeedResult r{file_, it->font, it->size, static_cast<int16_t>(x), static_cast<int16_t>(y), false, false};
      fillOnACopy(cmd, *it, r);
      results.push_back(r);
      return;
    }
  }

  // The fill made on a copy of the device: every pixel it changes must lie in the text's box.
  void fillOnACopy(const scenova::ScriptCommand& cmd, const TextBox& box, SeedResult& r) const {
    bgi::BgiDevice copy = device_;
    copy.floodfill(scenova::megaNumAt(cmd.text, 0), scenova::megaNumAt(cmd.text, 2), scenova::megaNumAt(cmd.text, 4));
    const bgi::Framebuffer& before = device_.framebuffer();
    r.contained = true;
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        if (copy.framebuffer().at(x, y) == before.at(x, y)) continue;
        r.painted = true;
        r.contained &= box.holds(x, y);
      }
    }
  }

  scenova::ViewerContext& ctx_;
  bgi::BgiDevice& device_;
  std::string file_;
  std::vector<TextBox> boxes_;
};

// The script drawn as the program draws a file (its start-up, the per-file reset, the DOS text
// rules), watched command by command.
std::vector<SeedResult> seedsOf(const std::filesystem::path& script) {
  scenova::Session session(script.parent_path());
  scenova::resetForFile(session.context(), session.startPalette());
  scenova::FileSource file;
  if (!file.open(script.string())) return {};
  scenova::DosTextFilter text(file);
  auto arguments = std::make_unique<scenova::ArgumentBuffer>();
  SeedWatcher watcher(session.context(), session.device(), script.stem().string());
  scenova::readScript(text, *arguments, watcher);
  return watcher.results;
}

TEST(DeviceTextCorpusSeeds, FillsSeededInsideStrokedLettersStayInside) {
  const std::filesystem::path rips = std::filesystem::path(SCENOVA_SHARED_DIR) / "corpus" / "rips";
  if (!std::filesystem::is_directory(rips)) GTEST_SKIP() << "no " << rips.string() << ": the corpus is not at hand";
  std::vector<std::filesystem::path> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(rips)) scripts.push_back(entry.path());
  std::sort(scripts.begin(), scripts.end());
  int seeds = 0, contained = 0;
  struct Tally {
    int seeds = 0, contained = 0, painted = 0;
  };
  std::map<std::pair<int, int>, Tally> byFontAndSize;
  for (const auto& script : scripts) {
    for (const SeedResult& r : seedsOf(script)) {
      ++seeds;
      contained += r.contained;
      Tally& tally = byFontAndSize[{r.font, r.size}];
      ++tally.seeds;
      tally.contained += r.contained;
      tally.painted += r.painted;
      EXPECT_TRUE(r.contained) << r.file << ": font " << r.font << " size " << r.size << ", the fill from " << r.x
                               << "," << r.y << " leaves the text";
    }
  }
  for (const auto& [key, tally] : byFontAndSize) {
    std::cout << "font " << key.first << " size " << key.second << ": " << tally.contained << " of " << tally.seeds
              << " contained, " << tally.painted << " filling inside a letter (the others lie on its stroke)\n";
  }
  std::cout << contained << " of " << seeds << " fill seeds inside stroked text stay inside\n";
  EXPECT_GT(seeds, 0);
}

}  // namespace
