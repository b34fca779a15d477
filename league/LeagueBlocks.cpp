/*
 * Allocates, frees, copies and resizes the tables of the league in play, and after each change
 * writes the new sizes into the counts block. Players, last names and first names are parallel
 * vectors sharing one index, while a player reaches his quarterback record and season lines
 * through indexes stored in his own record. Whatever adds or removes players therefore has to move
 * all three vectors together, renumber the quarterback links and finish with RebuildSeasonLines.
 * These steps can move or replace the storage, so pointers taken earlier have to be fetched again.
 */
#include "league/LeagueBlocks.h"

void LeagueBlocks::FreeGame() {
    state.reset();
    managerName.reset();
    players.clear();
    lastNames.clear();
    firstNames.clear();
    quarterbacks.clear();
    seasonLines.clear();
    histories.clear();
    offers.clear();
    scouts.clear();
    coaches.clear();
    agents.clear();
    teams.clear();
    schedule.clear();
    hallOfFame.clear();
    weekPerformances.clear();
    recordBook.reset();
    // Words 8, 10 and 11 are left out because they count play calls, home towns and injury types,
    // whose install tables stay loaded.
    for (int word : {0, 1, 2, 3, 4, 5, 6, 7, 9, 12, 13}) (*counts)[word] = 0;
}

void LeagueBlocks::NewGame() {
    FreeGame();
    state = LeagueState::Create();
    managerName = std::make_unique<ManagerName>();
    teams.assign(TeamRecord::kTeams, TeamRecord{});
    schedule.assign(TeamRecord::kTeams * ScheduleEntry::kWeeks, ScheduleEntry{});
    weekPerformances.assign(WeekPerformanceEntry::kEntries, WeekPerformanceEntry{});
    recordBook = std::make_unique<RecordBook>();
    histories.assign(1, SeasonHistoryRecord{});
    // FreeGame has just zeroed this count, so it is set again for the one record; the player and
    // staff counts rightly stay 0.
    counts->SetSeasonHistories(1);
}

// The source must have a league loaded, since its state and manager name are dereferenced
// unchecked, and it must be a different object, because the state here is replaced before the
// source's is read. The whole counts block is copied, install counts included, so both sets need
// the same install tables.
void LeagueBlocks::CopyGame(const LeagueBlocks& from) {
    *counts = *from.counts;
    state = LeagueState::Create();
    *state = *from.state;
    managerName = std::make_unique<ManagerName>(*from.managerName);
    players = from.players;
    lastNames = from.lastNames;
    firstNames = from.firstNames;
    quarterbacks = from.quarterbacks;
    seasonLines = from.seasonLines;
    histories = from.histories;
    offers = from.offers;
    scouts = from.scouts;
    coaches = from.coaches;
    agents = from.agents;
    teams = from.teams;
    schedule = from.schedule;
    hallOfFame = from.hallOfFame;
    weekPerformances = from.weekPerformances;
}

void LeagueBlocks::AppendPlayers(const std::vector<PlayerRecord>& newPlayers, const std::vector<LastNameSlot>& newLast,
                                 const std::vector<FirstNameSlot>& newFirst,
                                 const std::vector<QuarterbackRecord>& newQbs) {
    // Taken before anything is appended, this is the offset for the new links: with 40 records
    // already here, a new player's index 2 becomes 42. An index outside newQbs becomes -1.
    const int qbBase = static_cast<int>(quarterbacks.size());
    for (size_t i = 0; i < newPlayers.size(); ++i) {
        PlayerRecord p = newPlayers[i];
        const int q = p.QuarterbackIndex();
        p.SetQuarterbackIndex(q >= 0 && q < static_cast<int>(newQbs.size()) ? qbBase + q : -1);
        players.push_back(p);
        // A name list that is too short is filled with blank slots, so the three vectors stay
        // equally long.
        lastNames.push_back(i < newLast.size() ? newLast[i] : LastNameSlot{});
        firstNames.push_back(i < newFirst.size() ? newFirst[i] : FirstNameSlot{});
    }
    quarterbacks.insert(quarterbacks.end(), newQbs.begin(), newQbs.end());
    counts->SetPlayers(static_cast<int>(players.size()));
    counts->SetQuarterbacks(static_cast<int>(quarterbacks.size()));
    // Comes last because it sizes the lines from the final player list. It also resets the lines
    // of the players who were already here.
    RebuildSeasonLines();
}

// The callback gets the old indexes in ascending order, and the member tables stay unchanged until
// the swaps, so it may still look players up by them.
void LeagueBlocks::KeepPlayers(const std::function<bool(int)>& keep) {
    std::vector<PlayerRecord> keptPlayers;
    std::vector<LastNameSlot> keptLast;
    std::vector<FirstNameSlot> keptFirst;
    std::vector<QuarterbackRecord> keptQbs;
    for (int i = 0; i < static_cast<int>(players.size()); ++i) {
        if (!keep(i)) continue;
        PlayerRecord p = players[i];
        const int q = p.QuarterbackIndex();
        if (q >= 0 && q < static_cast<int>(quarterbacks.size())) {
            // The size before the push is the index the record is about to get: if two
            // quarterbacks are already kept, the next is number 2. Records that no kept player
            // points to are dropped.
            p.SetQuarterbackIndex(static_cast<int>(keptQbs.size()));
            keptQbs.push_back(quarterbacks[q]);
        } else {
            p.SetQuarterbackIndex(-1);
        }
        keptPlayers.push_back(p);
        keptLast.push_back(lastNames[i]);
        keptFirst.push_back(firstNames[i]);
    }
    players.swap(keptPlayers);
    lastNames.swap(keptLast);
    firstNames.swap(keptFirst);
    quarterbacks.swap(keptQbs);
    counts->SetPlayers(static_cast<int>(players.size()));
    counts->SetQuarterbacks(static_cast<int>(quarterbacks.size()));
    RebuildSeasonLines();
}

void LeagueBlocks::RebuildSeasonLines() {
    const int year = state ? state->Year() : 0;
    PlayerSeasonLine fresh{};
    fresh.Reset(year);
    seasonLines.assign(players.size() * PlayerSeasonLine::kLinesPerPlayer, fresh);
    // Each player owns a fixed run of lines, so the start follows from his index: with 16 lines
    // each, player 3 starts at 48.
    for (size_t i = 0; i < players.size(); ++i)
        players[i].SetFirstSeasonLine(static_cast<int>(i) * PlayerSeasonLine::kLinesPerPlayer);
    counts->SetSeasonLines(static_cast<int>(seasonLines.size()));
}

void LeagueBlocks::AppendCoaches(const std::vector<CoachRecord>& more) {
    coaches.insert(coaches.end(), more.begin(), more.end());
    counts->SetCoaches(static_cast<int>(coaches.size()));
}

void LeagueBlocks::AppendScouts(const std::vector<ScoutRecord>& more) {
    scouts.insert(scouts.end(), more.begin(), more.end());
    counts->SetScouts(static_cast<int>(scouts.size()));
}

void LeagueBlocks::AppendHallOfFame(const std::vector<HallOfFameEntry>& more) {
    hallOfFame.insert(hallOfFame.end(), more.begin(), more.end());
    counts->SetHallOfFame(static_cast<int>(hallOfFame.size()));
}

void LeagueBlocks::InsertNewSeasonHistory() {
    // Every older season moves up one index, so a season index held from before now points to the
    // next newer season.
    histories.insert(histories.begin(), SeasonHistoryRecord{});
    counts->SetSeasonHistories(static_cast<int>(histories.size()));
}
