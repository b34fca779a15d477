#include "season/GameTextIndex.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

#include "league/LeagueLogic.h"

namespace GameTextIndex {

namespace {

void PutShort(CLeagueLogic& logic, int value, std::FILE* f) {
    int lo = 0, hi = 0;
    CLeagueLogic::ShortToBytes(value, lo, hi);
    logic.PutByte(lo, f);
    logic.PutByte(hi, f);
}

}  // namespace

bool Write(CLeagueLogic& logic, const std::string& path, const char* signature, int count,
           const GameTextIndexEntry& entry) {
    if (count < 1) return false;
    if (count == 1) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) return false;
        logic.PutSignature(signature, f);
        PutShort(logic, 0, f);
        PutShort(logic, 0, f);
        logic.FlushFile(f);
        std::fclose(f);
    }
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr) return false;
    std::fseek(f, 16, SEEK_SET);
    PutShort(logic, count % 32768, f);
    PutShort(logic, count / 32768, f);
    std::fseek(f, kHeaderSize + static_cast<long>(kEntrySize) * (count - 1), SEEK_SET);
    char number[8] = {}, title[36] = {};
    std::memcpy(number, entry.number.data(), std::min<size_t>(8, entry.number.size()));
    std::memcpy(title, entry.title.data(), std::min<size_t>(36, entry.title.size()));
    for (char c : number) logic.PutByte(static_cast<unsigned char>(c), f);
    for (char c : title) logic.PutByte(static_cast<unsigned char>(c), f);
    PutShort(logic, entry.stage, f);
    PutShort(logic, entry.year, f);
    PutShort(logic, entry.homeTeam, f);
    PutShort(logic, entry.visitingTeam, f);
    logic.FlushFile(f);
    std::fclose(f);
    return true;
}

}  // namespace GameTextIndex
