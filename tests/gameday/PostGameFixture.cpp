/*
 * Builds a two-team league in memory, points the game window at it, and gives each fixture its own
 * temporary folder for text files. A test adjusts the tables, then either calls the post-game
 * update itself or runs PlayGame and reads back the log and box files. The window holds raw
 * pointers into the vectors, so a test that resizes one must set its pointer again.
 */
#include "PostGameFixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

PostGameFixture::PostGameFixture(unsigned seed, int stage) : GameFixture(seed) {
    state->SetYear(kYear);
    state->SetStage(stage);
    state->SetTeamCount(2);
    schedule.resize(2 * 26);
    for (int t = 0; t < 2; ++t)
        for (int e = 0; e < 26; ++e) {
            // Entry e carries stage e + 1, so a game at stage 10 is entry 9.
            ScheduleEntry& s = Sched(t, e);
            s.Clear();
            s.SetStage(e + 1);
            s.SetSite(t == 0 ? 0 : 1);
            s.SetOpponent(1 - t);
        }
    lines.resize(92 * 16);
    for (auto& l : lines) l.Reset(kYear);
    for (int p = 0; p < 92; ++p) players[p].SetFirstSeasonLine(16 * p);
    counts.SetSeasonLines(static_cast<int>(lines.size()));
    week.resize(WeekPerformanceEntry::kEntries);
    for (auto& w : week) w.Clear();
    book = std::make_unique<RecordBook>();
    settings = std::make_unique<UniverseSettings>();
    // The process id separates parallel test runs; the counter separates fixtures within one run.
    static int serial = 0;
    folder = std::filesystem::temp_directory_path() /
        ("qrv_gameday_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(folder);
    settings->SetPath(UniverseSettings::kUniverseFolder, folder.string());

    CGameWindowDlg& G = g();
    G.m_pSchedule = schedule.data();
    G.m_pSeasonLines = lines.data();
    G.m_pWeekPerformance = week.data();
    G.m_pUniverseSettings = settings.get();
    for (auto& plane : G.m_pRecordBook) plane = book.get();
    G.m_hooks = &hooks;
    std::snprintf(G.m_location, sizeof G.m_location, "Homeville, HS");
    std::snprintf(G.m_weekLabel, sizeof G.m_weekLabel, "Week 5, 2004");
    // LogPath and BoxPath spell out these two numbers, so change them together.
    G.m_logNumber = 17;
    G.m_boxNumber = 18;
    G.m_totalAttendance = 654;
    G.m_totalCapacity = 700;
    const int tiers[6][2] = {{120, 130}, {90, 100}, {200, 210}, {230, 240}, {5, 8}, {0, 12}};
    for (int t = 0; t < 6; ++t) {
        G.m_seatTiers[t][0] = tiers[t][0];
        G.m_seatTiers[t][1] = tiers[t][1];
    }
    G.m_temperature = 58;
    G.m_weather = 1;
}

PostGameFixture::~PostGameFixture() {
    // The base class would destroy the game only after this body, when the folder is already gone.
    game.reset();  // closes any file still open
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void PostGameFixture::PlayGame(bool log, bool box) {
    CGameWindowDlg& G = g();
    G.m_watched = 0;
    G.m_writeLog = log ? 1 : 0;
    G.m_writeBox = box ? 1 : 0;
    G.DoModal();
}

// Binary mode keeps line endings as written; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string PostGameFixture::LogText() const { return ReadFile(LogPath()); }
std::string PostGameFixture::BoxText() const { return ReadFile(BoxPath()); }
