#include "platform/UniverseLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/Paths.h"

namespace {

// A folder whose lock this process holds: by the folder's identity, so that two spellings of
// one folder share one lock.
struct Held {
    dev_t dev;
    ino_t ino;
    pid_t pid;  // a child made by fork inherits the table, not the right to the lock
    int fd;
    int guards;
    bool program;
    std::string path;  // the lock file, removed when the lock is let go
};

// Made once and never destroyed: the application object lets its lock go from its destructor,
// which may run after this file's statics are gone.
std::mutex& Mutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}
std::vector<Held>& HeldList() {
    static std::vector<Held>* held = new std::vector<Held>;
    return *held;
}
int g_waitMs = UniverseLock::kDefaultWaitMs;

// Forgets what a parent process held: its lock is its own.
void DropInherited() {
    const pid_t self = ::getpid();
    for (size_t i = HeldList().size(); i-- > 0;)
        if (HeldList()[i].pid != self) {
            ::close(HeldList()[i].fd);
            HeldList().erase(HeldList().begin() + static_cast<long>(i));
        }
}

Held* Find(const struct stat& st) {
    for (Held& h : HeldList())
        if (h.dev == st.st_dev && h.ino == st.st_ino) return &h;
    return nullptr;
}

enum class Opened { kFile, kNoneNeeded, kFailed };

// Opens the folder's lock file, made private to the user when it is made here.
Opened OpenLockFile(const std::string& folder, int& fd) {
    const std::string path = PathJoin(folder, UniverseLock::kFileName);
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) return Opened::kFile;
    if (errno != EACCES && errno != EROFS && errno != EPERM) return Opened::kFailed;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) return Opened::kFile;
    // A folder this user cannot change: there is nothing to keep another program from.
    return errno == ENOENT && ::access(folder.c_str(), W_OK) != 0 ? Opened::kNoneNeeded : Opened::kFailed;
}

bool TryLock(int fd) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Takes the lock of `folder` for this process. `waitMs` 0 tries once.
UniverseLock::Hold Take(const std::string& folder, int waitMs, bool program, struct stat& st, bool& counted) {
    counted = false;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return UniverseLock::Hold::kHeld;
    std::lock_guard<std::mutex> lock(Mutex());
    DropInherited();
    if (Held* h = Find(st)) {
        if (program) h->program = true;
        else ++h->guards;
        counted = !program;
        return UniverseLock::Hold::kHeld;
    }
    int fd = -1;
    switch (OpenLockFile(folder, fd)) {
    case Opened::kNoneNeeded: return UniverseLock::Hold::kHeld;
    case Opened::kFailed: return UniverseLock::Hold::kFailed;
    case Opened::kFile: break;
    }
    const std::string path = PathJoin(folder, UniverseLock::kFileName);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (TryLock(fd)) {
            // The holder before removes the file as it lets go: a lock taken on a file that is no
            // longer the folder's is no lock, and the file is opened again.
            struct stat mine, named;
            if (::fstat(fd, &mine) == 0 && ::stat(path.c_str(), &named) == 0 && mine.st_dev == named.st_dev &&
                mine.st_ino == named.st_ino)
                break;
            ::close(fd);
        } else if (errno != EWOULDBLOCK) {
            ::close(fd);
            return UniverseLock::Hold::kFailed;
        } else {
            ::close(fd);
            if (std::chrono::steady_clock::now() >= until) return UniverseLock::Hold::kBusy;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        switch (OpenLockFile(folder, fd)) {
        case Opened::kNoneNeeded: return UniverseLock::Hold::kHeld;
        case Opened::kFailed: return UniverseLock::Hold::kFailed;
        case Opened::kFile: break;
        }
    }
    HeldList().push_back(Held{st.st_dev, st.st_ino, ::getpid(), fd, program ? 0 : 1, program, path});
    counted = !program;
    return UniverseLock::Hold::kHeld;
}

// Closes the entry's lock file once neither the program nor a guard needs it.
void ReleaseIfUnused(size_t i) {
    if (i >= HeldList().size() || HeldList()[i].guards > 0 || HeldList()[i].program) return;
    // Removed while still locked, so that no other program holds a lock on it meanwhile; a
    // folder this user cannot change keeps it.
    ::unlink(HeldList()[i].path.c_str());
    ::close(HeldList()[i].fd);
    HeldList().erase(HeldList().begin() + static_cast<long>(i));
}

}  // namespace

namespace UniverseLock {

Hold HoldForProgram(const std::string& folder) {
    struct stat st;
    bool counted = false;
    return Take(folder, 0, true, st, counted);
}

void ReleaseProgram() {
    std::lock_guard<std::mutex> lock(Mutex());
    for (size_t i = HeldList().size(); i-- > 0;) {
        HeldList()[i].program = false;
        ReleaseIfUnused(i);
    }
}

void SetWait(int milliseconds) { g_waitMs = milliseconds < 0 ? 0 : milliseconds; }

std::string BusyText(const std::string& folder) {
    return "Another program is using the saved games in " + folder +
        ", so nothing was changed. Please try again when it has finished.";
}

std::string RunningText(const std::string& folder) {
    return "The game is already running with the saved games in " + folder +
        ". Please use the game that is open; a second one would damage the saved games.";
}

}  // namespace UniverseLock

UniverseGuard::UniverseGuard(const std::string& folder) {
    struct stat st;
    const UniverseLock::Hold hold = Take(folder, g_waitMs, false, st, m_counted);
    m_dev = st.st_dev;
    m_ino = st.st_ino;
    m_held = hold == UniverseLock::Hold::kHeld;
    if (!m_held)
        AfxMessageBox(hold == UniverseLock::Hold::kBusy ? UniverseLock::BusyText(folder)
                                                        : "The saved games in " + folder +
                              " cannot be locked for this program, so nothing was changed.",
                      MB_OK);
}

UniverseGuard::~UniverseGuard() {
    if (!m_counted) return;
    std::lock_guard<std::mutex> lock(Mutex());
    for (size_t i = 0; i < HeldList().size(); ++i)
        if (HeldList()[i].dev == m_dev && HeldList()[i].ino == m_ino && HeldList()[i].pid == ::getpid()) {
            --HeldList()[i].guards;
            ReleaseIfUnused(i);
            return;
        }
}
