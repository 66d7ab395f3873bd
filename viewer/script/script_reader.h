// The script reader: finds the command groups of a script, builds one ScriptCommand at a time in
// the argument buffer and hands each to a sink as soon as its argument has been read.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "viewer/core/byte_source.h"
#include "viewer/core/script_command.h"

namespace scenova {

// Owned by the program for the whole run and lent to the reader. Never cleared between commands:
// a command's text ends at its NUL, and older, longer arguments stay behind it.
using ArgumentBuffer = std::array<char, kArgumentBufferSize>;

// The most plain text a sink is handed at once: a long run comes in pieces of this size. Large, so
// that what the text window does once a piece (writing its scrolled lines) stays rare.
inline constexpr std::size_t kTextRunBytes = 16384;

// Receives every command that has a letter, whatever its level and letter.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void command(const ScriptCommand& cmd) = 0;
  // A sink that wants the plain text outside command groups says so; the reader asks once and
  // then hands the text over in runs, each before the command group that follows it.
  virtual bool wantsText() const { return false; }
  // The later terminals' rule, asked once too: an unescaped "!" inside a command's argument ends
  // the command, and "!|" there starts the next group.
  virtual bool bangEndsCommands() const { return false; }
  virtual void text(std::string_view run) { (void)run; }
  // True when the reading should end after this command (the user asked the run to end).
  virtual bool stopped() const { return false; }
};

// Reads the source to its end, or until the sink says it has stopped. Reader state starts afresh for every call.
void readScript(ByteSource& source, ArgumentBuffer& arguments, CommandSink& sink);

}  // namespace scenova
