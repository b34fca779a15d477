#pragma once
// Name libraries: string tables answering numbered strings, read through library-shaped
// calls.
//
// A library named N is the text file "<install folder>/N.txt", one string a line:
// "<id><TAB><text>", lines ending in "\r\n" or "\n"; blank lines and lines starting with "#"
// are skipped. LoadLibraryA accepts the plain library name ("Givenset", with or without
// ".dll") or the install folder joined with it, as the start-up builds the library paths;
// anything else (other folders, "..", empty names) is refused, so a library path can never
// open a file outside the install folder.
#include <string>

#include "platform/Types.h"

struct NameLibraryHandle;
using HMODULE = NameLibraryHandle*;
using HINSTANCE = HMODULE;

// The folder the libraries live in; the start-up sets it from the registry.
void SetLibraryFolder(const std::string& installFolder);
const std::string& GetLibraryFolder();

// Null when the name is refused or the file cannot be read or holds a malformed line.
HMODULE LoadLibraryA(const char* name);
// Copies string `id` into the buffer, cut to size - 1 characters and terminated; returns the
// number of characters copied, 0 for a missing id (the buffer then holds an empty string).
int LoadStringA(HMODULE library, UINT id, char* buffer, int size);
BOOL FreeLibrary(HMODULE library);

inline HMODULE LoadLibrary(const char* name) { return LoadLibraryA(name); }
inline int LoadString(HMODULE library, UINT id, char* buffer, int size) {
    return LoadStringA(library, id, buffer, size);
}

namespace NameLibrary {
// The base name ("Givenset") a library path names, or "" when it is refused.
std::string ResolveName(const std::string& nameOrPath);
}  // namespace NameLibrary
