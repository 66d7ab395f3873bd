// The thumbnail run: the file step of the loop without keys or status line, then the scaled PNG.
#include "viewer/app/thumbnail_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/output/png/png_adapters.h"
#include "viewer/output/scale/scaled_png_output.h"
#include "viewer/render/render.h"

namespace scenova {

namespace {

constexpr int kFailed = 1;
constexpr int kUsageError = 2;
constexpr int kTempNameTries = 100;

std::optional<int> sizeOf(std::string_view text) {
  int value = 0;
  // from_chars reads plain decimal digits with an optional '-', and rejects a leading '+' or
  // whitespace; a value too large for int sets ec.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters, as in "64px", leave `end` short of the text's end and are refused, as is
  // empty text.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // "8" parses, but it lies below 16 and is refused.
  if (value < kMinThumbnailSize || value > kMaxThumbnailSize) return std::nullopt;
  return value;
}

bool fail(std::string* error, const std::string& why) {
  *error = why;
  return false;
}

// A new file beside `path` that no one else has, for the picture before it takes the real name.
std::optional<std::string> createTempBeside(const std::string& path, std::string* error) {
  int lastError = 0;
  for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
    // The pid keeps concurrent runs apart and the attempt number steps past leftovers: output
    // "a.png" with pid 4321 tries "a.png.4321-0.tmp" first.
    const std::string temp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    // O_EXCL fails with EEXIST when the name already exists, so the name is claimed in one step.
    // The file is closed empty and written later through its name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return temp;
    }
    lastError = errno;
    // Another name cannot cure any error other than EEXIST, so the loop stops. After 100 taken
    // names, the message reports EEXIST.
    if (lastError != EEXIST) break;
  }
  *error = "cannot write " + path + ": " + std::strerror(lastError);
  return std::nullopt;
}

// The script drawn as the extended mode draws it; icons are looked for beside it.
void drawScript(Renderer& renderer, FileSource& file, const std::string& path) {
  // mode() may be null; when a mode state exists, it learns the path before the text is drawn.
  if (ModeState* mode = renderer.mode()) mode->fileOpened(path);
  DosTextFilter text(file);
  renderer.renderText(text, nullptr);
}

}  // namespace

bool isThumbnailCall(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "--" ends the options, so a "--thumbnail" after it is an operand.
    if (arg == "--") return false;
    if (arg == "--thumbnail" || arg.starts_with("--thumbnail=")) return true;
  }
  return false;
}

std::optional<ThumbnailRequest> parseThumbnailCall(int argc, const char* const* argv, std::string* error) {
  // Only the exact form program, --thumbnail, SIZE, IN, OUT is taken. "--thumbnail=64" is seen by
  // isThumbnailCall but refused here.
  if (argc != 5 || std::string_view(argv[1]) != "--thumbnail") {
    *error = "--thumbnail takes SIZE IN OUT and no other argument";
    return std::nullopt;
  }
  const std::optional<int> size = sizeOf(argv[2]);
  if (!size) {
    *error = "--thumbnail needs a SIZE from " + std::to_string(kMinThumbnailSize) + " to " +
             std::to_string(kMaxThumbnailSize) + " pixels, not '" + argv[2] + "'";
    return std::nullopt;
  }
  if (argv[3][0] == '\0' || argv[4][0] == '\0') {
    *error = "--thumbnail needs the names of a script and of a picture";
    return std::nullopt;
  }
  return ThumbnailRequest{*size, argv[3], argv[4]};
}

// The height is size×3/4 rounded to nearest: 100 gives (300+2)/4 = 75, and 50 gives 152/4 = 38 for
// 37.5.
PictureSize thumbnailSize(int size) { return {size, (size * 3 + 2) / 4}; }

bool writeThumbnail(const ThumbnailRequest& request, std::string* error) {
  std::error_code ec;
  // The error_code overload does not throw. A directory or device is refused here before any open;
  // ec supplies the reason only when the look-up itself failed.
  if (!std::filesystem::is_regular_file(request.input, ec))
    return fail(error, "cannot open " + request.input + ": " + (ec ? ec.message() : "not a file"));
  FileSource file;
  if (!file.open(request.input))
    return fail(error, "cannot open " + request.input + ": " + std::strerror(file.openError()));
  std::filesystem::path folder = std::filesystem::path(request.input).parent_path();
  // An input with no folder part, such as "x.rip", has an empty parent path, so icons are looked
  // for in ".".
  Renderer renderer({.mode = RenderMode::kExtended, .iconFolder = folder.empty() ? "." : folder});
  drawScript(renderer, file, request.input);
  // Only the pixels are scaled to the requested shape; the palette stays the frame's rgb table.
  const IndexPicture picture = scalePicture(renderer.frame().pixels, thumbnailSize(request.size));

  const std::optional<std::string> temp = createTempBeside(request.output, error);
  if (!temp) return false;
  std::string why;
  PngEncoder encoder;
  if (!writePngFile(encoder, *temp, paletteImageOf(picture, renderer.frame().rgb), &why)) {
    std::remove(temp->c_str());
    return fail(error, "cannot write " + request.output + " (" + why + ")");
  }
  // The temporary file lies in the output's own folder, so rename replaces any old output in one
  // step.
  if (std::rename(temp->c_str(), request.output.c_str()) != 0) {
    // errno is saved before std::remove can overwrite it.
    const int reason = errno;
    std::remove(temp->c_str());
    return fail(error, "cannot write " + request.output + ": " + std::strerror(reason));
  }
  return true;
}

int runThumbnail(int argc, const char* const* argv, std::ostream& err) {
  std::string error;
  const std::optional<ThumbnailRequest> request = parseThumbnailCall(argc, argv, &error);
  if (!request) {
    // Command-line errors point to --help and exit with 2; failures to draw or write exit with 1.
    err << "scenova: " << error << " (see scenova --help)\n";
    return kUsageError;
  }
  if (!writeThumbnail(*request, &error)) {
    err << "scenova: " << error << "\n";
    return kFailed;
  }
  return 0;
}

}  // namespace scenova
