#pragma once
// The league's data blocks as the view owns them: universe blocks for the whole run, install
// tables from start-up, and the game blocks of the league in play. Every other holder takes
// pointer copies (CLeagueLogic::Attach) and takes them anew after a block is grown or rebuilt.
#include <functional>
#include <memory>
#include <vector>
#include "controls/ColorScheme.h"
#include "league/InstallRecords.h"
#include "league/LeagueCounts.h"
#include "league/LeagueState.h"
#include "league/ManagerName.h"
#include "league/PlayerRecord.h"
#include "league/SeasonHistoryRecord.h"
#include "league/SeasonRecords.h"
#include "league/StaffRecords.h"
#include "league/TeamRecord.h"
#include "league/TextSlot.h"
#include "league/UniverseSettings.h"

struct LeagueBlocks {
    // For the whole run. The counts block is released last of all (declared first).
    std::unique_ptr<LeagueCounts> counts = std::make_unique<LeagueCounts>();
    std::unique_ptr<UniverseSettings> settings = std::make_unique<UniverseSettings>();
    std::unique_ptr<ColorScheme> colours = std::make_unique<ColorScheme>();

    // Install tables, filled at start-up.
    std::vector<InjuryType> injuryTypes;
    std::vector<InjuryNameSlot> injuryNames;
    std::vector<StateRecord> states;
    std::vector<StateNameSlot> stateNames;
    std::vector<StateAbbrevSlot> stateAbbrevs;
    std::vector<CityRecord> cities;
    std::vector<CityNameSlot> cityNames;
    std::vector<CityAbbrevSlot> cityAbbrevs;
    std::vector<HomeTownEntry> homeTowns;
    std::vector<PlayCall> playCalls;

    // The league in play; empty while none is loaded.
    std::unique_ptr<LeagueState> state;
    std::unique_ptr<ManagerName> managerName;
    std::vector<PlayerRecord> players;
    std::vector<LastNameSlot> lastNames;
    std::vector<FirstNameSlot> firstNames;
    std::vector<QuarterbackRecord> quarterbacks;
    std::vector<PlayerSeasonLine> seasonLines;
    std::vector<SeasonHistoryRecord> histories;  // newest first
    std::vector<FreeAgentOfferRecord> offers;  // empty outside free agency
    std::vector<ScoutRecord> scouts;
    std::vector<CoachRecord> coaches;
    std::vector<AgentRecord> agents;
    std::vector<TeamRecord> teams;
    std::vector<ScheduleEntry> schedule;  // 32 teams x 26 weeks
    std::vector<HallOfFameEntry> hallOfFame;
    std::vector<WeekPerformanceEntry> weekPerformances;
    std::unique_ptr<RecordBook> recordBook;

    bool LeagueLoaded() const { return state != nullptr; }

    // Frees every game block and sets their counts to 0 (the install and universe blocks stay).
    void FreeGame();
    // Frees the league in play and allocates a fresh one: a constructed league state and
    // manager name, 32 teams, the schedule, the week performances, the record book and one
    // season history. Players, staff and agents are added by the new-game step.
    void NewGame();
    // Copies the league in play of another set of blocks over this one's: the counts, the league
    // state, the manager name and every game table. The record book is left as it is (a copy made
    // to build the next season on keeps the regular season's book where it was).
    void CopyGame(const LeagueBlocks& from);

    // Grow-and-copy: appends players with their names and quarterback records (a new player's
    // word 237 indexes newQbs, or is -1) behind the old ones, then rebuilds the season lines.
    void AppendPlayers(const std::vector<PlayerRecord>& newPlayers, const std::vector<LastNameSlot>& newLast,
                       const std::vector<FirstNameSlot>& newFirst, const std::vector<QuarterbackRecord>& newQbs);
    // Keeps, in their order, the players for which keep(index) is true with their names and
    // quarterback records, then rebuilds the season lines.
    void KeepPlayers(const std::function<bool(int)>& keep);
    // Every player gets 16 fresh lines (year of the league, team 99) from line 16 x index.
    void RebuildSeasonLines();

    void AppendCoaches(const std::vector<CoachRecord>& more);
    void AppendScouts(const std::vector<ScoutRecord>& more);
    void AppendHallOfFame(const std::vector<HallOfFameEntry>& more);
    // The new season's record goes to index 0; the others move down.
    void InsertNewSeasonHistory();
};
