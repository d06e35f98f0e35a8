/*
 * Performs one registry operation at a time and keeps its outcome as a number that a fixed table
 * can turn into a sentence. Each public operation hands its own registry call as a step to run,
 * which checks the inputs and opens the key before the step sees it. Input comes from the
 * properties set beforehand, and results land in status_ and, for a read, in keyValue_, so a
 * caller has to read them before the next operation overwrites them.
 */
#include "registry_agent/cls_registry_agent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/scoped_key.h"
#include "platform/translation.h"
#include "platform/utf16.h"

namespace vellorin {

using platform::BYTE;
using platform::DWORD;
using platform::HKEY;
using platform::HKEY_LOCAL_MACHINE;
using platform::LONG;
using platform::REG_SZ;

namespace {

// The text is the untranslated source string. It is translated at lookup in errorTextFor, not when
// the table is built, so the table can stay constexpr.
struct ErrorText {
    std::int32_t status;
    const char* text;
};

// Searched from the top, and the first match wins, so a status should have one row. A code without
// a row, such as 5, gives an empty sentence just as 0 does: an empty text does not mean success.
constexpr ErrorText kErrorTexts[] = {
    {1009,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent", "The configuration registry database is corrupt.")},
    {1010, VELLORIN_TRANSLATE_NOOP("RegistryAgent", "The configuration registry key is invalid.")},
    {1011, VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                                   "The configuration registry key could not be opened.")},
    {1012,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent", "The configuration registry key could not be read.")},
    {1013, VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                                   "The configuration registry key could not be written.")},
    {1014,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                             "One of the files in the Registry database had to be recovered "
                             "by use of a log or alternate copy. The recovery was successful.")},
    {1015, VELLORIN_TRANSLATE_NOOP(
               "RegistryAgent",
               "The Registry is corrupt. The structure of one of the files that contains "
               "Registry data is corrupt, or the system's image of the file in memory "
               "is corrupt, or the file could not be recovered because the alternate "
               "copy or log was absent or corrupt.")},
    {1016, VELLORIN_TRANSLATE_NOOP(
               "RegistryAgent",
               "An I/O operation initiated by the Registry failed unrecoverably. "
               "The Registry could not read in, or write out, or flush, one of the files "
               "that contain the system's image of the Registry.")},
    {1017, VELLORIN_TRANSLATE_NOOP(
               "RegistryAgent",
               "The system has attempted to load or restore a file into the Registry, but the "
               "specified file is not in a Registry file format.")},
    {1018,
     VELLORIN_TRANSLATE_NOOP(
         "RegistryAgent",
         "Illegal operation attempted on a Registry key which has been marked for deletion.")},
    {1019, VELLORIN_TRANSLATE_NOOP(
               "RegistryAgent", "System could not allocate the required space in a Registry log.")},
    {1020, VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                                   "Cannot create a symbolic link in a Registry key that already "
                                   "has subkeys or values.")},
    {1021, VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                                   "Cannot create a stable subkey under a volatile parent key.")},
    {1369,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent",
                             "The transaction state of a Registry subtree is incompatible with the "
                             "requested operation.")},
    {clsRegistryAgent::kNoRegistryKey,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent", "You have not provided a registry key.")},
    {clsRegistryAgent::kNoSubKey,
     VELLORIN_TRANSLATE_NOOP("RegistryAgent", "You have not provided a sub key.")},
};

}  // namespace

// Keeps a reference, so the registry has to outlive the agent.
clsRegistryAgent::clsRegistryAgent(platform::Registry& registry) : registry_(registry) {}

// The step runs only when the inputs are present and the key was opened; otherwise status_ already
// holds the reason. Because the key is opened with create, a RegistryKey that does not exist yet
// comes into being even for a read or a delete.
void clsRegistryAgent::run(bool needsSubKey, const std::function<void(HKEY)>& ownStep) {
    status_ = 0;
    if (registryKey_.empty()) {
        status_ = kNoRegistryKey;
        return;
    }
    // Both checks come before the key is opened, so a call with missing input creates nothing.
    // With both properties empty, the missing RegistryKey is the one reported.
    if (needsSubKey && subKey_.empty()) {
        status_ = kNoSubKey;
        return;
    }
    platform::ScopedKey key(registry_);
    status_ = key.create(HKEY_LOCAL_MACHINE, platform::toAnsi(registryKey_).c_str());
    if (status_ != 0)
        return;
    // The handle is closed when `key` goes out of scope after this call, so a step must not keep
    // it. A step that makes a call of its own replaces the 0 in status_ with that call's result.
    ownStep(key.get());
}

void clsRegistryAgent::CreateKey() {
    // Nothing is left for the step to do: run has created the key by opening it, and status_ keeps
    // the result of that.
    run(false, [](HKEY) {});
}

void clsRegistryAgent::DeleteKey() {
    run(true, [this](HKEY key) {
        status_ = registry_.RegDeleteKeyA(key, platform::toAnsi(subKey_).c_str());
    });
}

void clsRegistryAgent::DeleteValue() {
    run(true, [this](HKEY key) {
        status_ = registry_.RegDeleteValueA(key, platform::toAnsi(subKey_).c_str());
    });
}

std::string clsRegistryAgent::GetErrorText() const {
    return errorTextFor(status_);
}

std::string clsRegistryAgent::errorTextFor(std::int32_t status) {
    for (const ErrorText& entry : kErrorTexts)
        if (entry.status == status)
            return platform::translate("RegistryAgent", entry.text);
    return {};
}

// Asks for the size first and then for the data, since the length of the value is not known
// beforehand. When the size query finds fewer than 2 bytes, status_ keeps that query's result;
// otherwise the second query's result replaces it.
void clsRegistryAgent::GetValue() {
    run(true, [this](HKEY key) {
        const std::string name = platform::toAnsi(subKey_);
        // First query: the size only, through a buffer of size zero.
        DWORD type = REG_SZ;
        BYTE none = 0;
        DWORD size = 0;
        status_ = registry_.RegQueryValueExA(key, name.c_str(), nullptr, &type, &none, &size);
        // One byte can only be a terminating zero or a lone character, and a value that is not
        // found leaves the size at 0; in these cases KeyValue is emptied so that no text from an
        // earlier read remains.
        if (size < 2) {
            keyValue_.clear();
            return;
        }
        // Second query: one byte more than reported, filled with blanks beforehand.
        std::vector<BYTE> buffer(static_cast<std::size_t>(size) + 1, ' ');
        // Goes in as the room in the buffer and comes back as the number of bytes of data. For a
        // stored "abcd" the first query reports 5 bytes with the zero, the buffer gets 6, this
        // comes back as 5, and the 4 letters are kept.
        DWORD read = static_cast<DWORD>(buffer.size());
        type = REG_SZ;
        status_ =
            registry_.RegQueryValueExA(key, name.c_str(), nullptr, &type, buffer.data(), &read);
        // The data without the stored string's terminating zero; a value that grew in between
        // reports more than the buffer holds, so only the buffer is taken.
        const std::size_t length = std::min<std::size_t>(read, buffer.size());
        // The test for 0 matters because the length is unsigned: 0 - 1 would wrap to a huge count.
        const std::string ansi(reinterpret_cast<const char*>(buffer.data()),
                               length > 0 ? length - 1 : 0);
        keyValue_ = platform::fromAnsi(ansi);
    });
}

void clsRegistryAgent::SetValue() {
    run(true, [this](HKEY key) {
        // Stored as the Unicode text it is, so that any folder name is remembered whole, whatever
        // the ANSI code page can hold.
        const std::u16string name = platform::toUtf16(subKey_);
        // An empty text is stored as a value with no data at all; GetValue then sees a size below
        // 2 and gives back an empty KeyValue.
        if (keyValue_.empty()) {
            status_ = registry_.RegSetValueExW(key, name.c_str(), 0, REG_SZ, nullptr, 0);
            return;
        }
        // The registry call wants its size in bytes, not characters. Holding the UTF-16 text in a
        // byte string lets size() be passed as it is.
        const std::string data = platform::toUtf16Bytes(keyValue_, true);
        status_ = registry_.RegSetValueExW(key, name.c_str(), 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(data.data()),
                                           static_cast<DWORD>(data.size()));
    });
}

}  // namespace vellorin
