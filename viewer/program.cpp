// The program's outer steps; the file loop does the rest.
#include "viewer/program.h"

#include <filesystem>
#include <memory>
#include <string>

#include "viewer/command_line.h"
#include "viewer/output/png/png_output.h"
#include "viewer/output/window/window_output.h"
#include "viewer/app/file_loop.h"

namespace scenova {

namespace {

constexpr int kUsageError = 2;

std::unique_ptr<Display> openDisplay(const Options& options, std::ostream& err) {
  if (options.pngDirectory) {
    std::error_code ec;
    std::filesystem::create_directories(*options.pngDirectory, ec);
    if (ec || !std::filesystem::is_directory(*options.pngDirectory)) {
      err << "scenova: cannot use " << *options.pngDirectory << " as the folder for PNG files\n";
      return nullptr;
    }
    return std::make_unique<PngDisplay>(*options.pngDirectory, err);
  }
  std::string error;
  auto window = WindowDisplay::open(&error);
  if (!window)
    err << "scenova: no display available (" << error << "); to export the pictures instead, run: scenova --png DIR '"
        << *options.mask << "'\n";
  return window;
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
  if (!options.mask) {
    out << usageText();
    return 0;
  }
  std::unique_ptr<Display> display = openDisplay(options, err);
  if (!display) return kUsageError;
  const int16_t count = viewMatchingFiles(*options.mask, *display);
  display.reset();  // the window closes before the summary, as the text screen came back
  out << count << " file(s) found" << std::endl;
  return 0;
}

}  // namespace scenova
