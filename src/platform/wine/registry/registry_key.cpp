/*
 * Finds keys through one open-addressed hash table, and converts between keys and paths of names.
 * Lookup, insertion and removal share one probe, which starts at a hash of the parent's address
 * and the folded name, so both must stay unchanged while a key is entered. Questions asked of a
 * key itself go to the tree that owns it.
 */
#include "platform/wine/registry/registry_key.h"

#include <algorithm>
#include <random>

#include "platform/wine/registry/registry_tree.h"
#include "platform/wine/registry/registry_unicode.h"

namespace vellorin::platform {

namespace {

// A slot whose key was removed: lookups go on past it; the next rehash drops it.
RegistryKey* erased() {
    // Recognised by its address alone; its fields are not looked at.
    static RegistryKey marker;
    return &marker;
}

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::uint64_t folded(char16_t unit) {
    // Names are mostly ASCII: folded here without a call.
    return unit < 0x80 ? (unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit) : foldCase(unit);
}

std::uint64_t hashOf(std::uint64_t seed, const RegistryKey* parent, std::u16string_view name) {
    std::uint64_t h = seed ^ mix(reinterpret_cast<std::uintptr_t>(parent));
    // Four folded units a step: a file's worth of names is hashed at load.
    std::size_t i = 0;
    for (; i + 4 <= name.size(); i += 4) {
        const std::uint64_t word = folded(name[i]) | folded(name[i + 1]) << 16 |
                                   folded(name[i + 2]) << 32 | folded(name[i + 3]) << 48;
        h = (h ^ word) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 32;
    }
    // The one to three units left over; a name of 10 units takes two steps of four, then two here.
    for (; i < name.size(); ++i)
        h = (h ^ folded(name[i])) * 0x100000001b3ull;
    return mix(h ^ name.size());
}

}  // namespace

RegistryKeyIndex::RegistryKeyIndex() : slots_(16, nullptr), seed_(std::random_device{}()) {}

// The slot holding that key, or the first free one on its probe sequence.
std::size_t RegistryKeyIndex::slotOf(const RegistryKey* parent, std::u16string_view name) const {
    // The slot count starts at 16 and only doubles, so this mask keeps a hash within the table.
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hashOf(seed_, parent, name) & mask;
    // Ends because at least half the slots stay null.
    for (;;) {
        const RegistryKey* key = slots_[slot];
        if (key == nullptr)
            return slot;
        if (key != erased() && key->parent == parent && namesMatch(key->name, name))
            return slot;
        slot = (slot + 1) & mask;
    }
}

RegistryKey* RegistryKeyIndex::find(const RegistryKey* parent, std::u16string_view name) const {
    // A failed probe ends on a null slot, so its content is already the answer for a missing key.
    return slots_[slotOf(parent, name)];
}

void RegistryKeyIndex::insert(RegistryKey* key) {
    // At most half the slots in use keeps probe sequences short.
    if ((used_ + 1) * 2 > slots_.size())
        rehash(slots_.size() * 2);
    const std::size_t slot = slotOf(key->parent, key->name);
    slots_[slot] = key;
    ++used_;
}

// used_ stays as it is: the marker still lengthens probes, so it counts towards the load until a
// rehash.
void RegistryKeyIndex::erase(const RegistryKey* key) {
    const std::size_t slot = slotOf(key->parent, key->name);
    // A key that was not entered leads to a null slot or to another key of that name, and both are
    // left alone.
    if (slots_[slot] == key)
        slots_[slot] = erased();
}

void RegistryKeyIndex::reserve(std::size_t keys) {
    std::size_t capacity = slots_.size();
    // With 16 slots, 20 keys need 40, so the capacity goes to 32, then 64.
    while (capacity < keys * 2)
        capacity *= 2;
    if (capacity > slots_.size())
        rehash(capacity);
}

void RegistryKeyIndex::rehash(std::size_t capacity) {
    std::vector<RegistryKey*> old(capacity, nullptr);
    // Swapped first, so that slotOf below probes the new, empty table.
    old.swap(slots_);
    used_ = 0;
    for (RegistryKey* key : old)
        if (key != nullptr && key != erased()) {
            slots_[slotOf(key->parent, key->name)] = key;
            ++used_;
        }
}

RegistryKey* RegistryKey::findSubkey(std::u16string_view subkeyName) {
    return tree == nullptr ? nullptr : tree->findSubkey(*this, subkeyName);
}

std::size_t RegistryKey::subkeyCount() {
    // madeSubkeys is complete only once the sub-keys are made.
    if (tree != nullptr)
        tree->expand(*this);
    return madeSubkeys;
}

std::size_t keyDepth(const RegistryKey& key) {
    std::size_t depth = 0;
    for (const RegistryKey* k = &key; k->parent != nullptr; k = k->parent)
        ++depth;
    return depth;
}

std::vector<std::u16string> foldedKeyPath(const RegistryKey& key) {
    std::vector<std::u16string> path;
    for (const RegistryKey* k = &key; k->parent != nullptr; k = k->parent)
        path.push_back(foldName(k->name));
    // The climb collects the deepest name first.
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<std::u16string>> splitKeyPath(std::u16string_view path) {
    if (!path.empty() && path.front() == u'\\')
        return std::nullopt;
    std::vector<std::u16string> names;
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t end = path.find(u'\\', pos);
        if (end == std::u16string_view::npos)
            end = path.size();
        // Skips the empty name between doubled backslashes; an empty path gives an empty list, not
        // nullopt.
        if (end > pos)
            names.emplace_back(path.substr(pos, end - pos));
        pos = end + 1;
    }
    return names;
}

}  // namespace vellorin::platform
