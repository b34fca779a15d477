#pragma once
// Writes a file so that the last good copy survives any failure: the bytes go to a temporary
// file in the same folder, which is flushed, checked and synced, and only then renamed over the
// old file. Destroying the object without Commit removes the temporary file.
// In a folder shut to everyone but its owner (the universe folder) the file is the owner's
// alone (0600); elsewhere it is readable as the umask allows.
//
// Two files that must change together (a save's game file and record book) are written in two
// steps: Prepare both, note both temporary names in a journal (storage/SaveJournal), then
// Publish both. A rename that fails after the journal was written keeps its temporary file
// (Release), so that the save's transaction settles the pair: it puts the previous pair back
// unless the new one is proven whole.
#include <cstdio>
#include <memory>
#include <string>

class CAtomicFile {
public:
    // Temporary files are named after their file: the file's name, this, six letters or digits.
    static constexpr const char* kTemporaryMark = ".tmp";
    static constexpr int kTemporarySuffix = 6;

    CAtomicFile() = default;
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    // Creates the temporary file beside `path`; nullptr when it cannot be created.
    FILE* Open(const std::string& path);
    FILE* Stream() const { return m_fp; }
    // Prepare, then Publish. False on any failure: the old file is then untouched and the
    // temporary one removed.
    bool Commit();
    // Flushes, checks the stream for any earlier write error, syncs and closes the temporary
    // file. False on any failure (the temporary file is then removed).
    bool Prepare();
    // Renames the prepared temporary file over the file and syncs the folder. False when the
    // rename failed; the temporary file is then still there.
    bool Publish();
    // Forgets the temporary file without removing it (a journal names it).
    void Release();
    void Abandon();

    // Writes `size` bytes as the whole new file at `path`, as Open, a write and Commit do.
    static bool WriteWhole(const std::string& path, const void* data, size_t size);

    // The temporary file's path while there is one, else "".
    const std::string& TemporaryPath() const { return m_temp; }
    // Whether `name` (a file name, no folder) is a temporary file of the file named `of`.
    static bool IsTemporaryOf(const std::string& name, const std::string& of);

private:
    FILE* m_fp = nullptr;
    int m_fd = -1;  // the descriptor under m_fp, for the sync
    std::unique_ptr<char[]> m_buffer;  // m_fp's, freed only after it is closed
    bool m_prepared = false;
    std::string m_path;
    std::string m_temp;
};
