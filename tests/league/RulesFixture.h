#pragma once
// A small league built in memory for the rule tests: every block sized as
// asked, all words zero, the rules object pointing at it.
#include "league/LeagueLogic.h"
#include "league/Random.h"

#include <cstring>
#include <memory>
#include <vector>

struct RulesFixture {
    explicit RulesFixture(int players = 0, int scouts = 0) {
        settings = std::make_unique<UniverseSettings>();
        state = LeagueState::Create();
        counts = std::make_unique<LeagueCounts>();
        teams.assign(32, TeamRecord{});
        schedule.assign(32 * 26, ScheduleEntry{});
        (*state)[0] = 2004;
        (*state)[8] = 32;
        (*state)[116] = 750;  // cap of $75,000,000
        (*state)[117] = 25;
        Resize(players, scouts);
    }

    void Resize(int players, int scoutCount) {
        this->players.assign(players, PlayerRecord{});
        for (auto& p : this->players) p.Clear();
        lastNames.assign(players, {});
        firstNames.assign(players, {});
        for (auto& p : this->players) {
            p[9] = 99;
            p[237] = -1;
        }
        scouts.assign(scoutCount, ScoutRecord{});
        for (auto& s : scouts) s[2] = 99;
        (*counts)[1] = players;
        (*counts)[3] = scoutCount;
        Bind();
    }

    void Bind() {
        logic.m_pSettings = settings.get();
        logic.m_pLeagueState = state.get();
        logic.m_pCounts = counts.get();
        logic.m_pPlayers = players.data();
        logic.m_pQuarterbacks = quarterbacks.data();
        logic.m_pSeasonHistories = histories.data();
        logic.m_pScouts = scouts.data();
        logic.m_pCoaches = coaches.data();
        logic.m_pAgents = agents.data();
        logic.m_pInjuryTypes = injuryTypes.data();
        logic.m_pStates = states.data();
        logic.m_pTeams = teams.data();
        logic.m_pSchedule = schedule.data();
        logic.m_pCities = cities.data();
        logic.m_pLastNames = lastNames.data();
        logic.m_pFirstNames = firstNames.data();
        logic.m_pInjuryNames = injuryNames.data();
        (*counts)[6] = static_cast<int>(quarterbacks.size());
        (*counts)[4] = static_cast<int>(coaches.size());
        (*counts)[5] = static_cast<int>(agents.size());
        (*counts)[7] = static_cast<int>(histories.size());
        (*counts)[11] = static_cast<int>(injuryTypes.size());
        (*counts)[10] = static_cast<int>(homeTowns.size());
    }

    PlayerRecord& P(int i) { return players[i]; }

    void Name(int i, const char* first, const char* last) {
        players[i].SetFirstNameLength(firstNames[i].Set(first));
        players[i].SetLastNameLength(lastNames[i].Set(last));
    }

    int AddInjuryType(const char* name, int conditionLeft, int threshold) {
        InjuryType t{};
        t[0] = static_cast<int>(std::strlen(name));
        t[5] = conditionLeft;
        t[6] = threshold;
        injuryTypes.push_back(t);
        InjuryNameSlot s{};
        s.Set(name);
        injuryNames.push_back(s);
        Bind();
        return static_cast<int>(injuryTypes.size());  // 1-based id
    }

    std::unique_ptr<UniverseSettings> settings;
    std::unique_ptr<LeagueState> state;
    std::unique_ptr<LeagueCounts> counts;
    std::vector<PlayerRecord> players;
    std::vector<QuarterbackRecord> quarterbacks;
    std::vector<SeasonHistoryRecord> histories;
    std::vector<ScoutRecord> scouts;
    std::vector<CoachRecord> coaches;
    std::vector<AgentRecord> agents;
    std::vector<InjuryType> injuryTypes;
    std::vector<InjuryNameSlot> injuryNames;
    std::vector<StateRecord> states;
    std::vector<TeamRecord> teams;
    std::vector<ScheduleEntry> schedule;
    std::vector<CityRecord> cities;
    std::vector<HomeTownEntry> homeTowns;
    std::vector<LastNameSlot> lastNames;
    std::vector<FirstNameSlot> firstNames;
    CLeagueLogic logic;
};
