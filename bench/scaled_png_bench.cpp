// The scaled PNG pictures of the corpus (--scale 2, --aspect, a 256-pixel thumbnail): the program's
// encoder (4 bits, libdeflate) against the libpng writer they had before (8 bits, zlib's level 6),
// each to memory, with the total size and the files that came out larger than before.
#include <benchmark/benchmark.h>
#include <png.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_corpus.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/png/png_adapters.h"
#include "viewer/output/scale/scaled_png_output.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Scaled {
  scenova::IndexPicture picture;
  std::array<uint32_t, 16> rgb;
};

const std::vector<bench_corpus::Script>& scripts() { return bench_corpus::corpus(); }

// Every corpus script drawn once and scaled to `size`, made at the first call for each size.
const std::vector<Scaled>& scaledPictures(scenova::PictureSize size) {
  static std::map<std::pair<int, int>, std::vector<Scaled>> made;
  const auto [at, fresh] = made.try_emplace({size.width, size.height});
  if (!fresh) return at->second;
  bench_corpus::HeadlessViewer viewer;
  for (const auto& s : scripts()) {
    viewer.drawPicture(s);
    const scenova::FrameView frame = scenova::frameOf(viewer.device());
    at->second.push_back({scenova::scalePicture(frame.pixels, size), frame.rgb});
    viewer.drawStatusLine(s);
  }
  return at->second;
}

void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The scaled writer as it was: libpng, 8 bits a pixel, its default filters and level.
Bytes encodeLibpng8(const Scaled& s) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, pngWriteToVector, nullptr);
  png_set_IHDR(png, info, s.picture.width, s.picture.height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i)
    colours[i] = {static_cast<png_byte>(s.rgb[i] >> 16), static_cast<png_byte>(s.rgb[i] >> 8),
                  static_cast<png_byte>(s.rgb[i])};
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  for (int y = 0; y < s.picture.height; ++y)
    png_write_row(png, s.picture.pixels.data() + static_cast<std::size_t>(y) * s.picture.width);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void runScaled(benchmark::State& state, scenova::PictureSize size, bool program) {
  const std::vector<Scaled>& pictures = scaledPictures(size);
  if (pictures.empty()) {
    state.SkipWithError("corpus not found (set SCENOVA_SHARED)");
    return;
  }
  std::vector<std::size_t> before;
  for (const Scaled& s : pictures) before.push_back(encodeLibpng8(s).size());
  scenova::PngEncoder encoder;  // one for the run, as the program keeps it
  std::size_t total = 0, larger = 0;
  for (auto _ : state) {
    total = larger = 0;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const Scaled& s = pictures[i];
      const Bytes png =
          program ? scenova::encodePngToMemory(encoder, scenova::paletteImageOf(s.picture, s.rgb)) : encodeLibpng8(s);
      total += png.size();
      larger += png.size() > before[i];
    }
  }
  state.counters["total_bytes"] = static_cast<double>(total);
  state.counters["files_larger"] = static_cast<double>(larger);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pictures.size()));
}

const bool kRegistered = [] {
  const struct {
    const char* name;
    scenova::PictureSize size;
  } sizes[] = {{"scale2", scenova::exportSize(2, false)},
               {"aspect", scenova::exportSize(1, true)},
               {"thumbnail256", {256, 192}}};
  for (const auto& s : sizes) {
    for (const bool program : {true, false}) {
      const std::string name =
          std::string("BM_EncodeScaledPng/") + s.name + (program ? "/program" : "/libpng_8bit_before");
      benchmark::RegisterBenchmark(name.c_str(), runScaled, s.size, program)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
