// Fuzz target: the outputs. The bytes are a few option bytes (mode, GIF size and speed, the
// terminal's size) and a script. The script is drawn in the program's own session while a GIF is
// recorded as --gif records it; then each output is read back and must show the final screen:
// the GIF's frames painted over each other, the sixel picture decoded, the half-block rows taken
// apart. The whole input is also a file whose SAUCE record the file and the memory readers must
// read alike, as text without control bytes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/gif_playback.h"
#include "fuzz/half_block_decode.h"
#include "fuzz/sixel_decode.h"
#include "viewer/core/byte_source.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/gif/gif_output.h"
#include "viewer/output/gif/gif_recorder.h"
#include "viewer/output/modem/modem_line.h"
#include "viewer/output/sauce/sauce_record.h"
#include "viewer/output/scale/scaled_picture.h"
#include "viewer/output/term/half_blocks.h"
#include "viewer/output/term/sixel_encoder.h"
#include "viewer/output/term/term_fit.h"

namespace {

constexpr size_t kOptionBytes = 4;
constexpr std::array<int, 4> kBauds = {scenova::kMinBaud, 2400, scenova::kDefaultGifBaud, scenova::kMaxBaud};
constexpr char kScriptName[] = "FUZZ.RIP";
// Sixel pictures of terminals that give no pixel size, as the terminal output draws them.
constexpr scenova::PictureSize kUnknownSixelSize{640, 480};

// What the leading bytes choose. The work grows with the pictures' areas, so sizes are chosen to
// be small mostly: the GIF at scale 2 only when three bits say so, terminals of up to 64 rows with
// cells of 1-4 x 1-8 pixels; a terminal that tells no pixel size has the full 640 x 480 sixel.
struct Options {
  bool extended = false;
  scenova::PictureSize gifSize;
  int baud = scenova::kDefaultGifBaud;
  int columns = 80, rows = 25;          // the terminal's text size
  int pixelWidth = 0, pixelHeight = 0;  // its size in pixels; 0 when it tells none
};

Options optionsOf(std::span<const uint8_t> data) {
  std::array<uint8_t, kOptionBytes> b{};
  std::copy_n(data.begin(), std::min(data.size(), kOptionBytes), b.begin());
  Options options;
  options.extended = (b[0] & 1) != 0;
  options.gifSize = scenova::exportSize((b[0] & 0x0E) == 0x0E ? 2 : 1, (b[0] & 0x10) != 0);
  options.baud = kBauds[b[0] >> 5 & 3];
  options.columns = 1 + b[1] * 3;
  options.rows = 1 + b[2] / 4;
  if (b[3] != 0) {
    options.pixelWidth = options.columns * (1 + (b[3] & 3));
    options.pixelHeight = options.rows * (1 + (b[3] >> 2 & 7));
  }
  return options;
}

// Every output pixel shows the screen pixel its top-left corner falls on.
int screenPosition(int at, int outSize, int screenSize) {
  return static_cast<int>(static_cast<int64_t>(at) * screenSize / outSize);
}

// The final screen at the GIF's size, a row at a time: each screen row is turned into RGB once,
// however many output rows show it.
class ExpectedRows {
 public:
  ExpectedRows(const scenova::FrameView& screen, int width) : screen_(screen), width_(width) {
    columns_.resize(static_cast<size_t>(width));
    row_.resize(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) columns_[x] = screenPosition(x, width, scenova::kFrameWidth);
  }
  const uint32_t* row(int screenRow) {
    if (screenRow != shown_) {
      const uint8_t* source = screen_.pixels.data() + static_cast<size_t>(screenRow) * scenova::kFrameWidth;
      for (int x = 0; x < width_; ++x) row_[x] = screen_.rgb[source[columns_[x]]];
      shown_ = screenRow;
    }
    return row_.data();
  }

 private:
  const scenova::FrameView& screen_;
  int width_;
  int shown_ = -1;
  std::vector<int> columns_;
  std::vector<uint32_t> row_;
};

// The file drawn as the program's file step draws it with --gif: DOS text reading, each frame
// carrying the bytes the reader had taken, the GIF output told of the file, every command and the
// end. This is the only place that knows the GIF output's interface. Returns the bytes taken.
int64_t recordGif(scenova::Renderer& renderer, std::span<const uint8_t> script, const Options& options) {
  scenova::MemorySource bytes(script.data(), script.size());
  scenova::DosTextFilter text(bytes);
  std::ostringstream errors;
  // Kept from input to input, as --gif keeps it from file to file: screen-sized blocks made for
  // every input were a quarter of this target's time.
  static scenova::GifMemory memory;
  scenova::GifOutput gif(fuzzing::scratchFolder().string(), options.gifSize, options.baud,
                         scenova::rgbOf(renderer.startPalette()), errors, &memory);
  const std::string path = kScriptName;
  gif.fileStarted({kScriptName, path, ""});
  renderer.renderText(text, &gif);
  gif.scriptDrawn(renderer.frame(), kScriptName);
  fuzzing::require(errors.str().empty(), "the GIF output reported a failure");
  return static_cast<int64_t>(renderer.bytesDrawn());
}

// The GIF played to its end shows the final screen; it lasts as long as the modem took, then 3 s.
void checkGif(const scenova::FrameView& screen, const Options& options, int64_t bytesTaken) {
  static fuzzing::GifPlayback playback;  // the harness's own, reused between inputs
  fuzzing::playGif((fuzzing::scratchFolder() / scenova::gifNameFor(kScriptName)).string(), &playback);
  const scenova::PictureSize size = options.gifSize;
  fuzzing::require(playback.width == size.width && playback.height == size.height, "the GIF has another size");
  ExpectedRows expected(screen, size.width);
  for (int y = 0; y < size.height; ++y) {
    const uint32_t* shown = playback.rgb.data() + static_cast<size_t>(y) * size.width;
    fuzzing::require(std::memcmp(shown, expected.row(screenPosition(y, size.height, scenova::kFrameHeight)),
                                 sizeof(uint32_t) * static_cast<size_t>(size.width)) == 0,
                     "the GIF's frames painted over each other differ from the final screen");
  }
  const int64_t lastSlot = scenova::slotOf(scenova::modemMicros(bytesTaken, options.baud));
  fuzzing::require(playback.frames <= lastSlot + 1, "the GIF has more frames than slots");
  fuzzing::require(playback.delayAtMost || playback.delayCs == lastSlot * scenova::kSlotCs + scenova::kFinalHoldCs,
                   "the GIF's delays do not add up to the modem's time and the final hold");
}

// The percent a register gives is the nearest to the 8-bit component.
bool nearestPercent(int percent, uint32_t component) {
  return std::abs(percent * 255 - static_cast<int>(component) * 100) <= 128;
}

void checkSixel(const scenova::FrameView& screen, const Options& options) {
  static fuzzing::SixelPicture decoded;  // the harness's own, reused between inputs
  const bool known = options.pixelWidth > 0 && options.pixelHeight > 0;
  const scenova::PictureSize fit =
      known ? scenova::sixelPictureSize(options.pixelWidth, options.pixelHeight, options.rows) : kUnknownSixelSize;
  if (known) {
    const int room = options.pixelHeight - options.pixelHeight / options.rows;
    fuzzing::require(fit.width <= std::max(4, std::min(options.pixelWidth, scenova::kMaxSixelWidth)) &&
                         fit.height <= std::max(3, room),
                     "the sixel picture is larger than the terminal");
  }
  const scenova::IndexPicture picture = scenova::scalePicture(screen.pixels, fit);
  fuzzing::decodeSixel(scenova::encodeSixel(picture, screen.rgb), &decoded);
  fuzzing::require(decoded.width == fit.width && decoded.height == fit.height, "the sixel raster has another size");
  fuzzing::require(
      std::equal(picture.pixels.begin(), picture.pixels.end(), decoded.pixels.begin(), decoded.pixels.end()),
      "the sixel pixels differ from the picture");
  for (int c = 0; c < 16; ++c)
    for (int k = 0; k < 3; ++k)
      fuzzing::require(nearestPercent(decoded.registers[c][k], screen.rgb[c] >> (16 - 8 * k) & 0xFF),
                       "a sixel colour register is not the colour's nearest percent");
}

void checkHalfBlocks(const scenova::FrameView& screen, const Options& options) {
  // Kept for this input only: rows kept between inputs of other sizes would make the fuzzer take
  // their buffers for leaks and check for them.
  std::vector<fuzzing::HalfBlockRow> rows;
  const scenova::PictureSize fit = scenova::blockPictureSize(options.columns, options.rows);
  const int left = (options.columns - fit.width) / 2 + 1;
  if (options.columns >= 4 && options.rows >= 3)
    fuzzing::require(left >= 1 && left - 1 + fit.width <= options.columns && fit.height / 2 <= options.rows - 1,
                     "the half-block picture is larger than the terminal");
  const scenova::IndexPicture picture = scenova::scalePicture(screen.pixels, fit);
  fuzzing::decodeHalfBlocks(scenova::encodeHalfBlocks(picture, screen.rgb, 1, left), &rows);
  fuzzing::require(static_cast<int>(rows.size()) == (fit.height + 1) / 2,
                   "the half blocks have another number of rows");
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const fuzzing::HalfBlockRow& row = rows[i];
    fuzzing::require(row.row == 1 + i && row.column == left, "a half-block row starts elsewhere");
    fuzzing::require(static_cast<int>(row.cells.size()) == fit.width, "a half-block row is not the picture's width");
    const uint8_t* upper = picture.pixels.data() + static_cast<size_t>(2 * i) * fit.width;
    const bool hasLower = 2 * i + 1 < fit.height;
    for (int x = 0; x < fit.width; ++x) {
      const uint32_t down = hasLower ? screen.rgb[upper[fit.width + x]] : 0;
      fuzzing::require(row.cells[x].upper == screen.rgb[upper[x]] && row.cells[x].lower == down,
                       "a half-block cell shows other colours");
    }
  }
}

void requirePrintable(const std::string& field) {
  for (const char c : field)
    fuzzing::require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a SAUCE field holds a control byte");
}

// The reader of files and the reader of bytes in memory find the same record, as printable text.
void checkSauce(std::span<const uint8_t> data) {
  const std::string path = (fuzzing::scratchFolder() / "SAUCE.RIP").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    fuzzing::require(static_cast<bool>(out), "cannot write the SAUCE file");
  }
  const std::optional<scenova::SauceRecord> fromFile = scenova::readSauce(path);
  const std::optional<scenova::SauceRecord> fromMemory = scenova::parseSauceOfFile(data);
  fuzzing::require(fromFile.has_value() == fromMemory.has_value(), "one SAUCE reader finds a record, the other none");
  if (!fromFile) return;
  fuzzing::require(fromFile->title == fromMemory->title && fromFile->author == fromMemory->author &&
                       fromFile->group == fromMemory->group && fromFile->date == fromMemory->date,
                   "the SAUCE readers read different fields");
  for (const std::string* field : {&fromFile->title, &fromFile->author, &fromFile->group, &fromFile->date})
    requirePrintable(*field);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::prepareSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  const Options options = optionsOf(input);
  fuzzing::SandboxVisit visit;
  scenova::Renderer& renderer = fuzzing::freshRenderer(options.extended);
  const int64_t taken = recordGif(renderer, input.subspan(std::min(size, kOptionBytes)), options);
  const scenova::FrameView screen = renderer.frame();
  fuzzing::requireColourNumbers(renderer.device().framebuffer());
  checkGif(screen, options, taken);
  checkSixel(screen, options);
  checkHalfBlocks(screen, options);
  checkSauce(input);
  visit.finish();
  return 0;
}
