// clsRegistryAgent: creates keys and reads, writes and deletes string values below
// HKEY_LOCAL_MACHINE, one operation at a time, and turns the outcome into a sentence.
//
// The caller fills the properties, calls one operation and reads Status (and, after GetValue,
// KeyValue). The agent keeps no key open between calls and never throws: every failure ends up
// in Status (0 success, -1002 no RegistryKey, -1003 no SubKey, else the Win32 code). Text is
// the program's own (UTF-8). SetValue stores it as the Unicode text it is (the "W" call), so a
// remembered folder keeps every character of its name; key paths, value names for the other
// operations and GetValue's data cross in the ANSI code page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/registry.h"

namespace vellorin {

class clsRegistryAgent {
public:
    static constexpr std::int32_t kNoRegistryKey = -1002;
    static constexpr std::int32_t kNoSubKey = -1003;

    explicit clsRegistryAgent(platform::Registry& registry);

    // Opens (and so creates) RegistryKey.
    void CreateKey();
    // Deletes the sub-key SubKey of RegistryKey.
    void DeleteKey();
    // Deletes the value SubKey of RegistryKey.
    void DeleteValue();
    // The sentence for Status from the agent's own table; empty for any other code.
    std::string GetErrorText() const;
    // The sentence the table has for `status`; empty for any other code.
    static std::string errorTextFor(std::int32_t status);
    // Reads the value SubKey of RegistryKey into KeyValue (empty when it holds under 2 bytes).
    void GetValue();
    // Writes KeyValue as the REG_SZ value SubKey of RegistryKey.
    void SetValue();

    const std::string& RegistryKey() const { return registryKey_; }
    void setRegistryKey(std::string value) { registryKey_ = std::move(value); }
    const std::string& KeyValue() const { return keyValue_; }
    void setKeyValue(std::string value) { keyValue_ = std::move(value); }
    std::int32_t Status() const { return status_; }
    const std::string& SubKey() const { return subKey_; }
    void setSubKey(std::string value) { subKey_ = std::move(value); }

private:
    // The common start (Status reset, inputs checked, RegistryKey opened), then `ownStep` on
    // the open key; the key is closed again on every path that opened it.
    void run(bool needsSubKey, const std::function<void(platform::HKEY)>& ownStep);

    platform::Registry& registry_;
    std::string registryKey_;
    std::string subKey_;
    std::string keyValue_;
    std::int32_t status_ = 0;
};

}  // namespace vellorin
