#pragma once
// A league of 32 teams in two conferences of four divisions (team t in conference t / 16 + 1,
// division t / 4 % 4 + 1), an empty schedule, one season history and a few cities, for the
// season rules.
#include "league/RulesFixture.h"

struct SeasonFixture : RulesFixture {
    explicit SeasonFixture(int players = 0, int cityCount = 40) : RulesFixture(players) {
        for (int t = 0; t < 32; ++t) {
            settings->SetConference(t, t / 16 + 1);
            settings->SetDivision(t, t / 4 % 4 + 1);
            teams[t].Clear();
            teams[t].SetCity(t);
            teams[t].SetFourThreeFront(1);
        }
        for (auto& e : schedule) {
            e.Clear();
            for (int k = 0; k <= 4; ++k) e[k] = ScheduleEntry::kNoGame;
        }
        histories.assign(1, SeasonHistoryRecord{});
        histories[0].Clear();
        cities.assign(cityCount, CityRecord{});
        for (int c = 0; c < cityCount; ++c) {
            cities[c].Clear();
            cities[c].SetVenueClass(c < 32 ? 1 : 0);  // the first 32 cities have a team
            cities[c].SetRegion(c % 3);
        }
        settings->SetCityCount(cityCount);
        state->SetStage(kStageFirstRegular);
        Bind();
    }

    ScheduleEntry& Cell(int t, int week) { return schedule[ScheduleEntry::Index(t, week)]; }

    // Schedules a game of week w, b at home to a, with flags taken from the teams' divisions.
    void Schedule(int week, int a, int b, int site = 1) {
        const bool division = a / 4 == b / 4, conference = a / 16 == b / 16;
        for (int side = 0; side < 2; ++side) {
            ScheduleEntry& e = Cell(side ? b : a, week);
            e.SetStage(week + 1);
            e.SetSite(site >= 2 ? site : side == 0 ? 1 : 0);
            e.SetOpponent(side ? a : b);
            e.SetDivisionGame(division);
            e.SetConferenceGame(conference);
        }
    }
    // Plays it: a scores pa, b scores pb.
    void Result(int week, int a, int b, int pa, int pb) {
        if (Cell(a, week).Opponent() != b) Schedule(week, a, b);
        Cell(a, week).SetPointsFor(pa), Cell(a, week).SetPointsAgainst(pb);
        Cell(b, week).SetPointsFor(pb), Cell(b, week).SetPointsAgainst(pa);
        Cell(a, week).SetGrade(pa > pb ? 180 : pa < pb ? 120 : 155);
        Cell(b, week).SetGrade(pb > pa ? 180 : pb < pa ? 120 : 150);
    }
    // A whole regular season of 16 games a team in 16 weeks (a round-robin cut short),
    // every score drawn.
    void RandomSeason() {
        for (int r = 0; r < 16; ++r) {
            for (int k = 0; k < 16; ++k) {
                // Circle method over 32 teams.
                const int a = k == 0 ? 31 : (r + k) % 31;
                const int b = (r + 31 - k) % 31;
                const int pa = CLeagueLogic::RandomRange(0, 40), pb = CLeagueLogic::RandomRange(0, 40);
                Schedule(5 + r, a, b);
                Result(5 + r, a, b, pa, pb);
            }
        }
    }
};
