// The ten stroked fonts compiled into the program, registered as font numbers 1 to 10.
#pragma once

#include "viewer/graphics/graphics_device.h"

namespace bgi {

// Font n (1-10) in the order TRIP, LITT, SANS, GOTH, SCRI, SIMP, TSCR, LCOM, EURO, BOLD.
const StrokeFont* builtinStrokedFont(int number);

// Registers the ten fonts with the device in that order, so they become fonts 1 to 10.
void registerBuiltinFonts(GraphicsDevice& device);

}  // namespace bgi
