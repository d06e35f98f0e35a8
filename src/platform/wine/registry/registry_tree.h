// The key tree of a registry file, made as far as it is walked.
//
// A run asks for a handful of keys of a file that holds thousands, so keys are made when they are
// first reached, not when the file is read: at first every section that names a key waits below
// the root; asking a key for a sub-key (or for how many it has) makes all of its sub-keys at
// once, from the next name of each section waiting below it, and hands each section on to the
// sub-key it names or belongs to. Walking down one path thus reads one name of every section on
// the way and makes the keys beside the path, nothing deeper.
//
// The sections waiting are one array, in file order, made when the file is read: each key's are
// a stretch of it, which its expansion divides among its sub-keys in place, without copying a
// list for each. A file as Wine writes it lists a key's sections together, so the stretches are
// there already; a file put together otherwise has each stretch sorted by sub-key first, each
// sub-key's sections kept in file order.
//
// What the tree holds is what reading every header first would give: a key for every name of a
// header's path, named as first written in the file, duplicate sections of a key merged in file
// order, and a key marked as a link when one of its sections has a `#link` line.
#pragma once

#include <deque>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wine/registry/registry_key.h"
#include "platform/wine/registry/registry_section.h"

namespace vellorin::platform {

class RegistryTree {
public:
    // The array of sections waiting lives in `memory`.
    explicit RegistryTree(std::pmr::memory_resource* memory);
    RegistryTree(const RegistryTree&) = delete;
    RegistryTree& operator=(const RegistryTree&) = delete;

    RegistryKey& root() { return root_; }
    const RegistryKey& root() const { return root_; }

    // Makes room for `sections` sections to be added below.
    void reserve(std::size_t sections) { waiting_.reserve(sections); }

    // Takes a section read from the file that names a key (its header read), before any key is
    // walked to: it waits below the root until the keys of its path are made.
    void addSection(RegistrySection& section);

    // The sub-key of `parent` named `name` in any case, or null; makes the parent's sub-keys
    // first when they are not made yet.
    RegistryKey* findSubkey(RegistryKey& parent, std::u16string_view name);

    // Makes the sub-keys of `key` from the sections waiting below it, if not done yet.
    void expand(RegistryKey& key);

    // The key that `section`'s header names, made on the way; null for a section naming none.
    RegistryKey* keyOf(RegistrySection& section);

    // A key new to the file below `parent` (which has no sub-key of that name): it has no lines
    // and nothing below it yet.
    RegistryKey& addKey(RegistryKey& parent, std::u16string name);

    // Takes `key`, which has no sub-keys, out of the tree; it stays in memory, unreachable.
    void removeKey(RegistryKey& key);

private:
    RegistryKey& makeKey(RegistryKey& parent, std::u16string name);

    void giveStretches(std::span<SectionBelow> waiting, std::size_t firstMade);
    void groupBySubkey(std::span<SectionBelow> waiting, std::size_t subkeys);

    std::pmr::vector<SectionBelow> waiting_;
    std::pmr::vector<SectionBelow> sorted_;  // room for grouping a stretch, kept for the next
    RegistryKeyIndex index_;
    std::deque<RegistryKey> keys_;  // every key but the root; removed ones stay, unreachable
    RegistryKey root_;
};

}  // namespace vellorin::platform
