#pragma once
// Writes a file so that the last good copy survives any failure: the bytes go to a temporary
// file in the same folder, which is flushed, checked and synced, and only then renamed over the
// old file. Destroying the object without Commit removes the temporary file.
#include <cstdio>
#include <string>

class CAtomicFile {
public:
    CAtomicFile() = default;
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Creates the temporary file beside `path`; nullptr when it cannot be created.
    FILE* Open(const std::string& path);
    FILE* Stream() const { return m_fp; }
    // Flushes, checks the stream for any earlier write error, syncs, closes and renames.
    // False on any failure: the old file is then untouched and the temporary one removed.
    bool Commit();
    void Abandon();

private:
    FILE* m_fp = nullptr;
    std::string m_path;
    std::string m_temp;
};
