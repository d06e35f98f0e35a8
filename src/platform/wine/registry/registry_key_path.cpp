#include "platform/wine/registry/registry_key_path.h"

#include "platform/wine/registry/registry_unicode.h"

namespace vellorin::platform {

namespace {

// Chains of links longer than this are taken as a loop.
constexpr int kMaxLinkHops = 16;

// The path below HKEY_LOCAL_MACHINE that a link key points at: its SymbolicLinkValue holds an
// absolute path such as \Registry\Machine\Software\Classes, in UTF-16 without a final zero.
std::optional<std::vector<std::u16string>> linkTarget(const RegistryKey& link) {
    const std::optional<RegistryValue> value = findValue(link, u"SymbolicLinkValue");
    if (!value)
        return std::nullopt;
    std::u16string target = bytesToUtf16(value->data);
    while (!target.empty() && target.back() == u'\0')
        target.pop_back();
    if (target.empty() || target.front() != u'\\')
        return std::nullopt;
    const std::optional<std::vector<std::u16string>> names =
        splitKeyPath(std::u16string_view(target).substr(1));
    if (!names || names->size() < 2 || foldName((*names)[0]) != u"registry" ||
        foldName((*names)[1]) != u"machine")
        return std::nullopt;
    return std::vector<std::u16string>(names->begin() + 2, names->end());
}

// Replaces a link key by the key it points at; null when there is none.
RegistryKey* resolveLinks(RegistryKey& root, RegistryKey* key, int& hops) {
    while (key != nullptr && key->isLink) {
        // A link that points at itself recurses through here until the 17th hop returns null.
        if (++hops > kMaxLinkHops)
            return nullptr;
        const std::optional<std::vector<std::u16string>> target = linkTarget(*key);
        if (!target)
            return nullptr;
        RegistryKey* next = &root;
        for (const std::u16string& name : *target) {
            next = resolveLinks(root, next->findSubkey(foldName(name)), hops);
            if (next == nullptr)
                return nullptr;
        }
        key = next;
    }
    return key;
}

}  // namespace

KeyWalk walkKeyPath(RegistryKey& root, RegistryKey& start, const std::vector<std::u16string>& names,
                    bool followLastLink) {
    KeyWalk walk{&start, 0};
    int hops = 0;
    for (const std::u16string& name : names) {
        RegistryKey* child = walk.key->findSubkey(foldName(name));
        if (child == nullptr)
            return walk;
        const bool isLast = walk.found + 1 == names.size();
        if (!isLast || followLastLink)
            child = resolveLinks(root, child, hops);
        // Unlike a missing name, a dead link discards the progress made: key is null and found is
        // 0.
        if (child == nullptr)
            return KeyWalk{};
        walk.key = child;
        ++walk.found;
    }
    return walk;
}

RegistryKey* findKeyByFoldedPath(RegistryKey& root, const std::vector<std::u16string>& foldedPath) {
    RegistryKey* key = &root;
    for (const std::u16string& name : foldedPath) {
        key = key->findSubkey(name);
        if (key == nullptr)
            return nullptr;
    }
    return key;
}

}  // namespace vellorin::platform
