#include "platform/wine/registry/registry_section.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#include "platform/wine/registry/registry_escape.h"
#include "platform/wine/registry/registry_key.h"
#include "platform/wine/registry/registry_unicode.h"
#include "platform/wine/registry/registry_value_text.h"

namespace vellorin::platform {

namespace {

// How many bytes `a` and `b` have alike from their starts, eight bytes a step.
std::size_t alikeLength(std::string_view a, std::string_view b) {
    const std::size_t both = std::min(a.size(), b.size());
    std::size_t pos = 0;
    for (; std::endian::native == std::endian::little && pos + 8 <= both; pos += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + pos, 8);
        std::memcpy(&y, b.data() + pos, 8);
        if (x != y)
            return pos + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
    }
    while (pos < both && a[pos] == b[pos])
        ++pos;
    return pos;
}

// Where the next byte at or after `pos` is one that ends a plain name (`]` or `\\`) or is not
// ASCII; the text's size when there is none. Eight bytes a step: a file's worth of headers is
// read at load.
std::size_t nextSpecial(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    const auto zeroBytes = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighBits; };
    // The first byte in memory is the word's lowest on the processors this is built for.
    for (; std::endian::native == std::endian::little && pos + 8 <= text.size(); pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        // The lowest marked byte is exact: a borrow only marks bytes above a zero byte.
        const std::uint64_t marks =
            zeroBytes(word ^ (kOnes * ']')) | zeroBytes(word ^ (kOnes * '\\')) | (word & kHighBits);
        if (marks != 0)
            return pos + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == ']' || c == '\\' || static_cast<unsigned char>(c) >= 0x80)
            return pos;
    }
    return text.size();
}

// A header's path written as Wine writes plain names: its length up to the closing `]`, how
// many names it has and where the last two start.
struct PlainPath {
    std::size_t length = 0;
    std::uint32_t names = 0;
    std::uint32_t lastName = 0;
    std::uint32_t parentName = 0;  // with one name, 0
};

// Reads the path of a header written as Wine writes plain names (the text after `[`) from
// `from`, the start of a name, with `names` names before it read already; nullopt when the
// header needs the general reader: a character outside ASCII, an escape, an empty name (a
// doubled separator, or one at either end), no `]`, or more names than a key may nest.
std::optional<PlainPath> readPlainPath(std::string_view afterBracket, std::size_t from,
                                       std::uint32_t names, std::uint32_t parentName) {
    for (std::size_t start = from;;) {
        const std::size_t pos = nextSpecial(afterBracket, start);
        if (pos == afterBracket.size() || static_cast<unsigned char>(afterBracket[pos]) >= 0x80)
            return std::nullopt;
        if (pos == start || names == kMaxKeyDepth)
            return std::nullopt;
        ++names;
        if (afterBracket[pos] == ']')
            return PlainPath{pos, names, static_cast<std::uint32_t>(start), parentName};
        if (pos + 1 >= afterBracket.size() || afterBracket[pos + 1] != '\\')
            return std::nullopt;
        parentName = static_cast<std::uint32_t>(start);
        start = pos + 2;
    }
}

// A plain path of the header before, and how it is written alike with a header being read.
struct PathBefore {
    const RegistrySection* section = nullptr;  // null: the header before is not a plain one
    std::string_view path;
    std::size_t alike = 0;  // bytes alike from the start

    PathBefore(const RegistrySection* before, std::string_view afterBracket) {
        if (before == nullptr || before->header != RegistrySection::Header::Plain)
            return;
        section = before;
        path = before->text.substr(before->pathStart, before->pathEnd - before->pathStart);
        alike = alikeLength(path, afterBracket);
    }

    // Where reading the new path may start: the names before that place, read already in the
    // path before, and where the last of them starts. That is after all of them when the new
    // path names a key below it, else before the last or the one before it (a key beside it or
    // beside its parent). A file as Wine writes it lists a key's sub-keys after it, so most
    // headers are read from their last name on.
    struct Resume {
        std::size_t from = 0;
        std::uint32_t names = 0;
        std::uint32_t lastOfThem = 0;
    };
    Resume resumeAt(std::string_view afterBracket) const {
        if (section == nullptr)
            return {};
        const RegistrySection& s = *section;
        if (alike == path.size() && afterBracket.substr(alike).starts_with("\\\\"))
            return {alike + 2, s.nameCount, s.lastName};
        if (alike >= s.lastName)
            return {s.lastName, s.nameCount - 1, s.parentName};
        if (s.nameCount >= 2 && alike >= s.parentName) {
            // The one before the parent ends with the separator before the parent's start.
            const std::size_t separator =
                s.parentName >= 3 ? path.rfind('\\', s.parentName - 3) : std::string_view::npos;
            const std::size_t before = separator == std::string_view::npos ? 0 : separator + 1;
            return {s.parentName, s.nameCount - 2, static_cast<std::uint32_t>(before)};
        }
        return {};
    }

    // How many names, from the first on, the new path (as read) writes as this one does.
    std::uint32_t namesAlike(std::string_view newPath) const {
        if (section == nullptr)
            return 0;
        // A plain path's backslashes come in pairs, one pair between two names: each pair
        // before the first difference ends a name both write alike, and all of the path's
        // pairs are before its last name; so does the end of the alike part when each path
        // ends there or goes on with a separator.
        const std::size_t same = std::min(alike, newPath.size());
        const RegistrySection& s = *section;
        std::uint32_t names = 0;
        if (same >= s.lastName)
            names = s.nameCount - 1;
        else if (s.nameCount >= 2 && same >= s.parentName)
            names = s.nameCount - 2;
        else
            names =
                static_cast<std::uint32_t>(std::count(path.begin(), path.begin() + same, '\\') / 2);
        const auto nameEndsAt = [same](std::string_view p) {
            return same == p.size() || p[same] == '\\';
        };
        if (nameEndsAt(path) && nameEndsAt(newPath))
            ++names;
        return names;
    }
};

// The length of the entry at `pos` of a section's text: a value with its continuation lines,
// else one line. The section's first line is its header (or the file's first line).
std::size_t entryLength(std::string_view text, std::size_t pos, bool inKeySection) {
    const std::size_t lf = text.find('\n', pos);
    const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf + 1;
    if (pos != 0 && inKeySection && isValueEntry(text.substr(pos, lineEnd - pos)))
        return valueEntryLength(text.substr(pos));
    return lineEnd - pos;
}

// A unit folded as foldCase folds it; ASCII here without a call.
char16_t folded(char16_t unit) {
    if (unit >= 0x80)
        return foldCase(unit);
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit + 0x20) : unit;
}

// Orders a header's name against a name as compareFoldedNames does, an ASCII name read from
// the text as it is.
int compareName(const HeaderName& name, std::u16string_view other) {
    if (!name.isAscii)
        return compareFoldedNames(name.units, other);
    const std::size_t common = std::min(name.ascii.size(), other.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t x = folded(static_cast<unsigned char>(name.ascii[i]));
        const char16_t y = folded(other[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (name.ascii.size() == other.size())
        return 0;
    return name.ascii.size() < other.size() ? -1 : 1;
}

}  // namespace

bool HeaderName::sameAs(const HeaderName& other) const {
    if (isAscii != other.isAscii)
        return false;
    return isAscii ? ascii == other.ascii : units == other.units;
}

std::u16string_view HeaderName::wide(std::u16string& scratch) const {
    if (!isAscii)
        return units;
    scratch.assign(ascii.begin(), ascii.end());
    return scratch;
}

std::uint32_t RegistrySection::endOfNames() const {
    switch (header) {
        case Header::Plain:
            return pathEnd;
        case Header::Decoded:
            return static_cast<std::uint32_t>(names->size());
        case Header::None:
            break;
    }
    return 0;
}

HeaderName RegistrySection::nameAt(std::uint32_t& cursor) const {
    if (header == Header::Decoded)
        return HeaderName{{}, (*names)[cursor++], false};
    const std::string_view path = text.substr(cursor, pathEnd - cursor);
    const std::size_t separator = path.find('\\');
    if (separator == std::string_view::npos) {
        cursor = pathEnd;
        return HeaderName{path, {}, true};
    }
    cursor += static_cast<std::uint32_t>(separator + 2);
    return HeaderName{path.substr(0, separator), {}, true};
}

void readSectionHeader(RegistrySection& section) {
    const std::size_t lf = section.text.find('\n');
    readSectionHeader(section, lf == std::string_view::npos ? section.text.size() : lf + 1,
                      nullptr);
}

void readSectionHeader(RegistrySection& section, std::size_t lineLength,
                       const RegistrySection* before) {
    const std::string_view text = section.text;
    const std::string_view line = lineContent(text.substr(0, lineLength));
    const std::string_view start = trimmedStart(line);
    section.header = RegistrySection::Header::None;
    section.names.reset();
    section.namesAsBefore = 0;
    if (!start.starts_with('['))
        return;
    const std::string_view afterBracket = start.substr(1);
    const PathBefore pathBefore(before, afterBracket);
    const PathBefore::Resume resume = pathBefore.resumeAt(afterBracket);
    if (const std::optional<PlainPath> plain =
            readPlainPath(afterBracket, resume.from, resume.names, resume.lastOfThem)) {
        section.header = RegistrySection::Header::Plain;
        section.pathStart = static_cast<std::uint32_t>(afterBracket.data() - text.data());
        section.pathEnd = section.pathStart + static_cast<std::uint32_t>(plain->length);
        section.nameCount = plain->names;
        section.lastName = plain->lastName;
        section.parentName = plain->parentName;
        section.namesAsBefore = pathBefore.namesAlike(afterBracket.substr(0, plain->length));
        return;
    }
    std::u16string path;
    if (!parseEscaped(afterBracket, ']', path))
        return;
    std::optional<std::vector<std::u16string>> names = splitKeyPath(path);
    if (!names || names->size() > kMaxKeyDepth)
        return;
    section.header = RegistrySection::Header::Decoded;
    section.names = std::make_unique<std::vector<std::u16string>>(std::move(*names));
}

int compareSectionPath(const RegistrySection& section,
                       const std::vector<std::u16string>& foldedPath) {
    std::uint32_t cursor = section.firstName();
    const std::uint32_t end = section.endOfNames();
    for (const std::u16string& name : foldedPath) {
        if (cursor >= end)
            return -1;  // a parent before its children
        if (const int order = compareName(section.nameAt(cursor), name); order != 0)
            return order;
    }
    return cursor < end ? 1 : 0;
}

std::vector<std::string_view> sectionEntries(const RegistrySection& section) {
    std::vector<std::string_view> entries;
    const std::string_view text = section.text;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = entryLength(text, pos, section.namesKey());
        entries.push_back(text.substr(pos, length));
        pos += length;
    }
    return entries;
}

std::string_view trimmedStart(std::string_view line) {
    std::size_t pos = 0;
    while (pos < line.size() && isRegistrySpace(line[pos]))
        ++pos;
    return line.substr(pos);
}

bool isValueEntry(std::string_view entry) {
    const std::string_view start = trimmedStart(entry);
    return !start.empty() && (start.front() == '"' || start.front() == '@');
}

bool isOptionEntry(std::string_view entry) {
    return trimmedStart(entry).starts_with('#');
}

std::string_view lineContent(std::string_view line) {
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

}  // namespace vellorin::platform
