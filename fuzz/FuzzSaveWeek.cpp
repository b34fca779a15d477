// A real save with values changed, loaded as the game loads it and played for a week. The input
// is a list of changes of 7 bytes each: which block (1 byte), which record (2 bytes), which word
// (2 bytes) and the new value (2 bytes, signed), numbers low byte first and taken modulo what
// the block holds. The changed league is written with the game's writers over the seed save;
// when the load takes it (its reader and the league validity check), the stage it stands at is
// played with every game. A value the load lets through but the week cannot play with is a
// crash, a sanitizer report or a hang here.
//
// The team nicknames file of the universe can be changed too (block kNicknames): its values go
// through the start-up's reader and are used only when it takes them.
#include <algorithm>
#include <cstdio>

#include "fuzz/FuzzLeague.h"
#include "fuzz/FuzzSupport.h"
#include "league/Random.h"
#include "league/UniverseFiles.h"
#include "platform/Headless.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "storage/LoadGame.h"
#include "storage/RecordBookFile.h"
#include "storage/SavedGameFile.h"
#include "storage/SavedGameFiles.h"

namespace {

constexpr size_t kChangeBytes = 7;
constexpr size_t kMaxChanges = 24;

enum Block {
    kState,
    kPlayers,
    kQuarterbacks,
    kSeasonLines,
    kHistories,
    kOffers,
    kScouts,
    kCoaches,
    kAgents,
    kTeams,
    kSchedule,
    kHallOfFame,
    kWeekPerformances,
    kCities,
    kRecordBook,
    kNewGameOptions,
    kNicknames,
    kBlocks
};

constexpr int kSavedStateWords = 85123;  // words 0-85122 of the league state are saved
constexpr int kNicknameValues = 4;  // conference, division, first season, home city

struct Change {
    int block, record, word, value;
};

std::vector<Change> Changes(const uint8_t* data, size_t size) {
    std::vector<Change> changes;
    for (size_t at = 0; at + kChangeBytes <= size && changes.size() < kMaxChanges; at += kChangeBytes) {
        const uint8_t* c = data + at;
        changes.push_back(
            {c[0] % kBlocks, c[1] | (c[2] << 8), c[3] | (c[4] << 8), static_cast<int16_t>(c[5] | (c[6] << 8))});
    }
    return changes;
}

template <class Rec>
void Set(std::vector<Rec>& records, const Change& c) {
    if (records.empty()) return;
    records[static_cast<size_t>(c.record) % records.size()][c.word % Rec::kWords] = c.value;
}

void SetRecordBook(RecordBook& book, const Change& c) {
    // The record and word numbers together address every cell of the seven planes.
    size_t cell = (static_cast<size_t>(c.record) << 16 | static_cast<size_t>(c.word));
    size_t cells = 0;
    for (int p = 0; p < RecordBook::kPlanes; ++p) cells += book.plane[p].size();
    cell %= cells;
    for (int p = 0; p < RecordBook::kPlanes; ++p) {
        if (cell < book.plane[p].size()) {
            book.plane[p][cell] = c.value;
            return;
        }
        cell -= book.plane[p].size();
    }
}

void SetNickname(UniverseSettings& s, const Change& c) {
    const int team = c.record % UniverseSettings::kTeams;
    switch (c.word % kNicknameValues) {
    case 0: s.SetConference(team, c.value); break;
    case 1: s.SetDivision(team, c.value); break;
    case 2: s.SetFirstSeason(team, c.value); break;
    default: s.SetHomeCity(team, c.value); break;
    }
}

void Apply(LeagueBlocks& b, UniverseSettings& nicknames, const Change& c) {
    switch (c.block) {
    case kState:
        (*b.state)[static_cast<int>((static_cast<size_t>(c.record) << 16 | static_cast<size_t>(c.word)) %
                                    kSavedStateWords)] = c.value;
        break;
    case kPlayers: Set(b.players, c); break;
    case kQuarterbacks: Set(b.quarterbacks, c); break;
    case kSeasonLines: Set(b.seasonLines, c); break;
    case kHistories: Set(b.histories, c); break;
    case kOffers: Set(b.offers, c); break;
    case kScouts: Set(b.scouts, c); break;
    case kCoaches: Set(b.coaches, c); break;
    case kAgents: Set(b.agents, c); break;
    case kTeams: Set(b.teams, c); break;
    case kSchedule: Set(b.schedule, c); break;
    case kHallOfFame: Set(b.hallOfFame, c); break;
    case kWeekPerformances: Set(b.weekPerformances, c); break;
    case kCities: Set(b.cities, c); break;
    case kRecordBook: SetRecordBook(*b.recordBook, c); break;
    case kNewGameOptions:
        (*b.settings)[SavedGameFile::kFirstNewGameOption + c.word % SavedGameFile::kNewGameOptions] = c.value;
        break;
    default: SetNickname(nicknames, c); break;
    }
}

// The league as loaded from the seed save, kept aside: every input starts from it.
struct Start {
    LeagueBlocks blocks;
    UniverseSettings settings;
};

const Start& TheStart() {
    static const Start* start = [] {
        auto* s = new Start;
        const fuzz::FuzzLeague& league = fuzz::SeedLeague();
        fuzz::CopyGameBlocks(league.blocks, s->blocks);
        s->settings = league.settingsAfterLoad;
        return s;
    }();
    return *start;
}

// Writes the changed league over the seed save's game file and record book.
bool WriteSave(CLeagueLogic& logic, const LeagueBlocks& b, const std::string& base) {
    FILE* game = std::fopen((base + kGameFileExt).c_str(), "wb");
    FILE* book = std::fopen((base + kRecordBookExt).c_str(), "wb");
    if (game) SavedGameFile::Write(logic, b, *b.settings, game);
    if (book) RecordBookFile::Write(logic, *b.recordBook, book);
    const bool ok = game && book;
    if (game) std::fclose(game);
    if (book) std::fclose(book);
    return ok;
}

// The nicknames as the start-up would take them from a changed file; false when it refuses them.
bool ReadNicknames(CLeagueLogic& logic, UniverseSettings& nicknames, UniverseSettings& settings) {
    const std::string path = fuzz::ScratchPath("quorv.qni");
    nicknames.SetPath(UniverseSettings::kNicknameFilePath, path);
    logic.m_pSettings = &nicknames;
    if (!logic.WriteNicknameFile()) fuzz::Broken("cannot write " + path);
    return ReadNicknameFile(path, settings) == UniverseFileResult::kOk;
}

void PlayStage(fuzz::FuzzLeague& league) {
    LeagueBlocks& b = league.blocks;
    CWeekDriver driver(league.logic);
    driver.PrepareIfNeeded();
    const int stage = b.state->Stage();
    if (stage >= kStageSeasonComplete) return;
    driver.PlayStage();
    b.state->SetPhase(PhaseForStage(b.state->Stage(), b.state->Stage() == kStageSeasonComplete));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Start& start = TheStart();
    fuzz::FuzzLeague& league = fuzz::SeedLeague();
    headless::Reset();
    SeedRandom(1);

    LeagueBlocks changed;
    fuzz::CopyGameBlocks(start.blocks, changed);
    UniverseSettings nicknames = start.settings;
    bool nicknamesChanged = false;
    for (const Change& c : Changes(data, size)) {
        Apply(changed, nicknames, c);
        nicknamesChanged = nicknamesChanged || c.block == kNicknames;
    }
    // A league the writer cannot write is never on a disk.
    if (!SavedGameFile::BlocksConsistent(changed, changed.settings->CityCount())) return 0;

    *league.blocks.settings = start.settings;
    if (nicknamesChanged && !ReadNicknames(league.logic, nicknames, *league.blocks.settings)) return 0;
    league.logic.Attach(league.blocks);
    if (!WriteSave(league.logic, changed, league.universe + "/" + league.key)) fuzz::Broken("cannot write the save");
    if (LoadSavedGame(league.blocks, league.logic, league.key) != SaveFailure::kNone) return 0;
    PlayStage(league);
    return 0;
}
