#pragma once
// Registry values kept in small text files.
//
// Root folder: $QRV_REGISTRY_ROOT when set (tests), else $XDG_CONFIG_HOME/qrv-registry, else
// ~/.config/qrv-registry. A key is a folder: <root>/<HIVE>/<part>/<part>/..., where the
// hive is HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER and each part of the key path (separated
// by backslashes) is lower-cased ASCII, because key names ignore case. Bytes other than
// letters, digits, space and "-_.,()'&+" are written as %XX. The values of a key live in its
// folder's file "values.txt", one value a line:
//
//     sz<TAB>Full Path<TAB>/opt/quorv4
//     dword<TAB>Counter<TAB>42
//
// with backslash escapes (\\, \t, \n, \r) in names and strings. Value names ignore case too.
// A key path is outside input: empty parts, "." and ".." are refused, so no key can leave
// the root. Every write replaces the file through a temporary file and a rename.
#include <cstddef>
#include <string>

#include "platform/Types.h"

struct RegKeyHandle;
using HKEY = RegKeyHandle*;
using REGSAM = DWORD;

extern const HKEY HKEY_LOCAL_MACHINE;
extern const HKEY HKEY_CURRENT_USER;

// Results (0 is success).
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_BAD_PATHNAME = 161;
constexpr LONG ERROR_MORE_DATA = 234;

// Access rights and value types.
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;
constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
constexpr DWORD REG_CREATED_NEW_KEY = 1;
constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM access,
                     void* security, HKEY* result, DWORD* disposition);
// Strings are stored and answered with their terminator; `size` is in bytes. A buffer too
// small gives ERROR_MORE_DATA with the size needed; a null buffer just asks for the size.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExA(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValueA(HKEY key, const char* name);
LONG RegCloseKey(HKEY key);

inline LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result) {
    return RegOpenKeyExA(key, subKey, options, access, result);
}
inline LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM access,
                           void* security, HKEY* result, DWORD* disposition) {
    return RegCreateKeyExA(key, subKey, reserved, keyClass, options, access, security, result, disposition);
}
inline LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size) {
    return RegQueryValueExA(key, name, reserved, type, data, size);
}
inline LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size) {
    return RegSetValueExA(key, name, reserved, type, data, size);
}

// A small key object for code that prefers one.
class CRegKey {
public:
    CRegKey() = default;
    ~CRegKey() { Close(); }
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;

    LONG Open(HKEY parent, const char* keyName, REGSAM access = KEY_READ | KEY_WRITE);
    LONG Create(HKEY parent, const char* keyName);
    LONG Close();
    // Reads a string value; `chars` is the buffer size in, the length with terminator out.
    LONG QueryStringValue(const char* name, char* value, DWORD* chars);
    LONG SetStringValue(const char* name, const char* value);
    LONG QueryDWORDValue(const char* name, DWORD& value);
    LONG SetDWORDValue(const char* name, DWORD value);
    LONG DeleteValue(const char* name);
    HKEY m_hKey = nullptr;
};

namespace Registry {
// The root folder now in use (the environment is read on every call); "" without a home folder,
// when no key can be opened or made.
std::string RootFolder();
// Convenience for start-up code: a string value, false when the key or value is missing,
// not a string, or longer than `maxBytes` with its terminator.
bool ReadString(HKEY hive, const std::string& keyPath, const std::string& name, std::string& value,
                size_t maxBytes = 256);
bool WriteString(HKEY hive, const std::string& keyPath, const std::string& name, const std::string& value);
}  // namespace Registry
