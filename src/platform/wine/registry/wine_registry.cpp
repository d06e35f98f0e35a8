/*
 * Serves the Windows registry calls from the system registry file of a Wine prefix, with
 * HKEY_LOCAL_MACHINE standing for the root of its key tree. A call takes the lock, gets the
 * current tree from the store and turns its handle into a key by looking up the folded path kept
 * for that handle. Reads answer from that tree at once. Writes are checked against it first, then
 * handed to the store as a closure that finds its key again from a copied path, because the store
 * may run it later or on a newly read tree. Outcomes are returned as Win32 error codes.
 */
#include "platform/wine/registry/wine_registry.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/code_page.h"
#include "platform/wine/registry/registry_file.h"
#include "platform/wine/registry/registry_key_path.h"
#include "platform/wine/registry/registry_store.h"
#include "platform/wine/registry/registry_unicode.h"

namespace vellorin::platform {

namespace {

// Asking for one of these rights is enough to have an open refused when the user cannot write the
// registry.
constexpr REGSAM kWriteRights =
    KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | DELETE | WRITE_DAC | WRITE_OWNER;
// Counted in UTF-16 units and applied to each name of a path by itself: 256 units pass, 257 are
// refused.
constexpr std::size_t kMaxKeyNameLength = 256;
constexpr std::size_t kMaxValueNameLength = 16383;

// The present time as a Windows FILETIME: 100-nanosecond steps since 1601. Dividing by 100 makes
// steps of the nanoseconds, and the constant moves the start from 1970 back to 1601. One second
// after the start of 1970 gives 10,000,000 + 116,444,736,000,000,000 = 116,444,736,010,000,000.
std::uint64_t fileTimeNow() {
    using namespace std::chrono;
    const auto since1970 = duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
    return static_cast<std::uint64_t>(since1970.count() / 100) + 116'444'736'000'000'000ull;
}

// The specific rights that `desired` asks for, generic rights mapped as Windows maps them for
// registry keys. MAXIMUM_ALLOWED is left to the caller.
REGSAM mapGenericRights(REGSAM desired) {
    // Keeps bits 0 to 5 and 16 to 19 only, so the generic bits and MAXIMUM_ALLOWED do not end up
    // in the rights stored with a handle.
    REGSAM rights = desired & 0x000F003F;
    if (desired & GENERIC_READ)
        rights |= KEY_READ;
    if (desired & GENERIC_WRITE)
        rights |= KEY_WRITE;
    if (desired & GENERIC_EXECUTE)
        rights |= KEY_READ;
    if (desired & GENERIC_ALL)
        rights |= KEY_ALL_ACCESS;
    return rights;
}

// The types whose bytes are converted between the ANSI code page and UTF-16; data of other types
// cross the ANSI calls unchanged.
bool isStringType(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

// Goes from the code page through UTF-8 to UTF-16. A null name becomes the empty one, which for a
// value means the key's default value.
std::u16string fromAnsiName(const char* name) {
    return name == nullptr ? std::u16string() : utf8ToUtf16(fromAnsi(name));
}

// The bytes a value shows through the ANSI calls: strings in the ANSI code page.
std::string ansiData(const RegistryValue& value) {
    if (!isStringType(value.type))
        return value.data;
    // The size changes with the conversion: "ab" with its zero is stored as 6 bytes and shown as
    // 3, so sizes given to the caller must be taken from this result.
    return toAnsi(utf16ToUtf8(bytesToUtf16(value.data)));
}

// The bytes the store keeps for data given to the ANSI calls: strings in UTF-16.
std::string storedData(DWORD type, const BYTE* data, DWORD size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
    if (!isStringType(type))
        return std::string(bytes);
    // Converts just the bytes given and adds no zero: "ab" passed with size 2 is kept as 4 bytes.
    return utf16ToBytes(utf8ToUtf16(fromAnsi(bytes)));
}

bool namesFit(const std::vector<std::u16string>& names) {
    for (const std::u16string& name : names)
        if (name.size() > kMaxKeyNameLength)
            return false;
    return true;
}

// Creating the rest of a path would nest keys deeper than Windows allows.
bool tooDeep(const KeyWalk& walk, std::size_t pathLength) {
    // The depth the finished path would have: with the walk ended at depth 5 after 2 of 4 names, 5
    // + (4 - 2) = 7. Names already found are not counted twice, since the depth of the walk's key
    // includes them.
    return keyDepth(*walk.key) + (pathLength - walk.found) > kMaxKeyDepth;
}

// A handle keeps a path, not a pointer to a key, so it still works after the file has been read
// into a new tree.
struct OpenKey {
    std::vector<std::u16string> path;  // folded names from the root
    REGSAM access = 0;
};

// A handle's key in a registry as it is now.
struct ResolvedKey {
    LONG status = ERROR_SUCCESS;
    // Set only with ERROR_SUCCESS. It points into the tree it was looked up in, so it must not be
    // carried over into a change.
    RegistryKey* key = nullptr;
    REGSAM access = 0;
};

}  // namespace

// The key at a path taken from a handle (handlePath), in `registry` as it is now.
ResolvedKey resolvePath(const std::shared_ptr<const std::vector<std::u16string>>& path,
                        RegistryFile& registry) {
    // Null is how handlePath reports a handle that is not open; an empty path is a valid one and
    // means the root.
    if (path == nullptr)
        return {ERROR_INVALID_HANDLE, nullptr, 0};
    RegistryKey* key = findKeyByFoldedPath(registry.root(), *path);
    if (key == nullptr)
        return {ERROR_KEY_DELETED, nullptr, 0};
    // The access of 0 means "not known", not "no rights": a path carries no rights, so a method
    // that needs one tests it through resolve before making the change.
    return {ERROR_SUCCESS, key, 0};
}

struct WineRegistry::State {
    State(const Prefix& prefix, WineServerLocations locations)
        : store(prefix.systemReg(), WineServerProbe(prefix.root(), std::move(locations))) {}

    // The key of `handle` in `registry`; ERROR_ACCESS_DENIED when the handle was opened
    // without all of the rights `needed`.
    ResolvedKey resolve(HKEY handle, RegistryFile& registry, REGSAM needed = 0) const {
        if (handle == HKEY_LOCAL_MACHINE)
            return {ERROR_SUCCESS, &registry.root(), KEY_ALL_ACCESS};
        const auto it = handles.find(static_cast<std::uintptr_t>(handle));
        if (it == handles.end())
            return {ERROR_INVALID_HANDLE, nullptr, 0};
        // The key is looked up anew on each call. One deleted since the handle was opened gives
        // ERROR_KEY_DELETED, and that is reported ahead of missing rights.
        RegistryKey* key = findKeyByFoldedPath(registry.root(), it->second.path);
        if (key == nullptr)
            return {ERROR_KEY_DELETED, nullptr, 0};
        // All the needed bits must be there: a KEY_READ handle (0x20019) asked for KEY_SET_VALUE
        // (0x2) leaves 0 and is refused. With the default of 0 the test passes for each open
        // handle.
        if ((it->second.access & needed) != needed)
            return {ERROR_ACCESS_DENIED, nullptr, 0};
        return {ERROR_SUCCESS, key, it->second.access};
    }

    // The path of `handle`'s key, taken when a change is made: the change may be made again
    // (on the file as another program left it, or at the end of a group) after the handle is
    // closed. Null for a handle that is not open.
    std::shared_ptr<const std::vector<std::u16string>> handlePath(HKEY handle) const {
        if (handle == HKEY_LOCAL_MACHINE)
            return std::make_shared<const std::vector<std::u16string>>();
        const auto it = handles.find(static_cast<std::uintptr_t>(handle));
        if (it == handles.end())
            return nullptr;
        return std::make_shared<const std::vector<std::u16string>>(it->second.path);
    }

    // Expects the path already folded and the rights already granted; it checks neither. Handles
    // run 0x1000, 0x1004, 0x1008 and so on.
    HKEY open(std::vector<std::u16string> path, REGSAM access) {
        const std::uintptr_t handle = nextHandle;
        nextHandle += 4;  // never reused, so a closed handle stays invalid
        handles.emplace(handle, OpenKey{std::move(path), access});
        return HKEY{handle};
    }

    REGSAM grantedRights(REGSAM desired) const {
        REGSAM rights = mapGenericRights(desired);
        // Tested on `desired`, as the mapping has dropped this bit from `rights`. A user who
        // cannot write gets KEY_READ here instead of a refusal.
        if (desired & MAXIMUM_ALLOWED)
            rights |= store.userCanWrite() ? KEY_ALL_ACCESS : KEY_READ;
        return rights;
    }

    // Guards the store, the handle table and the next handle number. The methods above do not lock
    // it themselves: their callers hold it already, and a std::mutex must not be locked twice by
    // one thread.
    std::mutex mutex;
    RegistryStore store;
    std::unordered_map<std::uintptr_t, OpenKey> handles;
    std::uintptr_t nextHandle = 0x1000;
};

WineRegistry::WineRegistry(const Prefix& prefix)
    : WineRegistry(prefix, WineServerLocations::fromProcess()) {}

WineRegistry::WineRegistry(const Prefix& prefix, WineServerLocations serverLocations)
    : state_(std::make_unique<State>(prefix, std::move(serverLocations))) {}

// Defined here, where State is a complete type, as the unique_ptr needs that to delete it.
WineRegistry::~WineRegistry() = default;

void WineRegistry::preload() noexcept {
    try {
        std::lock_guard guard(state_->mutex);
        // Called only for its effect of having the file read ahead of the first real call; the
        // result is not used.
        state_->store.current();
    } catch (...) {
        // The first call reads the file again and meets the failure itself.
    }
}

LONG WineRegistry::RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions,
                                 REGSAM samDesired, HKEY* phkResult) {
    // Checked before the handle is cleared, since clearing writes through the pointer. From then
    // on every failure leaves the caller a zero handle.
    if (phkResult == nullptr)
        return ERROR_INVALID_PARAMETER;
    *phkResult = HKEY{0};
    std::lock_guard guard(state_->mutex);
    RegistryFile& registry = state_->store.current();
    const ResolvedKey base = state_->resolve(hKey, registry);
    if (base.status != ERROR_SUCCESS)
        return base.status;
    const auto names = splitKeyPath(fromAnsiName(lpSubKey));
    if (!names)
        return ERROR_BAD_PATHNAME;

    // With REG_OPTION_OPEN_LINK a link named last in the path is opened itself, not the key it
    // points to.
    const bool followLastLink = (ulOptions & REG_OPTION_OPEN_LINK) == 0;
    const KeyWalk walk = walkKeyPath(registry.root(), *base.key, *names, followLastLink);
    // A walk that stops early still returns the last key it reached, with `found` below the number
    // of names. Creating a key builds on from there; opening must treat it as not found.
    if (walk.key == nullptr || walk.found < names->size())
        return ERROR_FILE_NOT_FOUND;

    const REGSAM rights = state_->grantedRights(samDesired);
    // Works on the mapped rights, so GENERIC_WRITE is caught too. MAXIMUM_ALLOWED alone passes,
    // because it was granted as KEY_READ for such a user.
    if ((rights & kWriteRights) != 0 && !state_->store.userCanWrite())
        return ERROR_ACCESS_DENIED;
    *phkResult = state_->open(foldedKeyPath(*walk.key), rights);
    return ERROR_SUCCESS;
}

LONG WineRegistry::RegCreateKeyA(HKEY hKey, const char* lpSubKey, HKEY* phkResult) {
    if (phkResult == nullptr)
        return ERROR_INVALID_PARAMETER;
    *phkResult = HKEY{0};
    std::lock_guard guard(state_->mutex);
    const auto names = splitKeyPath(fromAnsiName(lpSubKey));
    if (!names)
        return ERROR_BAD_PATHNAME;
    if (!namesFit(*names))
        return ERROR_INVALID_PARAMETER;

    {
        // First a look at the current tree, so that an existing key is opened without making a
        // change. The block ends before the change is made, which keeps its pointers into this
        // tree out of the closure.
        RegistryFile& registry = state_->store.current();
        const ResolvedKey base = state_->resolve(hKey, registry);
        if (base.status != ERROR_SUCCESS)
            return base.status;
        const KeyWalk walk = walkKeyPath(registry.root(), *base.key, *names);
        if (walk.key == nullptr)
            return ERROR_FILE_NOT_FOUND;
        if (tooDeep(walk, names->size()))
            return ERROR_INVALID_PARAMETER;
        if (walk.found == names->size()) {
            // An existing key opens with the rights the user has, as MAXIMUM_ALLOWED does.
            *phkResult =
                state_->open(foldedKeyPath(*walk.key), state_->grantedRights(MAXIMUM_ALLOWED));
            return ERROR_SUCCESS;
        }
        // Tested only now that a key is really missing: a handle without KEY_CREATE_SUB_KEY may
        // still open an existing key through this call.
        if ((base.access & KEY_CREATE_SUB_KEY) == 0)
            return ERROR_ACCESS_DENIED;
    }

    // Shared with the closure, because the store may run that again after this call has returned,
    // when a local variable would be gone.
    auto createdPath = std::make_shared<std::vector<std::u16string>>();
    const auto change = [basePath = state_->handlePath(hKey), names = *names, createdPath](
                            RegistryFile& registry, bool& changed) {
        const ResolvedKey base = resolvePath(basePath, registry);
        if (base.status != ERROR_SUCCESS)
            return base.status;
        const KeyWalk walk = walkKeyPath(registry.root(), *base.key, names);
        if (walk.key == nullptr)
            return ERROR_FILE_NOT_FOUND;
        if (tooDeep(walk, names.size()))
            return ERROR_INVALID_PARAMETER;
        RegistryKey* key = walk.key;
        // Looked at again, since the tree may differ from the one checked above. If the whole path
        // exists by now, `changed` stays false and the key is just opened.
        if (walk.found < names.size()) {
            // The names still to be made: for A\B\C with only A found, B and C.
            const std::vector<std::u16string> missing(
                names.begin() + static_cast<std::ptrdiff_t>(walk.found), names.end());
            key = &registry.createSubkeys(*walk.key, missing, fileTimeNow());
            changed = true;
        }
        *createdPath = foldedKeyPath(*key);
        return ERROR_SUCCESS;
    };
    const LONG status = state_->store.modify(change);
    if (status != ERROR_SUCCESS)
        return status;
    *phkResult = state_->open(*createdPath, KEY_ALL_ACCESS);
    return ERROR_SUCCESS;
}

// How string data cross a call: in the ANSI code page ("A") or as UTF-16 bytes ("W").
enum class WineRegistry::TextForm { Ansi, Unicode };

LONG WineRegistry::queryValue(HKEY hKey, const std::u16string& name, DWORD* lpReserved,
                              DWORD* lpType, BYTE* lpData, DWORD* lpcbData, TextForm form) {
    if (lpReserved != nullptr)
        return ERROR_INVALID_PARAMETER;
    if (lpData != nullptr && lpcbData == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(state_->mutex);
    RegistryFile& registry = state_->store.current();
    const ResolvedKey key = state_->resolve(hKey, registry, KEY_QUERY_VALUE);
    if (key.status != ERROR_SUCCESS)
        return key.status;
    const std::optional<RegistryValue> value = findValue(*key.key, name);
    if (!value)
        return ERROR_FILE_NOT_FOUND;

    // Converted before anything is measured, so the size reported and the room test below both
    // count bytes in the caller's form.
    const std::string bytes = form == TextForm::Ansi ? ansiData(*value) : value->data;
    const auto size = static_cast<DWORD>(bytes.size());
    if (lpType != nullptr)
        *lpType = value->type;
    // No buffer means the caller asks for the size or type only, and that succeeds.
    if (lpData == nullptr) {
        if (lpcbData != nullptr)
            *lpcbData = size;
        return ERROR_SUCCESS;
    }
    // Read before the next line overwrites it with the value's size.
    const DWORD room = *lpcbData;
    *lpcbData = size;
    // The type and the full size are already set, so the caller can get a larger buffer and ask
    // again; the buffer itself is untouched.
    if (room < size)
        return ERROR_MORE_DATA;
    // The data as stored; a string's zero, when it lacks one, is added below where it fits.
    if (size > 0)
        std::memcpy(lpData, bytes.data(), size);  // NOLINT(bugprone-not-null-terminated-result)
    // Windows ends a string stored without its zero when the buffer has room for one.
    const DWORD zeroSize = form == TextForm::Ansi ? 1 : 2;
    if (isStringType(value->type) && size > 0 && size + zeroSize <= room && bytes.back() != '\0') {
        std::memset(lpData + size, 0, zeroSize);
    }
    return ERROR_SUCCESS;
}

LONG WineRegistry::setValue(HKEY hKey, const std::u16string& name, DWORD dwType, const BYTE* lpData,
                            DWORD cbData, TextForm form) {
    // Null data with size 0 is allowed and stores a value without bytes.
    if (lpData == nullptr && cbData != 0)
        return ERROR_NOACCESS;
    if (name.size() > kMaxValueNameLength)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(state_->mutex);
    {
        // The right is tested here, on the handle, because the change below works from a path
        // alone.
        const ResolvedKey key = state_->resolve(hKey, state_->store.current(), KEY_SET_VALUE);
        if (key.status != ERROR_SUCCESS)
            return key.status;
    }
    // Copied out of the caller's buffer, which need not exist any more when the change is run
    // again.
    std::string data = form == TextForm::Ansi ? storedData(dwType, lpData, cbData)
                                              : std::string(reinterpret_cast<const char*>(lpData),
                                                            lpData == nullptr ? 0 : cbData);
    return state_->store.modify([path = state_->handlePath(hKey), name, dwType,
                                 data = std::move(data)](RegistryFile& registry, bool& changed) {
        const ResolvedKey key = resolvePath(path, registry);
        if (key.status != ERROR_SUCCESS)
            return key.status;
        // As Wine's server does: a value set to the type and bytes it holds is left as it is,
        // its key's time too, so a backup to the place of the last one rewrites no system.reg.
        // (Wine always sets a value that holds no bytes.)
        if (const std::optional<RegistryValue> held = findValue(*key.key, name);
            held && held->type == dwType && !data.empty() && held->data == data)
            return ERROR_SUCCESS;
        registry.setValue(*key.key, name, dwType, data, fileTimeNow());
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG WineRegistry::RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved,
                                    DWORD* lpType, BYTE* lpData, DWORD* lpcbData) {
    return queryValue(hKey, fromAnsiName(lpValueName), lpReserved, lpType, lpData, lpcbData,
                      TextForm::Ansi);
}

LONG WineRegistry::RegSetValueExA(HKEY hKey, const char* lpValueName, DWORD /*Reserved*/,
                                  DWORD dwType, const BYTE* lpData, DWORD cbData) {
    return setValue(hKey, fromAnsiName(lpValueName), dwType, lpData, cbData, TextForm::Ansi);
}

LONG WineRegistry::RegQueryValueExW(HKEY hKey, const char16_t* lpValueName, DWORD* lpReserved,
                                    DWORD* lpType, BYTE* lpData, DWORD* lpcbData) {
    // A null name is replaced first, as a std::u16string must not be built from a null pointer.
    return queryValue(hKey, lpValueName == nullptr ? std::u16string() : lpValueName, lpReserved,
                      lpType, lpData, lpcbData, TextForm::Unicode);
}

// `cbData` counts bytes, not characters: "ab" with its zero is 6.
LONG WineRegistry::RegSetValueExW(HKEY hKey, const char16_t* lpValueName, DWORD /*Reserved*/,
                                  DWORD dwType, const BYTE* lpData, DWORD cbData) {
    return setValue(hKey, lpValueName == nullptr ? std::u16string() : lpValueName, dwType, lpData,
                    cbData, TextForm::Unicode);
}

LONG WineRegistry::RegDeleteKeyA(HKEY hKey, const char* lpSubKey) {
    // Unlike the other calls, which read a null name as an empty one, this one refuses it.
    if (lpSubKey == nullptr)
        return ERROR_INVALID_PARAMETER;
    std::lock_guard guard(state_->mutex);
    const auto names = splitKeyPath(fromAnsiName(lpSubKey));
    if (!names)
        return ERROR_BAD_PATHNAME;

    // The key to delete: found, not the root, without sub-keys.
    const auto findTarget = [basePath = state_->handlePath(hKey),
                             names = *names](RegistryFile& registry) -> ResolvedKey {
        const ResolvedKey base = resolvePath(basePath, registry);
        if (base.status != ERROR_SUCCESS)
            return base;
        const KeyWalk walk = walkKeyPath(registry.root(), *base.key, names);
        if (walk.key == nullptr || walk.found < names.size())
            return {ERROR_FILE_NOT_FOUND};
        if (walk.key->parent == nullptr || walk.key->subkeyCount() != 0)
            return {ERROR_ACCESS_DENIED};
        return {ERROR_SUCCESS, walk.key, 0};
    };
    // Run once on the current tree to refuse early, then again inside the change, where the key
    // may have gone or gained sub-keys.
    if (const ResolvedKey target = findTarget(state_->store.current());
        target.status != ERROR_SUCCESS)
        return target.status;
    return state_->store.modify([findTarget](RegistryFile& registry, bool& changed) {
        const ResolvedKey target = findTarget(registry);
        if (target.status != ERROR_SUCCESS)
            return target.status;
        // Handles still open on the key stay in the table; their next use finds no key at the path
        // and gives ERROR_KEY_DELETED.
        registry.deleteKey(*target.key, fileTimeNow());
        changed = true;
        return ERROR_SUCCESS;
    });
}

LONG WineRegistry::RegDeleteValueA(HKEY hKey, const char* lpValueName) {
    std::lock_guard guard(state_->mutex);
    const std::u16string name = fromAnsiName(lpValueName);
    {
        const ResolvedKey key = state_->resolve(hKey, state_->store.current(), KEY_SET_VALUE);
        if (key.status != ERROR_SUCCESS)
            return key.status;
        if (!findValue(*key.key, name))
            return ERROR_FILE_NOT_FOUND;
    }
    return state_->store.modify(
        [path = state_->handlePath(hKey), name](RegistryFile& registry, bool& changed) {
            const ResolvedKey key = resolvePath(path, registry);
            if (key.status != ERROR_SUCCESS)
                return key.status;
            // The value may have gone since the check above; then nothing counts as changed and
            // the caller is told it was not found.
            changed = registry.deleteValue(*key.key, name, fileTimeNow());
            return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        });
}

// The lock is held for this call only, not for the length of the group, so calls from other
// threads can come between its changes.
void WineRegistry::beginChangeGroup() {
    std::lock_guard guard(state_->mutex);
    state_->store.beginGroup();
}

LONG WineRegistry::endChangeGroup() {
    std::lock_guard guard(state_->mutex);
    return state_->store.endGroup();
}

LONG WineRegistry::RegCloseKey(HKEY hKey) {
    // The predefined handle is not in the table, so closing it does nothing and it stays usable.
    if (hKey == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    std::lock_guard guard(state_->mutex);
    // Closing a handle twice gives ERROR_INVALID_HANDLE the second time; as numbers are not
    // reused, it cannot close another key by mistake.
    return state_->handles.erase(static_cast<std::uintptr_t>(hKey)) == 1 ? ERROR_SUCCESS
                                                                         : ERROR_INVALID_HANDLE;
}

}  // namespace vellorin::platform
