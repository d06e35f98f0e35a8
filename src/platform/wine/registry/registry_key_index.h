// The keys of one registry file by parent and name, in one hash table for the whole tree.
//
// A key is found from its parent and its name in any case (names compared by their folded
// units, foldCase) without a container in every key, which keeps a large file's tree small. The
// table holds pointers to keys that the caller owns; a key is entered once its parent and name
// are set, and removed before it goes away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vellorin::platform {

struct RegistryKey;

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

}  // namespace vellorin::platform
