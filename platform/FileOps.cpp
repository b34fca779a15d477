/*
 * Wraps the file system calls so that each first asks Faulted whether it has to fail. The fault,
 * its counter and the sync switch are shared by the whole process.
 */
#include "platform/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {
FileOps::Fault g_fault;
bool g_active = false;
long g_counted = 0;
bool g_syncsMade = true;

// True when the operation must fail (errno set); ends the process when the fault says so.
bool Faulted(FileOps::Kind kind) {
    if (!g_active || !(g_fault.kinds & kind)) return false;
    ++g_counted;
    // The count has already advanced, so `at` 0 counts without failing. With `at` 3 the third
    // matching call fails, and the fourth as well when sticky.
    if (g_fault.at <= 0 || g_counted < g_fault.at || (g_counted > g_fault.at && !g_fault.sticky)) return false;
    // _exit runs no destructors or atexit handlers and flushes no stdio buffers, much like a
    // sudden end.
    if (g_fault.exitProcess) _exit(g_fault.exitCode);
    errno = g_fault.error;
    return true;
}
}  // namespace

namespace FileOps {

int Open(const char* path, int flags, mode_t mode) {
    if (Faulted(kOpen)) return -1;
    int fd;
    do fd = ::open(path, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int MakeTemporary(char* pattern) { return Faulted(kOpen) ? -1 : ::mkstemp(pattern); }

ssize_t Write(int fd, const void* data, size_t size) {
    if (Faulted(kWrite)) return -1;
    const char* p = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, p + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the caller.
            if (n == 0) errno = ENOSPC;
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

int Sync(int fd) { return Faulted(kSync) ? -1 : (g_syncsMade ? ::fsync(fd) : 0); }

int Close(int fd) {
    if (Faulted(kClose)) {
        // The real close may overwrite errno, so the fault's error is kept and put back.
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return ::close(fd);
}

int Rename(const char* from, const char* to) { return Faulted(kRename) ? -1 : std::rename(from, to); }

int Unlink(const char* path) { return Faulted(kUnlink) ? -1 : ::unlink(path); }

int Link(const char* from, const char* to) { return Faulted(kLink) ? -1 : ::link(from, to); }

int MakeFolder(const char* path, mode_t mode) { return Faulted(kMakeFolder) ? -1 : ::mkdir(path, mode); }

void SetFault(const Fault& fault) {
    g_fault = fault;
    g_active = true;
    g_counted = 0;
}

void ClearFault() {
    // The counter is reset too, so Counted has to be read before this call.
    g_active = false;
    g_counted = 0;
}

long Counted() { return g_counted; }

void SetSyncsMade(bool made) { g_syncsMade = made; }

}  // namespace FileOps
