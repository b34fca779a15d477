#pragma once
// The engine's two-team fixture with what the post-game work writes besides: a schedule, the
// season lines, the record book, the week's performance table, a universe folder for the text
// files and game day's hooks.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameFixture.h"
#include "gameday/GameFiles.h"
#include "league/SeasonRecords.h"
#include "league/UniverseSettings.h"

struct PostGameFixture : GameFixture {
    explicit PostGameFixture(unsigned seed = 7, int stage = 10);
    ~PostGameFixture();

    std::vector<ScheduleEntry> schedule;
    std::vector<PlayerSeasonLine> lines;
    std::vector<WeekPerformanceEntry> week;
    std::unique_ptr<RecordBook> book;
    std::unique_ptr<UniverseSettings> settings;
    std::filesystem::path folder;
    CGameDayHooks hooks;

    static constexpr int kYear = 2004;

    ScheduleEntry& Sched(int team, int entry) { return schedule[26 * team + entry]; }
    // Marks team t's game of week entry w played (grade above 0).
    void MarkPlayed(int team, int entry) { Sched(team, entry).SetGrade(150); }
    PlayerRecord& Player(int entry) { return players[g().m_roster[entry][kPlayer]]; }
    int32_t& Cell(int plane, int scope, int category, int row, int rank) {
        return book->Cell(plane - 1, scope, category, row, rank);
    }
    // The whole quick game, files included.
    void PlayGame(bool log = true, bool box = true);
    std::filesystem::path LogPath() const { return folder / "00000017.qlg"; }
    std::filesystem::path BoxPath() const { return folder / "00000018.qbx"; }
    std::string LogText() const;
    std::string BoxText() const;
};

std::string ReadFile(const std::filesystem::path& path);
