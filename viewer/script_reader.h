// The script reader: finds the command groups of a script, builds one ScriptCommand at a time in
// the argument buffer and hands each to a sink as soon as its argument has been read.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/byte_source.h"
#include "viewer/script_command.h"

namespace scenova {

// Owned by the program for the whole run and lent to the reader. Never cleared between commands:
// a command's text ends at its NUL, and older, longer arguments stay behind it.
using ArgumentBuffer = std::array<char, kArgumentBufferSize>;

// Receives every command that has a letter, whatever its level and letter.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void command(const ScriptCommand& cmd) = 0;
  // A sink that wants the plain text outside command groups says so; the reader asks once.
  virtual bool wantsText() const { return false; }
  virtual void text(uint8_t byte) { (void)byte; }
};

// Reads the source to its end. Reader state starts afresh for every call.
void readScript(ByteSource& source, ArgumentBuffer& arguments, CommandSink& sink);

}  // namespace scenova
