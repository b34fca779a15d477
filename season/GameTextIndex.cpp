#include "season/GameTextIndex.h"

#include <sys/stat.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "league/LeagueLogic.h"

namespace GameTextIndex {

namespace {

void PutShort(CLeagueLogic& logic, int value, std::FILE* f) {
    int lo = 0, hi = 0;
    CLeagueLogic::ShortToBytes(value, lo, hi);
    logic.PutByte(lo, f);
    logic.PutByte(hi, f);
}

// Everything written so far has reached the file and nothing failed on the way.
bool Flushed(CLeagueLogic& logic, std::FILE* f) { return logic.FlushFile(f) && !std::ferror(f); }

void PutCount(CLeagueLogic& logic, int count, std::FILE* f) {
    PutShort(logic, count % 32768, f);
    PutShort(logic, count / 32768, f);
}

void PutEntry(CLeagueLogic& logic, const GameTextIndexEntry& entry, std::FILE* f) {
    char number[8] = {}, title[36] = {};
    std::memcpy(number, entry.number.data(), std::min<size_t>(8, entry.number.size()));
    std::memcpy(title, entry.title.data(), std::min<size_t>(36, entry.title.size()));
    for (char c : number) logic.PutByte(static_cast<unsigned char>(c), f);
    for (char c : title) logic.PutByte(static_cast<unsigned char>(c), f);
    PutShort(logic, entry.stage, f);
    PutShort(logic, entry.year, f);
    PutShort(logic, entry.homeTeam, f);
    PutShort(logic, entry.visitingTeam, f);
}

long EntryOffset(int number) { return kHeaderSize + static_cast<long>(kEntrySize) * (number - 1); }

// A new index holding nothing yet: its count stays 0 until the first entry is complete.
std::FILE* Create(CLeagueLogic& logic, const std::string& path, const char* signature) {
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    if (f == nullptr) return nullptr;
    logic.PutSignature(signature, f);
    PutCount(logic, 0, f);
    if (!Flushed(logic, f)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// An index that already holds the entries before `count`; a shorter file would leave a gap
// of nothing in front of the new entry.
std::FILE* OpenForEntry(const std::string& path, int count) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr) return nullptr;
    struct stat st;
    if (fstat(fileno(f), &st) != 0 || st.st_size < EntryOffset(count)) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

}  // namespace

bool Write(CLeagueLogic& logic, const std::string& path, const char* signature, int count,
           const GameTextIndexEntry& entry) {
    if (count < 1) return false;
    std::FILE* f = count == 1 ? Create(logic, path, signature) : OpenForEntry(path, count);
    if (f == nullptr) return false;
    // The entry first, then the count that takes it in: whatever fails on the way, the index
    // never claims an entry it does not hold whole.
    bool ok = std::fseek(f, EntryOffset(count), SEEK_SET) == 0;
    if (ok) {
        PutEntry(logic, entry, f);
        ok = Flushed(logic, f);
    }
    if (ok && std::fseek(f, 16, SEEK_SET) == 0) {
        PutCount(logic, count, f);
        ok = Flushed(logic, f);
    } else {
        ok = false;
    }
    return std::fclose(f) == 0 && ok;
}

}  // namespace GameTextIndex
