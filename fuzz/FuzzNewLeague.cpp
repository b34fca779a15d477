// The install folder's player data file with values changed, read by New Game and built into a
// league. The input's first byte is the draft mode (modulo 4); then come changes of 5 bytes
// each: which player (2 bytes, modulo the players of the file), which word (1 byte, modulo the
// 91 words a record stores; 255 names the header instead: the player number then chooses the
// start year, the salary cap or a draft-order entry) and the new value (2 bytes, signed),
// numbers low byte first. The changed file is written by the editor, which writes only what its
// reader takes; when New Game takes it, the league it builds must be one the game can save and
// load again. A value the reader lets through but a new league cannot be built from is a crash,
// a sanitizer report, a hang or a league the load check refuses.
#include <filesystem>

#include "app/BatchStartUp.h"
#include "app/LeagueServices.h"
#include "league/PlayerFile.h"
#include "fuzz/FuzzSupport.h"
#include "league/Random.h"
#include "platform/Headless.h"
#include "storage/LeagueValidity.h"
#include "storage/NewLeague.h"

namespace {

constexpr size_t kChangeBytes = 5;
constexpr size_t kMaxChanges = 24;
constexpr int kHeaderWord = 255;

// The view as start-up leaves it, and the install's player file.
struct Start {
    LeagueBlocks view;
    NewLeagueRequest request;
    CPlayerFile players;
};

Start& TheStart() {
    static Start* start = [] {
        auto* s = new Start;
        const std::string universe = fuzz::ScratchPath("universe");
        std::error_code ec;
        std::filesystem::create_directories(universe, ec);
        std::string error;
        if (!LoadInstallForNewLeague(s->view, s->request, fuzz::InstallFolder(), universe, &error))
            fuzz::Broken("the install folder does not load: " + error);
        if (!s->players.Read(fuzz::InstallFolder() + "/" + kPlayerFileName))
            fuzz::Broken("the install folder's player file does not read");
        s->view.settings->SetCoachResetsDepthChart(1);
        s->view.settings->SetScoutsFillRoster(1);
        s->view.settings->SetCoachResetsGamePlan(1);
        s->request.choices.firstName = "Fuzz";
        s->request.choices.lastName = "Tester";
        s->request.draftRun = InitialDraftRun::kComputer;
        return s;
    }();
    return *start;
}

void Change(CPlayerFile& file, int record, int word, int value) {
    if (word == kHeaderWord) {
        if (record % 34 == 0) file.m_nStartYear = value;
        else if (record % 34 == 1) file.m_nSalaryCap = value;
        else file.m_nDraftOrder[record % 34 - 2] = value;
        return;
    }
    const int players = file.CountInUse();
    if (players > 0) file.m_players[static_cast<size_t>(record % players)][word % PlayerFileRecord::kFileWords] = value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Start& start = TheStart();
    CPlayerFile file = start.players;
    for (size_t at = 1; at + kChangeBytes <= size && (at - 1) / kChangeBytes < kMaxChanges; at += kChangeBytes) {
        const uint8_t* c = data + at;
        Change(file, c[0] | (c[1] << 8), c[2], static_cast<int16_t>(c[3] | (c[4] << 8)));
    }
    const std::string path = fuzz::ScratchPath("players.qdt");
    if (!file.Write(path)) return 0;

    headless::Reset();
    SeedRandom(1);
    NewLeagueRequest request = start.request;
    request.playerFilePath = path;
    request.choices.draftMode = data[0] % 4;
    request.choices.userTeam = data[0] / 4 % 32;
    LeagueBlocks aside;
    PrepareAside(start.view, aside);
    const NewLeagueOutcome out = BuildNewLeague(aside, request, MakeNewLeagueServices());
    if (!out.ok) {
        FUZZ_EXPECT(!out.failure.text.empty());
        return 0;
    }
    std::string faults;
    for (const LeagueValidity::Fault& f : LeagueValidity::Check(aside, 3)) faults += f.what + "; ";
    if (!faults.empty()) fuzz::Broken("the new league is one the load refuses: " + faults);
    return 0;
}
