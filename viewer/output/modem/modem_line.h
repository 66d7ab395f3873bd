// Time as a modem line gave it: 10 bits a byte (start bit, 8 data bits, stop bit) at N baud. The
// --baud playback and the --gif animation both count their time this way.
#pragma once

#include <cstdint>

namespace scenova {

inline constexpr int kMinBaud = 300;
inline constexpr int kMaxBaud = 115200;
inline constexpr int kDefaultGifBaud = 9600;
inline constexpr int kBitsPerByte = 10;

// Microseconds until the last of `bytes` bytes has arrived.
inline int64_t modemMicros(int64_t bytes, int baud) { return bytes * kBitsPerByte * 1'000'000 / baud; }

// The animation's time slots of 1/25 s: the slot that shows what arrived up to `micros` (slot 0 is
// the start; a byte arriving within (k-1, k] * 40 ms is first shown in slot k).
inline constexpr int64_t kSlotMicros = 40'000;
inline int64_t slotOf(int64_t micros) { return (micros + kSlotMicros - 1) / kSlotMicros; }

}  // namespace scenova
