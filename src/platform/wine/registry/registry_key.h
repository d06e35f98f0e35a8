// The keys of a registry file's tree, and the names of a key path.
//
// A key knows its name, its parent and where its lines are; its sub-keys are found through one
// hash table for the whole tree (RegistryKeyIndex), by parent and name in any case (names
// compared by their folded units, foldCase), without a container in every key, which keeps a
// large file's tree small. The table holds pointers to keys that the tree owns; a key is entered
// once its parent and name are set, and removed before it goes away. Keys are made as they are
// first reached (registry_tree.h): a key holds the sections below it until its sub-keys are
// first asked for. What a key's lines say (its values) is read by the file (registry_file.h);
// walks along a path that follow link keys are in registry_key_path.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellorin::platform {

struct RegistrySection;
class RegistryTree;

// A section below a key whose sub-keys are not made yet: the section names a key further down,
// whose path goes on at `cursor` (RegistrySection::nameAt).
struct SectionBelow {
    RegistrySection* section = nullptr;
    std::uint32_t cursor = 0;
    // While the key is expanded (registry_tree.h): the `order` of the sub-key it goes to.
    std::uint32_t subkey = 0;
};

// One key of the tree. A key holds no values: they are read from its lines when asked for, so
// that a large file costs little more memory than its text.
struct RegistryKey {
    std::u16string name;  // as first created; empty for the root
    RegistryKey* parent = nullptr;
    bool isLink = false;                     // a `#link` key: its target is SymbolicLinkValue
    std::vector<RegistrySection*> sections;  // where the key's lines are, in file order
    RegistryTree* tree = nullptr;            // the tree that owns the key

    // Until the key's sub-keys are made (`expanded`), the sections that name keys below it, in
    // file order (held by the tree); then `madeSubkeys` counts its sub-keys.
    bool expanded = true;
    std::span<SectionBelow> below;
    std::size_t madeSubkeys = 0;
    std::uint32_t order = 0;  // how many sub-keys its parent had made before it

    // The sub-key named `name` in any case, or null.
    RegistryKey* findSubkey(std::u16string_view name);
    // How many sub-keys the key has.
    std::size_t subkeyCount();
};

// The keys of one file by parent and name.
class RegistryKeyIndex {
public:
    RegistryKeyIndex();

    // The sub-key of `parent` named `name` in any case, or null.
    RegistryKey* find(const RegistryKey* parent, std::u16string_view name) const;
    // Enters `key` (its parent and name set; no sub-key of that name entered yet).
    void insert(RegistryKey* key);
    void erase(const RegistryKey* key);
    // Makes room for `keys` keys in all, so that entering them grows the table no more.
    void reserve(std::size_t keys);

private:
    std::size_t slotOf(const RegistryKey* parent, std::u16string_view name) const;
    void rehash(std::size_t capacity);

    std::vector<RegistryKey*> slots_;  // null: never used; erased(): a key was removed there
    std::size_t used_ = 0;             // slots that are not null
    std::uint64_t seed_;
};

// The key's path from the root, as folded names.
std::vector<std::u16string> foldedKeyPath(const RegistryKey& key);

// How many levels `key` is below the root (0 for the root).
std::size_t keyDepth(const RegistryKey& key);

// The names of a key path as the Win32 calls take it: names separated by backslashes, relative
// to an open key. Runs of backslashes count as one and a trailing one is ignored; a path that
// starts with a backslash is refused (nullopt), as Wine refuses it.
std::optional<std::vector<std::u16string>> splitKeyPath(std::u16string_view path);

}  // namespace vellorin::platform
