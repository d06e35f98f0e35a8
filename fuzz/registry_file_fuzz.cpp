// Fuzz target for the registry file parser: any bytes as system.reg.
//
// Checks what must hold for every input: nothing crashes; the file is written back byte for
// byte; and on a registry file, a value set, a key created and a key deleted read back the same
// after the changed text is parsed again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_key_path.h"
#include "platform/wine/registry/registry_unicode.h"

using namespace vellorin::platform;

namespace {

constexpr std::uint64_t kNow = 133'444'736'000'000'000ull;

void require(bool condition) {
    if (!condition)
        std::abort();
}

// The first key that has a section of its own, else the root.
RegistryKey& firstKeyWithSection(RegistryKey& key) {
    for (auto& [name, child] : key.subkeys) {
        if (!child->sections.empty())
            return *child;
        RegistryKey& found = firstKeyWithSection(*child);
        if (&found != &key)
            return found;
    }
    return key;
}

RegistryKey* firstLeaf(RegistryKey& key) {
    if (key.subkeys.empty())
        return key.parent == nullptr ? nullptr : &key;
    return firstLeaf(*key.subkeys.begin()->second);
}

void exerciseLinks(RegistryKey& root) {
    for (auto& [name, child] : root.subkeys) {
        const std::vector<std::u16string> path{child->name, u"x"};
        walkKeyPath(root, root, path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    RegistryFile file(text);
    require(file.text() == text);
    if (!file.isRegistry())
        return 0;
    exerciseLinks(file.root());

    RegistryKey& key = firstKeyWithSection(file.root());
    const std::vector<std::u16string> keyPath = foldedKeyPath(key);
    const std::string stored = utf16ToBytes(u"fuzz\0");
    file.setValue(key, u"Fuzz", REG_SZ, stored, kNow);
    RegistryKey& created = file.createSubkeys(key, {u"Fuzz Created", u"Leaf"}, kNow);
    const std::vector<std::u16string> createdPath = foldedKeyPath(created);
    RegistryKey* leaf = firstLeaf(file.root());
    std::vector<std::u16string> deletedPath;
    if (leaf != nullptr && leaf != &created) {
        deletedPath = foldedKeyPath(*leaf);
        file.deleteKey(*leaf, kNow);
    }

    RegistryFile back(file.text());
    require(back.text() == file.text());
    RegistryKey* reread = findKeyByFoldedPath(back.root(), keyPath);
    require(reread != nullptr || !deletedPath.empty());
    if (reread != nullptr && deletedPath != keyPath) {
        const RegistryValue* value = reread->findValue(u"fuzz");
        require(value != nullptr && value->type == REG_SZ && value->data == stored);
    }
    require(findKeyByFoldedPath(back.root(), createdPath) != nullptr);
    if (!deletedPath.empty())
        require(findKeyByFoldedPath(back.root(), deletedPath) == nullptr);
    return 0;
}
