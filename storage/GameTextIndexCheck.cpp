#include "storage/GameTextIndexCheck.h"

#include <algorithm>
#include <cstring>

#include "league/AtomicFile.h"
#include "league/LeagueLogic.h"
#include "league/LeagueState.h"
#include "league/UniverseSettings.h"
#include "platform/Paths.h"
#include "storage/SaveChecksums.h"

namespace {
constexpr size_t kNumberBytes = 8;
constexpr size_t kTitleBytes = 36;

// Text as the game writes it: the single-byte set's letters, digits, signs and spaces (team
// names the user typed may hold any of them, 0x80-0x9F too), no control byte and none of the
// five bytes the set leaves unassigned.
bool Printable(unsigned char c) {
    return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

bool IsTeam(int team) { return team >= 0 && team < UniverseSettings::kTeams; }

void PutShort(unsigned char* out, int value) {
    int lo = 0, hi = 0;
    CLeagueLogic::ShortToBytes(value, lo, hi);
    out[0] = static_cast<unsigned char>(lo);
    out[1] = static_cast<unsigned char>(hi);
}
}  // namespace

bool IsSoundGameTextEntry(const GameTextIndexEntry& e) {
    if (!IsSaveKey(e.number) || e.title.empty() || e.title.size() > kTitleBytes) return false;
    for (char c : e.title)
        if (!Printable(static_cast<unsigned char>(c))) return false;
    return e.stage >= kStageFirstExhibition && e.stage <= kStageChampionship && IsTeam(e.homeTeam) &&
        IsTeam(e.visitingTeam) && e.homeTeam != e.visitingTeam;
}

void EncodeGameTextIndexEntry(const GameTextIndexEntry& entry, unsigned char out[kGameTextIndexEntrySize]) {
    std::memset(out, 0, kGameTextIndexEntrySize);
    std::memcpy(out, entry.number.data(), std::min(kNumberBytes, entry.number.size()));
    std::memcpy(out + kNumberBytes, entry.title.data(), std::min(kTitleBytes, entry.title.size()));
    PutShort(out + 44, entry.stage);
    PutShort(out + 46, entry.year);
    PutShort(out + 48, entry.homeTeam);
    PutShort(out + 50, entry.visitingTeam);
}

void EncodeGameTextIndexCount(int count, unsigned char out[4]) {
    PutShort(out, count % 32768);
    PutShort(out + 2, count / 32768);
}

GameTextIndexCheck CheckGameTextIndex(const std::string& universe, const std::string& path, const char* signature,
                                      const char* textExt) {
    GameTextIndexCheck check;
    SaveChecksums::FileBytes bytes;
    if (!SaveChecksums::ReadFile(path, bytes, nullptr)) return check;
    int claimed = 0;
    std::vector<GameTextIndexEntry> held;
    // A damaged header (its signature or count changed, or the file cut inside it) is made
    // again from the entries behind it, each looked at as a damaged count's are.
    check.headerDamaged =
        ParseGameTextIndex(bytes.data.get(), bytes.size, signature, claimed, held) != GameTextIndexResult::kOk;
    check.status = GameTextIndexResult::kOk;
    const size_t whole = held.size(), counted = check.headerDamaged ? whole : static_cast<size_t>(claimed);
    // One whole entry past the count is an append whose count never followed; more is a count
    // that was damaged, and every entry held is looked at.
    const bool countSound = !check.headerDamaged && whole <= counted + 1;
    if (countSound && whole > counted) held.resize(counted);
    check.cutShort = whole < counted ? static_cast<int>(counted - whole) : 0;
    check.count = static_cast<int>(std::min(whole, counted));
    for (GameTextIndexEntry& e : held) {
        if (IsSoundGameTextEntry(e) && Paths::FileExists(GameTextPath(universe, e.number, textExt)))
            check.kept.push_back(std::move(e));
        else ++check.dropped;
    }
    check.recounted = !countSound;
    return check;
}

bool WriteGameTextIndex(const std::string& path, const char* signature,
                        const std::vector<GameTextIndexEntry>& entries) {
    std::vector<unsigned char> bytes(kGameTextIndexHeaderSize + kGameTextIndexEntrySize * entries.size());
    std::memcpy(bytes.data(), signature, 16);
    EncodeGameTextIndexCount(static_cast<int>(entries.size()), bytes.data() + 16);
    for (size_t k = 0; k < entries.size(); ++k)
        EncodeGameTextIndexEntry(entries[k], bytes.data() + kGameTextIndexHeaderSize + kGameTextIndexEntrySize * k);
    return CAtomicFile::WriteWhole(path, bytes.data(), bytes.size());
}
