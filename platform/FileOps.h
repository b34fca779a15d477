#pragma once
// The file operations that change what a folder holds (create, write, sync, close, rename,
// unlink, link, make a folder), in one place. The saves, the season archives and the universe files all write
// through them, so a test can make the Nth operation fail with an error of its choice, or end
// the process right there, and see what a disk that fails at that moment leaves behind.
//
// Each call behaves as the system call of its name (the result and errno as they give them);
// Write writes the whole buffer or fails.
#include <sys/types.h>

namespace FileOps {

enum Kind : unsigned {
    kOpen = 1u,  // open and mkstemp
    kWrite = 2u,
    kSync = 4u,
    kClose = 8u,
    kRename = 16u,
    kUnlink = 32u,
    kLink = 64u,
    kMakeFolder = 128u,
    kAll = 255u,
};

int Open(const char* path, int flags, mode_t mode = 0);
int MakeTemporary(char* pattern);  // mkstemp: the pattern ends in XXXXXX
ssize_t Write(int fd, const void* data, size_t size);
int Sync(int fd);
int Close(int fd);  // the descriptor is closed even when the close reports a failure
int Rename(const char* from, const char* to);
int Unlink(const char* path);
int Link(const char* from, const char* to);
int MakeFolder(const char* path, mode_t mode);  // mkdir

// A fault for tests. The operations of `kinds` are counted from SetFault on; the one numbered
// `at` (1 for the first) fails with `error`, or ends the process with `exitCode`, and with
// `sticky` every later one of those kinds fails too. `at` 0 only counts.
struct Fault {
    long at = 0;
    unsigned kinds = kAll;
    bool sticky = false;
    bool exitProcess = false;
    int error = 5;  // EIO
    int exitCode = 86;
};
void SetFault(const Fault& fault);
void ClearFault();
// The operations of the fault's kinds counted since SetFault.
long Counted();
// Whether Sync reaches the disk (it always does but in tests that end processes, never the
// machine, and walk hundreds of writes: there a sync is counted and may fail, but costs nothing).
void SetSyncsMade(bool made);

}  // namespace FileOps
