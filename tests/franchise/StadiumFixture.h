#pragma once
// A league of 32 clubs for the stadium rules: each club in a city of its own (cities 0-31, named
// "City n"), eight cities without a club (32-39) that want none until a test says so, every
// stadium new this year (too young for any plan) until a test ages one. The user has club 0.
#include <string>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

struct StadiumLeague {
    static constexpr int kYear = 2010;
    static constexpr int kCities = 40;
    static constexpr int kFreeCity = 32;  // the first city without a club

    LeagueBlocks b;
    CLeagueLogic logic;

    StadiumLeague() {
        b.NewGame();
        b.state->SetYear(kYear);
        b.state->SetTeamCount(32);
        b.state->SetUserTeam(0);
        b.state->SetDifficulty(1);
        b.cities.assign(kCities, CityRecord{});
        b.cityNames.assign(kCities, CityNameSlot{});
        for (int c = 0; c < kCities; ++c) {
            b.cities[c].Clear();
            b.cities[c].SetPopulation(150 + c);  // 1.5 million and more
            b.cityNames[c].Set(("City " + std::to_string(c)).c_str());
        }
        b.settings->SetCityCount(kCities);
        for (int t = 0; t < 32; ++t) {
            TeamRecord& team = b.teams[t];
            team.Clear();
            team.SetCity(t);
            team.SetStadiumOpened(kYear);
            team.SetSeats(650);
            team.SetLuxuryBoxes(100);
            team.SetClubSeats(90);
            team.SetStadiumType(1);
            team.SetTurfCondition(3);
            team.SetParkingCondition(5);
            team.SetFanLoyalty(60);
            team.SetPublicSupport(40);
            team.SetMarketFactor(50);
        }
        logic.Attach(b);
    }

    TeamRecord& Team(int t) { return b.teams[t]; }
    void Age(int t, int years) { Team(t).SetStadiumOpened(kYear - years); }
    // Every computer club: a stadium old enough for a plan, fans as loyal as they come and the
    // public support given.
    void OldStadiumsWithSupport(int support) {
        for (int t = 1; t < 32; ++t) {
            Age(t, 45);
            Team(t).SetPublicSupport(support);
            Team(t).SetFanLoyalty(100);
        }
    }

    // Seeds the generator so that its next draw from lo..hi is `value`.
    static void SeedForDraw(int lo, int hi, int value) {
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if (CLeagueLogic::RandomRange(lo, hi) == value) {
                SeedRandom(seed);
                return;
            }
        }
    }

    int Mails() const { return b.state->MailCount(); }
    // Mails fill the slots in order from slot 0 while the inbox holds fewer than 20.
    MailSlot Mail(int k) const { return b.state->Mail(k); }
};
