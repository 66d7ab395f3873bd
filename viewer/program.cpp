// The program's outer steps; the file loop does the rest.
#include "viewer/program.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "viewer/app/file_loop.h"
#include "viewer/command_line.h"
#include "viewer/output/png/png_output.h"
#include "viewer/output/window/window_output.h"

namespace scenova {

namespace {

constexpr int kRunFailed = 1;
constexpr int kUsageError = 2;

// Where the pictures go and where the keys come from: the window both, or PNG files and no waiting.
struct Output {
  std::unique_ptr<FrameSink> frames;
  std::unique_ptr<KeySource> keys;
  KeySource* keySource = nullptr;
  PngOutput* png = nullptr;  // set for --png, whose failures end the run with kRunFailed
};

// The masks as a shell command line: each one quoted.
std::string quoted(const std::vector<std::string>& masks) {
  std::string text;
  for (const std::string& mask : masks) text += " '" + mask + "'";
  return text;
}

Output openOutput(const Options& options, std::ostream& err) {
  if (options.pngDirectory) {
    std::error_code ec;
    std::filesystem::create_directories(*options.pngDirectory, ec);
    if (ec || !std::filesystem::is_directory(*options.pngDirectory)) {
      err << "scenova: cannot use " << *options.pngDirectory << " as the folder for PNG files\n";
      return {};
    }
    auto pictures = std::make_unique<PngOutput>(*options.pngDirectory, err);
    pictures->planNames(matchedNames(options.masks));
    PngOutput* pngOutput = pictures.get();
    Output png{std::move(pictures), std::make_unique<NoWaitKeys>()};
    png.keySource = png.keys.get();
    png.png = pngOutput;
    return png;
  }
  std::string error;
  auto window = WindowOutput::open(&error);
  if (!window) {
    err << "scenova: no display available (" << error << "); to export the pictures instead, run: scenova --png DIR"
        << quoted(options.masks) << "\n";
    return {};
  }
  KeySource* keys = window.get();
  return Output{std::move(window), nullptr, keys};
}

}  // namespace

int runScenova(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  const Options options = parseCommandLine(argc, argv);
  if (!options.error.empty()) {
    err << "scenova: " << options.error << " (see scenova --help)\n";
    return kUsageError;
  }
  if (options.help) {
    out << helpText();
    return 0;
  }
  if (options.version) {
    out << versionText();
    return 0;
  }
  if (options.masks.empty()) {
    out << usageText();
    return 0;
  }
  Output output = openOutput(options, err);
  if (!output.frames) return kUsageError;
  RunSummary summary;
  {
    Session session(".");  // icons are looked up in the current directory
    summary = viewMatchingFiles(session, options.masks, *output.frames, *output.keySource, err);
  }
  // An unattended export must not pass for complete when a picture is missing.
  const bool pngIncomplete =
      output.png != nullptr && (output.png->anyFailed() || summary.unopened > 0 || !summary.unmatchedMasks.empty());
  output = {};  // the window closes before the summary, as the text screen came back
  out << summary.fileCount << " file(s) found" << std::endl;
  return pngIncomplete ? kRunFailed : 0;
}

}  // namespace scenova
