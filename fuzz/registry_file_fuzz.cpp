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

// The first key, depth first, that has a section of its own, else the root. A loop, since the
// input decides how deep keys nest.
RegistryKey& firstKeyWithSection(RegistryKey& root) {
    std::vector<RegistryKey*> pending{&root};
    while (!pending.empty()) {
        RegistryKey* key = pending.back();
        pending.pop_back();
        if (key != &root && !key->sections.empty())
            return *key;
        for (auto it = key->subkeys.rbegin(); it != key->subkeys.rend(); ++it)
            pending.push_back(it->second.get());
    }
    return root;
}

RegistryKey* firstLeaf(RegistryKey& root) {
    RegistryKey* key = &root;
    while (!key->subkeys.empty())
        key = key->subkeys.begin()->second.get();
    return key == &root ? nullptr : key;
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
    // New keys stay within the depth Windows allows, as the registry calls keep them.
    RegistryKey& parent = keyDepth(key) + 2 <= kMaxKeyDepth ? key : file.root();
    RegistryKey& created = file.createSubkeys(parent, {u"Fuzz Created", u"Leaf"}, kNow);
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
