#include "platform/wine/registry/registry_tree.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vellorin::platform {

namespace {

// Whether one of the section's lines, other than its header and its values, is a `#link` line.
bool hasLinkLine(const RegistrySection& section) {
    if (section.text.find("#link") == std::string_view::npos)
        return false;
    const std::vector<std::string_view> entries = sectionEntries(section);
    for (std::size_t i = 1; i < entries.size(); ++i)
        if (!isValueEntry(entries[i]) && trimmedStart(entries[i]).starts_with("#link"))
            return true;
    return false;
}

bool hasLinkLine(const RegistryKey& key) {
    for (const RegistrySection* section : key.sections)
        if (hasLinkLine(*section))
            return true;
    return false;
}

}  // namespace

RegistryTree::RegistryTree(std::pmr::memory_resource* memory) : waiting_(memory), sorted_(memory) {
    root_.tree = this;
}

void RegistryTree::addSection(RegistrySection& section) {
    if (section.firstName() == section.endOfNames()) {
        // A header with an empty path names the root itself.
        root_.sections.push_back(&section);
        section.key = &root_;
        return;
    }
    waiting_.push_back({&section, section.firstName()});
    root_.below = waiting_;
    root_.expanded = false;
}

RegistryKey* RegistryTree::findSubkey(RegistryKey& parent, std::u16string_view name) {
    expand(parent);
    return index_.find(&parent, name);
}

void RegistryTree::expand(RegistryKey& key) {
    if (key.expanded)
        return;
    key.expanded = true;
    const std::span<SectionBelow> below = std::exchange(key.below, {});
    const std::size_t firstMade = keys_.size();
    const std::size_t depth = keyDepth(key);  // of the names read here
    std::u16string scratch;
    // A file lists a key's sections one after the other: the key of the last name read serves
    // the next section without a look-up when the name is written the same. When that section
    // is the next one in the file and its header starts with the same names, the name is not
    // even read: it ends where it ended in the one before.
    HeaderName lastName;
    RegistryKey* lastKey = nullptr;
    const RegistrySection* last = nullptr;
    std::uint32_t lastNameEnd = 0;  // where the name read ended in the last path, from its start
    std::size_t kept = 0;           // sections still waiting, moved to the front in order
    for (std::size_t i = 0; i < below.size(); ++i) {
        SectionBelow item = below[i];
        RegistrySection& section = *item.section;
        RegistryKey* subkey = nullptr;
        if (last != nullptr && &section == last + 1 && section.namesAsBefore > depth) {
            subkey = lastKey;
            item.cursor = section.pathStart + lastNameEnd;
            if (item.cursor < section.pathEnd)
                item.cursor += 2;  // the separator
        } else {
            const HeaderName name = section.nameAt(item.cursor);
            subkey = lastKey != nullptr && name.sameAs(lastName) ? lastKey : nullptr;
            if (subkey == nullptr) {
                const std::u16string_view units = name.wide(scratch);
                subkey = index_.find(&key, units);
                if (subkey == nullptr)
                    subkey = &makeKey(key, std::u16string(units));
            }
            lastName = name;
            lastKey = subkey;
        }
        last = &section;
        if (section.header == RegistrySection::Header::Plain)
            lastNameEnd = (item.cursor == section.pathEnd ? item.cursor : item.cursor - 2) -
                          section.pathStart;
        if (item.cursor < section.endOfNames()) {
            item.subkey = subkey->order;
            below[kept++] = item;
        } else {
            subkey->sections.push_back(&section);
            section.key = subkey;
        }
    }
    giveStretches(below.first(kept), firstMade);
    for (std::size_t i = firstMade; i < keys_.size(); ++i) {
        RegistryKey& made = keys_[i];
        made.expanded = made.below.empty();
        made.isLink = hasLinkLine(made);
    }
}

// Gives each sub-key made since `firstMade` (those of the key expanded, which has none before:
// their `order` counts from 0) its stretch of `waiting`.
void RegistryTree::giveStretches(std::span<SectionBelow> waiting, std::size_t firstMade) {
    const std::size_t subkeys = keys_.size() - firstMade;
    const auto bySubkey = [](const SectionBelow& a, const SectionBelow& b) {
        return a.subkey < b.subkey;
    };
    if (!std::is_sorted(waiting.begin(), waiting.end(), bySubkey))
        groupBySubkey(waiting, subkeys);
    for (std::size_t start = 0; start < waiting.size();) {
        std::size_t end = start + 1;
        while (end < waiting.size() && waiting[end].subkey == waiting[start].subkey)
            ++end;
        RegistryKey& subkey = keys_[firstMade + waiting[start].subkey];
        subkey.below = waiting.subspan(start, end - start);
        start = end;
    }
}

// Sorts `waiting` by sub-key, each sub-key's sections in the order they had: each goes straight
// to its place, counted first.
void RegistryTree::groupBySubkey(std::span<SectionBelow> waiting, std::size_t subkeys) {
    std::vector<std::size_t> next(subkeys + 1, 0);
    for (const SectionBelow& item : waiting)
        ++next[item.subkey + 1];
    std::partial_sum(next.begin(), next.end(), next.begin());
    sorted_.resize(waiting.size());
    for (const SectionBelow& item : waiting)
        sorted_[next[item.subkey]++] = item;
    std::copy(sorted_.begin(), sorted_.end(), waiting.begin());
}

RegistryKey* RegistryTree::keyOf(RegistrySection& section) {
    if (section.key != nullptr || !section.namesKey())
        return section.key;
    std::u16string scratch;
    RegistryKey* key = &root_;
    for (std::uint32_t cursor = section.firstName(); cursor < section.endOfNames();) {
        key = findSubkey(*key, section.nameAt(cursor).wide(scratch));
        if (key == nullptr)
            return nullptr;  // not reached: every name of the path has its key
    }
    return section.key;
}

RegistryKey& RegistryTree::makeKey(RegistryKey& parent, std::u16string name) {
    RegistryKey& key = keys_.emplace_back();
    key.name = std::move(name);
    key.parent = &parent;
    key.tree = this;
    key.expanded = false;
    key.order = static_cast<std::uint32_t>(parent.madeSubkeys);
    index_.insert(&key);
    ++parent.madeSubkeys;
    return key;
}

RegistryKey& RegistryTree::addKey(RegistryKey& parent, std::u16string name) {
    expand(parent);
    RegistryKey& key = makeKey(parent, std::move(name));
    key.expanded = true;
    return key;
}

void RegistryTree::removeKey(RegistryKey& key) {
    index_.erase(&key);
    --key.parent->madeSubkeys;
}

}  // namespace vellorin::platform
