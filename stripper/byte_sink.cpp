// Writes the program's bytes to a file descriptor.
#include "stripper/byte_sink.h"

#include <termios.h>
#include <unistd.h>
#include <cerrno>

namespace tidyans {

void DescriptorSink::put(std::string_view bytes) {
  // Each turn writes at least one byte or gives up.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void DescriptorSink::discardTypedInput() {
  if (keyboard_) ::tcflush(fd_, TCIFLUSH);
}

}  // namespace tidyans
