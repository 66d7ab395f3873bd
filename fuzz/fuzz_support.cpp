// The sandbox, the open-file check and the headless viewer of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "viewer/dos/dos_names.h"

namespace fuzzing {

namespace fs = std::filesystem;

namespace {

struct Sandbox {
  fs::path folder;   // the sandbox: the session's icon folder
  fs::path scratch;  // the harness's own folder for what the outputs write
  int watch = -1;    // inotify descriptor over the sandbox and its sub-folders
};

Sandbox& sandbox() {
  static Sandbox box;  // the harness's own, set once before the first input
  return box;
}

// An ImageBlock of w x h pixels whose colours follow (x + 2y) mod 16, with its 2 spare bytes.
std::vector<uint8_t> makeBlock(int w, int h) {
  const int stride = (w + 7) / 8;
  std::vector<uint8_t> block = {static_cast<uint8_t>(w - 1), static_cast<uint8_t>((w - 1) >> 8),
                                static_cast<uint8_t>(h - 1), static_cast<uint8_t>((h - 1) >> 8)};
  for (int y = 0; y < h; ++y)
    for (int plane = 3; plane >= 0; --plane)
      for (int b = 0; b < stride; ++b) {
        uint8_t bits = 0;
        for (int i = 0; i < 8 && b * 8 + i < w; ++i)
          if ((((b * 8 + i) + 2 * y) % 16 >> plane) & 1) bits |= static_cast<uint8_t>(0x80 >> i);
        block.push_back(bits);
      }
  block.push_back(0);
  block.push_back(0);
  return block;
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Icon files (.ICN, .HIC, any case) of a folder, copied flat into the sandbox.
void copyIcons(const fs::path& from) {
  std::error_code ec;
  for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    for (char& c : ext) c = scenova::asciiUpper(c);
    if ((ext == ".ICN" || ext == ".HIC") && it->is_regular_file(ec))
      fs::copy_file(it->path(), sandbox().folder / it->path().filename(), fs::copy_options::skip_existing, ec);
  }
}

void populate(const fs::path& dir) {
  writeBytes(dir / "A.ICN", makeBlock(8, 8));
  writeBytes(dir / "WIDE.ICN", makeBlock(40, 6));
  writeBytes(dir / "lower.icn", makeBlock(9, 3));
  writeBytes(dir / "LONGFILENAME.ICN", makeBlock(16, 4));
  writeBytes(dir / "EMPTY.ICN", {});
  std::vector<uint8_t> shortBlock = makeBlock(16, 16);
  shortBlock.resize(10);  // the header asks for far more than the file holds
  writeBytes(dir / "SHORT.ICN", shortBlock);
  fs::create_directory(dir / "ART");
  writeBytes(dir / "ART" / "BTN.ICN", makeBlock(24, 12));
  writeBytes(dir / "ART" / "BTN.HIC", makeBlock(24, 12));
  fs::create_directory(dir / "FOLDER.ICN");  // a folder named like an icon is never opened
  copyIcons(fs::path(SCENOVA_SOURCE_DIR) / "examples");
}

void watchFolder(const fs::path& dir) {
  constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
  require(inotify_add_watch(sandbox().watch, dir.c_str(), kChanges) >= 0, "cannot watch the sandbox");
}

// Reads every pending change, naming each when asked; returns how many there were.
int drainChanges(bool report) {
  alignas(inotify_event) char buffer[4096];
  int changes = 0;
  for (;;) {
    const ssize_t n = read(sandbox().watch, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (report)
        std::fprintf(stderr, "sandbox change: mask %#x name %s\n", event->mask, event->len ? event->name : "");
      ++changes;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return changes;
}

int countOpenFiles() {
  int n = 0;
  std::error_code ec;
  for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

// Sandboxes are named for their process. One whose process is gone was left by a fuzzer that was
// stopped (a timeout ends a process without its exit handlers): it is removed.
void removeStaleSandboxes(const fs::path& tmp) {
  std::error_code ec;
  const std::string prefix = "scenova-fuzz-";
  for (fs::directory_iterator it(tmp, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string pid = name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code gone;
    if (!fs::exists(fs::path("/proc") / pid, gone)) fs::remove_all(it->path(), gone);
  }
}

void removeSandbox() {
  std::error_code ec;
  if (!sandbox().folder.empty()) fs::remove_all(sandbox().folder, ec);
  if (!sandbox().scratch.empty()) fs::remove_all(sandbox().scratch, ec);
}

// A fresh folder in `tmp` named for this process, so that a stopped fuzzer's is found stale.
fs::path makeProcessFolder(const fs::path& tmp, const std::string& tag) {
  std::string pattern = (tmp / ("scenova-fuzz-" + std::to_string(getpid()) + tag + "-XXXXXX")).string();
  require(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary folder");
  return pattern;
}

}  // namespace

void require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

void requireColourNumbers(const bgi::Framebuffer& screen) {
  uint8_t high = 0;
  for (uint8_t p : screen.pixels) high |= p;
  require(high <= 15, "a pixel holds a colour number above 15");
}

void prepareSandbox() {
  Sandbox& box = sandbox();
  if (!box.folder.empty()) return;
  removeStaleSandboxes(fs::temp_directory_path());
  box.folder = makeProcessFolder(fs::temp_directory_path(), "");
  // The scratch folder is in memory where the system has such a folder: an output written and
  // read back for every input then costs no disk writes.
  std::error_code ec;
  const fs::path memory = "/dev/shm";
  const bool inMemory = fs::is_directory(memory, ec) && access(memory.c_str(), W_OK) == 0;
  if (inMemory) removeStaleSandboxes(memory);
  box.scratch = makeProcessFolder(inMemory ? memory : fs::temp_directory_path(), "-scratch");
  std::atexit(removeSandbox);
  populate(box.folder);
  box.watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  require(box.watch >= 0, "inotify is not available");
  watchFolder(box.folder);
  for (const auto& entry : fs::recursive_directory_iterator(box.folder))
    if (entry.is_directory()) watchFolder(entry.path());
}

const std::filesystem::path& sandboxFolder() {
  prepareSandbox();
  return sandbox().folder;
}

const std::filesystem::path& scratchFolder() {
  prepareSandbox();
  return sandbox().scratch;
}

void writeSandboxFile(std::string_view name, const uint8_t* data, size_t size) {
  writeBytes(sandbox().folder / std::string(name), std::vector<uint8_t>(data, data + size));
}

SandboxVisit::SandboxVisit() {
  prepareSandbox();
  drainChanges(false);  // the harness's own writes
  openFiles_ = countOpenFiles();
}

SandboxVisit::~SandboxVisit() {
  if (!finished_) finish();
}

void SandboxVisit::finish() {
  finished_ = true;
  require(drainChanges(true) == 0, "the viewer changed the sandbox folder (it may only read icons)");
  require(countOpenFiles() == openFiles_, "a file was left open");
}

scenova::Session& freshSession() {
  prepareSandbox();
  static scenova::Session session(sandbox().folder);  // the harness's own, restarted for every use
  session.restart();
  return session;
}

scenova::Renderer& freshRenderer(bool extended) {
  prepareSandbox();
  // The harness's own, one per mode, restarted for every use.
  static scenova::Renderer plain({.mode = scenova::RenderMode::kDefault, .iconFolder = sandbox().folder});
  static scenova::Renderer later({.mode = scenova::RenderMode::kExtended, .iconFolder = sandbox().folder});
  scenova::Renderer& renderer = extended ? later : plain;
  renderer.restart();
  return renderer;
}

}  // namespace fuzzing
