// What the viewer owns for the whole run, handed to every command handler.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "viewer/core/button_style.h"
#include "viewer/core/clipboard_image.h"
#include "viewer/core/mode_state.h"
#include "viewer/core/script_command.h"
#include "viewer/dos/folder_listings.h"
#include "viewer/graphics/graphics_device.h"

namespace scenova {

struct ViewerContext {
  explicit ViewerContext(bgi::GraphicsDevice& dev, std::filesystem::path icons = ".")
      : device(dev), iconFolder(std::move(icons)) {}

  bgi::GraphicsDevice& device;
  std::filesystem::path iconFolder;          // where icon names are looked up (the program's: its current one)
  FolderListings iconListings;               // its folders' entries, kept while they stay as they were
  int8_t scriptWriteMode = 0;                // 0 copy, 1 XOR; reset before each file
  std::array<uint8_t, 8> userFillPattern{};  // last "s" of the run; never reset
  ButtonStyle buttonStyle{};                 // last B of the run; never reset
  ClipboardImage clipboard;                  // released at the end of every file
  GraphicsStateSnapshot snapshot{};          // overwritten by every button
  std::unique_ptr<ModeState> mode;           // the drawing mode's own state, made by the mode (none: the default)
};

// Every command handler has this shape.
using CommandHandler = void (*)(ViewerContext&, const ScriptCommand&);

}  // namespace scenova
