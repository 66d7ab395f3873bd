// The command line: every argument a file name or a mask, and the options of a Linux program.
#include "stripper/command_line.h"

#include "common/dos_mask.h"

namespace tidyans {
namespace {

// The version printed by versionText.
constexpr std::string_view kVersion = "0.1.0";

// The cast makes bytes 0x80 and above word characters; the space and the control bytes separate
// words.
bool isWordCharacter(char c) { return static_cast<unsigned char>(c) > 0x20; }

}  // namespace

// Only the first unknown option is kept in error. Arguments that targetOf rejects, such as one
// made only of blanks, are dropped without a message.
CommandLine parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // "-" alone is shorter than 2, so it is taken as a file name, as is every argument after "--".
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      if (std::optional<std::string> target = targetOf(argument)) line.masks.push_back(std::move(*target));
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

// For "  *.ans x", the leading blanks are skipped and "*.ans" is returned. A word longer than 255
// characters keeps only its first 255.
std::optional<std::string> firstWord(std::string_view argument) {
  std::size_t start = 0;
  while (start < argument.size() && !isWordCharacter(argument[start])) ++start;
  if (start == argument.size()) return std::nullopt;
  std::size_t end = start;
  while (end < argument.size() && isWordCharacter(argument[end])) ++end;
  return std::string(argument.substr(start, std::min(end - start, kMaskMax)));
}

std::optional<std::string> targetOf(std::string_view argument) {
  if (!firstWord(argument)) return std::nullopt;
  const std::size_t slash = argument.rfind('/');
  const std::size_t lastPart = slash == std::string_view::npos ? 0 : slash + 1;
  // Only the part after the last '/' is tested, so a '*' in a folder name alone does not make the
  // argument a mask.
  if (!dosrules::hasWildcard(argument.substr(lastPart))) return std::string(argument);
  // The last part holds a wildcard, so it has a word.
  return std::string(argument.substr(0, lastPart)) + firstWord(argument.substr(lastPart)).value_or("");
}

std::string helpText() {
  return "Usage: tidyans MASK...\n"
         "Removes every ESC [?7h (the \"line wrap on\" sequence that TheDraw leaves in its files) in place from\n"
         "each ordinary file that a DOS file mask MASK matches (* and ?, without regard to case; quote it,\n"
         "e.g. 'art/*.ANS'), in the folder the mask names or the current one. A MASK without * or ? names one\n"
         "file, exactly, blanks and all. Arguments are taken in order. A SAUCE record is kept as it is; a file\n"
         "with nothing to remove is left as it was. The exit status is 1 when a file could not be stripped.\n"
         "tidyans '?' shows the help screen of the DOS program.\n"
         "\n"
         "Options:\n"
         "  -h, --help  show this text\n"
         "  --version   show the version\n";
}

std::string versionText() { return "tidyans " + std::string(kVersion) + "\n"; }

}  // namespace tidyans
