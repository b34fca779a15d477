#include "season/GameTextIndex.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

#include "league/LeagueLogic.h"

namespace GameTextIndex {

namespace {

int ReadShort(std::FILE* f, bool& ok)
{
    const int lo = std::fgetc(f), hi = std::fgetc(f);
    if (lo == EOF || hi == EOF) {
        ok = false;
        return 0;
    }
    return CLeagueLogic::BytesToShort(lo, hi);
}

void PutShort(CLeagueLogic& logic, int value, std::FILE* f)
{
    int lo = 0, hi = 0;
    CLeagueLogic::ShortToBytes(value, lo, hi);
    logic.PutByte(lo, f);
    logic.PutByte(hi, f);
}

}  // namespace

ReadStatus Read(const std::string& path, const char* signature, std::vector<GameTextIndexEntry>& out)
{
    out.clear();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr)
        return ReadStatus::kMissing;
    char sig[16];
    if (std::fread(sig, 1, 16, f) != 16 || std::memcmp(sig, signature, 16) != 0) {
        std::fclose(f);
        return ReadStatus::kBadSignature;
    }
    bool ok = true;
    const int low = ReadShort(f, ok), high = ReadShort(f, ok);
    const long count = ok ? low + high * 32768L : 0;
    for (long k = 0; k < count; ++k) {
        char number[8], title[36];
        if (std::fread(number, 1, 8, f) != 8 || std::fread(title, 1, 36, f) != 36)
            break;
        GameTextIndexEntry e;
        e.number.assign(number, 8);
        e.title.assign(title, strnlen(title, 36));
        e.stage = ReadShort(f, ok);
        e.year = ReadShort(f, ok);
        e.home = ReadShort(f, ok);
        e.visitor = ReadShort(f, ok);
        if (!ok)
            break;
        out.push_back(e);
    }
    std::fclose(f);
    return ReadStatus::kOk;
}

bool Write(CLeagueLogic& logic, const std::string& path, const char* signature, int count,
           const GameTextIndexEntry& entry)
{
    if (count < 1)
        return false;
    if (count == 1) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr)
            return false;
        logic.PutSignature(signature, f);
        PutShort(logic, 0, f);
        PutShort(logic, 0, f);
        logic.FlushFile(f);
        std::fclose(f);
    }
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (f == nullptr)
        return false;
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
    PutShort(logic, entry.home, f);
    PutShort(logic, entry.visitor, f);
    logic.FlushFile(f);
    std::fclose(f);
    return true;
}

}  // namespace GameTextIndex
