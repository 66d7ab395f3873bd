// Icon names: completion for icon-bodied buttons and the highlight icon's name.
#include <gtest/gtest.h>

#include "viewer/dos/icon_names.h"

namespace {

struct NameCase {
  const char* written;
  const char* expected;
};

TEST(IconNames, CompleteUpperCasesAndAddsIcnOnlyWithoutAnyDot) {
  const NameCase cases[] = {
      {"btn", "BTN.ICN"},
      {"btn.x", "BTN.X"},
      {"c:\\art.new\\btn", "C:\\ART.NEW\\BTN"},  // the dot in the folder counts
      {"Mixed_9\xE9", "MIXED_9\xE9.ICN"},        // only a-z change case
      {"", ".ICN"},
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::completeIconName(c.written), c.expected) << c.written;
}

TEST(IconNames, CompletedNameKeepsAtMost79Characters) {
  const std::string name = scenova::completeIconName(std::string(90, 'a'));
  EXPECT_EQ(name, std::string(79, 'A'));
  EXPECT_EQ(scenova::completeIconName(std::string(77, 'b')), std::string(77, 'B') + ".I");
}

TEST(IconNames, HighlightKeepsDriveFolderAndBaseWithHic) {
  const NameCase cases[] = {
      {"C:\\ART\\BTN.ICN", "C:\\ART\\BTN.HIC"},
      {"BTN.ICN", "BTN.HIC"},
      {"C:\\ART.NEW\\BTN", "C:\\ART.NEW\\BTN.HIC"},
      {"A:BTN.X", "A:BTN.HIC"},
      {"LONGBUTTONNAME.ICN", "LONGBUTT.HIC"},  // base names have 8 characters at most
      {"A.B.ICN", "A.B.HIC"},                  // the last dot starts the extension
      {"\\ICONS\\", "\\ICONS\\.HIC"},
  };
  for (const auto& c : cases) EXPECT_EQ(scenova::highlightIconName(c.written), c.expected) << c.written;
}

}  // namespace
