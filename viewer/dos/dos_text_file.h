// A script file opened read-only as DOS text: every carriage return is dropped and a Ctrl-Z byte
// ends the file; every other byte, 255 included, is passed on unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/script/byte_source.h"

namespace scenova {

class DosTextFile final : public ByteSource {
 public:
  DosTextFile() = default;
  DosTextFile(const DosTextFile&) = delete;
  DosTextFile& operator=(const DosTextFile&) = delete;
  ~DosTextFile() override { close(); }

  // Opens for reading only; the file is never created, truncated or written.
  bool open(const std::string& path);
  void close();

 protected:
  bool refill() override;

 private:
  int fd_ = -1;
  bool ended_ = false;  // the real end, a Ctrl-Z or a read error was reached
  std::array<uint8_t, 16384> block_{};
};

}  // namespace scenova
