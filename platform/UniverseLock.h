#pragma once
// One universe, one program at a time. The universe folder holds a lock file, "quorv.lck",
// which a program locks (flock: the system drops the lock when the process ends, so a crash
// never leaves it held) for as long as it reads or writes the folder's saves. The file is there
// only while a program holds it (or one ended without letting go): the last one removes it.
//
// The game locks its universe for its whole run (HoldForProgram): a second game on the same
// folder finds it held and opens nothing of it. Beneath that, every operation on the saves
// (save, Save As, load, Delete, the start-up's tidy-up, the adoption of an old folder, the
// index and record updates) takes a UniverseGuard for its length. Within one process the guard
// is re-entrant: a process that holds the folder's lock (the running game, or an outer guard)
// takes it at once. A process that does not waits a short while for another one to finish, then
// gives up: the operation then does nothing and reports a failure, and BusyText says why.
//
// A folder that is not there, or that this user cannot write and that holds no lock file, needs
// no lock: nothing of it can be changed by this program.
#include <string>

namespace UniverseLock {

constexpr const char* kFileName = "quorv.lck";

enum class Hold {
    kHeld,  // this process holds the lock now (or needs none)
    kBusy,  // another process holds it
    kFailed,  // the lock file cannot be made or locked
};

// Locks the folder until the process ends (or ReleaseProgram). Does not wait: a second game is
// told at once.
Hold HoldForProgram(const std::string& folder);
void ReleaseProgram();

// How long a guard waits for another process, in milliseconds (tests shorten it).
constexpr int kDefaultWaitMs = 2000;
void SetWait(int milliseconds);

// The message of an operation refused because another program uses the folder.
std::string BusyText(const std::string& folder);
// The message of a second game started on a folder another game holds.
std::string RunningText(const std::string& folder);

}  // namespace UniverseLock

// Holds the universe's lock for one operation; see above.
class UniverseGuard {
public:
    explicit UniverseGuard(const std::string& folder);
    ~UniverseGuard();
    UniverseGuard(const UniverseGuard&) = delete;
    UniverseGuard& operator=(const UniverseGuard&) = delete;

    bool Held() const { return m_held; }
    explicit operator bool() const { return m_held; }

private:
    bool m_held = false;
    bool m_counted = false;  // whether the process's entry for the folder counts this guard
    unsigned long long m_dev = 0, m_ino = 0;  // the folder's identity
};
