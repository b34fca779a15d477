#include "season/GameTextIndex.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "league/LeagueLogic.h"
#include "storage/GameTextIndexCheck.h"

namespace GameTextIndex {

namespace {

long EntryOffset(int number) { return kHeaderSize + static_cast<long>(kEntrySize) * (number - 1); }

// The index's parts are put together in memory and written with one positioned write each
// (the header of a new index, an entry, the count): a buffered stream would read the whole
// index back in before every append, and seek and flush twice over. All of the bytes at the offset, or the failure reported as a full disk.
bool PutAt(CLeagueLogic& logic, int fd, const unsigned char* bytes, size_t size, long offset) {
    if (pwrite(fd, bytes, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size)) return true;
    logic.ReportWriteFailure();
    return false;
}

// An index that already holds the entries before `count`; a shorter file would leave a gap
// of nothing in front of the new entry.
int OpenForEntry(const std::string& path, int count) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size < EntryOffset(count)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

bool Write(CLeagueLogic& logic, const std::string& path, const char* signature, int count,
           const GameTextIndexEntry& entry) {
    if (count < 1) return false;
    int fd = -1;
    bool ok = true;
    if (count == 1) {
        // A new index holding nothing yet: its count stays 0 until the first entry is whole.
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        unsigned char header[kHeaderSize];
        std::memcpy(header, signature, 16);
        EncodeGameTextIndexCount(0, header + 16);
        ok = PutAt(logic, fd, header, sizeof header, 0);
    } else {
        fd = OpenForEntry(path, count);
        if (fd < 0) return false;
    }
    // The entry first, then the count that takes it in: whatever fails on the way, the index
    // never claims an entry it does not hold whole.
    if (ok) {
        unsigned char bytes[kEntrySize];
        EncodeGameTextIndexEntry(entry, bytes);
        ok = PutAt(logic, fd, bytes, sizeof bytes, EntryOffset(count));
    }
    if (ok) {
        unsigned char counted[4];
        EncodeGameTextIndexCount(count, counted);
        ok = PutAt(logic, fd, counted, sizeof counted, 16);
    }
    return close(fd) == 0 && ok;
}

}  // namespace GameTextIndex
