// Speed of the script reader over the corpus of real scripts: reading alone, reading from the files
// as DOS text, and reading with every command drawn (headless). Reports scripts/s and bytes/s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/bench_corpus.h"
#include "viewer/core/dos_text_filter.h"
#include "viewer/core/file_source.h"
#include "viewer/script/script_reader.h"
#include "viewer/script/session.h"

namespace {

using bench_corpus::corpus;
using bench_corpus::corpusDirectory;
using bench_corpus::Script;

int64_t corpusBytes() {
  int64_t total = 0;
  for (const Script& s : corpus()) total += static_cast<int64_t>(s.bytes.size());
  return total;
}

bool haveCorpus(benchmark::State& state) {
  if (!corpus().empty()) return true;
  state.SkipWithError(("corpus not found: " + corpusDirectory().string() + " (configure SCENOVA_SHARED_DIR)").c_str());
  return false;
}

class CountingSink final : public scenova::CommandSink {
 public:
  void command(const scenova::ScriptCommand& cmd) override { argumentBytes += cmd.length; }
  uint64_t argumentBytes = 0;
};

void report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(corpus().size()));
  state.SetBytesProcessed(state.iterations() * corpusBytes());
}

void BM_ReadCorpusInMemory(benchmark::State& state) {
  if (!haveCorpus(state)) return;
  scenova::ArgumentBuffer arguments{};
  CountingSink sink;
  for (auto _ : state) {
    for (const Script& s : corpus()) {
      scenova::MemorySource source(s.bytes);
      scenova::readScript(source, arguments, sink);
    }
  }
  benchmark::DoNotOptimize(sink.argumentBytes);
  report(state);
}
BENCHMARK(BM_ReadCorpusInMemory);

void BM_ReadCorpusFilesAsDosText(benchmark::State& state) {
  if (!haveCorpus(state)) return;
  scenova::ArgumentBuffer arguments{};
  CountingSink sink;
  for (auto _ : state) {
    for (const Script& s : corpus()) {
      scenova::FileSource file;
      scenova::DosTextFilter text(file);
      if (file.open((corpusDirectory() / s.name).string())) scenova::readScript(text, arguments, sink);
    }
  }
  benchmark::DoNotOptimize(sink.argumentBytes);
  report(state);
}
BENCHMARK(BM_ReadCorpusFilesAsDosText);

// Each file as the program draws it: through the DOS text filter (the raw bytes would draw other
// pictures), then the status line, whose state the next file meets.
void BM_ReadAndDrawCorpus(benchmark::State& state) {
  if (!haveCorpus(state)) return;
  bench_corpus::HeadlessViewer viewer;
  for (auto _ : state) {
    for (const Script& s : corpus()) viewer.draw(s);
  }
  report(state);
}
BENCHMARK(BM_ReadAndDrawCorpus)->Unit(benchmark::kMillisecond);

}  // namespace
