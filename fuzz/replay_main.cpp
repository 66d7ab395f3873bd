// The main of ordinary (non-libFuzzer) builds of a fuzz target: runs each input once. Arguments
// are files or folders (read recursively, in name order); missing folders are skipped.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The target's entry point: each input is passed to it exactly once, and its return value is not
// looked at.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Declared weak, so in a target that defines no initializer the address is null; main checks for
// that before calling it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

// A regular file yields itself. A folder yields every regular file below it whose own name does
// not start with a dot; files inside a dot-named folder are still taken. Anything else yields
// nothing: the error_code keeps a missing or unreadable path from throwing.
std::vector<fs::path> inputsOf(const fs::path& arg) {
  std::vector<fs::path> inputs;
  std::error_code ec;
  if (fs::is_regular_file(arg, ec))
    inputs.push_back(arg);
  else if (fs::is_directory(arg, ec))
    for (const auto& entry : fs::recursive_directory_iterator(arg, ec))
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') inputs.push_back(entry.path());
  // Sorting the full paths gives the same replay order on every run.
  std::sort(inputs.begin(), inputs.end());
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  // Runs before the arguments are read, since the initializer may change argc and argv.
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
  size_t count = 0;
  double slowest = 0;
  std::string slowestName;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;  // libFuzzer flags mean nothing here
    for (const fs::path& input : inputsOf(fs::absolute(argv[i]))) {
      std::ifstream in(input, std::ios::binary);
      // The whole file is read before the clock starts, so only the target's own work is timed.
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const auto start = std::chrono::steady_clock::now();
      LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      // The comparison is strict, so among equally slow inputs the first one replayed is the one
      // reported.
      if (seconds > slowest) slowest = seconds, slowestName = input.string();
      ++count;
    }
  }
  // With no inputs this prints a count of 0, 0.000 s and an empty name.
  std::printf("replayed %zu inputs; slowest %.3f s (%s)\n", count, slowest, slowestName.c_str());
  return 0;
}
