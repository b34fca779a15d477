#pragma once
// A small league for the franchise screens: a few teams in a few cities of one state, named
// "City0", "City1", ... with nicknames "Nick0", ...; the user runs team 0 before free agency.
// The screens run headless; each test starts with no queued driver or recorded message.
#include <cstdio>
#include <string>

#include "league/LeagueBlocks.h"
#include "platform/Headless.h"

struct FranchiseLeague {
    LeagueBlocks b;

    explicit FranchiseLeague(int cities = 6, int teams = 4) {
        headless::Reset();
        b.NewGame();
        LeagueState& s = State();
        s.SetYear(2010);
        s.SetSalaryCap(755);
        s.SetTeamCount(teams);
        s.SetUserTeam(0);
        s.SetPhase(kPhaseBeforeFreeAgency);
        b.cities.assign(static_cast<size_t>(cities), CityRecord{});
        b.cityNames.assign(static_cast<size_t>(cities), CityNameSlot{});
        b.cityAbbrevs.assign(static_cast<size_t>(cities), CityAbbrevSlot{});
        for (int c = 0; c < cities; ++c) {
            CityRecord& r = City(c);
            r.Clear();
            r.SetPopulation(100 + 10 * c);
            r.SetGrowth(100 + c);
            r.SetIncome(300 + c);
            r.SetPoverty(100 + c);
            r.SetCompetition(50);
            r.SetLatitude(4000);
            r.SetLongitude(8000 + 1000 * c);  // about 590 miles apart
            r.SetRegion(c % 9);
            r.SetState(1);
            r.SetWantsFranchise(10 * c);
            const std::string name = "City" + std::to_string(c);
            b.cityNames[static_cast<size_t>(c)].Set(name.c_str());
            b.cityAbbrevs[static_cast<size_t>(c)].Set(("C" + std::to_string(c) + "X").c_str());
            b.settings->SetCityNameLength(c, static_cast<int>(name.size()));
        }
        b.settings->SetCityCount(cities);
        b.states.assign(StateRecord::kStates, StateRecord{});
        b.stateNames.assign(StateRecord::kStates, StateNameSlot{});
        b.stateNames[0].Set("Statia");
        b.stateAbbrevs.assign(StateRecord::kStates, StateAbbrevSlot{});
        b.stateAbbrevs[0].Set("AL");
        for (int t = 0; t < 32; ++t) {
            const std::string nick = "Nick" + std::to_string(t);
            b.settings->SetNickname(t, nick.c_str());
            TeamRecord& team = Team(t);
            team.SetCity(t < teams ? t % cities : 0);
            team.SetStadiumOpened(1980);
            team.SetSeats(600);
            team.SetClubSeats(50);
            team.SetLuxuryBoxes(100);
            team.SetFanLoyalty(65);
            team.SetPublicSupport(50);
            team.SetMarketFactor(20);
            team.SetStadiumCondition(3);
            team.SetMayMove(1);
            for (int k = 0; k < 6; ++k) team.SetTicketPrice(k, 40 + k);
        }
    }

    LeagueState& State() { return *b.state; }
    TeamRecord& Team(int t) { return b.teams[static_cast<size_t>(t)]; }
    CityRecord& City(int c) { return b.cities[static_cast<size_t>(c)]; }

    // Hands a franchise screen the league, its colours and the teams' cities and nicknames.
    template <class Screen>
    void Give(Screen& screen) {
        screen.m_pBlocks = &b;
        screen.m_pColors = b.colours.get();
        screen.TakeTeamsFromLeague();
    }
};

// The last message shown, or an empty one.
inline headless::ShownMessage LastMessage() {
    const auto& all = headless::Messages();
    return all.empty() ? headless::ShownMessage{} : all.back();
}
