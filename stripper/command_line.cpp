// The command line: every argument a mask, judged by its first word, and the options of a Linux program.
#include "stripper/command_line.h"

namespace tidyans {
namespace {

constexpr std::string_view kVersion = "0.1.0";

bool isWordCharacter(char c) { return static_cast<unsigned char>(c) > 0x20; }

}  // namespace

CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      if (std::optional<std::string> mask = firstWord(argument)) line.masks.push_back(std::move(*mask));
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else if (line.error.empty()) {
      line.error = "unknown option " + std::string(argument);
    }
  }
  return line;
}

std::optional<std::string> firstWord(std::string_view argument) {
  std::size_t start = 0;
  while (start < argument.size() && !isWordCharacter(argument[start])) ++start;
  if (start == argument.size()) return std::nullopt;
  std::size_t end = start;
  while (end < argument.size() && isWordCharacter(argument[end])) ++end;
  return std::string(argument.substr(start, std::min(end - start, kMaskMax)));
}

std::string helpText() {
  return "Usage: tidyans MASK...\n"
         "Removes every ESC [?7h (the \"line wrap on\" sequence that TheDraw leaves in its files) from each\n"
         "ordinary file of the current directory that a DOS file mask MASK matches (* and ?, without regard\n"
         "to case; quote it, e.g. '*.ANS'), in place. Each argument is a mask, taken in order. A file with\n"
         "nothing to remove is left as it was. tidyans '?' shows the help screen of the DOS program.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text\n"
         "  --version   show the version\n";
}

std::string versionText() { return "tidyans " + std::string(kVersion) + "\n"; }

}  // namespace tidyans
