// parseButton: a U command's argument text becomes a ButtonRecord.
#include "viewer/buttons/button_record.h"

#include <new>

#include "viewer/core/meganum.h"
#include "viewer/dos/dos_names.h"
#include "viewer/dos/icon_names.h"

namespace scenova {

namespace {

constexpr size_t kTextsOffset = 12;
constexpr std::string_view kTextSeparator = "<>";

// Takes the next text off the front of `rest`: up to a "<>", which is stepped over, or to the end.
std::string nextText(std::string_view& rest) {
  const size_t end = rest.find(kTextSeparator);
  std::string text(rest.substr(0, end));
  rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + kTextSeparator.size());
  return text;
}

}  // namespace

std::optional<ButtonRecord> parseButton(std::string_view argument, const ButtonStyle& style, uint8_t font,
                                        uint8_t charSize) {
  try {
    ButtonRecord button;
    button.style = style;
    const char* text = argument.data();
    button.left = megaNumAt(text, 0);
    button.top = megaNumAt(text, 2);
    if (button.has(ButtonFlag::kPlain)) {
      if (style.width != 0 && style.height != 0) {
        button.right = wrap16(button.left + style.width);
        button.bottom = wrap16(button.top + style.height);
      } else {
        button.right = megaNumAt(text, 4);
        button.bottom = megaNumAt(text, 6);
      }
    }
    button.hotkey = static_cast<int8_t>(megaNumAt(text, 8));  // low 8 bits
    button.state = static_cast<uint8_t>(megaNumAt(text, 10));
    if (!button.has(ButtonFlag::kBevel)) button.style.bevelSize = 0;
    button.font = font;
    button.charSize = charSize;
    // The texts end where a C string would: at the first NUL, if the argument holds one.
    std::string_view rest = textUpToNul(argument.substr(kTextsOffset));
    button.iconName = nextText(rest);
    button.label = nextText(rest);
    button.thirdText = nextText(rest);  // a further "<>" and what follows are ignored
    if (button.has(ButtonFlag::kIcon)) button.iconName = completeIconName(button.iconName);
    return button;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace scenova
