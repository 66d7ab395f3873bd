// What every fuzz target shares: the sandbox folder its session reads icons from (watched for any
// change), the check that no file stays open, and the program's session, started afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "viewer/graphics/bgi_device.h"
#include "viewer/render/render.h"
#include "viewer/script/session.h"

namespace fuzzing {

// Creates the sandbox once per process: a fresh temporary folder holding a few icon files of our
// own and the examples' icons. Removed at exit.
void prepareSandbox();

// One input's stay in the sandbox: watches it from construction; finish() checks that the code
// under test created, changed, renamed or deleted nothing there and left no file open.
// A breach aborts, so the fuzzer keeps the input.
class SandboxVisit {
 public:
  SandboxVisit();
  ~SandboxVisit();
  SandboxVisit(const SandboxVisit&) = delete;
  SandboxVisit& operator=(const SandboxVisit&) = delete;
  void finish();

 private:
  int openFiles_ = 0;
  bool finished_ = false;
};

// The sandbox folder, where the session looks up icons.
const std::filesystem::path& sandboxFolder();

// A folder of the harness's own for the files an output writes (a GIF, a file to read back):
// created once per process (in memory when the system has /dev/shm), never watched, removed at exit.
const std::filesystem::path& scratchFolder();

// The harness's own writes into the sandbox (the icon target's input file) are made here, before
// the visit starts watching; `name` is a plain file name.
void writeSandboxFile(std::string_view name, const uint8_t* data, size_t size);

// The process's one session, returned as the program has it at start-up: graphics started afresh
// (a black screen, default settings) and the run-long state at its start values. Reusing it
// spares every input a new 224 KB screen. Its icons are looked up in the sandbox.
scenova::Session& freshSession();
// The front door as the program has it at start-up, in either mode, reused the same way: for the
// targets that draw whole scripts.
scenova::Renderer& freshRenderer(bool extended);

// Aborts with a message when the check fails; the fuzzer records the input as a crash.
void require(bool ok, const char* what);

// Every pixel of the screen holds a colour number 0-15.
void requireColourNumbers(const bgi::Framebuffer& screen);

}  // namespace fuzzing
