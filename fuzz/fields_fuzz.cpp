// Fuzz target: number fields and buttons. Every MegaNum, LongMegaNum and one-character field of
// the bytes is checked against exact arithmetic. Then the bytes are read as a drawing state, a B
// argument (36 bytes) and a U argument (the rest): the style and the parsed record must hold what
// the fields and texts say, and the U command must draw and leave the drawing state as it found it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "viewer/buttons/button_commands.h"
#include "viewer/buttons/button_record.h"
#include "viewer/core/meganum.h"
#include "viewer/dos/icon_names.h"
#include "viewer/images/image_commands.h"

namespace {

using fuzzing::require;

// The exact reference value of one field character: digits give 0 to 9, and any other byte is read
// as a signed char minus 55. So 'A' gives 10, 'Z' gives 35, 'a' gives 42, and 0xFF gives -56.
int64_t digitOf(uint8_t c) { return (c >= '0' && c <= '9') ? c - '0' : static_cast<int8_t>(c) - 55; }
// Keeps the low 16 bits as a signed value, so 70000 becomes 4464 and 40000 becomes -25536.
int16_t low16(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// At every offset, each field that fits in the input is checked against base-36 arithmetic. A
// MegaNum "1Z" must give 1*36+35 = 71, and a LongMegaNum weighs its four characters by 46656,
// 1296, 36 and 1 before the 16-bit wrap.
void checkFields(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  for (size_t k = 0; k < size; ++k) {
    require(scenova::oneCharFieldAt(text, static_cast<int>(k)) == digitOf(data[k]), "one-character field");
    if (k + 2 <= size)
      require(scenova::megaNumAt(text, static_cast<int>(k)) == low16(digitOf(data[k]) * 36 + digitOf(data[k + 1])),
              "MegaNum");
    if (k + 4 <= size) {
      const int64_t exact =
          digitOf(data[k]) * 46656 + digitOf(data[k + 1]) * 1296 + digitOf(data[k + 2]) * 36 + digitOf(data[k + 3]);
      require(scenova::longMegaNumAt(text, static_cast<int>(k)) == low16(exact), "LongMegaNum");
    }
  }
}

// Three leading bytes feed setState, the next 36 form the B argument, and the U argument's texts
// begin after its six two-character fields at offsets 0 to 10.
constexpr size_t kStateBytes = 3, kStyleLength = 36, kTextsOffset = 12;

// The style follows the B argument's layout: width, height, orientation and bevel are MegaNums at
// 0, 2, 4 and 10, and flags is a LongMegaNum at 6 to 9. The nine one-byte values are MegaNums at
// 12, 14 and so on up to 28, each narrowed to its field's type.
void checkStyle(const scenova::ButtonStyle& s, const char* t) {
  auto mega = [t](int k) { return scenova::megaNumAt(t, k); };
  require(s.width == static_cast<int8_t>(mega(0)) && s.height == static_cast<int8_t>(mega(2)), "style size");
  require(s.orientation == static_cast<uint8_t>(mega(4)), "style orientation");
  require(s.flags == static_cast<uint16_t>(scenova::longMegaNumAt(t, 6)), "style flags");
  require(s.bevelSize == static_cast<int8_t>(mega(10)), "style bevel");
  const std::array<uint8_t, 10> bytes = {s.labelColor,  s.shadowColor, s.brightColor,    s.darkColor,   s.surfaceColor,
                                         s.groupNumber, s.labelFlags,  s.underlineColor, s.cornerColor, 0};
  for (int i = 0; i < 9; ++i) require(bytes[i] == static_cast<uint8_t>(mega(12 + 2 * i)), "style colour or flag");
}

// The three texts as the layout states them, split one character at a time.
std::array<std::string, 3> splitTexts(std::string_view argument) {
  std::array<std::string, 3> texts;
  size_t field = 0;
  // Stops at the argument's end, at a NUL, or once the third "<>" is passed, so field never
  // indexes past texts[2]. For example, "ICON<>OK<>X" gives {"ICON", "OK", "X"}.
  for (size_t i = kTextsOffset; i < argument.size() && argument[i] != '\0' && field < 3; ++i) {
    if (argument[i] == '<' && i + 1 < argument.size() && argument[i + 1] == '>') {
      ++field;
      ++i;
    } else {
      texts[field].push_back(argument[i]);
    }
  }
  return texts;
}

// Plain buttons take their right and bottom edges from the style size when both width and height
// are nonzero, wrapped to 16 bits. Otherwise they take the MegaNums at 4 and 6.
void checkRecord(const scenova::ButtonRecord& b, std::string_view arg, const scenova::ButtonStyle& style) {
  const char* t = arg.data();
  require(b.left == scenova::megaNumAt(t, 0) && b.top == scenova::megaNumAt(t, 2), "button corner");
  if (style.flags & scenova::ButtonFlag::kPlain) {
    const bool sized = style.width != 0 && style.height != 0;
    require(b.right == (sized ? low16(b.left + style.width) : scenova::megaNumAt(t, 4)), "plain button right");
    require(b.bottom == (sized ? low16(b.top + style.height) : scenova::megaNumAt(t, 6)), "plain button bottom");
  }
  require(b.hotkey == static_cast<int8_t>(scenova::megaNumAt(t, 8)), "button hotkey");
  require(b.state == static_cast<uint8_t>(scenova::megaNumAt(t, 10)), "button state");
  require(b.style.bevelSize == ((style.flags & scenova::ButtonFlag::kBevel) ? style.bevelSize : 0), "bevel size");
  const auto texts = splitTexts(arg);
  require(b.label == texts[1] && b.thirdText == texts[2], "button label or third text");
  if (!(style.flags & scenova::ButtonFlag::kIcon)) {
    require(b.iconName == texts[0], "icon name changed without the icon flag");
    return;
  }
  // With the icon flag, the first text is upper-cased (ASCII only) and gets ".ICN" when it has no
  // dot. The stored name must never exceed kMaxIconNameLength, and it is compared exactly only
  // when the completed name fits.
  std::string full = texts[0];
  for (char& c : full)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (full.find('.') == std::string::npos) full += ".ICN";
  require(b.iconName.size() <= scenova::kMaxIconNameLength, "completed icon name too long");
  if (full.size() <= scenova::kMaxIconNameLength) require(b.iconName == full, "completed icon name");
}

// A snapshot of every drawing setting a button command could change, compared field by field.
struct Settings {
  bgi::linesettingstype line;
  bgi::fillsettingstype fill;
  bgi::textsettingstype text;
  int16_t color, x, y, writeMode;
  bool operator==(const Settings& o) const {
    return line.linestyle == o.line.linestyle && line.upattern == o.line.upattern &&
           line.thickness == o.line.thickness && fill.pattern == o.fill.pattern && fill.color == o.fill.color &&
           text.font == o.text.font && text.direction == o.text.direction && text.charsize == o.text.charsize &&
           color == o.color && x == o.x && y == o.y && writeMode == o.writeMode;
  }
};

Settings settingsOf(const bgi::BgiDevice& dev) {
  Settings s{};
  dev.getlinesettings(&s.line);
  dev.getfillsettings(&s.fill);
  dev.gettextsettings(&s.text);
  s.color = dev.getcolor();
  s.x = dev.getx();
  s.y = dev.gety();
  s.writeMode = dev.state().writeMode;
  return s;
}

// A drawing state a script could have set, taken from three bytes.
void setState(scenova::ViewerContext& ctx, const uint8_t* b) {
  bgi::GraphicsDevice& dev = ctx.device;
  dev.settextstyle(b[0] % 11, (b[0] >> 4) & 1, b[1] % 11);
  dev.setlinestyle((b[2] >> 4) % 5, static_cast<uint16_t>(b[2] * 0x0101), (b[2] & 1) ? 3 : 1);
  ctx.userFillPattern = {b[0], b[1], b[2], 0x55, 0xAA, 0x0F, 0xF0, 0x81};
  if (b[2] % 13 == 12)
    dev.setfillpattern(ctx.userFillPattern.data(), b[1] & 15);
  else
    dev.setfillstyle(b[2] % 13, b[1] & 15);
  dev.setcolor(b[0] & 15);
  dev.moveto(b[1] * 2, b[0]);
  ctx.scriptWriteMode = (b[1] >> 6) & 1;
  dev.setwritemode(ctx.scriptWriteMode);
  // When bit 7 of b[1] is set, a C command captures a region first.
  if (b[1] & 0x80) {  // a clipboard for clipboard-bodied buttons to show
    const char capture[] = "0A0A0T0T0";
    scenova::commandCapture(ctx, {1, 'C', capture, 9});
  }
}

void checkButton(const uint8_t* data, size_t size) {
  // Inputs under 51 bytes cannot hold both arguments and are left to checkFields alone.
  if (size < kStateBytes + kStyleLength + kTextsOffset) return;
  std::array<char, scenova::kArgumentBufferSize> buffer{};  // as the reader's argument buffer
  // Keeps one byte free for the terminating NUL written below.
  const size_t length = std::min(size - kStateBytes - kStyleLength, buffer.size() - 1);
  std::memcpy(buffer.data(), data + kStateBytes, kStyleLength);
  scenova::Session& session = fuzzing::freshSession();
  scenova::ViewerContext& ctx = session.context();
  scenova::commandButtonStyle(ctx, {1, 'B', buffer.data(), kStyleLength});
  checkStyle(ctx.buttonStyle, buffer.data());
  // The U argument overwrites the B argument in the same buffer, so the style must already have
  // been taken and checked.
  std::memcpy(buffer.data(), data + kStateBytes + kStyleLength, length);
  buffer[length] = '\0';
  const std::string_view argument(buffer.data(), length);
  const auto record = scenova::parseButton(argument, ctx.buttonStyle, data[0] % 11, data[1] % 11);
  require(record.has_value(), "no button record");
  checkRecord(*record, argument, ctx.buttonStyle);

  // Built before setState so that the harness's earlier writes are drained and the open-file count
  // is taken first.
  fuzzing::SandboxVisit visit;  // icon bodies and highlights are read from the sandbox
  setState(ctx, data);
  const Settings before = settingsOf(session.device());
  scenova::commandButton(ctx, {1, 'U', buffer.data(), static_cast<uint16_t>(length)});
  visit.finish();
  require(settingsOf(session.device()) == before, "the button did not restore the drawing state");
  fuzzing::requireColourNumbers(session.device().framebuffer());
}

}  // namespace

// Prepares the sandbox and its watch once, before any input runs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::prepareSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  checkFields(data, size);
  checkButton(data, size);
  return 0;
}
