// The program's outer steps; the file loop does the rest.
#include "viewer/program.h"

#include <string>

#include "viewer/app/credits_run.h"
#include "viewer/app/file_loop.h"
#include "viewer/app/run_messages.h"
#include "viewer/app/thumbnail_run.h"
#include "viewer/app/wall_clock.h"
#include "viewer/command_line.h"
#include "viewer/output/terminal_safe.h"
#include "viewer/run_outputs.h"

namespace scenova {

namespace {

constexpr int kRunFailed = 1;
constexpr int kUsageError = 2;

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
    const SteadyClock clock;
    const RunOutputs outputs = assembleOutputs(options, found, renderer, clock, err);
    if (!outputs.frames) return kUsageError;
    outputs.keys->reportMouse(renderer.mode() != nullptr && renderer.mode()->answersMouse());
    const FileNotes notes{.ansiArt = !options.extended, .usingExtended = options.verbose};
    summary = viewMatchingFiles(renderer, found, *outputs.frames, *outputs.keys, err, notes);
    outputFailed = outputs.frames->anyFailed();
  }  // the window closes before the summary, as the text screen came back
  reportExtendedFiles(err, summary.usingExtended, summary.drawn);
  out << summary.fileCount << " file(s) found" << std::endl;
  // A run must not pass for complete when a picture is missing, in whatever output.
  return summary.anyMissing() || outputFailed ? kRunFailed : 0;
}

}  // namespace scenova
