// Where the program's bytes go: the terminal or standard output in the program, a string in tests.
#pragma once

#include <string_view>

namespace tidyans {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void put(std::string_view bytes) = 0;
  // Empties the keyboard buffer, where there is one.
  virtual void discardTypedInput() {}
};

// Writes to a file descriptor. A failed write is dropped: the screen cannot refuse text.
class DescriptorSink final : public ByteSink {
 public:
  // `keyboard` says the descriptor is a terminal whose typed-ahead input may be discarded.
  DescriptorSink(int fd, bool keyboard) : fd_(fd), keyboard_(keyboard) {}
  void put(std::string_view bytes) override;
  void discardTypedInput() override;

 private:
  int fd_;
  bool keyboard_;
};

}  // namespace tidyans
