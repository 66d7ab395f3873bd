// The window's title text and the size and place it opens at.
#include <gtest/gtest.h>

#include "viewer/output/sauce/sauce_record.h"
#include "viewer/output/window/window_geometry.h"
#include "viewer/output/window/window_title.h"

namespace {

using scenova::SauceRecord;
using scenova::WindowBox;

// The title is "Scenova - " and the name, then " - " and the credit when the credit is not empty.
// The credit is "TITLE by AUTHOR", or "by AUTHOR" when there is no title, and nothing when both
// are empty, even if a group and a date are set.
TEST(WindowTitle, NameAndCredits) {
  const struct {
    std::string name;
    std::optional<SauceRecord> sauce;
    std::string title;
  } cases[] = {
      {"ART.RIP", std::nullopt, "Scenova - ART.RIP"},
      {"ART.RIP", SauceRecord{"Caf\u00e9 \u2591", "Ren\u00e9", "ACiD", ""},
       "Scenova - ART.RIP - Caf\u00e9 \u2591 by Ren\u00e9"},
      {"ART.RIP", SauceRecord{"", "Ann", "", ""}, "Scenova - ART.RIP - by Ann"},
      {"ART.RIP", SauceRecord{"", "", "ACiD", "1996-03-12"}, "Scenova - ART.RIP"},
      {"CAF\x90.RIP", std::nullopt, "Scenova - CAF\u00c9.RIP"},
      {"A\x1b[2J.RIP", std::nullopt, "Scenova - A\u2190[2J.RIP"},
  };
  // The last two rows show that name bytes above 127 and control bytes are turned into printable
  // characters before they reach the title.
  for (const auto& c : cases)
    EXPECT_EQ(scenova::windowTitle(c.name, c.sauce ? scenova::sauceCredit(*c.sauce) : ""), c.title) << c.name;
}

// The box is centred in the usable area and keeps a 4:3 shape. For example, 960 x 720 on 1280 x
// 1024 gives x = (1280 - 960) / 2 = 160 and y = (1024 - 720) / 2 = 152. With scale 3 on the panel,
// 1920 x 1440 is too tall, so the height is cut to 1050 and the width to 1400, giving x = 260 and
// y = 30.
TEST(WindowGeometry, SizeFromTheScaleFittedToTheUsableScreen) {
  const WindowBox screen1280{0, 0, 1280, 1024}, panel{0, 30, 1920, 1050}, small{0, 0, 800, 570};
  const struct {
    std::optional<int> scale;
    WindowBox usable;
    int screenHeight;
    WindowBox box;
  } cases[] = {
      {std::nullopt, screen1280, 1024, {160, 152, 960, 720}},  // one and a half times on a roomy screen
      {std::nullopt, {0, 0, 1024, 740}, 768, {192, 130, 640, 480}},
      {1, screen1280, 1024, {320, 272, 640, 480}},
      {2, screen1280, 1024, {0, 32, 1280, 960}},
      {3, screen1280, 1024, {0, 32, 1280, 960}},  // 1920 x 1440 would not fit
      {8, screen1280, 1024, {0, 32, 1280, 960}},
      {2, panel, 1080, {320, 75, 1280, 960}},
      {3, panel, 1080, {260, 30, 1400, 1050}},  // the height limits
      {std::nullopt, small, 600, {80, 45, 640, 480}},
      {2, small, 600, {20, 0, 760, 570}},
      {std::nullopt, {100, 50, 1280, 1024}, 1080, {260, 202, 960, 720}},  // a second screen's offset
  };
  // Without a scale, the screen height chooses the size. Heights of 1024 and 1080 get 960 x 720,
  // while 768 and 600 get 640 x 480, even where 720 rows would fit in the 740 usable ones.
  for (const auto& c : cases) {
    const WindowBox box = scenova::initialWindowBox(c.scale, c.usable, c.screenHeight);
    EXPECT_EQ(box, c.box) << c.scale.value_or(0) << " on " << c.usable.width << " x " << c.usable.height << ": "
                          << box.x << "," << box.y << " " << box.width << " x " << box.height;
  }
}

}  // namespace
