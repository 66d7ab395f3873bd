// Files that get their names only when complete (the --gif animations): nothing shows in the
// folder while one is written or after it is dropped, a kept one replaces any file of its name
// and has the permissions the umask gives, both with no name and with a hidden one.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/unit/viewer_temp_dir.h"
#include "viewer/output/gif/gif_recorder.h"
#include "viewer/output/gif/pending_file.h"

namespace {

using scenova::PendingFile;
using testing_support::TempDir;

std::vector<std::string> namesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.dir())) names.push_back(entry.path().filename());
  return names;
}

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Sets the umask for the length of a scope.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }

 private:
  mode_t old_;
};

const PendingFile::Hiding kHidings[] = {PendingFile::Hiding::kUnnamed, PendingFile::Hiding::kHiddenName};

TEST(PendingFile, KeptItHasItsNameTheUmasksPermissionsAndReplacesTheOldFile) {
  for (const auto hiding : kHidings) {
    for (const mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
      const Umask umask(mask);
      TempDir dir;
      dir.write("A.gif", "the old one, longer than the new");
      PendingFile file;
      ASSERT_TRUE(file.open(dir.file("A.gif"), nullptr, hiding));
      ASSERT_EQ(::write(file.fd(), "new", 3), 3);
      EXPECT_EQ(contentOf(dir.file("A.gif")), "the old one, longer than the new") << "not yet kept";
      ASSERT_TRUE(file.keep(nullptr));
      EXPECT_EQ(namesIn(dir), std::vector<std::string>{"A.gif"});
      EXPECT_EQ(contentOf(dir.file("A.gif")), "new");
      struct stat info {};
      ASSERT_EQ(::stat(dir.file("A.gif").c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask) << "umask " << mask;
    }
  }
}

TEST(PendingFile, DroppedItLeavesNothingAndWhileWrittenItShowsNoName) {
  for (const auto hiding : kHidings) {
    TempDir dir;
    {
      PendingFile file;
      ASSERT_TRUE(file.open(dir.file("B.gif"), nullptr, hiding));
      ASSERT_EQ(::write(file.fd(), "part", 4), 4);
      for (const std::string& name : namesIn(dir)) EXPECT_EQ(name[0], '.') << "a visible name while written";
    }
    EXPECT_TRUE(namesIn(dir).empty());
  }
}

TEST(PendingFile, AFolderThatIsMissingOrAFileInTheWayIsRefusedWithAReason) {
  for (const auto hiding : kHidings) {
    TempDir dir;
    std::string error;
    PendingFile missing;
    EXPECT_FALSE(missing.open(dir.file("none/C.gif"), &error, hiding));
    EXPECT_EQ(error, "No such file or directory");
    std::filesystem::create_directory(dir.file("D.gif"));  // a folder where the file should go
    PendingFile blocked;
    ASSERT_TRUE(blocked.open(dir.file("D.gif"), nullptr, hiding));
    EXPECT_FALSE(blocked.keep(&error));
    EXPECT_EQ(error, "Is a directory");
  }
}

TEST(PendingFile, ARecorderDroppedBeforeItsEndLeavesNoFile) {
  TempDir dir;
  {
    scenova::GifRecorder gif({640, 350});
    std::vector<uint8_t> pixels(scenova::kFrameWidth * scenova::kFrameHeight, 0);
    const scenova::FrameView screen{
        std::span<const uint8_t, scenova::kFrameWidth * scenova::kFrameHeight>(pixels.data(), pixels.size()), {}};
    ASSERT_TRUE(gif.start(dir.file("E.gif"), screen, nullptr));
    gif.screenAt(screen, 3);
  }
  EXPECT_TRUE(namesIn(dir).empty());
}

TEST(PendingFile, ARecorderWhoseWritesFailLeavesNoFile) {
  // Files may grow to 1,000 bytes here (a write past it fails instead of stopping the process).
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const struct rlimit small = {1000, old.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  TempDir dir;
  std::string error;
  {
    scenova::GifRecorder gif({640, 350});
    std::vector<uint8_t> pixels(scenova::kFrameWidth * scenova::kFrameHeight, 0);
    const scenova::FrameView screen{
        std::span<const uint8_t, scenova::kFrameWidth * scenova::kFrameHeight>(pixels.data(), pixels.size()), {}};
    ASSERT_TRUE(gif.start(dir.file("F.gif"), screen, nullptr));
    uint32_t noise = 1;
    for (uint8_t& p : pixels) p = (noise = noise * 1103515245u + 12345u) >> 28;  // far past 1,000 bytes of GIF
    EXPECT_FALSE(gif.finish(screen, 5, &error));
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(namesIn(dir).empty());
}

}  // namespace
