// The label of a button: placed by orientation and justification, with a drop shadow and the
// hotkey's colour and underline.
#include "viewer/buttons/button_draw.h"

#include <optional>

#include "viewer/dos/dos_names.h"

namespace scenova {

namespace {

struct LabelPlace {
  int16_t x = 0, y = 0;
};

// Width of a text measured character by character, as the label is laid out.
int charWidthSum(const bgi::GraphicsDevice& dev, std::string_view text) {
  int sum = 0;
  // Each character is measured alone and the widths are summed. markHotkey uses the same sum, so
  // the hotkey lines up with the laid-out label.
  for (size_t i = 0; i < text.size(); ++i) sum += dev.textwidth(text.substr(i, 1));
  return sum;
}

// Where the label's top-left corner goes; nothing for an orientation without a defined place.
std::optional<LabelPlace> placeLabel(const bgi::GraphicsDevice& dev, const ButtonRecord& button, int th) {
  const int b = bevelOf(button), r = recessOf(button), c = chiselOf(button);
  const int left = button.left, top = button.top, right = button.right, bottom = button.bottom;
  // The drop d applies only when vertical adjust is set and the label has a descender in its font.
  // With a text height of 20, d is 4.
  const bool adjust = button.has(ButtonFlag::kVerticalAdjust) && hasDescender(button.label, button.font);
  const int d = adjust ? th / 5 : 0;
  // Stroked fonts lift the label by a sixth of the height (24 gives 4). The bitmap font, font 0,
  // moves it down by charSize.
  const int voff = button.font != 0 ? th / 6 : -button.charSize;
  const int w = charWidthSum(dev, button.label);
  // The label is centred by default: left 100, right 200 and width 40 give 130. If both justify
  // flags are set, left justify wins.
  int xj = wrap16(left + right - w) / 2;
  if (button.style.labelFlags & LabelFlag::kLeftJustify)
    xj = left + c + 5;
  else if (button.style.labelFlags & LabelFlag::kRightJustify)
    xj = right - w - c - 6;
  const int ySide = wrap16(top + bottom - th) / 2 - voff;  // beside the button
  // Orientation 0 puts the label above, 1 left, 2 inside, 3 right and 4 below. Any other value
  // draws no label.
  switch (button.style.orientation) {
    case 0: return LabelPlace{wrap16(xj), wrap16(top - b - voff - th - d - r - 2)};
    // To the left, the label is placed by textwidth of the whole label, not by the per-character
    // sum.
    case 1: return LabelPlace{wrap16(left - b - r - dev.textwidth(button.label) - 7), wrap16(ySide)};
    case 2: return LabelPlace{wrap16(xj), wrap16(wrap16(top + bottom - th - d) / 2 - voff)};
    case 3: return LabelPlace{wrap16(right + b + r + 7), wrap16(ySide)};
    case 4: return LabelPlace{wrap16(xj), wrap16(bottom + b + r - voff + 2)};
    default: return std::nullopt;
  }
}

void markHotkey(bgi::GraphicsDevice& dev, const ButtonRecord& button, LabelPlace at, int th) {
  const size_t pos = findHotkey(button.label, button.hotkey);
  if (pos == std::string_view::npos) return;
  const std::string_view label = button.label;
  const std::string_view h = label.substr(pos, 1);
  // The hotkey's x is the label's x plus the summed widths of the characters before it.
  const int16_t xh = wrap16(at.x + charWidthSum(dev, label.substr(0, pos)));
  if (button.style.labelFlags & LabelFlag::kHotkeyColor) {
    dev.setcolor(button.style.underlineColor);
    // The hotkey character is drawn again in underlineColor over the label.
    dev.outtextxy(xh, at.y, h);
  }
  if (!button.has(ButtonFlag::kUnderlineHotkey)) return;
  dev.setcolor(button.style.underlineColor);
  // The underline drops below a descending hotkey whether or not vertical adjust is set.
  const int dh = hasDescender(h, button.font) ? th / 5 : 0;
  // The underline offset is 4 for stroked fonts. For the bitmap font it is 2 minus charSize, so
  // charSize 1 gives 1.
  const int uoff = button.font != 0 ? 4 : 2 - button.charSize;
  const int w = dev.textwidth(h);
  const int16_t yu = wrap16(at.y + uoff + th + dh);
  dev.line(xh, yu, wrap16(xh + w), yu);
  if (button.has(ButtonFlag::kDropShadow)) {
    dev.setcolor(button.style.shadowColor);
    dev.line(wrap16(xh + 1), wrap16(yu + 1), wrap16(xh + w + 1), wrap16(yu + 1));
  }
}

}  // namespace

bool hasDescender(std::string_view text, int font) {
  if (font <= 0) return false;  // the bitmap font has no descenders to allow for
  std::string_view descending = "gjJpqy";
  if (font == bgi::SANS_SERIF_FONT) descending = "gjJpqyQ";
  if (font == bgi::GOTHIC_FONT) descending = "gjJpqyQhY";
  return text.find_first_of(descending) != std::string_view::npos;
}

size_t findHotkey(std::string_view text, int8_t code) {
  if (code == 0) return std::string_view::npos;
  // Both the code and each character are folded to upper case, so code 's' matches "Save" at
  // position 0. Code 0 means no hotkey.
  const char key = asciiUpper(static_cast<char>(code));
  for (size_t i = 0; i < text.size(); ++i)
    if (asciiUpper(text[i]) == key) return i;
  return std::string_view::npos;
}

void drawLabel(bgi::GraphicsDevice& dev, const ButtonRecord& button) {
  dev.settextstyle(button.font, bgi::HORIZ_DIR, button.charSize);
  // The height is measured after settextstyle, so th matches the label's own font and size.
  const int th = dev.textheight(button.label);
  const std::optional<LabelPlace> at = placeLabel(dev, button, th);
  if (!at) return;
  dev.settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
  // The shadow is drawn first, one pixel right and down, so the label covers all of it except its
  // lower-right edge.
  if (button.has(ButtonFlag::kDropShadow)) {
    dev.setcolor(button.style.shadowColor);
    dev.outtextxy(wrap16(at->x + 1), wrap16(at->y + 1), button.label);
  }
  dev.setcolor(button.style.labelColor);
  dev.outtextxy(at->x, at->y, button.label);
  markHotkey(dev, button, *at, th);
}

}  // namespace scenova
