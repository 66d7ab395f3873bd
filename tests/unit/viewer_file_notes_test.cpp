// What the file loop says about the files it draws: ANSI art in the default mode, the files with
// commands only the extended mode draws (counted; named when asked), and the case twins left out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/app/ansi_art_watch.h"
#include "viewer/app/file_loop.h"
#include "viewer/output/frame_sink.h"

namespace {

using testing_support::TempDir;

// Hands its bytes over a few at a time, so that the marks can fall between two blocks.
class ChunkedSource final : public scenova::ByteSource {
 public:
  ChunkedSource(std::string bytes, size_t chunk) : bytes_(std::move(bytes)), chunk_(chunk) {}

 protected:
  bool refill() override {
    if (at_ >= bytes_.size()) return false;
    pos_ = reinterpret_cast<const uint8_t*>(bytes_.data()) + at_;
    at_ = std::min(bytes_.size(), at_ + chunk_);
    end_ = reinterpret_cast<const uint8_t*>(bytes_.data()) + at_;
    return true;
  }

 private:
  std::string bytes_;
  size_t chunk_;
  size_t at_ = 0;
};

TEST(AnsiArtWatch, EscapeSequencesWithoutACommandLine) {
  const struct {
    const char* bytes;
    bool ansiArt;
  } cases[] = {
      {"\x1b[1;31mHello\x1b[0m\n", true},
      {"Hello \x1b[2J", true},
      {"!|c0F|L0A0AHH9F\n", false},
      {"!|c0F\n\x1b[0mText\n", false},  // a script with ANSI text in it
      {"\x1b[0mText\n!|c0F\n", false},  // the command line may come last
      {"Plain text\n", false},
      {"\x1b(B \x1b]0;x\x07", false},  // escapes, but no ESC [
      {"", false},
  };
  for (const auto& c : cases) {
    for (size_t chunk : {1u, 2u, 3u, 64u}) {
      ChunkedSource chunks(c.bytes, chunk);
      scenova::AnsiArtWatch watch(chunks);
      std::string passed;
      for (int b = watch.next(); b != scenova::kEndOfFile; b = watch.next()) passed += static_cast<char>(b);
      EXPECT_EQ(passed, c.bytes);  // the bytes pass unchanged
      EXPECT_EQ(watch.looksLikeAnsiArt(), c.ansiArt) << c.bytes << " in blocks of " << chunk;
    }
  }
}

class NoWait final : public scenova::FrameSink, public scenova::KeySource {
 public:
  int readKey() override { return ' '; }
};

struct Notes {
  scenova::RunSummary summary;
  std::string errors;
};

Notes run(const TempDir& dir, scenova::FileNotes notes) {
  scenova::Renderer renderer;
  NoWait output;
  std::ostringstream errors;
  const std::vector<std::string> masks{dir.dir() + "*.*"};
  const scenova::RunSummary summary = scenova::viewMatchingFiles(renderer, masks, output, output, errors, notes);
  return {summary, errors.str()};
}

TEST(FileNotes, AnsiArtAndExtendedCommandsAsAsked) {
  TempDir dir;
  dir.write("A.RIP", "!|c0F|l030A0A1E0A1E1E\n!|w0000000000|#\n");  // two commands of the extended mode
  dir.write("B.RIP", "!|c0F|L0A0AHH9F\n");
  dir.write("C.ANS", "\x1b[1;31mHello\x1b[0m\r\n");
  dir.write("D.RIP", "!|*\n");
  dir.write("E.TXT", "Hello\n");
  const std::string ansi = "C.ANS: ANSI art, not RIPscrip; --extended draws it\n";
  const std::string a = "A.RIP: 2 commands need --extended (l, w)\n", d = "D.RIP: 1 command needs --extended (*)\n";
  const struct {
    scenova::FileNotes notes;
    std::string errors;
  } cases[] = {
      {{.ansiArt = true, .usingExtended = false}, ansi},
      {{.ansiArt = true, .usingExtended = true}, a + ansi + d},
      {{.ansiArt = false, .usingExtended = false}, ""},
  };
  for (const auto& c : cases) {
    const Notes got = run(dir, c.notes);
    EXPECT_EQ(got.errors, c.errors);
    EXPECT_EQ(got.summary.fileCount, 5);
    EXPECT_EQ(got.summary.drawn, 5);
    EXPECT_EQ(got.summary.usingExtended, 2);
    EXPECT_FALSE(got.summary.anyMissing());
  }
}

TEST(FileNotes, NamesReachTheErrorsSafeForATerminal) {
  TempDir dir;
  dir.write("\x1b]0;owned\x07.ANS", "\x1b[2J");
  dir.write("\x1b[2J.RIP", "!|l0000\n");
  const Notes got = run(dir, {.ansiArt = true, .usingExtended = true});
  EXPECT_EQ(got.errors,
            "?[2J.RIP: 1 command needs --extended (l)\n"
            "?]0;owned?.ANS: ANSI art, not RIPscrip; --extended draws it\n");
}

TEST(FileNotes, CaseTwinsAreShownOnceAndNamed) {
  TempDir dir;
  dir.write("X.rip", "!|c0F\n");
  dir.write("X.RIP", "!|c0F\n");
  dir.write("x.RIP", "!|c0F\n");
  const Notes got = run(dir, {});
  EXPECT_EQ(got.summary.fileCount, 1);
  EXPECT_EQ(got.errors, "scenova: left out " + dir.file("X.rip") + ": the same name on DOS as X.RIP\n" +
                            "scenova: left out " + dir.file("x.RIP") + ": the same name on DOS as X.RIP\n");
}

}  // namespace
