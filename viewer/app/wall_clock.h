// The run's time of day, handed to what waits on it (the modem's pace), so that a test can drive it.
#pragma once

#include <chrono>
#include <cstdint>

namespace scenova {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Microseconds from some fixed start, never going back.
  virtual int64_t nowMicros() const = 0;
};

class SteadyClock final : public WallClock {
 public:
  int64_t nowMicros() const override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace scenova
