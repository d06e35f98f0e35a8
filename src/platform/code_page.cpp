#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <string>

#include "platform/utf8.h"

namespace vellorin::platform {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined keep their own
// value (the C1 control characters), as the system conversion does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

char32_t ansiToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

// The Windows-1252 byte for `cp`, or '?' when the code page has none.
char codePointToAnsi(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

std::atomic<int> currentCodePage{kWindows1252};

std::string iconvName(int codePage) {
    return "CP" + std::to_string(codePage);
}

// One conversion through iconv, closed on every path.
class Converter {
public:
    Converter(const std::string& to, const std::string& from)
        : handle_(::iconv_open(to.c_str(), from.c_str())) {}
    ~Converter() {
        if (usable())
            ::iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open's failure is the handle (iconv_t)-1.
    bool usable() const {
        return handle_ != reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
    }

    // Converts as much of `input` as it can, from `pos` on; stops at the first sequence that
    // cannot be converted (left at `pos`) or at the end.
    void convert(std::string_view input, std::size_t& pos, std::string& out) {
        char buffer[256];
        while (pos < input.size()) {
            char* in = const_cast<char*>(input.data() + pos);
            std::size_t inLeft = input.size() - pos;
            char* to = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = ::iconv(handle_, &in, &inLeft, &to, &outLeft);
            out.append(buffer, to);
            pos = input.size() - inLeft;
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
                return;
        }
    }

private:
    iconv_t handle_;
};

std::string toOtherCodePage(std::string_view utf8, int codePage) {
    Converter converter(iconvName(codePage), "UTF-8");
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        converter.convert(utf8, pos, out);
        if (pos < utf8.size()) {
            // A character the code page lacks, or a malformed one: skip it whole.
            decodeUtf8(utf8, pos);
            out += '?';
        }
    }
    return out;
}

std::string fromOtherCodePage(std::string_view ansi, int codePage) {
    Converter converter("UTF-8", iconvName(codePage));
    std::string out;
    std::size_t pos = 0;
    while (pos < ansi.size()) {
        converter.convert(ansi, pos, out);
        if (pos < ansi.size()) {
            ++pos;
            out += '?';
        }
    }
    return out;
}

}  // namespace

bool isConvertibleCodePage(int codePage) {
    return codePage == kWindows1252 ||
           (codePage > 0 && Converter(iconvName(codePage), "UTF-8").usable() &&
            Converter("UTF-8", iconvName(codePage)).usable());
}

bool setAnsiCodePage(int codePage) {
    if (!isConvertibleCodePage(codePage))
        return false;
    currentCodePage = codePage;
    return true;
}

int ansiCodePage() {
    return currentCodePage;
}

std::string toAnsi(std::string_view utf8) {
    if (const int codePage = currentCodePage; codePage != kWindows1252)
        return toOtherCodePage(utf8, codePage);
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = decodeUtf8(utf8, pos);
        out += cp == kInvalidCodePoint ? '?' : codePointToAnsi(cp);
    }
    return out;
}

std::string fromAnsi(std::string_view ansi) {
    if (const int codePage = currentCodePage; codePage != kWindows1252)
        return fromOtherCodePage(ansi, codePage);
    std::string out;
    out.reserve(ansi.size() * 2);
    for (char c : ansi)
        appendUtf8(out, ansiToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace vellorin::platform
