// The status line and the delete prompt.
#include "viewer/app/status_line.h"

#include <string>

namespace scenova {

void drawStatusLine(bgi::GraphicsDevice& device, std::string_view foundName, uint32_t fileSize) {
  device.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  // The last argument 0 turns clipping off, so the text is placed against the whole screen
  // whatever viewport the script left.
  device.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 0);
  device.setcolor(15);  // the palette is not restored first: entry 15 is whatever the script made it
  device.settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
  // Bottom-justified at y 348, the name sits on the bottom edge; the size is centred on x 320.
  device.outtextxy(1, 348, foundName);
  device.settextjustify(bgi::CENTER_TEXT, bgi::BOTTOM_TEXT);
  device.outtextxy(320, 348, std::to_string(fileSize));
}

void drawClickText(bgi::GraphicsDevice& device, std::string_view text) {
  device.settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  // Clipping is on here, unlike in drawStatusLine.
  device.setviewport(0, 0, bgi::kMaxX, bgi::kMaxY, 1);
  const int16_t width = device.textwidth(text);
  device.setfillstyle(bgi::SOLID_FILL, 0);
  // The black strip starts the text's width left of x 638 and runs to the bottom-right corner from
  // y 340. A text 80 pixels wide clears from x 558.
  device.bar(static_cast<int16_t>(638 - width), 340, bgi::kMaxX, bgi::kMaxY);
  device.setcolor(15);
  device.settextjustify(bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT);
  device.outtextxy(638, 348, text);
}

void drawDeletePrompt(bgi::GraphicsDevice& device) {
  device.settextjustify(bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT);
  // Colour and text style are not set here, so whatever is current is used.
  device.outtextxy(638, 348, "Delete file? [Y/n]");
}

}  // namespace scenova
