// The program's outer steps; the file loop does the rest.
#include "viewer/program.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "viewer/app/credits_run.h"
#include "viewer/app/file_loop.h"
#include "viewer/app/run_messages.h"
#include "viewer/app/thumbnail_run.h"
#include "viewer/command_line.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/gif/gif_output.h"
#include "viewer/output/modem/modem_line.h"
#include "viewer/output/png/png_output.h"
#include "viewer/output/scale/scaled_png_output.h"
#include "viewer/output/sink_list.h"
#include "viewer/output/term/term_output.h"
#include "viewer/output/terminal_safe.h"
#include "viewer/output/window/window_output.h"

namespace scenova {

namespace {

constexpr int kRunFailed = 1;
constexpr int kUsageError = 2;

// Where the pictures go and where the keys come from: the window or the terminal both, or
// picture files and no waiting. An output that fails to write says so through anyFailed().
struct Output {
  std::unique_ptr<FrameSink> frames;
  std::unique_ptr<KeySource> keys;
  KeySource* keySource = nullptr;
};

// The masks as a shell command line: each one quoted.
std::string quoted(const std::vector<std::string>& masks) {
  std::string text;
  for (const std::string& mask : masks) text += " '" + terminalSafe(mask) + "'";
  return text;
}

bool usableFolder(const std::string& folder, std::string_view kind, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    err << "scenova: cannot use " << terminalSafe(folder) << " as the folder for " << kind << " files\n";
    return false;
  }
  return true;
}

Output exportOutput(const Options& options, const FoundFiles& found, const Renderer& renderer, const ModemClock& clock,
                    std::ostream& err) {
  const ViewOptions& view = options.view;
  const PictureSize size = exportSize(view.scale.value_or(1), view.aspect);
  auto sinks = std::make_unique<SinkList>();
  if (options.pngDirectory) {
    if (!usableFolder(*options.pngDirectory, "PNG", err)) return {};
    auto pictures = view.scale || view.aspect
                        ? std::make_unique<PngOutput>(*options.pngDirectory, err, scaledPngWriter(size))
                        : std::make_unique<PngOutput>(*options.pngDirectory, err);
    pictures->planNames(foundNames(found));
    sinks->add(std::move(pictures));
  }
  if (view.gifDirectory) {
    if (!usableFolder(*view.gifDirectory, "GIF", err)) return {};
    sinks->add(std::make_unique<GifOutput>(*view.gifDirectory, size, view.baud.value_or(kDefaultGifBaud), clock,
                                           rgbOf(renderer.startPalette()), err));
  }
  Output files{std::move(sinks), std::make_unique<NoWaitKeys>()};
  files.keySource = files.keys.get();
  return files;
}

Output openOutput(const Options& options, const FoundFiles& found, const Renderer& renderer, const ModemClock& clock,
                  std::ostream& err) {
  const ViewOptions& view = options.view;
  if (options.pngDirectory || view.gifDirectory) return exportOutput(options, found, renderer, clock, err);
  std::string error;
  if (view.term != TermMode::kOff) {
    const TermDrawing drawing = view.term == TermMode::kSixel    ? TermDrawing::kSixel
                                : view.term == TermMode::kBlocks ? TermDrawing::kBlocks
                                                                 : TermDrawing::kAsk;
    auto terminal = TermOutput::open(drawing, &error);
    if (!terminal) {
      err << "scenova: --term needs a terminal (" << error << ")\n";
      return {};
    }
    KeySource* keys = terminal.get();
    return Output{std::move(terminal), nullptr, keys};
  }
  auto window = WindowOutput::open({view.scale, view.fullscreen, view.baud.value_or(0), &clock}, &error);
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
  if (isThumbnailCall(argc, argv)) return runThumbnail(argc, argv, err);  // a command line of its own
  const Options options = parseCommandLine(argc, argv);
  if (!options.error.empty()) {
    err << "scenova: " << terminalSafe(options.error) << " (see scenova --help)\n";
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
  const FoundFiles found = findFiles(options.masks);  // the one search of the run
  if (options.view.info) {
    const RunSummary summary = printCredits(found, out, err);
    out << summary.fileCount << " file(s) found" << std::endl;
    return summary.anyMissing() ? kRunFailed : 0;
  }
  RunSummary summary;
  bool outputFailed = false;
  {
    // Icons are looked up in the current directory.
    Renderer renderer({.mode = options.extended ? RenderMode::kExtended : RenderMode::kDefault, .iconFolder = "."});
    ModemClock clock;
    Output output = openOutput(options, found, renderer, clock, err);
    if (!output.frames) return kUsageError;
    output.keySource->reportMouse(renderer.mode() != nullptr && renderer.mode()->answersMouse());
    const FileNotes notes{.ansiArt = !options.extended, .usingExtended = options.verbose};
    summary = viewMatchingFiles(renderer, found, *output.frames, *output.keySource, err, &clock, notes);
    outputFailed = output.frames->anyFailed();
  }  // the window closes before the summary, as the text screen came back
  reportExtendedFiles(err, summary.usingExtended, summary.drawn);
  out << summary.fileCount << " file(s) found" << std::endl;
  // A run must not pass for complete when a picture is missing, in whatever output.
  return summary.anyMissing() || outputFailed ? kRunFailed : 0;
}

}  // namespace scenova
