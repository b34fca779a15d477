#pragma once
// The lock that keeps the updater off a folder a program runs from. The game and the editor
// hold a shared lock on the folder of their program file for as long as they run; the updater
// takes the lock for itself (exclusive) before it replaces programs in a folder, and a held
// lock means a program of that folder still runs. The lock is on the folder itself, so that it
// needs no write there and holds across updates that replace the program files.
#include <string>

namespace InstallLock {

// Holds the shared lock on `folder` until the program ends; false when it cannot be taken
// (the folder is gone, or an update holds it: the program runs all the same).
bool HoldWhileRunning(const std::string& folder);

// The updater's lock on a folder, held while the object lives.
class Exclusive {
public:
    explicit Exclusive(const std::string& folder);
    ~Exclusive();
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;
    // A running program holds the folder. A folder that cannot be opened or locked at all (a
    // file system without locks) is not in use: no program could hold it either.
    bool InUse() const { return m_inUse; }

private:
    int m_fd = -1;
    bool m_inUse = false;
};

}  // namespace InstallLock
