/*
 * Emulates a set of Windows registry calls on folders and text files. Opening or creating a key
 * turns its path into a folder and gives back a heap handle with that folder's name and the access
 * asked for, which RegCloseKey frees. No values stay in memory: a query reads the key's file
 * afresh, and a set or delete reads it, changes the list and writes it back whole. CRegKey and the
 * Registry helpers are thin layers over these calls.
 */
#include "platform/Registry.h"

#include "platform/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// What an HKEY points to. OpenOrCreate makes heap copies that belong to the caller until
// RegCloseKey; the two predefined hives are statics, which must not be deleted and which skip the
// access check on writes.
struct RegKeyHandle {
    std::string folder;  // relative to the root: "HKEY_LOCAL_MACHINE/software/..."
    REGSAM access = 0;
    bool predefined = false;
};

namespace {

RegKeyHandle g_localMachine{"HKEY_LOCAL_MACHINE", KEY_ALL_ACCESS, true};
RegKeyHandle g_currentUser{"HKEY_CURRENT_USER", KEY_ALL_ACCESS, true};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Fold(const std::string& s) {
    std::string out;
    for (char c : s) out += Lower(c);
    return out;
}

// Bytes a folder name may hold as they are. '%' is left out because KeyParts starts an escape with
// it, and '/' because it would split one part into two folders.
bool PlainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        std::strchr(" -_.,()'&+", static_cast<char>(c)) != nullptr;
}

// Turns a backslash-separated key path into folder parts; false for a path that could name
// anything outside the root.
bool KeyParts(const char* subKey, std::vector<std::string>& parts) {
    parts.clear();
    // No parts means the caller gets another handle on the parent key's own folder.
    if (!subKey) return true;
    std::string path(subKey);
    if (path.empty()) return true;
    std::string cur;
    // Runs one step past the last character so that the final part is closed by the same branch as
    // the others. A leading, doubled or trailing backslash leaves an empty part, and the whole
    // path is refused.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '\\') {
            if (cur.empty() || cur == "." || cur == "..") return false;
            std::string enc;
            // Folding comes before encoding, so the hex digits stay upper case: "Ab:C" becomes
            // "ab%3Ac". The bytes are unsigned, since a negative char would print more than two
            // digits.
            for (unsigned char c : Fold(cur)) {
                if (PlainByte(c)) {
                    enc += static_cast<char>(c);
                } else {
                    char buf[4];
                    std::snprintf(buf, sizeof buf, "%%%02X", c);
                    enc += buf;
                }
            }
            parts.push_back(enc);
            cur.clear();
        } else {
            cur += path[i];
        }
    }
    return true;
}

std::string Join(const std::string& folder, const std::vector<std::string>& parts) {
    std::string out = folder;
    for (const auto& p : parts) out += "/" + p;
    return out;
}

bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes missing folders from the top down: for "/a/b" it tries "/a", then "/a/b". Folders made
// before a failure stay.
bool MakeFolders(const std::string& path) {
    std::string cur;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || (path[i] == '/' && i > 0)) {
            cur = path.substr(0, i);
            // The second IsFolder covers another process making the same folder between the first
            // test and mkdir.
            if (!IsFolder(cur) && ::mkdir(cur.c_str(), 0700) != 0 && !IsFolder(cur)) return false;
        }
    }
    return true;
}

struct Value {
    std::string name;
    DWORD type = REG_SZ;
    std::string data;  // a string, or the decimal DWORD
};

// Tab separates the fields and newline ends the record, so neither may appear raw. The backslash
// is doubled so that Unescape can tell a real backslash followed by t from an escaped tab.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string ValuesFile(const RegKeyHandle* key) { return Registry::RootFolder() + "/" + key->folder + "/values.txt"; }

// Lines that do not parse are skipped: a hand-edited file cannot stop the program.
std::vector<Value> ReadValues(const RegKeyHandle* key) {
    std::vector<Value> values;
    // A missing file is no error: the loop does not run and the key simply has no values.
    std::ifstream in(ValuesFile(key), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t t1 = line.find('\t');
        if (t1 == std::string::npos) continue;
        size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string::npos) continue;
        std::string type = line.substr(0, t1);
        Value v;
        v.name = Unescape(line.substr(t1 + 1, t2 - t1 - 1));
        v.data = Unescape(line.substr(t2 + 1));
        if (type == "sz") {
            v.type = REG_SZ;
        } else if (type == "dword") {
            char* end = nullptr;
            unsigned long n = std::strtoul(v.data.c_str(), &end, 10);
            // The whole text must be a number: for "42x" strtoul stops at the x and the line is
            // skipped.
            if (v.data.empty() || *end != '\0' || n > 0xFFFFFFFFul) continue;
            v.type = REG_DWORD;
        } else {
            continue;
        }
        values.push_back(v);
    }
    return values;
}

bool WriteValues(const RegKeyHandle* key, const std::vector<Value>& values) {
    std::string path = ValuesFile(key);
    // The temporary file lies in the same folder because rename cannot cross file systems; the
    // process id keeps two programs from writing to the same one.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const auto& v : values)
            out << (v.type == REG_DWORD ? "dword" : "sz") << '\t' << Escape(v.name) << '\t' << Escape(v.data) << '\n';
        out.flush();
        // A full disk may show only at the flush, so the stream is tested after it, while the old
        // file is still untouched.
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool Valid(HKEY key) { return key != nullptr && !key->folder.empty(); }

// Shared body of open and create. The result is nulled before the later checks, so after a failure
// the caller holds a null handle, which the other calls refuse. The access rights are only stored
// here; they are tested when a value is set or deleted.
LONG OpenOrCreate(HKEY key, const char* subKey, REGSAM access, HKEY* result, bool create, DWORD* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (!Valid(key)) return ERROR_INVALID_HANDLE;
    std::vector<std::string> parts;
    if (!KeyParts(subKey, parts)) return ERROR_BAD_PATHNAME;
    std::string folder = Join(key->folder, parts);
    const std::string root = Registry::RootFolder();
    // With an empty root the path would start at "/" and keys would be sought in the file system's
    // top folder.
    if (root.empty()) return ERROR_FILE_NOT_FOUND;
    std::string full = root + "/" + folder;
    // Tested before MakeFolders, because afterwards a new folder could not be told from an old one
    // for the disposition.
    bool exists = IsFolder(full);
    if (!exists) {
        if (!create) return ERROR_FILE_NOT_FOUND;
        if (!MakeFolders(full)) return ERROR_ACCESS_DENIED;
    }
    if (disposition) *disposition = exists ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
    *result = new RegKeyHandle{folder, access, false};
    return ERROR_SUCCESS;
}

}  // namespace

const HKEY HKEY_LOCAL_MACHINE = &g_localMachine;
const HKEY HKEY_CURRENT_USER = &g_currentUser;

LONG RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
    return OpenOrCreate(key, subKey, access, result, false, nullptr);
}

LONG RegCreateKeyExA(HKEY key, const char* subKey, DWORD, char*, DWORD, REGSAM access, void*, HKEY* result,
                     DWORD* disposition) {
    return OpenOrCreate(key, subKey, access, result, true, disposition);
}

// Answers with the first value whose folded name matches; a null name means the value named "".
// The type is filled in before the size is looked at, so it is known even with ERROR_MORE_DATA.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    if (!Valid(key)) return ERROR_INVALID_HANDLE;
    if (data && !size) return ERROR_INVALID_PARAMETER;
    std::string want = Fold(name ? name : "");
    for (const Value& v : ReadValues(key)) {
        if (Fold(v.name) != want) continue;
        if (type) *type = v.type;
        std::string bytes;
        if (v.type == REG_DWORD) {
            DWORD n = static_cast<DWORD>(std::strtoul(v.data.c_str(), nullptr, 10));
            // Lowest byte first, whatever the machine: 258 gives 2, 1, 0, 0.
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>((n >> (8 * i)) & 0xFF);
        } else {
            bytes = v.data;
            // The terminator counts, so "OK" needs 3 bytes and a 2-byte buffer gets
            // ERROR_MORE_DATA with nothing copied.
            bytes += '\0';
        }
        DWORD needed = static_cast<DWORD>(bytes.size());
        if (!size) return ERROR_SUCCESS;
        if (!data) {
            *size = needed;
            return ERROR_SUCCESS;
        }
        if (*size < needed) {
            *size = needed;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, bytes.data(), needed);
        *size = needed;
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    if (!Valid(key)) return ERROR_INVALID_HANDLE;
    // KEY_READ (0x20019) lacks the 0x0002 bit and is refused here; KEY_WRITE (0x20006) has it.
    if (!key->predefined && !(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!data && size > 0) return ERROR_INVALID_PARAMETER;
    Value v;
    v.name = name ? name : "";
    v.type = type;
    if (type == REG_SZ) {
        // The string ends at its terminator or at the given size, whichever comes first.
        const char* s = reinterpret_cast<const char*>(data);
        size_t n = 0;
        while (n < size && s[n] != '\0') ++n;
        v.data.assign(s ? s : "", n);
    } else if (type == REG_DWORD) {
        // Null data with a size above 0 was refused earlier, so a size of 4 also proves that data
        // can be read.
        if (size != 4) return ERROR_INVALID_PARAMETER;
        DWORD n = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<DWORD>(data[3]) << 24);
        v.data = std::to_string(n);
    } else {
        return ERROR_INVALID_PARAMETER;
    }
    std::vector<Value> values = ReadValues(key);
    bool replaced = false;
    // The new value takes the old one's place in the file, with the caller's spelling of the name.
    // The loop goes on after a match, so duplicates in a hand-edited file all get the new data.
    for (auto& old : values)
        if (Fold(old.name) == Fold(v.name)) {
            old = v;
            replaced = true;
        }
    if (!replaced) values.push_back(v);
    return WriteValues(key, values) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegDeleteValueA(HKEY key, const char* name) {
    if (!Valid(key)) return ERROR_INVALID_HANDLE;
    if (!key->predefined && !(key->access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    std::vector<Value> values = ReadValues(key), kept;
    std::string want = Fold(name ? name : "");
    for (const auto& v : values)
        if (Fold(v.name) != want) kept.push_back(v);
    // Equal sizes mean that no name matched, and the file is left as it was.
    if (kept.size() == values.size()) return ERROR_FILE_NOT_FOUND;
    return WriteValues(key, kept) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegCloseKey(HKEY key) {
    if (!key) return ERROR_INVALID_HANDLE;
    if (!key->predefined) delete key;
    return ERROR_SUCCESS;
}

// ---------------------------------------------------------------------------------------------

LONG CRegKey::Open(HKEY parent, const char* keyName, REGSAM access) {
    // Frees the key held so far, so a failed open leaves the object empty. The parent must
    // therefore not be this object's own handle.
    Close();
    return RegOpenKeyExA(parent, keyName, 0, access, &m_hKey);
}

LONG CRegKey::Create(HKEY parent, const char* keyName) {
    Close();
    return RegCreateKeyExA(parent, keyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_hKey, nullptr);
}

LONG CRegKey::Close() {
    if (!m_hKey) return ERROR_SUCCESS;
    LONG r = RegCloseKey(m_hKey);
    // Cleared so that the destructor or a second Close does not free the handle twice.
    m_hKey = nullptr;
    return r;
}

LONG CRegKey::QueryStringValue(const char* name, char* value, DWORD* chars) {
    if (!chars) return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    DWORD size = *chars;
    LONG r = RegQueryValueExA(m_hKey, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    if (r == ERROR_SUCCESS && type != REG_SZ) return ERROR_INVALID_PARAMETER;
    *chars = size;
    return r;
}

LONG CRegKey::SetStringValue(const char* name, const char* value) {
    if (!value) return ERROR_INVALID_PARAMETER;
    return RegSetValueExA(m_hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>(std::strlen(value) + 1));
}

LONG CRegKey::QueryDWORDValue(const char* name, DWORD& value) {
    DWORD type = REG_NONE, size = 0;
    // Asks for the type first, without a buffer, so a string is refused before its bytes could be
    // taken for a number. The caller's value is written only when both queries succeed.
    LONG r = RegQueryValueExA(m_hKey, name, nullptr, &type, nullptr, &size);
    if (r != ERROR_SUCCESS) return r;
    if (type != REG_DWORD) return ERROR_INVALID_PARAMETER;
    BYTE buf[4];
    size = 4;
    r = RegQueryValueExA(m_hKey, name, nullptr, &type, buf, &size);
    if (r != ERROR_SUCCESS) return r;
    value = buf[0] | (buf[1] << 8) | (buf[2] << 16) | (static_cast<DWORD>(buf[3]) << 24);
    return ERROR_SUCCESS;
}

LONG CRegKey::SetDWORDValue(const char* name, DWORD value) {
    BYTE buf[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                   static_cast<BYTE>(value >> 24)};
    return RegSetValueExA(m_hKey, name, 0, REG_DWORD, buf, 4);
}

LONG CRegKey::DeleteValue(const char* name) { return RegDeleteValueA(m_hKey, name); }

// ---------------------------------------------------------------------------------------------

namespace Registry {

std::string RootFolder() {
    const char* over = std::getenv("QRV_REGISTRY_ROOT");
    if (over && *over) return over;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A relative path would depend on the folder the program was started in, so it is passed over
    // in favour of the home folder.
    if (config && config[0] == '/') return std::string(config) + "/qrv-registry";
    const std::string home = Paths::HomeFolder();
    // Without a home folder there is no registry: never one beside wherever the program started.
    return home.empty() ? "" : home + "/.config/qrv-registry";
}

bool ReadString(HKEY hive, const std::string& keyPath, const std::string& name, std::string& value, size_t maxBytes) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(hive, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    // At least one byte, because a null buffer would turn the query into a size request.
    std::vector<char> buf(maxBytes ? maxBytes : 1);
    DWORD size = static_cast<DWORD>(buf.size());
    DWORD type = REG_NONE;
    LONG r = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &size);
    RegCloseKey(key);
    if (r != ERROR_SUCCESS || type != REG_SZ || size == 0) return false;
    // Drops the terminator that the query counted: "OK" comes back as size 3 and gives 2
    // characters.
    value.assign(buf.data(), size - 1);
    return true;
}

bool WriteString(HKEY hive, const std::string& keyPath, const std::string& name, const std::string& value) {
    CRegKey key;
    if (key.Create(hive, keyPath.c_str()) != ERROR_SUCCESS) return false;
    return key.SetStringValue(name.c_str(), value.c_str()) == ERROR_SUCCESS;
}

}  // namespace Registry
