// Helpers for the Tidyans tests: a scratch directory, file contents, a string sink and a file layer that fails.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "stripper/byte_sink.h"
#include "stripper/posix_file_system.h"

namespace tidyans::testing {

inline const std::string kEsc7h = "\x1b[?7h";

// A fresh directory, removed with everything in it at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string pathOf(const std::string& name) const { return path_ + "/" + name; }
  void writeFile(const std::string& name, const std::string& content, unsigned mode = 0644) const;
  std::string readFile(const std::string& name) const;
  bool exists(const std::string& name) const;
  unsigned modeOf(const std::string& name) const;
  // Entry names, sorted.
  std::vector<std::string> entries() const;

 private:
  std::string path_;
};

class StringSink final : public ByteSink {
 public:
  void put(std::string_view bytes) override { text.append(bytes); }
  void discardTypedInput() override { ++discards; }
  std::string text;
  int discards = 0;
};

// The seam's calls, in the order a strip makes them (closing a folder cannot fail, and is not one of them).
enum class Call {
  OpenFolder,
  Open,
  ReadAt,
  CreateUnnamed,
  Create,
  Read,
  Write,
  CopyOwnership,
  Sync,
  Close,
  Link,
  Replace,
  SyncDirectory,
  Remove
};
const char* callName(Call call);

// Passes every call on to the real files, records it, and makes the call numbered `failAt` (from 0) fail
// with `error` (a write may instead take only part of what it is offered).
class FailingFileSystem final : public FileSystem {
 public:
  explicit FailingFileSystem(const std::string& directory) : real_(directory) {}

  std::vector<Call> calls;
  long failAt = -1;
  SysError error = EIO;
  bool shortWrite = false;             // the failing write takes nothing and reports no error
  std::function<void(Call)> onCall;    // told of each call before it is made
  std::vector<std::string> tempNames;  // the names the temporary files were created or linked under
  SysError unnamedError = 0;           // when set, every unnamed temporary file fails so, as where there are none
  int openFolders = 0;                 // folders opened and not yet closed

  SysError openFolder(const std::string& path, FolderHandle& folder) override;
  void closeFolder(FolderHandle folder) override;
  SysError openForUpdate(FolderHandle folder, const std::string& name, FileHandle& handle, SourceInfo& info) override;
  SysError createUnnamedTemp(FolderHandle folder, FileHandle& handle) override;
  SysError createTemp(FolderHandle folder, const std::string& name, FileHandle& handle) override;
  SysError linkTemp(FileHandle handle, FolderHandle folder, const std::string& name) override;
  SysError removeTemp(FolderHandle folder, const std::string& name) override;
  SysError read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) override;
  SysError readAt(FileHandle handle, uint64_t offset, void* buffer, std::size_t size, std::size_t& got) override;
  SysError write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) override;
  SysError copyOwnership(FileHandle handle, const SourceInfo& info) override;
  SysError sync(FileHandle handle) override;
  SysError close(FileHandle handle) override;
  SysError replace(FolderHandle folder, const std::string& from, const std::string& to) override;
  SysError syncDirectory(FolderHandle folder) override;

 private:
  bool failsNow(Call call);
  PosixFileSystem real_;
};

// Content of `size` bytes without ESC, in a pattern that shows any byte moved or lost.
std::string fillerBytes(std::size_t size, unsigned seed = 1);

}  // namespace tidyans::testing
