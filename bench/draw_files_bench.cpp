// Reading and drawing each corpus script on its own (headless), one benchmark per file, to find
// the slowest picture; and the slowest file of a whole pass as a counter (slowest_file_us), with the
// median over the files (median_file_us), the figure the page's draw time is set against.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "bench/bench_corpus.h"

namespace {

using bench_corpus::corpus;
using bench_corpus::HeadlessViewer;

void drawOneFile(benchmark::State& state, const bench_corpus::Script* script) {
  HeadlessViewer viewer;
  for (auto _ : state) viewer.draw(*script);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(script->fileSize));
}

// One pass over the corpus per iteration; the counter is the slowest file's thread CPU time
// averaged over the iterations (wall time would count the other processes sharing the cores).
void BM_SlowestCorpusFile(benchmark::State& state) {
  if (corpus().empty()) {
    state.SkipWithError("corpus not found (set SCENOVA_SHARED)");
    return;
  }
  HeadlessViewer viewer;
  std::vector<double> seconds(corpus().size(), 0.0);
  for (auto _ : state) {
    for (std::size_t i = 0; i < corpus().size(); ++i) {
      timespec t0{}, t1{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
      viewer.draw(corpus()[i]);
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
      seconds[i] += static_cast<double>(t1.tv_sec - t0.tv_sec) + 1e-9 * static_cast<double>(t1.tv_nsec - t0.tv_nsec);
    }
  }
  std::size_t slowest = 0;
  for (std::size_t i = 1; i < seconds.size(); ++i)
    if (seconds[i] > seconds[slowest]) slowest = i;
  const double perPass = 1e6 / static_cast<double>(state.iterations());
  state.counters["slowest_file_us"] = perPass * seconds[slowest];
  std::vector<double> sorted = seconds;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  const double median = sorted.size() % 2 != 0 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  state.counters["median_file_us"] = perPass * median;
  state.SetLabel(corpus()[slowest].name);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus().size()));
}
BENCHMARK(BM_SlowestCorpusFile)->Unit(benchmark::kMillisecond);

// Registered at start-up, one per file of the corpus.
const bool kRegistered = [] {
  for (const auto& script : corpus())
    benchmark::RegisterBenchmark(("BM_DrawFile/" + script.name).c_str(), drawOneFile, &script)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
