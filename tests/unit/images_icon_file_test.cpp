// Loading icon files: the three outcomes, refusal of files that are not whole ImageBlocks,
// and DOS names found on a case-telling file system.
#include <gtest/gtest.h>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/dos/dos_path.h"
#include "viewer/images/icon_file.h"

namespace {

using buttons_test::makeBlock;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using scenova::IconLoad;
using scenova::loadIconFile;

// A 10 x 3 block (stride 2): 4 + 3 * 4 * 2 + 2 = 30 bytes.
std::vector<uint8_t> smallBlock() {
  // The colour (x + 3 * y) % 16 stays within 0..15, so every pixel is a valid four-plane colour.
  return makeBlock(10, 3, [](int x, int y) { return (x + 3 * y) % 16; });
}

// The cases turn on byte counts: NOSPARE keeps 28 of 30 bytes, enough for the header and rows,
// while SHORT's 27 fall short. MAX is 4 + 16,383 * 4 + 2 = 65,538 bytes and is refused, while BIG
// is 65,534 bytes and loads.
TEST(IconFile, OutcomesByFileContent) {
  ScratchDir dir;
  const auto whole = smallBlock();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    IconLoad expected;
  };
  const std::vector<Case> cases = {
      {"WHOLE.ICN", whole, IconLoad::Loaded},
      {"NOSPARE.ICN", {whole.begin(), whole.end() - 2}, IconLoad::Loaded},  // the spare bytes are not read
      {"SHORT.ICN", {whole.begin(), whole.end() - 3}, IconLoad::OpenedNotLoaded},
      {"HEADER.ICN", {whole.begin(), whole.begin() + 4}, IconLoad::OpenedNotLoaded},
      {"TINY.ICN", {0, 0, 0}, IconLoad::OpenedNotLoaded},
      {"EMPTY.ICN", {}, IconLoad::OpenedNotLoaded},
      {"HUGE.ICN", std::vector<uint8_t>(65536, 0), IconLoad::OpenedNotLoaded},
      {"MAX.ICN", makeBlock(8, 16383, [](int, int) { return 0; }), IconLoad::OpenedNotLoaded},
      {"BIG.ICN", makeBlock(8, 16382, [](int, int) { return 5; }), IconLoad::Loaded},  // 65,534 bytes
  };
  // Every file is written before any load, so each lookup sees the whole folder.
  for (const auto& c : cases) writeFile(dir.path() / c.name, c.bytes);
  for (const auto& c : cases) {
    const auto icon = loadIconFile(dir.path(), c.name);
    EXPECT_EQ(icon.outcome, c.expected) << c.name;
    // Only a loaded icon carries bytes; a refused one comes back with an empty block, never a
    // partial one.
    if (c.expected == IconLoad::Loaded)
      EXPECT_EQ(icon.block, c.bytes) << c.name;
    else
      EXPECT_TRUE(icon.block.empty()) << c.name;
  }
  // NotOpened means no file was found, unlike OpenedNotLoaded, where a file was found but its
  // content was refused.
  EXPECT_EQ(loadIconFile(dir.path(), "ABSENT.ICN").outcome, IconLoad::NotOpened);
}

// Width and height fields of 0xFFFF; the file is refused only if the size check does not wrap
// around to a small number.
TEST(IconFile, HeaderThatOverflowsIsRefused) {
  ScratchDir dir;
  // 65,536 x 65,536 pixels asks for far more than 32 bits of row bytes would hold after wrapping.
  std::vector<uint8_t> bytes = {0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4};
  writeFile(dir.path() / "WIDE.ICN", bytes);
  EXPECT_EQ(loadIconFile(dir.path(), "WIDE.ICN").outcome, IconLoad::OpenedNotLoaded);
}

// A folder that bears an icon's name, an empty name and a bare backslash all count as nothing
// found.
TEST(IconFile, OnlyRegularFilesAreOpened) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "FOLDER.ICN");
  EXPECT_EQ(loadIconFile(dir.path(), "FOLDER.ICN").outcome, IconLoad::NotOpened);
  EXPECT_EQ(loadIconFile(dir.path(), "").outcome, IconLoad::NotOpened);
  EXPECT_EQ(loadIconFile(dir.path(), "\\").outcome, IconLoad::NotOpened);
}

// A script's icon name cannot reach a file outside the icon folder, which the file mask can.
TEST(IconFile, FilesOutsideTheIconFolderAreNotOpened) {
  // The child folder "cwd" acts as the icon folder, with the target one level above it.
  ScratchDir dir;
  writeFile(dir.path() / "OUTSIDE.ICN", smallBlock());
  std::filesystem::create_directory(dir.path() / "cwd");
  const auto cwd = dir.path() / "cwd";
  // A climb out, a full path and a climb that comes back in are each refused before any file is
  // read.
  EXPECT_EQ(loadIconFile(cwd, "..\\OUTSIDE.ICN").outcome, IconLoad::NotOpened);
  EXPECT_EQ(loadIconFile(cwd, (dir.path() / "OUTSIDE.ICN").string()).outcome, IconLoad::NotOpened);
  EXPECT_EQ(loadIconFile(cwd, "..\\cwd\\..\\OUTSIDE.ICN").outcome, IconLoad::NotOpened);
}

// Case, a drive prefix, forward slashes, a doubled backslash and "." or ".." steps must all reach
// the same files.
TEST(DosNames, FoundWhateverTheCaseWithBackslashesAndDrive) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.path() / "Art/Sub");
  writeFile(dir.path() / "Art/Sub/Btn.icn", smallBlock());
  writeFile(dir.path() / "plain.icn", smallBlock());
  const char* names[] = {"plain.icn",         "PLAIN.ICN",           "Plain.Icn",
                         "art\\sub\\btn.icn", "ART\\SUB\\BTN.ICN",   "C:ART\\SUB\\BTN.ICN",
                         "c:art/Sub/BTN.ICN", "ART\\\\SUB\\BTN.ICN", ".\\ART\\SUB\\..\\SUB\\BTN.ICN"};
  for (const char* name : names) EXPECT_EQ(loadIconFile(dir.path(), name).outcome, IconLoad::Loaded) << name;
  // A wrong folder, a cut extension, a trailing backslash and a missing extension find nothing.
  const char* missing[] = {"ART\\BTN.ICN", "PLAIN.IC", "PLAIN.ICN\\", "ART.ICN", "PLAIN"};
  for (const char* name : missing) EXPECT_EQ(loadIconFile(dir.path(), name).outcome, IconLoad::NotOpened) << name;
}

TEST(DosNames, LongNamesMeanTheirShortForm) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "Longfold");
  writeFile(dir.path() / "Longfold/Longname.icn", smallBlock());
  // Each component is cut to eight characters plus a three-character extension: LONGFOLDER becomes
  // LONGFOLD and LONGNAMEXYZ.ICNX becomes LONGNAME.ICN, which matches Longname.icn.
  EXPECT_EQ(loadIconFile(dir.path(), "LONGFOLDER\\LONGNAMEXYZ.ICNX").outcome, IconLoad::Loaded);
  // LONGNAM has only seven characters, so it cannot match Longname.
  EXPECT_EQ(loadIconFile(dir.path(), "LONGFOLD\\LONGNAM.ICN").outcome, IconLoad::NotOpened);
}

TEST(DosNames, ExactMatchWinsThenFirstInOrder) {
  ScratchDir dir;
  writeFile(dir.path() / "icon.icn", {1});
  writeFile(dir.path() / "ICON.icn", {2});
  writeFile(dir.path() / "Icon.ICN", {3});
  EXPECT_EQ(scenova::resolveDosName("Icon.ICN", dir.path())->filename(), "Icon.ICN");
  // With no exact match, the first name in byte order wins: 'C' (0x43) sorts before 'c' (0x63),
  // and "icon.icn" sorts after both.
  EXPECT_EQ(scenova::resolveDosName("ICON.ICN", dir.path())->filename(), "ICON.icn");  // "ICON.icn" < "Icon.ICN"
}

TEST(DosNames, LeadingBackslashStartsAtTheRoot) {
  ScratchDir dir;
  writeFile(dir.path() / "ROOTED.ICN", smallBlock());
  // The scratch folder named from the root, with its components in upper case.
  std::string name = dir.path().string();
  // Slashes turn into backslashes so the name is written as DOS would write it.
  for (char& c : name) c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto found = scenova::resolveDosName(name + "\\ROOTED.ICN");
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(std::filesystem::equivalent(*found, dir.path() / "ROOTED.ICN"));
  // With a folder given, a leading backslash is not read from that folder, so the file is not
  // found there.
  EXPECT_FALSE(scenova::resolveDosName("\\ROOTED.ICN", dir.path()).has_value());
}

}  // namespace
