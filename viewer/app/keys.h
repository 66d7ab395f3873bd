// The DOS key bytes the viewer acts on.
#pragma once

namespace scenova::keys {

inline constexpr int kExtended = 0;  // first byte of an extended key; the scan code follows
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kDeleteScanCode = 83;

}  // namespace scenova::keys
