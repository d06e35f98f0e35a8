// One value of a Wine registry file as text: reading a value entry and writing one.
//
// A value entry is a line such as `"name"=dword:0000002a` or `@="text"`; hex data may continue
// over further lines, each line but the last ending in a backslash. Reading follows Wine's
// loader: a name that cannot be read leaves the entry without meaning, data that cannot be read
// define the value as an empty REG_NONE. Writing produces exactly what Wine writes for the
// value, continuation lines included.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/registry.h"

namespace vellorin::platform {

struct ParsedValueEntry {
    // The entry names a value (its name and the `=` could be read). Otherwise the entry is a line
    // Wine ignores and every other field is meaningless.
    bool definesValue = false;
    std::u16string name;  // empty for the default value
    DWORD type = REG_NONE;
    std::string data;  // as stored: strings are UTF-16LE with their terminating zero
    // Bytes of `text` the entry spans, its last line end included.
    std::size_t length = 0;
    // The last line asked for a continuation line and the text ended instead.
    bool endsInOpenContinuation = false;
};

// Reads the value entry at the start of `text`, whose first line starts with `"` or `@` after
// white space. `text` runs to the end of the file so that continuation lines can be read.
ParsedValueEntry parseValueEntry(std::string_view text);

// The bytes of `text` that the value entry at its start spans, as parseValueEntry(text).length
// gives them, without decoding the entry where its first line shows that it is that one line
// (everything but hex data that ask for a continuation): what reading the whole file needs.
std::size_t valueEntryLength(std::string_view text);

// The entry Wine writes for the value, ending in a line feed.
std::string formatValueEntry(std::u16string_view name, DWORD type, std::string_view data);

// The white space Wine's reader skips (C isspace in the "C" locale).
inline bool isRegistrySpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace vellorin::platform
