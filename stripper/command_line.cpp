// The command line, judged by its first word.
#include "stripper/command_line.h"

namespace tidyans {
namespace {

bool isWordCharacter(char c) { return static_cast<unsigned char>(c) > 0x20; }

}  // namespace

std::string joinArguments(int argc, const char* const* argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

std::optional<std::string> firstWord(std::string_view commandLine) {
    std::size_t start = 0;
    while (start < commandLine.size() && !isWordCharacter(commandLine[start])) ++start;
    if (start == commandLine.size()) return std::nullopt;
    std::size_t end = start;
    while (end < commandLine.size() && isWordCharacter(commandLine[end])) ++end;
    return std::string(commandLine.substr(start, std::min(end - start, kMaskMax)));
}

}  // namespace tidyans
