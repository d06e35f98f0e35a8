// The ANSI code page (Windows-1252) and the program's own text (UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

// UTF-8 to Windows-1252; a character the code page lacks becomes '?', as the system conversion
// does. Invalid UTF-8 bytes also become '?'.
std::string toAnsi(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) map to the C1 control characters of the same value, as Windows does.
std::string fromAnsi(std::string_view ansi);

}  // namespace vellorin::platform
