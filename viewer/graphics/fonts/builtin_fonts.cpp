// The ten stroked fonts compiled into the program.
#include "viewer/graphics/fonts/builtin_fonts.h"

namespace bgi {

// Placeholder until the font data is generated.
const StrokeFont* builtinStrokedFont(int /*number*/) { return nullptr; }

void registerBuiltinFonts(GraphicsDevice& device) {
  for (int n = 1; n <= kStrokedFontCount; ++n) device.registerfarbgifont(builtinStrokedFont(n));
}

}  // namespace bgi
