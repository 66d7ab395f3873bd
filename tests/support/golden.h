// Golden pictures: a rendered screen compared pixel for pixel with tests/golden/NAME.png.
// On a mismatch the actual picture and a diff picture (differing pixels in red) are written to
// the build folder's golden-diff/. SCENOVA_UPDATE_GOLDEN=1 writes the golden picture instead.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "viewer/graphics/bgi_types.h"
#include "viewer/graphics/framebuffer.h"

namespace testing_support {

::testing::AssertionResult matchesGolden(const std::string& name, const bgi::Framebuffer& screen,
                                         const bgi::palettetype& palette);

}  // namespace testing_support
