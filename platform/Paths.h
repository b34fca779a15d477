#pragma once
// Paths and the few file operations the programs use.
//
// Folders are joined with "/"; file names keep their spelling and case. The universe folder
// (saved games, their indexes, history, the change log: every file the game writes while it
// plays) is the user's data folder, "$XDG_DATA_HOME/quorv4/universe" (else
// "~/.local/share/quorv4/universe"), for every kind of install and every user, root included:
// an install folder is a build folder, which a clean rebuild deletes, or a system folder, which
// stays read-only.
#include <initializer_list>
#include <string>

#include "platform/Types.h"

// Joins with exactly one "/" between parts; empty parts are skipped.
std::string PathJoin(const std::string& a, const std::string& b);
std::string PathJoin(std::initializer_list<std::string> parts);

namespace Paths {
// What the game and the editor say when HomeFolder finds none: they then read and write nothing.
constexpr const char* kNoHomeFolderText =
    "The game cannot find your home folder: HOME is not set and the system names none for your account. "
    "Saved games are kept in your own folder, so the game cannot start without one.";
// The user's home folder: $HOME when it is an absolute path, else the system's entry for the
// user; "" when neither names one.
std::string HomeFolder();
// The user's data folder, "$XDG_DATA_HOME" (when it is an absolute path) else
// "<home>/.local/share", the home folder being $HOME, else the system's entry for the user;
// "" when neither names one.
std::string UserDataFolder();
// The folder of the universe files (not created); "" when the user's home folder cannot be
// found.
std::string UniverseFolder();
// Creates the folder and its parents; true when it exists afterwards. The folders it makes in
// the user's data folder are the user's alone (0700), others 0755; a folder that is there
// already is left as it is. On failure errno says why.
bool EnsureFolder(const std::string& folder);
// Shuts the game's own folder in the user's data folder ("quorv4", with the universe in it) to
// everyone but the user, where an earlier build made it open to all; a folder of another user,
// or outside the data folder, is left as it is.
void MakeGameFoldersPrivate(const std::string& universe);
// Whether the folder (or file) belongs to the user the program runs as.
bool OwnedByUser(const std::string& path);
// Whether the folder is the user's and shut to everyone else: the files made in it are too.
bool IsPrivateFolder(const std::string& folder);
bool FileExists(const std::string& path);
// The folder a path names a file of: "." for a bare name, "/" for a file of the root.
std::string FolderOf(const std::string& path);
// The folder of the running program (from the system, not the working folder); "" when the
// system cannot say.
std::string RunningProgramFolder();
// Whether both paths name one file or folder (two names of it, or the same name twice); false
// when either is not there.
bool SameFile(const std::string& a, const std::string& b);
}  // namespace Paths

constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x01;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// INVALID_FILE_ATTRIBUTES when nothing is at the path.
DWORD GetFileAttributesA(const char* path);
// Deletes a file (never a folder).
BOOL DeleteFileA(const char* path);
// Copies a file's content and permissions (in a private folder, the owner's alone). The copy is
// written beside the target and renamed over it, so a failed copy never leaves a damaged or
// half-written target. On failure errno says what failed first.
BOOL CopyFileA(const char* from, const char* to, BOOL failIfExists);

inline DWORD GetFileAttributes(const char* path) { return GetFileAttributesA(path); }
inline BOOL DeleteFile(const char* path) { return DeleteFileA(path); }
inline BOOL CopyFile(const char* from, const char* to, BOOL failIfExists) { return CopyFileA(from, to, failIfExists); }
