// Text from outside (file names, masks, SAUCE fields) made fit to be written to a terminal, so that
// no name can move the cursor, retitle the window or answer for the user.
#pragma once

#include <string>
#include <string_view>

namespace scenova {

// Every control character (C0, DEL and the C1 range U+0080-U+009F) becomes '?', and so does every
// byte that is not part of a well-formed UTF-8 character (a lone 0x9B is a control sequence to an
// 8-bit terminal). All other characters are kept as they are.
std::string terminalSafe(std::string_view text);

}  // namespace scenova
