// A section of a Wine registry file, and the key path its header names.
//
// A section is the text before the first key, or a `[key]` header line with the lines up to the
// next header. Its entries are whole lines, a value with its continuation lines making one entry.
//
// The header's path is read when the file is read, without making its names: a header as Wine
// writes plain names (ASCII, no escape but the doubled backslash between two names) is kept as
// the place of its path in the section's text, and its names are read from there one by one when
// the key tree needs them; any other header is decoded once into its names. A header that Wine's
// loader cannot read, or one that names a key deeper than kMaxKeyDepth, names no key: its lines
// are kept like any other line the reader does not understand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::platform {

struct RegistryKey;

// How deep keys nest at most below the root, as on Windows.
inline constexpr std::size_t kMaxKeyDepth = 512;

// One name of a header's path: ASCII bytes of the file's text, or decoded UTF-16 units.
struct HeaderName {
    std::string_view ascii;
    std::u16string_view units;
    bool isAscii = true;

    // The same characters in the same case (so the same name).
    bool sameAs(const HeaderName& other) const;
    // The name as UTF-16 units, widened into `scratch` when it is ASCII.
    std::u16string_view wide(std::u16string& scratch) const;
};

struct RegistrySection {
    // The key whose lines these are, once the key tree has made it (registry_tree.h); null
    // before that, before the first key and for a header that names no key.
    RegistryKey* key = nullptr;
    std::string_view text;  // in the file as read, or in changedText
    std::unique_ptr<std::string> changedText;

    enum class Header : std::uint8_t { None, Plain, Decoded };
    Header header = Header::None;  // None: the text before the first key, or no key named
    // Plain: where the path lies in `text`, the first name's start and the closing `]`. A change
    // to the section keeps its header's path as it is, so these stay right.
    std::uint32_t pathStart = 0;
    std::uint32_t pathEnd = 0;
    // Plain: how many names, and where the last and the one before it start (from the path's
    // start; with one name, parentName is 0).
    std::uint32_t nameCount = 0;
    std::uint32_t lastName = 0;
    std::uint32_t parentName = 0;
    // How many names, from the first on, are written exactly as in the header of the section
    // before it in the file (both Plain; else 0): the key tree hands a section on with the one
    // before it without reading those names again.
    std::uint32_t namesAsBefore = 0;
    std::unique_ptr<std::vector<std::u16string>> names;  // Decoded

    bool namesKey() const { return header != Header::None; }

    // Walking the path's names: a cursor starts at firstName() and names remain while it is
    // below endOfNames(); nameAt() gives the name at the cursor and moves it to the next one.
    std::uint32_t firstName() const { return header == Header::Plain ? pathStart : 0; }
    std::uint32_t endOfNames() const;
    HeaderName nameAt(std::uint32_t& cursor) const;
};

// Reads the path named by the header line that `section`'s text starts with (after white space
// and its `[`), setting `header` and the path's place or names. Where the caller knows them:
// `lineLength`, the bytes of that line with its line feed, and `before`, the section before it
// in the file (read already), for `namesAsBefore` and to read only what the header does not
// write as the one before.
void readSectionHeader(RegistrySection& section);
void readSectionHeader(RegistrySection& section, std::size_t lineLength,
                       const RegistrySection* before);

// Orders the path that `section`'s header names against `foldedPath` as Wine orders keys:
// depth first, a parent before its children, siblings by folded name. The section names a key.
int compareSectionPath(const RegistrySection& section,
                       const std::vector<std::u16string>& foldedPath);

// The entries of `section`; for a section that names a key the first one is its header.
std::vector<std::string_view> sectionEntries(const RegistrySection& section);

// Whether an entry of a key section is a value entry, or a line such as `#time=` or `#link`.
bool isValueEntry(std::string_view entry);
bool isOptionEntry(std::string_view entry);

// The line from its first character that is not white space.
std::string_view trimmedStart(std::string_view line);

// The line without its line feed and one carriage return before it.
std::string_view lineContent(std::string_view line);

}  // namespace vellorin::platform
