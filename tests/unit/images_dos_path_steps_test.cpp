// DOS names with "." and ".." components: read as DOS reads them, folder by folder, so a name that
// goes in and out of a folder many times finds the same file as the short one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/unit/buttons_fixtures.h"
#include "viewer/dos/dos_path.h"

namespace {

namespace fs = std::filesystem;
using buttons_test::ScratchDir;
using buttons_test::writeFile;
using scenova::resolveDosName;

TEST(DosPathSteps, DotAndDotDotAreReadAsDosReadsThem) {
  ScratchDir dir;
  fs::create_directories(dir.path() / "Art/Sub");
  writeFile(dir.path() / "Art/Btn.icn", {1});
  writeFile(dir.path() / "TOP.ICN", {2});
  struct Case {
    std::string name;
    const char* expected;  // nullptr: no file
  };
  std::string walk = "ART";
  for (int i = 0; i < 100; ++i) walk += "\\SUB\\..";  // in and out of a folder, case-blind each time
  const Case cases[] = {
      {"art\\.\\btn.icn", "Art/Btn.icn"},
      {"ART\\SUB\\..\\BTN.ICN", "Art/Btn.icn"},
      {"art\\..\\top.icn", "TOP.ICN"},
      {walk + "\\BTN.ICN", "Art/Btn.icn"},
      {"TOP.ICN\\..\\TOP.ICN", nullptr},    // a file is not a folder to leave
      {"ART\\..", nullptr},                 // names the current folder, not a file
      {"ART\\NONE\\..\\BTN.ICN", nullptr},  // a missing folder is not stepped over
  };
  for (const Case& c : cases) {
    const auto found = resolveDosName(c.name, dir.path());
    if (c.expected == nullptr) {
      EXPECT_FALSE(found && fs::is_regular_file(*found)) << c.name;
    } else {
      ASSERT_TRUE(found.has_value()) << c.name;
      EXPECT_TRUE(fs::equivalent(*found, dir.path() / c.expected)) << c.name << " -> " << found->string();
    }
  }
}

// Names a script writes may reach only the icon folder and the folders below it: a file outside,
// named from the root or by climbing with "..", is not found, even though it exists.
TEST(DosPathSteps, ScriptNamesStayBelowTheIconFolder) {
  ScratchDir dir;
  const fs::path icons = dir.path() / "cwd";
  fs::create_directories(icons / "Art");
  writeFile(dir.path() / "OUTSIDE.ICN", {1});
  writeFile(dir.path() / "cwd/Art/Btn.icn", {2});
  writeFile(dir.path() / "cwd/TOP.ICN", {3});
  std::string rooted = (dir.path() / "OUTSIDE.ICN").string();
  for (char& c : rooted) c = c == '/' ? '\\' : c;
  struct Case {
    std::string name;
    const char* expected;  // nullptr: nothing found
  };
  const Case cases[] = {
      {"TOP.ICN", "TOP.ICN"},
      {"C:TOP.ICN", "TOP.ICN"},  // the drive is ignored
      {"art\\btn.icn", "Art/Btn.icn"},
      {"ART\\..\\TOP.ICN", "TOP.ICN"},  // out of a folder it entered: still inside
      {".\\TOP.ICN", "TOP.ICN"},
      {"..\\OUTSIDE.ICN", nullptr},
      {"ART\\..\\..\\OUTSIDE.ICN", nullptr},
      {"../cwd/TOP.ICN", nullptr},  // even when the climb comes back in
      {rooted, nullptr},
      {"C:" + rooted, nullptr},
      {"\\TOP.ICN", nullptr},
      {"/", nullptr},
  };
  for (const Case& c : cases) {
    const auto found = scenova::resolveDosNameBelow(icons, c.name);
    if (c.expected == nullptr) {
      EXPECT_FALSE(found.has_value()) << c.name << " -> " << found.value_or("").string();
    } else {
      ASSERT_TRUE(found.has_value()) << c.name;
      EXPECT_TRUE(fs::equivalent(*found, icons / c.expected)) << c.name << " -> " << found->string();
    }
  }
  // The file mask a user gives is not confined: the same outside name is found from the root.
  EXPECT_TRUE(resolveDosName(rooted).has_value());
}

}  // namespace
