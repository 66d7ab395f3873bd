// PNG export of the corpus pictures: the ways of writing an indexed PNG weighed side by side
// (bit depth, row filters, deflate level, zlib through libpng, libspng, libdeflate), each to
// memory, with its total size and its worst file against today's writer (libpng, 8 bits, level 6);
// and the writer the program uses, to memory and to files.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <png.h>
#include <zlib.h>
#ifdef SCENOVA_BENCH_SPNG
#include <spng.h>
#endif

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/bench_corpus.h"
#include "viewer/output/frame_of.h"
#include "viewer/output/png/png_adapters.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A drawn screen and the palette in force when it was drawn; every encoder below takes one of
// these, so all of them start from the same pixels.
struct Picture {
  bgi::Framebuffer screen;
  bgi::palettetype palette;
};

// Every corpus script drawn once, as the program would write it.
const std::vector<Picture>& pictures() {
  // Built once, on first use, with one entry per corpus script, in corpus order, so pictures()[i]
  // belongs to corpus()[i]. The copy is taken after drawPicture and before drawStatusLine, so it
  // holds no status line. The status line is still drawn, because the next file must meet the
  // state it leaves.
  static const std::vector<Picture> all = [] {
    std::vector<Picture> out;
    bench_corpus::HeadlessViewer viewer;
    for (const auto& s : bench_corpus::corpus()) {
      viewer.drawPicture(s);
      out.push_back({viewer.device().framebuffer(), viewer.device().state().palette});
      viewer.drawStatusLine(s);
    }
    return out;
  }();
  return all;
}

// Three bytes per colour. Each palette entry is masked to its low six bits before egaRgb, then
// split from a packed value: bits 23-16 give red, 15-8 green and 7-0 blue.
std::array<uint8_t, 48> rgbPalette(const bgi::palettetype& palette) {
  std::array<uint8_t, 48> rgb{};
  for (int i = 0; i < bgi::kMaxColors; ++i) {
    const uint32_t c = bgi::egaRgb(static_cast<uint8_t>(palette.colors[i] & 0x3F));
    rgb[3 * i] = static_cast<uint8_t>(c >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(c >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(c);
  }
  return rgb;
}

// Rows as PNG stores them unfiltered: a filter byte 0, then the pixels at 4 or 8 bits.
Bytes packedRows(const bgi::Framebuffer& screen, int depth) {
  // Bytes of pixels in one row: a 640-pixel row is 640 bytes at depth 8 and 320 at depth 4. Each
  // stored row is one byte longer, for its filter byte.
  const int stride = bgi::kScreenWidth * depth / 8;
  Bytes raw(static_cast<std::size_t>(bgi::kScreenHeight) * (stride + 1));
  uint8_t* out = raw.data();
  for (int y = 0; y < bgi::kScreenHeight; ++y) {
    *out++ = 0;
    const uint8_t* row = &screen.pixels[static_cast<std::size_t>(y) * bgi::kScreenWidth];
    if (depth == 8) {
      std::memcpy(out, row, bgi::kScreenWidth);
    } else {
      // Two pixels per byte, the left one in the high nibble. For example, pixels 3 and 12 become
      // 0x3C. This needs pixel values below 16 and an even width.
      for (int x = 0; x < bgi::kScreenWidth; x += 2) out[x / 2] = static_cast<uint8_t>(row[x] << 4 | row[x + 1]);
    }
    out += stride;
  }
  return raw;
}

// --- libpng, as today, with a choice of depth, filters and level.
void pngWriteToVector(png_structp png, png_bytep data, png_size_t length) {
  // libpng's write callback. The Bytes given to png_set_write_fn come back through the io pointer,
  // and every block is appended to them.
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A filters or level of -1 leaves libpng's own choice. The call (8, -1, -1) is the baseline that
// todaysSizes measures against. If libpng raises an error, control returns to the setjmp and the
// result is empty.
Bytes encodeLibpng(const Picture& p, int depth, int filters, int level) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, pngWriteToVector, nullptr);
  png_set_IHDR(png, info, bgi::kScreenWidth, bgi::kScreenHeight, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (filters >= 0) png_set_filter(png, 0, filters);
  if (level >= 0) png_set_compression_level(png, level);
  const auto rgb = rgbPalette(p.palette);
  png_color colours[bgi::kMaxColors];
  for (int i = 0; i < bgi::kMaxColors; ++i) colours[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
  png_set_PLTE(png, info, colours, bgi::kMaxColors);
  png_write_info(png, info);
  const Bytes raw = packedRows(p.screen, depth);
  const std::size_t stride = raw.size() / bgi::kScreenHeight;
  // Skips the zero filter byte packedRows put at each row's start, since libpng writes its own
  // filter byte for each row.
  for (int y = 0; y < bgi::kScreenHeight; ++y) png_write_row(png, const_cast<uint8_t*>(&raw[y * stride + 1]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// --- Our own chunks around a zlib stream made by zlib or libdeflate.
void putChunk(Bytes& out, const char* type, const uint8_t* data, std::size_t length) {
  // A chunk is a four-byte big-endian length, the four type letters, the data, then a CRC-32 over
  // the type and the data but not the length.
  const uint8_t head[8] = {static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                           static_cast<uint8_t>(length >> 8),  static_cast<uint8_t>(length),
                           static_cast<uint8_t>(type[0]),      static_cast<uint8_t>(type[1]),
                           static_cast<uint8_t>(type[2]),      static_cast<uint8_t>(type[3])};
  out.insert(out.end(), head, head + 8);
  out.insert(out.end(), data, data + length);
  // The CRC starts at the type letters (head + 4). IEND passes no data, so the second call adds
  // nothing.
  uint32_t crc = libdeflate_crc32(0, head + 4, 4);
  crc = libdeflate_crc32(crc, data, length);
  const uint8_t tail[4] = {static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
                           static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)};
  out.insert(out.end(), tail, tail + 4);
}

Bytes wrapChunks(const Picture& p, int depth, const Bytes& zlibStream) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes out(kSignature, kSignature + 8);
  // IHDR is 13 bytes: width and height as four big-endian bytes each, the upper two being zero,
  // then bit depth, colour type 3 (palette), compression 0, filter 0 and interlace 0.
  const uint8_t ihdr[13] = {0,
                            0,
                            bgi::kScreenWidth >> 8,
                            bgi::kScreenWidth & 0xFF,
                            0,
                            0,
                            bgi::kScreenHeight >> 8,
                            bgi::kScreenHeight & 0xFF,
                            static_cast<uint8_t>(depth),
                            3,
                            0,
                            0,
                            0};
  putChunk(out, "IHDR", ihdr, sizeof ihdr);
  const auto rgb = rgbPalette(p.palette);
  putChunk(out, "PLTE", rgb.data(), rgb.size());
  // The whole zlib stream goes in a single IDAT. Its rows already carry filter byte 0 from
  // packedRows.
  putChunk(out, "IDAT", zlibStream.data(), zlibStream.size());
  putChunk(out, "IEND", nullptr, 0);
  return out;
}

Bytes encodeZlib(const Picture& p, int depth, int level) {
  const Bytes raw = packedRows(p.screen, depth);
  // compressBound sizes the buffer. compress2 then writes the real length back into size, and the
  // buffer is cut to it.
  uLongf size = compressBound(raw.size());
  Bytes z(size);
  compress2(z.data(), &size, raw.data(), raw.size(), level);
  z.resize(size);
  return wrapChunks(p, depth, z);
}

// The caller owns the compressor, so one can serve many pictures. The bound sizes the buffer, and
// the length the call returns cuts it.
Bytes encodeLibdeflateWith(libdeflate_compressor* c, const Picture& p, int depth) {
  const Bytes raw = packedRows(p.screen, depth);
  Bytes z(libdeflate_zlib_compress_bound(c, raw.size()));
  z.resize(libdeflate_zlib_compress(c, raw.data(), raw.size(), z.data(), z.size()));
  return wrapChunks(p, depth, z);
}

Bytes encodeLibdeflate(const Picture& p, int depth, int level) {
  // A compressor is made and freed for each picture, so its set-up cost is timed too. Compare the
  // "_kept" variants.
  libdeflate_compressor* c = libdeflate_alloc_compressor(level);
  Bytes png = encodeLibdeflateWith(c, p, depth);
  libdeflate_free_compressor(c);
  return png;
}

#ifdef SCENOVA_BENCH_SPNG
Bytes encodeSpng(const Picture& p, int depth, int level) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  // No row filtering, the same as the zero filter bytes of the other 4-bit writers.
  spng_set_option(ctx, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE);
  spng_set_option(ctx, SPNG_IMG_COMPRESSION_LEVEL, level);
  spng_ihdr ihdr{bgi::kScreenWidth, bgi::kScreenHeight, static_cast<uint8_t>(depth), SPNG_COLOR_TYPE_INDEXED, 0, 0, 0};
  spng_set_ihdr(ctx, &ihdr);
  spng_plte plte{};
  plte.n_entries = bgi::kMaxColors;
  const auto rgb = rgbPalette(p.palette);
  for (int i = 0; i < bgi::kMaxColors; ++i) plte.entries[i] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255};
  spng_set_plte(ctx, &plte);
  Bytes raw = packedRows(p.screen, depth), pixels;
  const std::size_t stride = raw.size() / bgi::kScreenHeight;
  // spng takes bare pixel rows and adds its own filter bytes, so each row is copied without its
  // leading byte.
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    pixels.insert(pixels.end(), raw.begin() + y * stride + 1, raw.begin() + (y + 1) * stride);
  Bytes out;
  if (spng_encode_image(ctx, pixels.data(), pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
    std::size_t length = 0;
    int error = 0;
    auto* data = static_cast<uint8_t*>(spng_get_png_buffer(ctx, &length, &error));
    out.assign(data, data + length);
    // The buffer from spng_get_png_buffer is copied out, then released with free. If encoding
    // fails, the result stays empty.
    std::free(data);
  }
  spng_ctx_free(ctx);
  return out;
}
#endif

using Encoder = std::function<Bytes(const Picture&)>;

// Baseline sizes from libpng at 8 bits with default filters and level, computed once and
// index-aligned with pictures().
const std::vector<std::size_t>& todaysSizes() {
  static const std::vector<std::size_t> sizes = [] {
    std::vector<std::size_t> out;
    for (const Picture& p : pictures()) out.push_back(encodeLibpng(p, 8, -1, -1).size());
    return out;
  }();
  return sizes;
}

void runEncoder(benchmark::State& state, Encoder encode) {
  if (pictures().empty()) {
    state.SkipWithError("corpus not found (set SCENOVA_SHARED)");
    return;
  }
  std::size_t total = 0, worstFile = 0, larger = 0;
  double worst = 0;
  for (auto _ : state) {
    // Reset on every pass, so the counters report the last pass. That pass encodes the same
    // pictures as every other.
    total = larger = 0;
    worst = 0;
    for (std::size_t i = 0; i < pictures().size(); ++i) {
      const Bytes png = encode(pictures()[i]);
      total += png.size();
      // A bool adds as 0 or 1, counting the files this encoder makes larger than the baseline.
      larger += png.size() > todaysSizes()[i];
      // Above 1 means larger than the baseline. For example, 10,000 bytes against 8,000 gives
      // 1.25.
      const double ratio = static_cast<double>(png.size()) / static_cast<double>(todaysSizes()[i]);
      if (ratio > worst) {
        worst = ratio;
        worstFile = i;
      }
    }
  }
  state.counters["total_bytes"] = static_cast<double>(total);
  state.counters["worst_vs_today"] = worst;
  state.counters["files_larger"] = static_cast<double>(larger);
  state.SetLabel(bench_corpus::corpus()[worstFile].name);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pictures().size()));
}

void BM_WriteProgramPngFiles(benchmark::State& state) {
  if (pictures().empty()) {
    state.SkipWithError("corpus not found (set SCENOVA_SHARED)");
    return;
  }
  // The files are written to a scratch directory under the system temp path, which is removed once
  // the sizes are read.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "scenova_png_bench";
  std::filesystem::create_directories(dir);
  std::size_t total = 0;
  scenova::PngEncoder encoder;  // one for the run, as the program keeps it
  for (auto _ : state) {
    for (std::size_t i = 0; i < pictures().size(); ++i) {
      const std::string path = (dir / (bench_corpus::corpus()[i].name + ".png")).string();
      const Picture& p = pictures()[i];
      scenova::writePngFile(encoder, path, scenova::paletteImageOf(scenova::frameOf(p.screen, p.palette)));
    }
  }
  // Sizes are read from disk after timing ends, so the sum covers the files left by the last pass.
  for (std::size_t i = 0; i < pictures().size(); ++i)
    total += std::filesystem::file_size(dir / (bench_corpus::corpus()[i].name + ".png"));
  std::filesystem::remove_all(dir);
  state.counters["total_bytes"] = static_cast<double>(total);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pictures().size()));
}
BENCHMARK(BM_WriteProgramPngFiles)->Unit(benchmark::kMillisecond);

// Runs during static initialisation, so every variant is registered before the benchmark library
// looks at its list. The returned value only exists to force that run.
const bool kRegistered = [] {
  auto add = [](const std::string& name, Encoder e) {
    benchmark::RegisterBenchmark(("BM_EncodePng/" + name).c_str(), runEncoder, std::move(e))
        ->Unit(benchmark::kMillisecond);
  };
  // This variant builds a new encoder for each picture. BM_WriteProgramPngFiles keeps one for the
  // whole run.
  add("program_encodePng", [](const Picture& p) {
    scenova::PngEncoder encoder;
    return scenova::encodePngToMemory(encoder, scenova::paletteImageOf(scenova::frameOf(p.screen, p.palette)));
  });
  add("libpng_8bit_level6_today", [](const Picture& p) { return encodeLibpng(p, 8, -1, -1); });
  add("libpng_8bit_all_filters", [](const Picture& p) { return encodeLibpng(p, 8, PNG_ALL_FILTERS, -1); });
  for (int level : {1, 3, 6, 9})
    add("libpng_4bit_level" + std::to_string(level),
        [level](const Picture& p) { return encodeLibpng(p, 4, -1, level); });
  for (int level : {1, 6})
    add("zlib_4bit_level" + std::to_string(level), [level](const Picture& p) { return encodeZlib(p, 4, level); });
#ifdef SCENOVA_BENCH_SPNG
  for (int level : {1, 6})
    add("spng_4bit_level" + std::to_string(level), [level](const Picture& p) { return encodeSpng(p, 4, level); });
#endif
  for (int level : {1, 6})
    add("libdeflate_8bit_level" + std::to_string(level),
        [level](const Picture& p) { return encodeLibdeflate(p, 8, level); });
  for (int level : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12})
    add("libdeflate_4bit_level" + std::to_string(level),
        [level](const Picture& p) { return encodeLibdeflate(p, 4, level); });
  // One compressor kept for the run instead of one per picture.
  for (int level : {4, 6, 8}) {
    // A shared_ptr lets every copy of the lambda use one compressor, freed through
    // libdeflate_free_compressor when the last copy goes.
    std::shared_ptr<libdeflate_compressor> c(libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    add("libdeflate_4bit_level" + std::to_string(level) + "_kept",
        [c](const Picture& p) { return encodeLibdeflateWith(c.get(), p, 4); });
  }
  return true;
}();

}  // namespace
