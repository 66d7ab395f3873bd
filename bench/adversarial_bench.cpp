// The worst scripts we know how to write, each built here in code and shown through the front door
// as the program shows a file (DOS text rules, per-file reset, reader, handlers, clipboard released). Each must render
// in well under 50 ms: a command's cost has a bound that no field value can raise.
//
// A MegaNum reaches -6771 (two bytes 0x80) to 2479 (zz), so those are the extremes a script can
// write; radius 32767 and centres at the edge of 16 bits are driven through the device directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "viewer/graphics/bgi_device.h"
#include "viewer/render/render.h"

namespace {

constexpr const char* kFarNeg = "\x80\x80";  // -6771, the most negative MegaNum
constexpr const char* kFarPos = "zz";        // 2479, the largest

// A MegaNum field for 0-1295.
std::string mn(int v) {
  static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return {digits[(v / 36) % 36], digits[v % 36]};
}

// The front door, showing a script as the program shows a file (icons from the current directory).
struct Viewer {
  void show(const std::string& script) { renderer.render(script); }
  scenova::Renderer renderer;
};

void runScript(benchmark::State& state, const std::string& script) {
  Viewer viewer;
  for (auto _ : state) viewer.show(script);
  state.counters["bytes"] = static_cast<double>(script.size());
}

// Curves with the greatest count: it is taken as unsigned 16 bits, so a count field worth -1 (1 and the
// byte 0x12: 36 - 37) is 65535 segments (depth 8191 had the count been halvings), drawn at the cap.
// On the screen, and with control points far off it.
void BM_CurveCount65535(benchmark::State& state) {
  const std::string count = "1\x12";
  const std::string on = "!|Z0000HZ00009QHZ9Q" + count + "\n";
  const std::string off =
      std::string("!|Z") + kFarNeg + kFarNeg + kFarPos + kFarNeg + kFarNeg + kFarPos + kFarPos + kFarPos + count + "\n";
  runScript(state, state.range(0) == 0 ? on : off);
}
BENCHMARK(BM_CurveCount65535)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every conic with the largest radii a script can write, centred on the screen and far off it.
void BM_ConicsLargestRadii(benchmark::State& state) {
  std::string script = "!|S010E";
  for (const std::string& c : {mn(320) + mn(175), std::string(kFarNeg) + kFarNeg, std::string(kFarPos) + kFarPos,
                               std::string(kFarNeg) + mn(175)}) {
    for (const char* r : {kFarPos, kFarNeg}) {
      script += "|C" + c + r + "|o" + c + r + r + "|O" + c + "00A0" + r + r + "|i" + c + "00A0" + r + r;
      script += "|A" + c + "0090" + r + "|I" + c + "0090" + r + "|V" + c + "0A0B" + r + "01";
    }
  }
  runScript(state, script + "\n");
}
BENCHMARK(BM_ConicsLargestRadii)->Unit(benchmark::kMillisecond);

// Radius 32767 and centres at the ends of 16 bits, through the device (no MegaNum reaches them).
void BM_ConicsRadius32767(benchmark::State& state) {
  Viewer viewer;
  bgi::BgiDevice& d = viewer.renderer.device();
  d.setfillstyle(bgi::HATCH_FILL, 14);
  struct Centre {
    int16_t x, y;
  };
  const Centre centres[] = {{320, 175}, {-32768, -32768}, {32767, 32767}, {320, -32000}, {-32000, 175}};
  for (auto _ : state) {
    for (const Centre& c : centres) {
      d.circle(c.x, c.y, 32767);
      d.arc(c.x, c.y, 0, 360, 32767);
      d.ellipse(c.x, c.y, 10, 350, 32767, 32767);
      d.fillellipse(c.x, c.y, 32767, 32767);
      d.pieslice(c.x, c.y, 0, 270, 32767);
      d.sector(c.x, c.y, 45, 300, 32767, 100);
    }
  }
}
BENCHMARK(BM_ConicsRadius32767)->Unit(benchmark::kMillisecond);

// Thick lines in a user pattern across the whole screen, 64 of them, from far off to far off.
void BM_ThickPatternedLines(benchmark::State& state) {
  std::string script = "!|=04AAAA03|c0F";
  for (int i = 0; i < 16; ++i) {
    const std::string y = mn(i * 22);
    script += std::string("|L") + kFarNeg + y + kFarPos + mn(349 - i * 22);
    script += "|L" + mn(i * 40) + kFarNeg + mn(639 - i * 40) + kFarPos;
    script += std::string("|L") + kFarNeg + kFarNeg + kFarPos + kFarPos;
    script += "|R" + std::string(kFarNeg) + kFarNeg + mn(i * 40) + mn(i * 22);
  }
  runScript(state, script + "\n");
}
BENCHMARK(BM_ThickPatternedLines)->Unit(benchmark::kMillisecond);

// 1,023 characters in font N at size 10, horizontal and vertical, by "@" and by "T".
void BM_LongText(benchmark::State& state) {
  const int font = static_cast<int>(state.range(0));
  std::string text(1019, ' ');
  for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(33 + i % 94);
  std::string script = "!|Y" + mn(font) + "000A00|@0000" + text + "|m0A0A|T" + text + "W" + text.substr(0, 3);
  script += "|Y" + mn(font) + "010A00|@0000" + text + "|m0A0A|T" + text + "W" + text.substr(0, 3);
  runScript(state, script + "\n");
}
BENCHMARK(BM_LongText)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

// Full-screen flood fills, one per pattern (13 is the user pattern), on an empty screen and on a
// serpentine of 1-pixel walls that makes the fill turn back at every column pair.
std::string serpentine() {
  std::string walls = "!|c0F";
  for (int x = 2; x < 640; x += 4) walls += "|L" + mn(x) + mn(x % 8 == 2 ? 0 : 2) + mn(x) + mn(x % 8 == 2 ? 347 : 349);
  return walls + "\n";
}

// The walls and the fill style are drawn as a file, untimed; the fill that follows is timed alone,
// as the device call its command makes (the front door draws a script only from the per-file reset).
void BM_FloodFill(benchmark::State& state) {
  const int pattern = static_cast<int>(state.range(0));
  const bool maze = state.range(1) != 0;
  const std::string style = pattern == 12 ? "!|s55AA33CC0F1E77880E\n" : "!|S" + mn(pattern) + "0E\n";
  Viewer viewer;
  const std::string walls = (maze ? serpentine() : "") + style;
  for (auto _ : state) {
    state.PauseTiming();
    viewer.show(walls);
    state.ResumeTiming();
    viewer.renderer.device().floodfill(1, 1, 15);  // the command F0101 and border 0F
  }
}
BENCHMARK(BM_FloodFill)->ArgsProduct({benchmark::CreateDenseRange(0, 12, 1), {0, 1}})->Unit(benchmark::kMillisecond);

// A screen covered by border-coloured dots two pixels apart on every other row (a user-pattern bar),
// so every fill meets a row of 320 one-pixel runs, row after row. The work list holds 1,024 runs,
// so the fill gives up after a few rows: this shows that a full work list ends the fill at once.
void BM_FloodFillDottedScreen(benchmark::State& state) {
  runScript(state, "!|s2D002D002D002D0008|B0000HR9P|S0205|F0A0B08\n");
}
BENCHMARK(BM_FloodFillDottedScreen)->Unit(benchmark::kMillisecond);

// Fill colour equal to the border, and to what is already there: the fill must still end.
void BM_FloodFillSameColours(benchmark::State& state) {
  runScript(state, "!|S010F|F0A0A0F|S0100|F0A0A0F|S0900|F0101" + mn(14) + "|S090F|F01010F\n");
}
BENCHMARK(BM_FloodFillSameColours)->Unit(benchmark::kMillisecond);

// 255-point self-intersecting polygons (the most an argument holds), outlined and filled, with
// the points on the screen and far off it.
void BM_Polygon255(benchmark::State& state) {
  const bool far = state.range(0) != 0;
  std::string points;
  for (int i = 0; i < 255; ++i) {
    const int step = (i * 97) % 255;  // jumps across the screen: every edge crosses many others
    if (far && i % 2)
      points += (i % 4 == 1) ? std::string(kFarNeg) + kFarPos : std::string(kFarPos) + kFarNeg;
    else
      points += mn(step * 639 / 254) + mn((i % 2) ? 349 - step * 349 / 254 : step * 349 / 254);
  }
  std::string script = "!|S0B0C|p" + mn(255) + points + "|P" + mn(255) + points + "|=0000003|P" + mn(255) + points;
  runScript(state, script + "\n");
}
BENCHMARK(BM_Polygon255)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Arguments of 1,023 bytes for every command letter of both levels.
void BM_LongArguments(benchmark::State& state) {
  std::string script = "!|Y0A000A00";
  const std::string letters0 = "=@ABCEFILOPQRSTVWXYZacimopsv";
  const std::string fill(1023, 'Z');
  for (char c : letters0) script += std::string("|") + c + fill;
  for (char c : std::string("CPIBU")) script += std::string("|1") + c + fill;
  // An icon name of 1,014 bytes that walks a folder case-blind, and a button label of 1,011.
  std::string walk;
  while (walk.size() + 5 <= 1014) walk += "..\\.\\";
  script += "|1I000000000" + walk.substr(0, 1014);
  // A plain, bevelled style whose size comes from the button: flags 0274 are plain, bevel, drop
  // shadow and underlined hotkey.
  const std::string style = std::string("000002") + "0274" + "02" + "0F080F080700000E03" + "000000";
  script += "|1B" + style + "|1U0A0AHZ9Q1T00" + fill.substr(0, 1011);
  runScript(state, script + "\n");
}
BENCHMARK(BM_LongArguments)->Unit(benchmark::kMillisecond);

// An icon name that makes every component a case-blind search of a large folder: each "GCONV"
// misses its exact spelling and is looked for among the folder's 1,000-odd entries. (A script
// writes a backslash doubled; the slash separates components too and needs no escape.)
void BM_IconNameCaseBlindWalk(benchmark::State& state) {
  std::string name = "/USR/LIB/X86_64-LINUX-GNU";
  while (name.size() + 9 <= 1014) name += "/GCONV/..";
  runScript(state, "!|1I000000000" + name + "|1I000000000" + name + "\n");
}
BENCHMARK(BM_IconNameCaseBlindWalk)->Unit(benchmark::kMillisecond);

}  // namespace
