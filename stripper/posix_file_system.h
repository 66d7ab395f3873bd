// The file layer over the POSIX calls, working inside one directory (the current one in the program).
#pragma once

#include "stripper/file_system.h"

namespace tidyans {

class PosixFileSystem final : public FileSystem {
 public:
  explicit PosixFileSystem(const std::string& directory = ".");
  ~PosixFileSystem() override;
  PosixFileSystem(const PosixFileSystem&) = delete;
  PosixFileSystem& operator=(const PosixFileSystem&) = delete;

  SysError openForUpdate(const std::string& name, FileHandle& handle, SourceInfo& info) override;
  SysError createTemp(const std::string& name, FileHandle& handle) override;
  SysError removeTemp(const std::string& name) override;
  SysError read(FileHandle handle, void* buffer, std::size_t size, std::size_t& got) override;
  SysError write(FileHandle handle, const void* data, std::size_t size, std::size_t& put) override;
  SysError copyOwnership(FileHandle handle, const SourceInfo& info) override;
  SysError sync(FileHandle handle) override;
  SysError close(FileHandle handle) override;
  SysError replace(const std::string& from, const std::string& to) override;
  SysError syncDirectory() override;

 private:
  int directory_;       // descriptor of the working directory, or -1
  SysError openError_;  // why the directory could not be opened
};

}  // namespace tidyans
