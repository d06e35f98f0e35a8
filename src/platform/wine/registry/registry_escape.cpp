/*
 * Turns the escaped text of a registry file into UTF-16 units and back. The reader walks the text
 * with one position that its helpers advance: runs of plain ASCII are copied, what follows a
 * backslash and raw UTF-8 bytes are decoded, and the first unescaped delimiter ends it. The writer
 * looks one unit ahead, because a digit of the text right after a numeric escape would be read as
 * part of that escape.
 */
#include "platform/wine/registry/registry_escape.h"

#include "platform/hex_digits.h"
#include "platform/wine/registry/registry_unicode.h"

namespace vellorin::platform {

namespace {

bool isOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The range check comes before the narrowing: unit 0x0141 cut to a char would be 0x41, `A`, and
// pass for a hex digit.
bool isAsciiHexDigit(char16_t unit) {
    return unit < 0x80 && hexDigitValue(static_cast<char>(unit)) >= 0;
}

// Decodes the escape after a backslash at `text[pos]`, advancing `pos`.
void parseEscape(std::string_view text, std::size_t& pos, std::u16string& out) {
    const char c = text[pos++];
    switch (c) {
        case 'a':
            out += u'\a';
            return;
        case 'b':
            out += u'\b';
            return;
        case 'e':
            out += char16_t{0x1b};
            return;
        case 'f':
            out += u'\f';
            return;
        case 'n':
            out += u'\n';
            return;
        case 'r':
            out += u'\r';
            return;
        case 't':
            out += u'\t';
            return;
        case 'v':
            out += u'\v';
            return;
        case 'x': {
            if (pos >= text.size() || hexDigitValue(text[pos]) < 0) {
                out += u'x';
                return;
            }
            // Stops after four digits, so the value fits one UTF-16 unit: `\x01425` gives the unit
            // 0x0142 and leaves the 5 as plain text.
            unsigned value = 0;
            for (int digits = 0; digits < 4 && pos < text.size(); ++digits) {
                const int digit = hexDigitValue(text[pos]);
                if (digit < 0)
                    break;
                value = value * 16 + static_cast<unsigned>(digit);
                ++pos;
            }
            out += static_cast<char16_t>(value);
            return;
        }
        default:
            break;
    }
    if (isOctalDigit(c)) {
        // The first digit is already consumed, so at most two more are taken; the largest, `\777`,
        // is 511 and fits the unit.
        unsigned value = static_cast<unsigned>(c - '0');
        for (int digits = 1; digits < 3 && pos < text.size() && isOctalDigit(text[pos]); ++digits)
            value = value * 8 + static_cast<unsigned>(text[pos++] - '0');
        out += static_cast<char16_t>(value);
        return;
    }
    if (static_cast<unsigned char>(c) >= 0x80) {
        // Steps back onto the byte just consumed, since the decoder has to see the sequence from
        // its first byte.
        --pos;
        appendUtf8Sequence(text, pos, out);
        return;
    }
    out += static_cast<char16_t>(c);
}

// Collects the digits from the lowest up and writes them in reverse. The do loop runs at least
// once, so zero gives one `0`.
void appendOctal(unsigned value, int minDigits, std::string& out) {
    char buffer[8];
    int count = 0;
    do {
        buffer[count++] = static_cast<char>('0' + (value & 7));
        value >>= 3;
    } while (value != 0);
    for (; count < minDigits; ++count)
        buffer[count] = '0';
    while (count > 0)
        out += buffer[--count];
}

// The letter of a C escape for a control character, or 0 when it has none.
char controlEscape(char16_t unit) {
    switch (unit) {
        case 0x07:
            return 'a';
        case 0x08:
            return 'b';
        case 0x09:
            return 't';
        case 0x0a:
            return 'n';
        case 0x0b:
            return 'v';
        case 0x0c:
            return 'f';
        case 0x0d:
            return 'r';
        case 0x1b:
            return 'e';
        default:
            return 0;
    }
}

}  // namespace

std::optional<std::size_t> parseEscaped(std::string_view text, char delimiter,
                                        std::u16string& out) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Plain ASCII runs are the bulk of a registry file; copy them in one go.
        std::size_t plainEnd = pos;
        while (plainEnd < text.size()) {
            const char p = text[plainEnd];
            if (p == delimiter || p == '\\' || static_cast<unsigned char>(p) >= 0x80)
                break;
            ++plainEnd;
        }
        if (plainEnd > pos) {
            const std::size_t start = out.size();
            out.resize(start + (plainEnd - pos));
            for (std::size_t i = pos; i < plainEnd; ++i)
                out[start + i - pos] = static_cast<char16_t>(text[i]);
            pos = plainEnd;
            continue;
        }
        const char c = text[pos];
        if (c == delimiter)
            return pos + 1;
        if (c == '\\') {
            // A backslash as the last character leaves the text without its delimiter. What was
            // decoded so far stays in `out`.
            if (++pos >= text.size())
                return std::nullopt;
            parseEscape(text, pos, out);
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            appendUtf8Sequence(text, pos, out);
        } else {
            out += static_cast<char16_t>(c);
            ++pos;
        }
    }
    return std::nullopt;
}

void appendEscaped(std::u16string_view text, std::string_view quoted, std::string& out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        const bool hasNext = i + 1 < text.size();
        if (unit > 0x7F) {
            out += "\\x";
            // Four digits are the most the reader takes, so padding to four ends the escape before
            // a hex digit of the text. U+0142 followed by `5` is written `\x01425`; `\x1425` would
            // read as one unit. Surrogates are escaped one by one.
            appendHex(unit, hasNext && isAsciiHexDigit(text[i + 1]) ? 4 : 1, out);
        } else if (unit < 0x20) {
            if (const char letter = controlEscape(unit)) {
                out += '\\';
                out += letter;
            } else {
                // The same for octal, where three digits are the most: unit 1 before `7` is
                // written `\0017`, since `\17` would read back as unit 15.
                const bool octalFollows = hasNext && text[i + 1] >= u'0' && text[i + 1] <= u'7';
                out += '\\';
                appendOctal(unit, octalFollows ? 3 : 1, out);
            }
        } else {
            const char c = static_cast<char>(unit);
            if (c == '\\' || quoted.find(c) != std::string_view::npos)
                out += '\\';
            out += c;
        }
    }
}

}  // namespace vellorin::platform
