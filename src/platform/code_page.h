// The ANSI code page and the program's own text (UTF-8).
//
// The ANSI code page is the machine's, set once at start (on a Wine prefix, the one Wine keeps
// in the prefix's registry, see ansi_code_page.h); Windows-1252 until then. Windows-1252 is
// built in; the other Windows code pages (1250, 1251, 1253 to 1258, 874, 932, 936, 949, 950) are
// converted through the C library's iconv.
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

inline constexpr int kWindows1252 = 1252;

// True when the program can convert text to and from the Windows code page `codePage`.
bool isConvertibleCodePage(int codePage);

// Makes `codePage` the ANSI code page when it can be converted; returns false, and keeps the
// one in force, otherwise.
bool setAnsiCodePage(int codePage);

// The ANSI code page in force.
int ansiCodePage();

// UTF-8 to the ANSI code page; a character the code page lacks becomes '?', as the system
// conversion does. Invalid UTF-8 bytes also become '?'.
std::string toAnsi(std::string_view utf8);

// The ANSI code page to UTF-8. In Windows-1252 the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control characters of the same value, as
// Windows does; elsewhere a byte sequence the code page does not define becomes '?'.
std::string fromAnsi(std::string_view ansi);

}  // namespace vellorin::platform
