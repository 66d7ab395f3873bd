// A command sink that records what the script reader dispatched, for the reader's tests.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/script/script_reader.h"

namespace testing_support {

struct DispatchedCommand {
  uint32_t level;
  int letter;
  std::string argument;  // the stored bytes, argument length of them
  uint16_t length;
  bool operator==(const DispatchedCommand&) const = default;
};

inline void PrintTo(const DispatchedCommand& c, std::ostream* os) {
  *os << "level " << c.level << " letter " << c.letter << " length " << c.length << " \"";
  for (unsigned char b : c.argument) {
    if (b >= 32 && b < 127)
      *os << b;
    else
      *os << "\\x" << std::hex << int{b} << std::dec;
  }
  *os << '"';
}

class RecordingSink final : public scenova::CommandSink {
 public:
  void command(const scenova::ScriptCommand& cmd) override {
    commands.push_back({cmd.level, cmd.letter, std::string(cmd.text, cmd.length), cmd.length});
  }
  std::vector<DispatchedCommand> commands;
};

// Reads text from memory with a fresh argument buffer and returns what was dispatched.
inline std::vector<DispatchedCommand> readAll(std::string_view text) {
  scenova::ArgumentBuffer arguments{};
  scenova::MemorySource source(text);
  RecordingSink sink;
  scenova::readScript(source, arguments, sink);
  return sink.commands;
}

}  // namespace testing_support
