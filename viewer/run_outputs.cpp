// Each output made as its options ask; the list is decided in assembleOutputs alone.
#include "viewer/run_outputs.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "viewer/app/modem_pacing.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/gif/gif_output.h"
#include "viewer/output/modem/modem_line.h"
#include "viewer/output/png/png_output.h"
#include "viewer/output/scale/scaled_png_output.h"
#include "viewer/output/term/term_output.h"
#include "viewer/output/terminal_safe.h"
#include "viewer/output/window/window_output.h"

namespace scenova {

namespace {

// The masks as a shell command line: each one quoted.
std::string quoted(const std::vector<std::string>& masks) {
  std::string text;
  // Each mask is made terminal-safe and put in single quotes after a space, so masks {"a*.rip"}
  // give " 'a*.rip'", ready to follow the suggested command.
  for (const std::string& mask : masks) text += " '" + terminalSafe(mask) + "'";
  return text;
}

bool usableFolder(const std::string& folder, std::string_view kind, std::ostream& err) {
  std::error_code ec;
  // The error-code form reports failure instead of throwing; the directory test also turns away a
  // path that exists but is not a folder.
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    err << "scenova: cannot use " << terminalSafe(folder) << " as the folder for " << kind << " files\n";
    return false;
  }
  return true;
}

std::unique_ptr<FrameSink> pngOutput(const Options& options, const FoundFiles& found, std::ostream& err) {
  const ViewOptions& view = options.view;
  if (!usableFolder(*options.pngDirectory, "PNG", err)) return nullptr;
  // A scaled writer is used only when a scale or an aspect was asked for; with the aspect alone
  // the scale is taken as 1.
  auto pictures = view.scale || view.aspect
                      ? std::make_unique<PngOutput>(*options.pngDirectory, err,
                                                    scaledPngWriter(exportSize(view.scale.value_or(1), view.aspect)))
                      : std::make_unique<PngOutput>(*options.pngDirectory, err);
  // The names are planned over every found file before any picture is drawn.
  pictures->planNames(foundNames(found));
  return pictures;
}

std::unique_ptr<FrameSink> gifOutput(const ViewOptions& view, const Renderer& renderer, std::ostream& err) {
  if (!usableFolder(*view.gifDirectory, "GIF", err)) return nullptr;
  // The GIF writer gets the device's start palette as RGB and, without --baud, kDefaultGifBaud as
  // its pacing.
  return std::make_unique<GifOutput>(*view.gifDirectory, exportSize(view.scale.value_or(1), view.aspect),
                                     view.baud.value_or(kDefaultGifBaud), rgbOf(renderer.startPalette()), err);
}

// The terminal both shows the pictures and gives the keys.
RunOutputs terminalOutput(TermMode mode, std::ostream& err) {
  // Any term mode other than sixel or blocks leaves the choice to the terminal.
  const TermDrawing drawing = mode == TermMode::kSixel    ? TermDrawing::kSixel
                              : mode == TermMode::kBlocks ? TermDrawing::kBlocks
                                                          : TermDrawing::kAsk;
  std::string error;
  auto terminal = TermOutput::open(drawing, &error);
  if (!terminal) {
    err << "scenova: --term needs a terminal (" << error << ")\n";
    return {};
  }
  // The raw pointer is taken before ownership moves into the list; moving the unique_ptr leaves
  // the object in place, so keys still points at it. ownKeys stays null, as the list owns the key
  // source.
  RunOutputs run{std::make_unique<SinkList>(), nullptr, terminal.get()};
  run.frames->add(std::move(terminal));
  return run;
}

// The window both shows the pictures and gives the keys; at --baud its frames are paced by the clock.
RunOutputs windowOutput(const Options& options, const WallClock& clock, std::ostream& err) {
  const ViewOptions& view = options.view;
  std::string error;
  auto window = WindowOutput::open({view.scale, view.fullscreen}, &error);
  if (!window) {
    err << "scenova: no display available (" << error << "); to export the pictures instead, run: scenova --png DIR"
        << quoted(options.masks) << "\n";
    return {};
  }
  RunOutputs run{std::make_unique<SinkList>(), nullptr, window.get()};
  // At --baud the window sits inside the pacing sink, which also gets the keys and the clock.
  if (view.baud)
    run.frames->add(std::make_unique<ModemPacing>(std::move(window), *run.keys, clock, *view.baud));
  else
    run.frames->add(std::move(window));
  return run;
}

}  // namespace

RunOutputs assembleOutputs(const Options& options, const FoundFiles& found, const Renderer& renderer,
                           const WallClock& clock, std::ostream& errors) {
  const ViewOptions& view = options.view;
  // Without --png or --gif nothing is written to files, and --term takes precedence over the
  // window.
  if (!options.pngDirectory && !view.gifDirectory)
    return view.term != TermMode::kOff ? terminalOutput(view.term, errors) : windowOutput(options, clock, errors);
  RunOutputs files{std::make_unique<SinkList>(), std::make_unique<NoWaitKeys>(), nullptr};
  // Set only once ownKeys exists; the files need no key waits.
  files.keys = files.ownKeys.get();
  if (options.pngDirectory) {
    auto pictures = pngOutput(options, found, errors);
    // An empty result leaves frames null, which the program treats as a usage error; --png and
    // --gif can share one list.
    if (!pictures) return {};
    files.frames->add(std::move(pictures));
  }
  if (view.gifDirectory) {
    auto animations = gifOutput(view, renderer, errors);
    if (!animations) return {};
    files.frames->add(std::move(animations));
  }
  return files;
}

}  // namespace scenova
