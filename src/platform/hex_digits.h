// Hexadecimal digits as the registry file and Wine's extended attributes write them: the value
// of one digit when reading, lower-case digits when writing.
//
// Defined inline so that the registry parser, also compiled on its own, needs no further source
// file.
#pragma once

#include <cstdint>
#include <string>

namespace vellorin::platform {

// The value of the hexadecimal digit `c` (either case), or -1 when it is none.
inline int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends `value` in lower-case hexadecimal, padded with zeros to at least `minDigits` (at most
// eight), as printf's %0*x does.
inline void appendHex(std::uint32_t value, int minDigits, std::string& out) {
    static constexpr char kDigits[] = "0123456789abcdef";
    char buffer[8];
    int count = 0;
    do {
        buffer[count++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (; count < minDigits; ++count)
        buffer[count] = '0';
    while (count > 0)
        out += buffer[--count];
}

}  // namespace vellorin::platform
