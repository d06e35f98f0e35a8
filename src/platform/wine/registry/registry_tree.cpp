#include "platform/wine/registry/registry_tree.h"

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

RegistryTree::RegistryTree() {
    root_.tree = this;
}

void RegistryTree::addSection(RegistrySection& section) {
    if (section.firstName() == section.endOfNames()) {
        // A header with an empty path names the root itself.
        root_.sections.push_back(&section);
        section.key = &root_;
        return;
    }
    root_.below.push_back({&section, section.firstName()});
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
    const std::vector<SectionBelow> below = std::move(key.below);
    key.below = {};
    const std::size_t firstMade = keys_.size();
    std::u16string scratch;
    // A file lists a key's sections one after the other: the key of the last name read serves
    // the next section without a look-up when the name is written the same.
    HeaderName lastName;
    RegistryKey* lastKey = nullptr;
    for (const SectionBelow& item : below) {
        RegistrySection& section = *item.section;
        std::uint32_t cursor = item.cursor;
        const HeaderName name = section.nameAt(cursor);
        RegistryKey* subkey = lastKey != nullptr && name.sameAs(lastName) ? lastKey : nullptr;
        if (subkey == nullptr) {
            const std::u16string_view units = name.wide(scratch);
            subkey = index_.find(&key, units);
            if (subkey == nullptr)
                subkey = &makeKey(key, std::u16string(units));
        }
        lastName = name;
        lastKey = subkey;
        if (cursor < section.endOfNames()) {
            subkey->below.push_back({&section, cursor});
        } else {
            subkey->sections.push_back(&section);
            section.key = subkey;
        }
    }
    for (std::size_t i = firstMade; i < keys_.size(); ++i) {
        RegistryKey& made = keys_[i];
        made.expanded = made.below.empty();
        made.isLink = hasLinkLine(made);
    }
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
