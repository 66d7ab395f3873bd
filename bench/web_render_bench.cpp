// The web module's C interface (web/wasm_api.cpp) built natively: the time scenova_web_render takes per
// corpus file, the work the page's worker times in the browser (a fresh session, the draw, the RGBA
// picture), so that bench/web_page.mjs's figure has its native side. Counter: the median over the files
// of each file's median time over the iterations (wall and thread processor time).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "bench/bench_corpus.h"
#include "web/wasm_api.h"

namespace {

using bench_corpus::corpus;

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each file's times, one entry per pass, for one clock.
struct FileTimes {
  std::vector<std::vector<double>> perFile = std::vector<std::vector<double>>(corpus().size());
  double medianOverFiles() const {
    std::vector<double> medians;
    for (const auto& times : perFile) medians.push_back(median(times));
    return median(medians);
  }
};

// One pass over the corpus per iteration, as the page draws a file (arg 1: the extended mode).
void BM_WebRenderCorpus(benchmark::State& state) {
  if (corpus().empty()) {
    state.SkipWithError("corpus not found (set SCENOVA_SHARED)");
    return;
  }
  const int extended = static_cast<int>(state.range(0));
  ScenovaWeb* web = scenova_web_new();
  FileTimes wall, processor;
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus().size(); ++i) {
      const auto& bytes = corpus()[i].bytes;
      const double w0 = seconds(CLOCK_MONOTONIC), p0 = seconds(CLOCK_THREAD_CPUTIME_ID);
      scenova_web_render(web, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), extended, -1, -1);
      processor.perFile[i].push_back(seconds(CLOCK_THREAD_CPUTIME_ID) - p0);
      wall.perFile[i].push_back(seconds(CLOCK_MONOTONIC) - w0);
    }
  }
  scenova_web_free(web);
  state.counters["median_file_wall_us"] = 1e6 * wall.medianOverFiles();
  state.counters["median_file_cpu_us"] = 1e6 * processor.medianOverFiles();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus().size()));
}
BENCHMARK(BM_WebRenderCorpus)->ArgName("extended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
