// Options are ours; the mask and the usage text are the original program's.
#include "viewer/command_line.h"

#include <string_view>

#include "viewer/app/thumbnail_run.h"

namespace scenova {

namespace {
constexpr std::string_view kVersion = "0.1.0";
}

// Arguments are read left to right, and only the first error is kept. An argument shorter than two
// characters (a lone "-") or not starting with '-' is a mask, and after "--" every argument is
// one. For example, "a.rip --png out b*.rip" gives masks a.rip and b*.rip and the directory out.
Options parseCommandLine(int argc, const char* const* argv) {
  Options options;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      options.masks.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--extended") {
      options.extended = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--png" && i + 1 < argc) {
      options.pngDirectory = argv[++i];
    } else if (arg.starts_with("--png=") && arg.size() > 6) {
      options.pngDirectory = std::string(arg.substr(6));
    } else if (arg == "--png" || arg == "--png=") {
      options.error = "--png needs a directory";
    } else if (std::string error; parseViewOption(argc, argv, &i, &options.view, &error)) {
      if (options.error.empty()) options.error = error;
    } else if (options.error.empty()) {
      options.error = "unknown option " + std::string(arg);
    }
  }
  // The check between the view options and --png runs only when every argument was understood.
  if (options.error.empty()) options.error = viewOptionConflict(options.view, options.pngDirectory.has_value());
  return options;
}

std::string usageText() {
  return "\n"
         "SCENOVA RIPscrip viewer, (c) 1993 the Scenova authors\n"
         "\n"
         "SCENOVA.EXE <filename>\n";
}

std::string helpText() {
  return "Usage: scenova [OPTIONS] MASK...\n"
         "Shows every RIPscrip script matching the DOS file masks (drive, directory, * and ?; a plain\n"
         "file name matches itself), mask after mask in the order given, as an EGA screen of 640 x 350\n"
         "showed them. At each picture: Esc ends (also while it is being drawn); Delete asks\n"
         "\"Delete file? [Y/n]\" (only y, Y or Enter erase the file shown); any other key goes on.\n"
         "\n"
         "Options:\n"
         "  --extended     draw as the later RIPscrip terminals did: polylines (l), the reset (*),\n"
         "                 text windows and plain text with ANSI colours, text blocks, mouse regions\n"
         "  --verbose      without --extended, name every file that uses commands only --extended\n"
         "                 draws (by default one line at the end counts them)\n"
         "  --png DIR      no window and no waiting: write each file's picture to DIR/NAME.png, or to\n"
         "                 DIR/NAME.EXT.png when two found names differ only in their extension\n" +
         viewOptionsHelp() + thumbnailHelp() +
         "  --help         show this text\n"
         "  --version      show the version\n"
         "\n"
         "Exit status: 0 when every picture was shown or written; 1 when a mask matched no file, a file\n"
         "could not be opened or a picture could not be written (the other files are still done);\n"
         "2 when the command line is wrong or no display is available.\n";
}

// kVersion is the one place the version text comes from.
std::string versionText() { return "scenova " + std::string(kVersion) + "\n"; }

}  // namespace scenova
