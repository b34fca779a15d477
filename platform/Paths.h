#pragma once
// Paths and the few file operations the programs use.
//
// Folders are joined with "/"; file names keep their spelling and case. The universe folder
// (saved games, history) is "<install folder>/universe" when the install folder is writable,
// otherwise "$XDG_DATA_HOME/quorv4/universe" (else "~/.local/share/quorv4/universe").
#include <initializer_list>
#include <string>

#include "platform/Types.h"

// Joins with exactly one "/" between parts; empty parts are skipped.
std::string PathJoin(const std::string& a, const std::string& b);
std::string PathJoin(std::initializer_list<std::string> parts);

namespace Paths {
// The folder of the universe files for this install folder (not created).
std::string UniverseFolder(const std::string& installFolder);
// Creates the folder and its parents; true when it exists afterwards.
bool EnsureFolder(const std::string& folder);
bool FileExists(const std::string& path);
bool IsWritableFolder(const std::string& folder);
}  // namespace Paths

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// INVALID_FILE_ATTRIBUTES when nothing is at the path.
DWORD GetFileAttributesA(const char* path);
// Deletes a file (never a folder).
BOOL DeleteFileA(const char* path);
// Copies a file's content and permissions. The copy is written beside the target and renamed
// over it, so a failed copy never leaves a damaged or half-written target.
BOOL CopyFileA(const char* from, const char* to, BOOL failIfExists);

inline DWORD GetFileAttributes(const char* path) { return GetFileAttributesA(path); }
inline BOOL DeleteFile(const char* path) { return DeleteFileA(path); }
inline BOOL CopyFile(const char* from, const char* to, BOOL failIfExists) { return CopyFileA(from, to, failIfExists); }
