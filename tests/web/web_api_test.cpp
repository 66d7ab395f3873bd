// The web module's C interface, built natively: its pictures are the session's, a byte budget stops
// the drawing after the command that reached it, and its regions and credits come out as JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "viewer/core/dos_text_filter.h"
#include "viewer/script/extended_dispatch.h"
#include "viewer/script/session.h"
#include "web/wasm_api.h"

namespace {

// The characters as bytes, with no terminating zero.
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A missing example reads as an empty vector, which the test stops on.
std::vector<uint8_t> readExample(const std::string& name) {
  std::ifstream in(std::string(SCENOVA_SOURCE_DIR) + "/examples/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The session's own picture of the bytes, as RGBA.
std::vector<uint8_t> sessionPicture(const std::vector<uint8_t>& bytes, bool extended) {
  // The reference picture: the same dispatch choice and the same DOS text filter the viewer uses;
  // each pixel's index is masked to 0..15 and its 0xRRGGBB colour split into bytes with alpha 255,
  // so 0xAA0000 gives {0xAA, 0, 0, 255}.
  scenova::Session session("/icons", extended ? scenova::extendedDispatch() : scenova::defaultDispatch());
  scenova::MemorySource raw(bytes.data(), bytes.size());
  scenova::DosTextFilter text(raw);
  session.drawFile(text);
  const scenova::FrameView frame = session.frame();
  std::vector<uint8_t> rgba;
  for (const uint8_t index : frame.pixels) {
    const uint32_t rgb = frame.rgb[index & 15];
    rgba.insert(rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
  }
  return rgba;
}

// Owns one web handle for a test; a budget of -1 means none, and picture() copies the full 640 x
// 350 RGBA frame of 896000 bytes.
struct Web {
  ScenovaWeb* web = scenova_web_new();
  ~Web() { scenova_web_free(web); }
  int render(const std::vector<uint8_t>& bytes, bool extended, double budget = -1) {
    return scenova_web_render(web, bytes.data(), bytes.size(), extended ? 1 : 0, budget, -1);
  }
  std::vector<uint8_t> picture() const {
    const uint8_t* rgba = scenova_web_rgba(web);
    return {rgba, rgba + 640 * 350 * 4};
  }
};

// A render that reaches the file's end returns 1, and its frame must match the session's byte for
// byte in both modes.
TEST(WebApi, AWholeFileIsTheSessionsPictureInEitherMode) {
  Web web;
  for (const char* name : {"02_SHAPES.RIP", "04_TEXT.RIP", "06_PALETTE.RIP"}) {
    const std::vector<uint8_t> bytes = readExample(name);
    ASSERT_FALSE(bytes.empty()) << name;
    for (const bool extended : {false, true}) {
      EXPECT_EQ(web.render(bytes, extended), 1) << name;
      EXPECT_TRUE(web.picture() == sessionPicture(bytes, extended)) << name << " extended " << extended;
    }
  }
}

// The budget counts bytes: 0 and 3 both fall within the first command, so drawing stops after it,
// returns 0 and shows the first command's picture alone; no budget or twice the file's size draws
// it all and returns 1, and some bytes are always reported taken.
TEST(WebApi, ABudgetStopsAfterTheCommandThatReachedIt) {
  const std::string first = "!|L0000A0A0";
  const std::string whole = first + "|c04|LA0000000\r\n";
  struct Case {
    double budget;
    int finished;
    std::string drawn;  // the script whose whole picture the budget's picture is
  };
  const Case cases[] = {
      {0, 0, first},                         // the first command alone
      {3, 0, first},                         // reached within it
      {-1, 1, whole},                        // no budget
      {double(whole.size()) * 2, 1, whole},  // more than the file
  };
  Web web;
  for (const Case& c : cases) {
    EXPECT_EQ(web.render(bytesOf(whole), false, c.budget), c.finished) << c.budget;
    EXPECT_TRUE(web.picture() == sessionPicture(bytesOf(c.drawn), false)) << c.budget;
    EXPECT_GT(scenova_web_taken(web.web), 0) << c.budget;
  }
}

// The extended mode yields one region with its quotes escaped; rendering the same script in the
// default mode empties the list to "[]".
TEST(WebApi, RegionsComeOutAsJsonInTheExtendedModeOnly) {
  const std::vector<uint8_t> script = bytesOf("!|1M0000002S1E1000000SAY \"HI\"\n");
  Web web;
  web.render(script, true);
  EXPECT_STREQ(scenova_web_regions(web.web),
               R"([{"left":0,"top":0,"right":100,"bottom":50,"invert":true,"text":"SAY \"HI\""}])");
  web.render(script, false);
  EXPECT_STREQ(scenova_web_regions(web.web), "[]");
}

// A 128-byte SAUCE record after the 0x1A end-of-file byte: "SAUCE00", a 35-byte title (9
// characters plus 26 spaces) and a 20-byte author (3 plus 17). The JSON drops the padding and
// escapes the quotes; a file with no record gives "{}".
TEST(WebApi, CreditsComeOutAsJson) {
  std::string record = "SAUCE00" + std::string("Night \"1\"").append(26, ' ') + std::string("Ann").append(17, ' ');
  record.resize(128, ' ');
  Web web;
  const std::vector<uint8_t> withRecord = bytesOf("!|c0F\n\x1a" + record);
  EXPECT_STREQ(scenova_web_sauce(web.web, withRecord.data(), withRecord.size()),
               R"({"title":"Night \"1\"","author":"Ann"})");
  const std::vector<uint8_t> without = bytesOf("!|c0F\n");
  EXPECT_STREQ(scenova_web_sauce(web.web, without.data(), without.size()), "{}");
}

}  // namespace
