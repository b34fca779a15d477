/*
 * Formulas on team and city indexes, with no random draw among them, fill the records that the
 * base class leaves for a season. The constructor writes settings, teams, cities and coaches into
 * the blocks, lays out the schedule, attaches the logic and then lets the computer coach set every
 * team's depth chart and game plan. Tests hand the logic to the week driver and read the results
 * back from the blocks. The destructor deletes the universe folder.
 */
#pragma once
// A whole league for season runs: the coaching fixture's 32 teams and players, plus two
// conferences of four divisions, a head coach per team, cities with climates, stadiums and
// ticket prices, a universe folder for the game files and a season of 16 games a team (five
// exhibition weeks, seventeen regular-season weeks with one bye, the playoffs to come).
#include "ai/AiFixture.h"

#include <filesystem>

struct SeasonLeague : AiLeague {
    explicit SeasonLeague(unsigned seed = 7, bool gameFiles = false) : AiLeague(seed, 6) {
        UniverseSettings& us = *blocks.settings;
        for (int t = 0; t < 32; ++t) {
            us.SetConference(t, t / 16 + 1);
            // Division numbers repeat in both conferences: teams 4 to 7 and teams 20 to 23 all get
            // 2, so only conference and division together tell a division.
            us.SetDivision(t, t / 4 % 4 + 1);
            us.SetNickname(t, ("Team" + std::to_string(t)).c_str());
            TeamRecord& team = blocks.teams[t];
            team.SetCity(t);
            team.SetStadiumType(t % 7 == 0 ? 2 : 0);
            team.SetSeats(650 + t);
            team.SetLuxuryBoxes(120);
            team.SetClubSeats(60);
            team.SetFanLoyalty(60);
            for (int k = 0; k < 6; ++k) team.SetTicketPrice(k, k == 5 ? 900 : 40 + 10 * k);
        }
        const int cities = 60;
        blocks.cities.assign(cities, CityRecord{});
        blocks.cityNames.assign(cities, CityNameSlot{});
        blocks.cityAbbrevs.assign(cities, CityAbbrevSlot{});
        for (int c = 0; c < cities; ++c) {
            CityRecord& city = blocks.cities[c];
            city.Clear();
            city.SetPopulation(100 + c * 7 % 50);
            city.SetPoverty(c * 13 % 40);
            city.SetCompetition(c * 7 % 30);
            city.SetClimate(0, 75 + c % 10), city.SetClimate(1, 58 + c % 8), city.SetClimate(2, 55 + c % 30);
            city.SetClimate(3, 40 + c % 25), city.SetClimate(4, 25 + c % 20), city.SetClimate(5, 60 + c % 25);
            city.SetClimate(7, c % 30), city.SetClimate(8, c % 40);
            city.SetLatitude(3000 + 37 * c), city.SetLongitude(8000 + 53 * c);
            city.SetVenueClass(c < 32);
            city.SetRegion(c % 9);
            city.SetState(1 + c % 51);
            blocks.cityNames[c].Set(("City" + std::to_string(c)).c_str());
            blocks.cityAbbrevs[c].Set(("C" + std::to_string(c)).c_str());
        }
        us.SetCityCount(cities);
        std::vector<CoachRecord> coaches(32);
        for (int t = 0; t < 32; ++t) {
            coaches[t].Clear();
            coaches[t].SetTeam(t);
            for (int k = 4; k <= 17; ++k) coaches[t][k] = 30 + (t * 7 + k * 11) % 60;
        }
        blocks.AppendCoaches(coaches);

        const std::string universe = folder + "/universe";
        std::filesystem::create_directories(universe);
        us.SetPath(UniverseSettings::kUniverseFolder, universe);
        us.SetPath(UniverseSettings::kCurrentSavePath, universe + "/save0001");
        us.SetGameLogs(gameFiles ? 2 : 0);
        us.SetBoxScores(gameFiles ? 2 : 0);
        us.SetCoachResetsDepthChart(1);
        us.SetScoutsFillRoster(1);
        us.SetCoachResetsGamePlan(1);
        us.SetNextGameLog(1);
        us.SetNextBoxScore(1);
        blocks.counts->SetGameLogEntries(0);
        blocks.counts->SetBoxScoreEntries(0);

        BuildSeasonSchedule();
        // The coach works through logic, so this comes after the blocks are filled and before the
        // first depth chart.
        logic.Attach(blocks);
        for (int t = 0; t < 32; ++t) {
            CComputerCoach(logic).AutoDepthChart(t);
            CComputerCoach(logic).AutoGamePlan(t, kPlanKeepRunPercents);
        }
    }

    ~SeasonLeague() {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder + "/universe", ec);
    }

    void BuildSeasonSchedule() {
        for (int t = 0; t < 32; ++t)
            for (int w = 0; w < ScheduleEntry::kWeeks; ++w) {
                ScheduleEntry& e = Week(t, w);
                e.Clear();
                for (int k = 0; k <= 4; ++k) e[k] = ScheduleEntry::kNoGame;
            }
        auto pair = [&](int week, int round) {
            for (int k = 0; k < 16; ++k) {
                // Round robin on a circle: team 31 stays fixed and the others pair up around the
                // round's number, their indexes adding up to twice the round modulo 31. Round 0
                // gives 31-0, 1-30, 2-29 and so on to 15-16. Every team plays once in a round, and
                // different rounds below 31 share no pairing.
                const int a = k == 0 ? 31 : (round + k) % 31;
                const int b = (round + 31 - k) % 31;
                for (int side = 0; side < 2; ++side) {
                    const int t = side ? b : a, o = side ? a : b;
                    ScheduleEntry& e = Week(t, week);
                    e.SetStage(week + 1);
                    // Exactly one side of a game gets 1: in week 5 with k 0 that is side 1, team 0
                    // against team 31.
                    e.SetSite((week + k) % 2 == side ? 1 : 0);
                    e.SetOpponent(o);
                    e.SetDivisionGame(week >= 5 && t / 4 == o / 4);
                    e.SetConferenceGame(week >= 5 && t / 16 == o / 16);
                }
            }
        };
        // Rounds 20 to 24 here and 0 to 15 below do not overlap, so no two teams meet twice.
        for (int w = 0; w < 5; ++w) pair(w, 20 + w);
        for (int w = 5; w < 21; ++w) pair(w, w - 5);
        // Week 21 is everybody's bye.
    }
};
