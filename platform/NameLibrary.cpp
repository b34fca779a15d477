/*
 * Loads numbered strings from text files in one install folder and hands them out through opaque
 * handles. SetLibraryFolder has to run first, because LoadLibraryA refuses every name while the
 * folder is empty. Loading resolves the name, parses the whole file into a map and gives the
 * caller a handle, which LoadStringA reads until FreeLibrary deletes it.
 */
#include "platform/NameLibrary.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

struct NameLibraryHandle {
    std::map<UINT, std::string> strings;
};

namespace {

std::string g_folder;

// Dots and slashes are not in the permitted set, so a name such as "../x" fails here.
bool PlainName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            return false;
    return true;
}

bool EndsWithDll(const std::string& s) {
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail == ".dll";
}

std::string StripTrailingSlashes(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

void SetLibraryFolder(const std::string& installFolder) { g_folder = StripTrailingSlashes(installFolder); }
const std::string& GetLibraryFolder() { return g_folder; }

namespace NameLibrary {

std::string ResolveName(const std::string& nameOrPath) {
    std::string name = nameOrPath;
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
        // A path is accepted only inside the install folder itself.
        if (g_folder.empty() || StripTrailingSlashes(name.substr(0, slash)) != g_folder) return "";
        name = name.substr(slash + 1);
    }
    // The extension goes before the character check, which would refuse its dot: "Names.DLL"
    // becomes "Names", and a bare ".dll" becomes empty and is refused.
    if (EndsWithDll(name)) name.resize(name.size() - 4);
    return PlainName(name) ? name : "";
}

}  // namespace NameLibrary

HMODULE LoadLibraryA(const char* name) {
    if (!name || g_folder.empty()) return nullptr;
    std::string base = NameLibrary::ResolveName(name);
    if (base.empty()) return nullptr;
    std::ifstream in(g_folder + "/" + base + ".txt", std::ios::binary);
    if (!in) return nullptr;
    auto lib = std::make_unique<NameLibraryHandle>();
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        // At most five digits are accepted, so the id cannot overflow while it is built; 99999 is
        // the largest value that reaches the range check below.
        if (tab == 0 || tab == std::string::npos || tab > 5) return nullptr;
        UINT id = 0;
        for (size_t i = 0; i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9') return nullptr;
            id = id * 10 + static_cast<UINT>(line[i] - '0');
        }
        if (id > 65535) return nullptr;
        // A repeated id replaces the earlier text, so the last line wins.
        lib->strings[id] = line.substr(tab + 1);
    }
    // Ownership passes to the caller only here; on the earlier returns the unique_ptr frees the
    // partly filled table.
    return lib.release();
}

int LoadStringA(HMODULE library, UINT id, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    if (!library) return 0;
    auto it = library->strings.find(id);
    if (it == library->strings.end()) return 0;
    // One byte is kept for the terminator: "Hello" with size 4 gives "Hel" and returns 3.
    int n = static_cast<int>(std::min<size_t>(it->second.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, it->second.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL FreeLibrary(HMODULE library) {
    if (!library) return FALSE;
    delete library;
    return TRUE;
}
