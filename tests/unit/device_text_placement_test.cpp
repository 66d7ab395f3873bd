// Text lands where the classic screens show it: the box each text covers on the reference
// screen of every font, size and direction (measured from the font sample script's screenshot).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/unit/device_text_support.h"

namespace {

using device_text_test::Box;

struct ReferenceText {
  int16_t font, direction, size, x, y;
  const char* text;
  Box box;  // the pixels it covers on the reference screen
};

constexpr const char* kSample = "Aag123_@#%";

// Left- and top-justified, as a script draws. The bitmap font must match to the pixel; the
// stroked fonts are Hershey faces standing in for the classic glyphs, with widths fitted to
// whole words, so their boxes may differ at each edge by 8 pixels or an eighth of the text.
const ReferenceText kReference[] = {
    {0, 0, 1, 10, 10, kSample, {10, 10, 88, 17}},         {0, 0, 2, 144, 10, kSample, {144, 10, 301, 25}},
    {0, 0, 3, 10, 36, kSample, {10, 36, 246, 59}},        {0, 1, 1, 324, 36, kSample, {316, 37, 323, 115}},
    {0, 1, 2, 346, 36, kSample, {330, 38, 345, 195}},     {0, 1, 3, 382, 36, kSample, {358, 39, 381, 275}},
    {1, 0, 1, 10, 61, kSample, {10, 67, 121, 83}},        {1, 0, 2, 144, 61, kSample, {144, 67, 271, 85}},
    {1, 1, 1, 432, 10, kSample, {438, 16, 454, 127}},     {2, 0, 1, 10, 97, kSample, {10, 98, 40, 103}},
    {2, 0, 3, 144, 97, kSample, {144, 98, 183, 104}},     {2, 0, 4, 216, 97, kSample, {216, 99, 275, 108}},
    {2, 0, 5, 10, 108, kSample, {10, 111, 89, 122}},      {2, 1, 6, 468, 10, kSample, {472, 13, 486, 111}},
    {3, 0, 1, 10, 130, kSample, {10, 137, 131, 153}},     {3, 0, 2, 144, 130, kSample, {144, 137, 280, 155}},
    {3, 1, 1, 504, 10, kSample, {511, 17, 527, 138}},     {4, 0, 1, 10, 155, kSample, {10, 162, 124, 178}},
    {4, 0, 2, 144, 155, kSample, {144, 162, 275, 180}},   {4, 1, 1, 540, 10, kSample, {547, 17, 563, 131}},
    {4, 0, 10, 360, 216, "ABC", {360, 260, 628, 344}},    {5, 0, 1, 10, 180, kSample, {10, 190, 123, 209}},
    {5, 0, 2, 144, 180, kSample, {144, 190, 270, 212}},   {5, 1, 1, 576, 10, kSample, {586, 15, 605, 128}},
    {6, 0, 1, 10, 205, kSample, {10, 214, 122, 230}},     {6, 0, 2, 144, 205, kSample, {144, 214, 269, 232}},
    {6, 1, 1, 612, 10, kSample, {621, 16, 637, 128}},     {7, 0, 1, 10, 233, kSample, {10, 239, 123, 255}},
    {7, 0, 2, 144, 233, kSample, {144, 239, 269, 257}},   {7, 1, 1, 432, 144, "Aag123", {438, 147, 454, 213}},
    {8, 0, 1, 10, 252, kSample, {10, 261, 135, 277}},     {8, 0, 2, 144, 252, kSample, {144, 261, 286, 279}},
    {8, 1, 1, 468, 144, "Aag123", {477, 152, 493, 222}},  {9, 0, 1, 10, 277, kSample, {10, 285, 201, 316}},
    {9, 1, 1, 504, 144, "Aag123", {512, 149, 543, 255}},  {10, 0, 1, 10, 305, kSample, {10, 316, 190, 347}},
    {10, 1, 1, 540, 144, "Aag123", {552, 153, 582, 257}},
};

TEST(DeviceTextPlacement, CoversTheReferenceScreensPlaces) {
  for (const ReferenceText& t : kReference) {
    SCOPED_TRACE(::testing::Message() << "font " << t.font << " direction " << t.direction << " size " << t.size);
    bgi::BgiDevice device;
    device_text_test::start(device);
    device.settextstyle(t.font, t.direction, t.size);
    device.outtextxy(t.x, t.y, t.text);
    const Box got = device_text_test::inkBox(device);
    const int tolerance =
        t.font == 0 ? 0 : std::max(8, std::max(t.box.right - t.box.left, t.box.bottom - t.box.top) / 8);
    EXPECT_LE(std::abs(got.left - t.box.left), tolerance) << got.left;
    EXPECT_LE(std::abs(got.top - t.box.top), tolerance) << got.top;
    EXPECT_LE(std::abs(got.right - t.box.right), tolerance) << got.right;
    EXPECT_LE(std::abs(got.bottom - t.box.bottom), tolerance) << got.bottom;
  }
}

}  // namespace
