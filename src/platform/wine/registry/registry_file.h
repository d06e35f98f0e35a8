// A Wine registry file (system.reg) parsed into keys and values while keeping every line.
//
// The file is held as its original lines, grouped into sections: the text before the first key,
// then one section per `[key]` header with the lines up to the next header. Keys and values are
// read from those lines the way Wine's loader reads them (duplicate sections merge, the last
// definition of a value wins, lines it cannot read are ignored but kept). text() gives the file
// back: unchanged, byte for byte what was read; after a change, only the lines the change
// touched differ (the value's entry, the key's header and `#time` lines, a new key's section at
// the place Wine would write it).
//
// A text whose first line is not `WINE REGISTRY Version 2` is not a registry file: it reads as
// an empty registry and isRegistry() is false; callers must not write such a file.
//
// No work recurses as deep as the file's keys nest: keys are found, written and freed by loops,
// and a key deeper than Windows allows (kMaxKeyDepth) is not read at all: its header and lines
// are kept like any other line the reader does not understand.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"

namespace vellorin::platform {

struct RegistrySection;

// How deep keys nest at most below the root, as on Windows.
inline constexpr std::size_t kMaxKeyDepth = 512;

struct RegistryValue {
    std::u16string name;  // as first written; empty for the default value
    DWORD type = REG_NONE;
    std::string data;  // as stored: strings are UTF-16LE
};

// One key of the tree. Children and values are looked up by their folded names (foldName), which
// also gives Wine's order.
struct RegistryKey {
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    // Frees the sub-keys with a loop, however deep they nest.
    ~RegistryKey();

    std::u16string name;  // as first created; empty for the root
    RegistryKey* parent = nullptr;
    std::map<std::u16string, std::unique_ptr<RegistryKey>, std::less<>> subkeys;
    std::map<std::u16string, RegistryValue, std::less<>> values;
    bool isLink = false;                     // a `#link` key: its target is SymbolicLinkValue
    std::vector<RegistrySection*> sections;  // where the key's lines are, in file order

    RegistryKey* findSubkey(std::u16string_view foldedName) const;
    const RegistryValue* findValue(std::u16string_view foldedName) const;
};

// A section of the file: lines that belong together. Each entry is one or more whole lines
// (a value with its continuation lines is one entry); the entries of all sections, in order,
// are the file.
struct RegistrySection {
    RegistryKey* key = nullptr;  // null before the first key and for a header Wine cannot read
    std::vector<std::string_view> entries;  // for a key section, entries[0] is its header
};

class RegistryFile {
public:
    // Parses `text`; never fails (see above for text that is not a registry file).
    explicit RegistryFile(std::string text);
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;

    // The file Wine would start for HKEY_LOCAL_MACHINE of a 64-bit prefix: header, no keys.
    static std::string emptyFileText();

    bool isRegistry() const { return isRegistry_; }
    std::string text() const;

    RegistryKey& root() { return root_; }
    const RegistryKey& root() const { return root_; }

    // The changes. `now` is the time to record on the keys touched, as a FILETIME (100 ns units
    // since 1601). Each change edits only the lines it must.

    // Creates the chain of sub-keys `names` below `parent`, those that do not exist yet, and
    // returns the last one. Only that key gets a section, since Wine writes a key with sub-keys
    // and no values through its sub-keys' sections; the parent's time is updated. The caller
    // keeps the new keys within kMaxKeyDepth.
    RegistryKey& createSubkeys(RegistryKey& parent, const std::vector<std::u16string>& names,
                               std::uint64_t now);

    // Sets a value (the name of an existing value keeps its first case).
    void setValue(RegistryKey& key, std::u16string_view name, DWORD type, std::string data,
                  std::uint64_t now);

    // Removes a value and every line that defined it; false when there is no such value.
    bool deleteValue(RegistryKey& key, std::u16string_view name, std::uint64_t now);

    // Removes `key`, which must not be the root and must have no sub-keys, with its sections.
    void deleteKey(RegistryKey& key, std::uint64_t now);

private:
    void parse();
    void parseSection(std::size_t& pos, RegistrySection& section);
    RegistryKey* parseKeyHeader(std::string_view line);
    void parseKeyOption(std::string_view line, RegistryKey& key);

    std::string_view own(std::string text);
    RegistrySection& addSection(RegistryKey& key, std::uint64_t now);
    void insertEntry(RegistrySection& section, std::size_t index, std::string text);
    void prepareFileEnd();
    void removeSection(const RegistrySection& section);
    void touch(RegistryKey& key, std::uint64_t now);
    void touchSection(RegistrySection& section, std::uint64_t now);
    std::size_t sectionIndex(const RegistrySection& section) const;

    std::string original_;
    std::deque<std::string> ownedText_;  // text of entries written after loading
    std::vector<std::unique_ptr<RegistrySection>> sections_;
    RegistryKey root_;
    bool isRegistry_ = false;
};

// The key's path from the root, as folded names.
std::vector<std::u16string> foldedKeyPath(const RegistryKey& key);

// How many levels `key` is below the root (0 for the root).
std::size_t keyDepth(const RegistryKey& key);

}  // namespace vellorin::platform
