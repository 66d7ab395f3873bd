// Parsing the watching and sharing options.
#include "viewer/view_options.h"

#include <charconv>
#include <string_view>

#include "viewer/output/gif/frame_budget.h"
#include "viewer/output/modem/modem_line.h"
#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

namespace {

// The option's value: after '=' in the same argument, or the next argument.
std::optional<std::string_view> valueOf(std::string_view name, int argc, const char* const* argv, int* i) {
  // Callers reach this only after named() matched, so argv[*i] starts with name; "--baud=2400"
  // yields "2400", "--gif=" yields an empty view, and a bare "--baud" takes the following argument
  // and moves *i onto it.
  const std::string_view arg = argv[*i];
  if (arg.size() > name.size() && arg[name.size()] == '=') return arg.substr(name.size() + 1);
  // The next argument is taken whatever it looks like, so "--baud --scale" makes "--scale" the
  // value, which numberIn then rejects.
  if (*i + 1 < argc) return std::string_view(argv[++*i]);
  return std::nullopt;
}

// Gives nullopt for a missing or empty value, any trailing non-digit ("9600x" stops at 'x', so end
// falls short) or a number outside the inclusive range low..high.
std::optional<int> numberIn(std::optional<std::string_view> text, int low, int high) {
  if (!text || text->empty()) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size() || value < low || value > high) return std::nullopt;
  return value;
}

// Matches the bare name or the name directly followed by '=', so "--scaled" is not taken for
// "--scale".
bool named(std::string_view arg, std::string_view name) {
  return arg == name || (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

}  // namespace

// Returns true for every recognised option even when *error is set; on false, *i, options and
// error are left as they were.
bool parseViewOption(int argc, const char* const* argv, int* i, ViewOptions* options, std::string* error) {
  const std::string_view arg = argv[*i];
  if (named(arg, "--baud")) {
    options->baud = numberIn(valueOf("--baud", argc, argv, i), kMinBaud, kMaxBaud);
    // A bad value also clears any baud set by an earlier --baud.
    if (!options->baud) *error = "--baud needs a speed from 300 to 115200";
  } else if (named(arg, "--scale")) {
    options->scale = numberIn(valueOf("--scale", argc, argv, i), 1, kMaxScale);
    if (!options->scale) *error = "--scale needs a whole number from 1 to 8";
  } else if (named(arg, "--gif")) {
    const auto dir = valueOf("--gif", argc, argv, i);
    if (dir && !dir->empty())
      options->gifDirectory = std::string(*dir);
    else
      *error = "--gif needs a directory";
  } else if (arg == "--aspect") {
    options->aspect = true;
  } else if (arg == "--fullscreen") {
    options->fullscreen = true;
  } else if (arg == "--info") {
    options->info = true;
  } else if (arg == "--term") {
    // Bare --term takes no value, so a following "sixel" is left for the caller as an ordinary
    // argument.
    options->term = TermMode::kAuto;
  } else if (arg == "--term=sixel") {
    options->term = TermMode::kSixel;
  } else if (arg == "--term=blocks") {
    options->term = TermMode::kBlocks;
  } else if (arg.starts_with("--term=")) {
    *error = "--term takes sixel or blocks";
  } else {
    // An unrecognised argument is not consumed.
    return false;
  }
  return true;
}

std::string viewOptionConflict(const ViewOptions& options, bool png) {
  // Checks run in order and the first conflict wins: --info with --term reports the --info
  // message, and --fullscreen with --term reaches the third check.
  const bool exporting = png || options.gifDirectory;
  if (options.info && (exporting || options.term != TermMode::kOff)) return "--info shows no pictures";
  if (options.term != TermMode::kOff && exporting) return "--term shows the pictures; --png and --gif write them";
  if (options.fullscreen && (exporting || options.term != TermMode::kOff)) return "--fullscreen is for the window";
  return {};
}

// Ties the "3,000" written in the help to the constant, so changing the bound stops the build
// until the text below is revised.
static_assert(kMaxGifFrames == 3000, "the help states the bound on a GIF's frames");

// One string of lines, each ending in '\n', with descriptions aligned by spaces at a fixed column.
std::string viewOptionsHelp() {
  return "  --baud N       draw each file as it arrived over a modem of N baud (300 to 115200);\n"
         "                 a key while it draws finishes the picture, Esc ends the run\n"
         "  --fullscreen   show the window full screen\n"
         "  --scale N      the window's start size, or the size of --png and --gif pictures,\n"
         "                 N times the screen (1 to 8)\n"
         "  --aspect       --png and --gif pictures in the monitor's 4:3 shape (640 x 480 at scale 1)\n"
         "  --gif DIR      no window: write each file's drawing to DIR/NAME.gif as an animation at\n"
         "                 the --baud speed (9600 unless given), the finished picture held 3 s;\n"
         "                 at most 3,000 frames, each no larger than the picture (a longer drawing\n"
         "                 keeps 3,000 spread over it, and its end)\n"
         "  --term         draw in this terminal instead of a window: sixel graphics where it has\n"
         "                 them, else half blocks in 24-bit colour; --term=sixel, --term=blocks choose\n"
         "  --info         print each file's SAUCE title, author, group and date instead of showing it\n";
}

}  // namespace scenova
