// How big the picture is drawn in a terminal: the 4:3 shape of the monitor, as large as the
// terminal allows with one text line left below it for the file's name and the delete prompt.
#pragma once

#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

// Sixel pictures are never drawn wider than this (twice the screen): larger ones only cost time.
inline constexpr int kMaxSixelWidth = 1280;

// Half blocks: one pixel per column and two per row, text cells taken as twice as tall as wide.
// The height is even, so that every cell holds two pixel rows.
PictureSize blockPictureSize(int columns, int rows);

// Sixel: the terminal's text area in pixels, less one text line of rows.
PictureSize sixelPictureSize(int pixelWidth, int pixelHeight, int rows);

}  // namespace scenova
