// A Wine registry file (system.reg) parsed into keys and values while keeping every line.
//
// The file is held as its original text, grouped into sections: the text before the first key,
// then one section per `[key]` header with the lines up to the next header. Keys and values are
// read from those lines the way Wine's loader reads them (duplicate sections merge, the last
// definition of a value wins, lines it cannot read are ignored but kept). text() gives the file
// back: unchanged, byte for byte what was read; after a change, only the lines the change
// touched differ (the value's entry, the key's header and `#time` lines, a new key's section at
// the place Wine would write it).
//
// Reading the file finds where its sections start and what path each header names, nothing
// more: keys are made as they are first walked to (registry_tree.h) and values are read from a
// key's lines when asked for, so a run that needs a few keys reads little more than the
// headers of the file. A change edits the sections it touches; writing the file is writing the
// sections' texts, in order.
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
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry.h"
#include "platform/wine/registry/registry_arena.h"
#include "platform/wine/registry/registry_key.h"
#include "platform/wine/registry/registry_section.h"
#include "platform/wine/registry/registry_text.h"
#include "platform/wine/registry/registry_tree.h"

namespace vellorin::platform {

struct RegistryValue {
    std::u16string name;  // as first written; empty for the default value
    DWORD type = REG_NONE;
    std::string data;  // as stored: strings are UTF-16LE
};

// The value of `key` named `name` (in any case) as Wine's loader reads it: named as first
// written, the last definition's data.
std::optional<RegistryValue> findValue(const RegistryKey& key, std::u16string_view name);

// Every value of `key`, each once.
std::vector<RegistryValue> valuesOf(const RegistryKey& key);

class RegistryFile {
public:
    // Parses `text`; never fails (see above for text that is not a registry file).
    explicit RegistryFile(std::string text);
    explicit RegistryFile(RegistryText text);
    RegistryFile(const RegistryFile&) = delete;
    RegistryFile& operator=(const RegistryFile&) = delete;

    // The file Wine would start for HKEY_LOCAL_MACHINE of a 64-bit prefix: header, no keys.
    static std::string emptyFileText();

    bool isRegistry() const { return isRegistry_; }
    std::string text() const;
    // The text as it was read, whatever was changed since.
    std::string_view originalText() const { return original_.view(); }
    // The file's text in pieces, in order, without joining them (registry_section.h).
    const std::pmr::vector<RegistrySection*>& sections() const { return sections_; }

    RegistryKey& root() { return tree_.root(); }
    const RegistryKey& root() const { return tree_.root(); }

    // The key a section's header names, made on the way if not yet; null for a section naming
    // none.
    RegistryKey* keyOf(RegistrySection& section) { return tree_.keyOf(section); }

    // The changes. `now` is the time to record on the keys touched, as a FILETIME (100 ns units
    // since 1601). Each change edits only the lines it must.

    // Creates the chain of sub-keys `names` below `parent`, those that do not exist yet, and
    // returns the last one. Only that key gets a section, since Wine writes a key with sub-keys
    // and no values through its sub-keys' sections; the parent's time is updated. The caller
    // keeps the new keys within kMaxKeyDepth.
    RegistryKey& createSubkeys(RegistryKey& parent, const std::vector<std::u16string>& names,
                               std::uint64_t now);

    // Sets a value (the name of an existing value keeps its first case).
    void setValue(RegistryKey& key, std::u16string_view name, DWORD type, const std::string& data,
                  std::uint64_t now);

    // Removes a value and every line that defined it; false when there is no such value.
    bool deleteValue(RegistryKey& key, std::u16string_view name, std::uint64_t now);

    // Removes `key`, which must not be the root and must have no sub-keys, with its sections.
    void deleteKey(RegistryKey& key, std::uint64_t now);

private:
    class SectionEdit;

    void parse();

    RegistrySection& addSection(RegistryKey& key, std::uint64_t now);
    void prepareFileEnd(SectionEdit& last);
    void insertEntry(SectionEdit& edit, std::size_t index, std::string text);
    void removeSection(const RegistrySection& section);
    void touch(RegistryKey& key, std::uint64_t now);
    void touchSection(RegistrySection& section, std::uint64_t now);
    bool isLastSection(const RegistrySection& section) const;

    RegistryText original_;
    // Where the large arrays live: for a file of a megabyte or more an arena of huge pages
    // (registry_arena.h), else the heap.
    std::unique_ptr<RegistryArena> arena_;
    std::pmr::memory_resource* memory_;
    std::pmr::vector<RegistrySection*> sections_;  // in file order
    // Where the sections live: those read from the file in one block, made once; those added by
    // changes one by one. A removed section stays, unreachable.
    std::pmr::vector<RegistrySection> readSections_;
    std::deque<RegistrySection> addedSections_;
    RegistryTree tree_;
    bool isRegistry_ = false;
};

}  // namespace vellorin::platform
