// A file's bytes exactly as they are stored, read a block at a time; the DOS text rules are a
// filter of their own (core/dos_text_filter.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/core/byte_source.h"

namespace scenova {

class FileSource final : public ByteSource {
 public:
  FileSource() = default;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  ~FileSource() override { close(); }

  // Opens for reading only; the file is never created, truncated or written.
  bool open(const std::string& path);
  void close();
  // Why the last open failed (an errno value), 0 after a successful one.
  int openError() const { return openError_; }

 protected:
  bool refill() override;

 private:
  int fd_ = -1;
  bool ended_ = false;  // the real end or a read error was reached
  int openError_ = 0;
  std::array<uint8_t, 16384> block_{};
};

}  // namespace scenova
