// The plain text the reader hands to a sink that wants it: a table of scripts, each with the text
// runs it gives (marked between the commands they fall between) and the commands it still gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "viewer/script/script_reader.h"

namespace {

// Records runs and commands in order: text as itself, a command as {level letter}.
class TextSink final : public scenova::CommandSink {
 public:
  explicit TextSink(bool wants) : wants_(wants) {}
  bool wantsText() const override { return wants_; }
  bool bangEndsCommands() const override { return wants_; }
  void text(std::string_view run) override { log += "[" + std::string(run) + "]"; }
  void command(const scenova::ScriptCommand& cmd) override {
    log += "{" + std::to_string(cmd.level) + static_cast<char>(cmd.letter) + std::string(cmd.text, cmd.length) + "}";
  }
  std::string log;

 private:
  bool wants_;
};

std::string read(std::string_view script, bool wantsText = true) {
  scenova::ArgumentBuffer arguments{};
  scenova::MemorySource source(script);
  TextSink sink(wantsText);
  scenova::readScript(source, arguments, sink);
  return sink.log;
}

struct TextCase {
  const char* script;
  const char* log;
};

TEST(ReaderPlainText, TextBetweenCommandGroups) {
  const std::vector<TextCase> cases = {
      {"Hello\n!|c0F\nWorld", "[Hello\n]{0c0F}[World]"},
      {"!|c0F|L00001010\n!|e\n", "{0c0F}{0L00001010}{0e}"},  // the line ends of groups are not text
      {"!|c0F\n\nA\n", "{0c0F}[\nA\n]"},                     // a blank line is
      {"!Hello\n", "[!Hello\n]"},                            // an introducer without a bar is text
      {"a!|c0F\n", "[a!|c0F\n]"},                            // '!' is an introducer at a line start only
      {"\x1b[1;31mRed\n!|*", "[\x1b[1;31mRed\n]{0*}"},
      {"x\x01|c01\n", "[x]{0c01}"},  // ^A introduces without being text
      {"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(read(c.script), c.log) << c.script;
}

TEST(ReaderPlainText, LongTextComesInRunsAndNothingIsLost) {
  const std::string text(2 * scenova::kTextRunBytes + 1000, 'x');
  const std::string log = read(text + "\n!|c01\n");
  std::string joined;
  std::size_t runs = 0;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] == '[')
      ++runs;
    else if (log[i] != ']' && log[i] != '{')
      joined += log[i];
    else if (log[i] == '{')
      break;
  }
  EXPECT_EQ(joined, text + "\n");
  EXPECT_GT(runs, 1u);
}

TEST(ReaderPlainText, SinksThatDoNotAskGetNone) { EXPECT_EQ(read("Hello\n!|c0F\nWorld", false), "{0c0F}"); }

// The later terminals' rule: an unescaped "!" inside an argument ends the command, and "!|"
// there starts the next group; the default reader keeps the "!" as an argument byte.
TEST(ReaderPlainText, BangInsideACommand) {
  const std::vector<TextCase> cases = {
      {"!|Z0W!|c01\n", "{0Z0W}{0c01}"},
      {"!|@0A0AHi\\!|c01\n", "{0@0A0AHi!}{0c01}"},  // escaped, it is text of the command
      {"!|c01!x\n", "{0c01}[\n]"},                  // a "!" with no bar after it ends the group
      {"!|!FD76708|c01\n", "{0!FD76708}{0c01}"},    // "!" as the letter is a letter
  };
  for (const TextCase& c : cases) EXPECT_EQ(read(c.script), c.log) << c.script;
  EXPECT_EQ(read("!|Z0W!|c01\n", false), "{0Z0W!}{0c01}");
}

}  // namespace
