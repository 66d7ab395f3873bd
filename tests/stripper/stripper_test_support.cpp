// Helpers for the Tidyans tests: a scratch directory, file contents, a string sink and a file layer that fails.
#include "stripper_test_support.h"

#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tidyans::testing {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tidyans-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Read-only files and directories are removed as root would; make sure a user can too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    // The chmod runs on each entry as the iterator reaches it, and a directory is reached before
    // its contents, so a directory left without read or search permission is opened up before the
    // iterator tries to enter it. Symlinks are skipped because chmod would follow them and change
    // the mode of their target instead.
    if (!entry.is_symlink()) ::chmod(entry.path().c_str(), 0755);
  }
  // Errors go into the ignored error_code, so neither the walk nor the removal can throw from the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

// Parent directories are created first, so a name such as "sub/FILE" works. The mode is applied
// only after the stream is closed, so a read-only mode such as 0444 does not stop the content from
// being written. Because chmod sets it, the mode is not narrowed by the umask.
void ScratchDirectory::writeFile(const std::string& name, const std::string& content, unsigned mode) const {
  const std::string path = pathOf(name);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
  }
  ::chmod(path.c_str(), mode);
}

// The whole file is read as raw bytes; a file that cannot be opened reads as an empty string.
std::string ScratchDirectory::readFile(const std::string& name) const {
  std::ifstream in(pathOf(name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// lstat does not follow a symlink, so a dangling link still counts as existing.
bool ScratchDirectory::exists(const std::string& name) const {
  struct stat st {};
  return ::lstat(pathOf(name).c_str(), &st) == 0;
}

// The mask keeps the permission bits and the setuid, setgid and sticky bits. For a symlink this is
// the link's own mode. If lstat fails, st stays zeroed and the result is 0.
unsigned ScratchDirectory::modeOf(const std::string& name) const {
  struct stat st {};
  ::lstat(pathOf(name).c_str(), &st);
  return st.st_mode & 07777;
}

// Only the top level is listed. Sorting makes the result independent of the order the directory is
// read in, so tests can compare it with a literal vector.
std::vector<std::string> ScratchDirectory::entries() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The name of a call, for test messages; a value outside the enum gives "?".
const char* callName(Call call) {
  switch (call) {
    case Call::OpenFolder: return "openFolder";
    case Call::Open: return "open";
    case Call::ReadAt: return "readAt";
    case Call::CreateUnnamed: return "createUnnamed";
    case Call::Create: return "create";
    case Call::Link: return "link";
    case Call::Read: return "read";
    case Call::Write: return "write";
    case Call::CopyOwnership: return "copyOwnership";
    case Call::Sync: return "sync";
    case Call::Close: return "close";
    case Call::Replace: return "replace";
    case Call::SyncDirectory: return "syncDirectory";
    case Call::Remove: return "remove";
  }
  return "?";
}

// Each wrapper calls this once before touching the real layer. onCall sees the call before it is
// recorded, and the call's number is its index in calls. With failAt 2, the third recorded call
// fails; the default of -1 never matches, since indices start at 0.
bool FailingFileSystem::failsNow(Call call) {
  if (onCall) onCall(call);
  calls.push_back(call);
  return static_cast<long>(calls.size()) - 1 == failAt;
}

SysError FailingFileSystem::openFolder(const std::string& path, FolderHandle& folder) {
  if (failsNow(Call::OpenFolder)) return error;
  const SysError result = real_.openFolder(path, folder);
  // Only successful opens are counted, so an injected or real failure leaves the balance
  // unchanged.
  if (result == 0) ++openFolders;
  return result;
}

void FailingFileSystem::closeFolder(FolderHandle folder) {
  // closeFolder is not recorded and cannot be made to fail; openFolders back at 0 shows every
  // opened folder was closed.
  --openFolders;
  real_.closeFolder(folder);
}

SysError FailingFileSystem::openForUpdate(FolderHandle folder, const std::string& name, FileHandle& handle,
                                          SourceInfo& info) {
  return failsNow(Call::Open) ? error : real_.openForUpdate(folder, name, handle, info);
}

SysError FailingFileSystem::createUnnamedTemp(FolderHandle folder, FileHandle& handle) {
  if (failsNow(Call::CreateUnnamed)) return error;
  // unnamedError is checked after failsNow, so the call is still recorded and numbered even when
  // it always fails.
  return unnamedError != 0 ? unnamedError : real_.createUnnamedTemp(folder, handle);
}

SysError FailingFileSystem::createTemp(FolderHandle folder, const std::string& name, FileHandle& handle) {
  if (failsNow(Call::Create)) return error;
  const SysError result = real_.createTemp(folder, name, handle);
  // Only names the real layer accepted are recorded, so a refused create leaves tempNames
  // unchanged.
  if (result == 0) tempNames.push_back(name);
  return result;
}

SysError FailingFileSystem::linkTemp(FileHandle handle, FolderHandle folder, const std::string& name) {
  if (failsNow(Call::Link)) return error;
  const SysError result = real_.linkTemp(handle, folder, name);
  if (result == 0) tempNames.push_back(name);
  return result;
}

SysError FailingFileSystem::removeTemp(FolderHandle folder, const std::string& name) {
  return failsNow(Call::Remove) ? error : real_.removeTemp(folder, name);
}

SysError FailingFileSystem::read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) {
  return failsNow(Call::Read) ? error : real_.read(handle, buffer, size, got);
}

SysError FailingFileSystem::readAt(FileHandle handle, uint64_t offset, void* buffer, std::size_t size,
                                   std::size_t& got) {
  return failsNow(Call::ReadAt) ? error : real_.readAt(handle, offset, buffer, size, got);
}

// Calls that are not chosen go straight to the real write.
SysError FailingFileSystem::write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) {
  if (!failsNow(Call::Write)) return real_.write(handle, data, size, put);
  if (!shortWrite) return error;
  // With shortWrite, the chosen write reports success while taking no bytes, so the caller sees a
  // write that makes no progress rather than an error.
  put = 0;
  return 0;
}

SysError FailingFileSystem::copyOwnership(FileHandle handle, const SourceInfo& info) {
  return failsNow(Call::CopyOwnership) ? error : real_.copyOwnership(handle, info);
}

SysError FailingFileSystem::sync(FileHandle handle) { return failsNow(Call::Sync) ? error : real_.sync(handle); }

SysError FailingFileSystem::close(FileHandle handle) {
  // The descriptor goes away even when the close reports a failure, as on Linux.
  const SysError result = real_.close(handle);
  // The real close has already run, so an injected failure still leaves the handle closed. The
  // call is recorded only afterwards, which means onCall hears of Close once the handle is already
  // gone.
  return failsNow(Call::Close) ? error : result;
}

SysError FailingFileSystem::replace(FolderHandle folder, const std::string& from, const std::string& to) {
  return failsNow(Call::Replace) ? error : real_.replace(folder, from, to);
}

SysError FailingFileSystem::syncDirectory(FolderHandle folder) {
  return failsNow(Call::SyncDirectory) ? error : real_.syncDirectory(folder);
}

// Deterministic: the same size and seed always give the same bytes. Each byte comes from a linear
// congruential step on state.
std::string fillerBytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  unsigned state = seed * 2654435761u + 12345u;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    // (state >> 16) % 0x5F lies in 0..94, so each byte lies in 0x20..0x7E; for example, 94 gives
    // 0x7E.
    c = static_cast<char>(0x20 + (state >> 16) % 0x5F);  // printable, never ESC
  }
  return bytes;
}

}  // namespace tidyans::testing
