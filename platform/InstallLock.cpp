/*
 * Takes flock locks on a folder's descriptor without waiting, shared or exclusive, and keeps each
 * one for as long as that descriptor stays open.
 */
#include "platform/InstallLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace InstallLock {
namespace {
int OpenFolder(const std::string& folder) {
    return folder.empty() ? -1 : ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int Lock(int fd, int how) {
    int result;
    // A signal can interrupt the call, so only EINTR repeats it.
    do result = ::flock(fd, how | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result;
}
}  // namespace

bool HoldWhileRunning(const std::string& folder) {
    const int fd = OpenFolder(folder);
    if (fd < 0) return false;
    if (Lock(fd, LOCK_SH) != 0) {
        ::close(fd);
        return false;
    }
    return true;  // the descriptor stays open, and the lock with it, until the program ends
}

Exclusive::Exclusive(const std::string& folder) {
    const int fd = OpenFolder(folder);
    if (fd < 0) return;
    if (Lock(fd, LOCK_EX) != 0) {
        // Read errno before close can change it; only EWOULDBLOCK means another holder.
        m_inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    m_fd = fd;
}

Exclusive::~Exclusive() {
    if (m_fd >= 0) ::close(m_fd);
}
}  // namespace InstallLock
