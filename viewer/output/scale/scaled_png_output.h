// --png with --scale or --aspect: the writer that makes each picture file scaled. The plain PNG
// output names the files and counts the failures, as it does for the 640 x 350 pictures.
#pragma once

#include "viewer/output/png/png_output.h"
#include "viewer/output/scale/scaled_picture.h"

namespace scenova {

PictureWriter scaledPngWriter(PictureSize size);

}  // namespace scenova
