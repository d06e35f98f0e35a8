#include "platform/wine/registry/registry_value_text.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "platform/hex_digits.h"
#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_unicode.h"

namespace vellorin::platform {

namespace {

// Wine starts a continuation line after this many characters of hex data on a line.
constexpr int kHexLineWidth = 76;

// The physical lines of the entry, read one after another.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) { advanceEnd(); }

    // The current line without its line feed and one carriage return before it.
    std::string_view line() const {
        std::string_view line = text_.substr(start_, end_ - start_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    bool next() {
        if (consumed() >= text_.size())
            return false;
        start_ = consumed();
        advanceEnd();
        return true;
    }
    // Bytes up to and including the current line's line feed.
    std::size_t consumed() const { return end_ < text_.size() ? end_ + 1 : end_; }

private:
    void advanceEnd() {
        const std::size_t lf = text_.find('\n', start_);
        end_ = lf == std::string_view::npos ? text_.size() : lf;
    }

    std::string_view text_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

std::size_t skipSpace(std::string_view s, std::size_t pos) {
    while (pos < s.size() && isRegistrySpace(s[pos]))
        ++pos;
    return pos;
}

bool startsWith(std::string_view s, std::size_t pos, std::string_view prefix) {
    return s.substr(pos, prefix.size()) == prefix;
}

enum class DataSyntax { String, Dword, Hex };

struct DataTag {
    DWORD type;
    DataSyntax syntax;
    std::size_t length;
};

// The data type tag at `pos`, as Wine's loader knows them.
std::optional<DataTag> readDataTag(std::string_view s, std::size_t pos) {
    struct Fixed {
        std::string_view tag;
        DWORD type;
        DataSyntax syntax;
    };
    static constexpr Fixed kFixed[] = {
        {"\"", REG_SZ, DataSyntax::String},
        {"str:\"", REG_SZ, DataSyntax::String},
        {"str(2):\"", REG_EXPAND_SZ, DataSyntax::String},
        {"str(7):\"", REG_MULTI_SZ, DataSyntax::String},
        {"hex:", REG_BINARY, DataSyntax::Hex},
        {"dword:", REG_DWORD, DataSyntax::Dword},
    };
    for (const Fixed& fixed : kFixed)
        if (startsWith(s, pos, fixed.tag))
            return DataTag{fixed.type, fixed.syntax, fixed.tag.size()};
    if (!startsWith(s, pos, "hex("))
        return std::nullopt;
    std::size_t end = pos + 4;
    std::uint64_t type = 0;
    while (end < s.size() && hexDigitValue(s[end]) >= 0) {
        type = std::min<std::uint64_t>(type * 16 + static_cast<unsigned>(hexDigitValue(s[end])),
                                       std::numeric_limits<std::uint64_t>::max() / 32);
        ++end;
    }
    if (end == pos + 4 || !startsWith(s, end, "):"))
        return std::nullopt;
    return DataTag{static_cast<DWORD>(type), DataSyntax::Hex, end + 2 - pos};
}

// Reads `dword:` data the way strtoul does with base 16; only the low 32 bits are kept.
std::string parseDword(std::string_view s) {
    std::size_t pos = skipSpace(s, 0);
    std::uint64_t value = 0;
    for (; pos < s.size() && hexDigitValue(s[pos]) >= 0; ++pos) {
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
            value = std::numeric_limits<std::uint64_t>::max();
            continue;
        }
        value = value * 16 + static_cast<unsigned>(hexDigitValue(s[pos]));
    }
    const auto dword = static_cast<std::uint32_t>(value);
    std::string data(4, '\0');
    for (int i = 0; i < 4; ++i)
        data[i] = static_cast<char>((dword >> (8 * i)) & 0xFF);
    return data;
}

// Takes the bytes hex data are read into; a length alone needs none of them.
struct IgnoredBytes {
    void operator+=(char) {}
};

// Reads comma-separated hex bytes from `s` starting at `pos` into `out`; returns the position
// after them, or nullopt when a number is not a byte.
template <typename Bytes>
std::optional<std::size_t> parseHexBytes(std::string_view s, std::size_t pos, Bytes& out) {
    while (pos < s.size() && hexDigitValue(s[pos]) >= 0) {
        unsigned value = 0;
        while (pos < s.size() && hexDigitValue(s[pos]) >= 0) {
            value = value * 16 + static_cast<unsigned>(hexDigitValue(s[pos++]));
            if (value > 0xFF)
                return std::nullopt;
        }
        out += static_cast<char>(value);
        pos = skipSpace(s, pos);
        if (pos < s.size() && s[pos] == ',')
            ++pos;
        pos = skipSpace(s, pos);
    }
    return pos;
}

// Reads hex data from the current line on, following continuation lines. False when the data
// are malformed or a continuation line is missing (`open` then set).
template <typename Bytes>
bool parseHexData(LineCursor& cursor, std::size_t pos, Bytes& out, bool& open) {
    std::string_view line = cursor.line();
    for (;;) {
        const std::optional<std::size_t> end = parseHexBytes(line, pos, out);
        if (!end)
            return false;
        pos = skipSpace(line, *end);
        if (pos >= line.size())
            return true;
        if (line[pos] != '\\')
            return false;
        if (!cursor.next()) {
            open = true;
            return false;
        }
        line = cursor.line();
        pos = skipSpace(line, 0);
    }
}

// Reads the value's data starting at `pos` of the cursor's line into `entry`.
bool parseData(LineCursor& cursor, std::size_t pos, ParsedValueEntry& entry) {
    const std::string_view line = cursor.line();
    const std::optional<DataTag> tag = readDataTag(line, pos);
    if (!tag)
        return false;
    pos += tag->length;
    entry.type = tag->type;
    switch (tag->syntax) {
        case DataSyntax::String: {
            std::u16string text;
            if (!parseEscaped(line.substr(pos), '"', text))
                return false;
            text += u'\0';
            entry.data = utf16ToBytes(text);
            return true;
        }
        case DataSyntax::Dword:
            entry.data = parseDword(line.substr(pos));
            return true;
        case DataSyntax::Hex:
            return parseHexData(cursor, pos, entry.data, entry.endsInOpenContinuation);
    }
    return false;
}

// "name"= or @= at the start of the line (after white space); returns the position after the
// `=` and the white space behind it.
std::optional<std::size_t> parseNameAndEquals(std::string_view line, std::u16string& name) {
    std::size_t pos = skipSpace(line, 0);
    if (pos >= line.size())
        return std::nullopt;
    if (line[pos] == '@') {
        ++pos;
    } else if (line[pos] == '"') {
        const std::optional<std::size_t> used = parseEscaped(line.substr(pos + 1), '"', name);
        if (!used)
            return std::nullopt;
        pos += 1 + *used;
    } else {
        return std::nullopt;
    }
    pos = skipSpace(line, pos);
    if (pos >= line.size() || line[pos] != '=')
        return std::nullopt;
    return skipSpace(line, pos + 1);
}

bool isTerminatedUtf16(std::string_view data) {
    return data.size() >= 2 && data.size() % 2 == 0 && data[data.size() - 1] == 0 &&
           data[data.size() - 2] == 0;
}

}  // namespace

ParsedValueEntry parseValueEntry(std::string_view text) {
    ParsedValueEntry entry;
    LineCursor cursor(text);
    const std::optional<std::size_t> dataStart = parseNameAndEquals(cursor.line(), entry.name);
    if (dataStart) {
        entry.definesValue = true;
        if (!parseData(cursor, *dataStart, entry)) {
            entry.type = REG_NONE;
            entry.data.clear();
        }
    }
    entry.length = cursor.consumed();
    return entry;
}

std::size_t valueEntryLength(std::string_view text) {
    const std::size_t lf = text.find('\n');
    const std::size_t lineLength = lf == std::string_view::npos ? text.size() : lf + 1;
    const std::string_view line = text.substr(0, lineLength);
    // Only hex data continue on the next line, and only after a backslash.
    if (line.find('\\') == std::string_view::npos)
        return lineLength;
    std::size_t pos = skipSpace(line, 0);
    if (pos >= line.size() || (line[pos] != '"' && line[pos] != '@'))
        return lineLength;
    if (line[pos] == '"') {
        // The name's closing quote: an escape's first character is never it, and the characters
        // an escape goes on with (hex or octal digits) are neither a quote nor a backslash.
        for (++pos;; ++pos) {
            if (pos >= line.size())
                return lineLength;
            const char c = line[pos];
            if (static_cast<unsigned char>(c) >= 0x80)
                return parseValueEntry(text).length;
            if (c == '\\')
                ++pos;
            else if (c == '"')
                break;
        }
    }
    pos = skipSpace(line, pos + 1);
    if (pos >= line.size() || line[pos] != '=')
        return lineLength;
    pos = skipSpace(line, pos + 1);
    const std::optional<DataTag> tag = readDataTag(line, pos);
    if (!tag || tag->syntax != DataSyntax::Hex)
        return lineLength;
    LineCursor cursor(text);
    IgnoredBytes ignored;
    bool open = false;
    parseHexData(cursor, pos + tag->length, ignored, open);
    return cursor.consumed();
}

std::string formatValueEntry(std::u16string_view name, DWORD type, std::string_view data) {
    std::string out;
    if (name.empty()) {
        out += "@=";
    } else {
        out += '"';
        appendEscaped(name, "\"\"", out);
        out += "\"=";
    }
    const bool isString = type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
    if (isString && isTerminatedUtf16(data)) {
        if (type != REG_SZ) {
            out += "str(";
            appendHex(type, 1, out);
            out += "):";
        }
        out += '"';
        const std::u16string text = bytesToUtf16(data);
        appendEscaped(std::u16string_view(text).substr(0, text.size() - 1), "\"\"", out);
        out += "\"\n";
        return out;
    }
    if (type == REG_DWORD && data.size() == 4) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(data[i]);
        out += "dword:";
        appendHex(value, 8, out);
        out += '\n';
        return out;
    }
    if (type == REG_BINARY) {
        out += "hex:";
    } else {
        out += "hex(";
        appendHex(type, 1, out);
        out += "):";
    }
    // Wine counts the characters of the line, the name as written included, to decide where a
    // continuation line starts.
    int count = static_cast<int>(out.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        appendHex(static_cast<unsigned char>(data[i]), 2, out);
        count += 2;
        if (i + 1 < data.size()) {
            out += ',';
            if (++count > kHexLineWidth) {
                out += "\\\n  ";
                count = 2;
            }
        }
    }
    out += '\n';
    return out;
}

}  // namespace vellorin::platform
