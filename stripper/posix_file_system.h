// The file layer over the POSIX calls, its folders taken from one base folder (the current one in the program).
#pragma once

#include "stripper/file_system.h"

namespace tidyans {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(const std::string& directory = ".");
  ~PosixFileSystem() override;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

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
  int base_;            // descriptor of the base folder, or -1
  SysError openError_;  // why the base folder could not be opened
};

}  // namespace tidyans
