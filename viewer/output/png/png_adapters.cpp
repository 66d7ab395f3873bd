// The encoder's write callbacks for a file and for memory.
#include "viewer/output/png/png_adapters.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace scenova {

namespace {

bool fail(std::string* error, int why) {
  if (error != nullptr) *error = std::strerror(why);
  return false;
}

// The file is opened only when the PNG is ready, so that a picture that cannot be made leaves an
// existing file as it was.
struct FileTarget {
  const std::string& path;
  int fd = -1;
};

bool writeToFile(void* context, std::span<const uint8_t> bytes, std::string* error) {
  auto& target = *static_cast<FileTarget*>(context);
  if (target.fd < 0) {
    target.fd = ::open(target.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (target.fd < 0) return fail(error, errno);
  }
  std::size_t done = 0;
  while (done < bytes.size()) {  // each turn writes something or fails
    const ssize_t n = ::write(target.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail(error, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool appendToMemory(void* context, std::span<const uint8_t> bytes, std::string*) {
  auto& out = *static_cast<std::vector<uint8_t>*>(context);
  out.insert(out.end(), bytes.begin(), bytes.end());
  return true;
}

}  // namespace

bool writePngFile(PngEncoder& encoder, const std::string& path, const PaletteImage& image, std::string* error) {
  FileTarget target{path};
  bool written = encoder.encode(image, writeToFile, &target, error);
  // A full disk may show only when the file is closed.
  if (target.fd >= 0 && ::close(target.fd) != 0 && written) written = fail(error, errno);
  return written;
}

std::vector<uint8_t> encodePngToMemory(PngEncoder& encoder, const PaletteImage& image, std::string* error) {
  std::vector<uint8_t> out;
  if (!encoder.encode(image, appendToMemory, &out, error)) out.clear();
  return out;
}

}  // namespace scenova
