// The Windows registry's machine branch (HKEY_LOCAL_MACHINE), through the Win32 "A" calls the
// program uses, with their parameter order, status codes and buffer rules.
//
// Text crosses this interface in the ANSI code page (the two "W" calls excepted); key and value
// names are matched without regard to case. Status codes: 0 success, 2 not found, 5 access denied,
// 6 invalid handle, 33 lock violation (a Wine server owns the registry, or another writer
// holds it too long), 87 invalid parameter, 161 bad path name (a leading backslash), 234 more
// data, 998 no access to the caller's buffer, 1009 the registry file is corrupt and will not be
// written, 1016 reading or writing the registry file failed, 1018 the handle's key was deleted.
#pragma once

#include <cstdint>

namespace vellorin::platform {

using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using REGSAM = DWORD;
enum class HKEY : std::uintptr_t {};

inline constexpr HKEY HKEY_LOCAL_MACHINE = HKEY{0x80000002u};

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_LOCK_VIOLATION = 33;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_BAD_PATHNAME = 161;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_NOACCESS = 998;
inline constexpr LONG ERROR_BADDB = 1009;
inline constexpr LONG ERROR_REGISTRY_IO_FAILED = 1016;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_LINK = 6;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

// ulOptions of RegOpenKeyExA: open a link key itself instead of the key it points at.
inline constexpr DWORD REG_OPTION_OPEN_LINK = 0x0008;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
inline constexpr REGSAM DELETE = 0x00010000;
inline constexpr REGSAM WRITE_DAC = 0x00040000;
inline constexpr REGSAM WRITE_OWNER = 0x00080000;
inline constexpr REGSAM MAXIMUM_ALLOWED = 0x02000000;
inline constexpr REGSAM GENERIC_ALL = 0x10000000;
inline constexpr REGSAM GENERIC_EXECUTE = 0x20000000;
inline constexpr REGSAM GENERIC_WRITE = 0x40000000;
inline constexpr REGSAM GENERIC_READ = 0x80000000;

class Registry {
public:
    virtual ~Registry() = default;

    // Opens an existing key below `hKey`. `samDesired` with any write right (KEY_SET_VALUE,
    // KEY_CREATE_SUB_KEY, KEY_CREATE_LINK) fails with 5 when the user cannot write the registry.
    virtual LONG RegOpenKeyExA(HKEY hKey, const char* lpSubKey, DWORD ulOptions, REGSAM samDesired,
                               HKEY* phkResult) = 0;

    // Opens `lpSubKey` below `hKey`, creating every missing key on the path (durably, before it
    // returns). 87 when a name is longer than 256 characters or the key would nest deeper than
    // 512 levels.
    virtual LONG RegCreateKeyA(HKEY hKey, const char* lpSubKey, HKEY* phkResult) = 0;

    // Reads a value. With lpData null only the size is reported (0). When *lpcbData is too
    // small: 234 and *lpcbData set to the size needed. REG_SZ data count its ANSI bytes and the
    // terminating zero. lpType and lpcbData may be null where Win32 allows it.
    virtual LONG RegQueryValueExA(HKEY hKey, const char* lpValueName, DWORD* lpReserved,
                                  DWORD* lpType, BYTE* lpData, DWORD* lpcbData) = 0;

    // Writes a value (durably, before it returns). String data are ANSI bytes.
    virtual LONG RegSetValueExA(HKEY hKey, const char* lpValueName, DWORD Reserved, DWORD dwType,
                                const BYTE* lpData, DWORD cbData) = 0;

    // The same two calls as the "W" functions make them: the value name and string data in
    // UTF-16 (string data as UTF-16LE bytes, sizes in bytes, the two-byte terminating zero
    // counted), so any text is kept as it is, whatever the ANSI code page holds.
    virtual LONG RegQueryValueExW(HKEY hKey, const char16_t* lpValueName, DWORD* lpReserved,
                                  DWORD* lpType, BYTE* lpData, DWORD* lpcbData) = 0;
    virtual LONG RegSetValueExW(HKEY hKey, const char16_t* lpValueName, DWORD Reserved,
                                DWORD dwType, const BYTE* lpData, DWORD cbData) = 0;

    // Deletes the sub-key `lpSubKey` of `hKey`; 5 when it has sub-keys of its own.
    virtual LONG RegDeleteKeyA(HKEY hKey, const char* lpSubKey) = 0;

    virtual LONG RegDeleteValueA(HKEY hKey, const char* lpValueName) = 0;

    // 6 for a handle that is not open (or already closed).
    virtual LONG RegCloseKey(HKEY hKey) = 0;

    // Grouping changes (see RegistryChangeGroup): between the two calls, changes are kept and
    // written together by the end of the group. Groups nest; the outermost one writes. A
    // registry that writes every change at once may ignore them.
    virtual void beginChangeGroup() {}
    // Ends a group; the status of writing its changes (0 when there was nothing to write).
    virtual LONG endChangeGroup() { return ERROR_SUCCESS; }
};

}  // namespace vellorin::platform
