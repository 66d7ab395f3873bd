// drawButton and its steps: body, frames, label, highlight and auto-stamp. The steps set
// colours, line, fill and text styles freely; the U command restores them afterwards.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "viewer/buttons/button_record.h"
#include "viewer/core/viewer_context.h"

namespace scenova {

// Draws the whole button; may change the record's right, bottom, width and height, and the
// clipboard (auto-stamp).
void drawButton(ViewerContext& ctx, ButtonRecord& button);

// The steps, in the order drawButton runs them.
void drawBody(ViewerContext& ctx, ButtonRecord& button);
void drawChiselFrame(bgi::GraphicsDevice& dev, const ButtonRecord& button);
void drawSunkenOutline(bgi::GraphicsDevice& dev, const ButtonRecord& button);
void drawRecessedFrame(bgi::GraphicsDevice& dev, const ButtonRecord& button);
void drawBevel(bgi::GraphicsDevice& dev, const ButtonRecord& button);
void drawLabel(bgi::GraphicsDevice& dev, const ButtonRecord& button);
void drawHighlight(bgi::GraphicsDevice& dev, const std::filesystem::path& iconFolder, ButtonRecord& button,
                   FolderListings* listings = nullptr);
void autoStamp(ViewerContext& ctx, const ButtonRecord& button);

// Helpers of the label and highlight steps.
bool hasDescender(std::string_view text, int font);
// Position of the first character equal to the code but for the case of a-z; npos for none.
size_t findHotkey(std::string_view text, int8_t code);
void xorBar(bgi::GraphicsDevice& dev, int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// The distances the frames add: bevel size b (signed 8-bit), recessed r, chisel c.
inline int bevelOf(const ButtonRecord& button) { return button.style.bevelSize; }
inline int recessOf(const ButtonRecord& button) { return button.has(ButtonFlag::kRecessed) ? 2 : 0; }
inline int chiselOf(const ButtonRecord& button) { return button.has(ButtonFlag::kChisel) ? 12 : 0; }

}  // namespace scenova
