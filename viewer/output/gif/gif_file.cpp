// The GIF library's calls for an animation: screen, loop extension, frames with their delays.
#include "viewer/output/gif/gif_file.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace scenova {

namespace {

constexpr int kColours = 16;
constexpr int kMaxDelayCs = 65535;

// The map the library wants; freed by the caller with GifFreeMapObject.
ColorMapObject* colourMap(const Rgb16& rgb) {
  std::array<GifColorType, kColours> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = {static_cast<GifByteType>(rgb[i] >> 16), static_cast<GifByteType>(rgb[i] >> 8),
                  static_cast<GifByteType>(rgb[i])};
  return GifMakeMapObject(kColours, colours.data());
}

bool failed(int code, std::string* error) {
  if (error != nullptr) {
    const char* text = GifErrorString(code);
    *error = text != nullptr ? text : "GIF error";
  }
  return false;
}

// NETSCAPE2.0 with a loop count of 0: browsers play the animation again and again.
bool putLoopForever(GifFileType* gif) {
  static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kLoop[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kLoop, kLoop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

GifFile::~GifFile() {
  if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

bool GifFile::open(const std::string& path, PictureSize size, const Rgb16& globalRgb, std::string* error) {
  if (!file_.open(path, error)) return false;
  const int handle = ::dup(file_.fd());  // the library closes its own
  if (handle < 0) {
    if (error != nullptr) *error = std::strerror(errno);
    return false;
  }
  int code = 0;
  gif_ = EGifOpenFileHandle(handle, &code);
  if (gif_ == nullptr) return failed(code, error);
  global_ = globalRgb;
  EGifSetGifVersion(gif_, true);  // GIF89a: delays and the loop need it
  ColorMapObject* map = colourMap(globalRgb);
  const bool ok = map != nullptr && EGifPutScreenDesc(gif_, size.width, size.height, 8, 0, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!ok || !putLoopForever(gif_)) return failed(gif_->Error, error);
  return true;
}

bool GifFile::frame(const PixelRect& area, IndexPicture& part, const Rgb16& rgb, int delayCs, std::string* error) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // each frame draws over the ones before
  control.DelayTime = std::clamp(delayCs, 0, kMaxDelayCs);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK)
    return failed(gif_->Error, error);
  ColorMapObject* local = rgb == global_ ? nullptr : colourMap(rgb);
  if (local == nullptr && gif_->Image.ColorMap != nullptr) {
    // Given no palette, the library forgets its copy of the previous frame's own instead of freeing it.
    GifFreeMapObject(gif_->Image.ColorMap);
    gif_->Image.ColorMap = nullptr;
  }
  const bool ok = EGifPutImageDesc(gif_, area.left, area.top, area.width(), area.height(), false, local) == GIF_OK &&
                  EGifPutLine(gif_, part.pixels.data(), area.width() * area.height()) == GIF_OK;
  if (local != nullptr) GifFreeMapObject(local);
  return ok || failed(gif_->Error, error);
}

bool GifFile::close(std::string* error) {
  int code = 0;
  const int result = EGifCloseFile(gif_, &code);
  gif_ = nullptr;
  if (result != GIF_OK) return failed(code, error);
  return file_.keep(error);
}

}  // namespace scenova
