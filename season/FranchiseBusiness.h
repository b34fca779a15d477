#pragma once
// The franchises' business at a season's end. Before the owner's evaluation every team's
// balance sheet of the finished season goes into its history record: the gate and the season
// tickets, parking, concessions, advertising and the television money against salaries,
// bonuses, staff, training, upkeep and stadium payments. Once the year has moved on, the fans
// react to the final standings, the cities' populations, incomes and trends drift, stadiums
// wear, approved stadiums and renovations are finished and approved moves are made; the user
// hears of his own stadium and of every move by mail.
#include <string>

#include "league/LeagueLogic.h"

// The balance-sheet lines of a season history record: line k of team t is TeamTable(k, t).
enum BalanceSheetLine {
    kLineTelevision = 0,
    kLineTickets = 1,
    kLineSuites = 2,
    kLineSalaries = 4,
    kLineBonuses = 5,
    kLineConcessions = 7,
    kLineParking = 8,
    kLineAdvertising = 9,
    kLineTraining = 10,
    kLineCoaching = 11,
    kLineScouting = 12,
    kLineMaintenance = 13,
    kLineStadiumPayments = 15,
    kLineProfit = 18,
};

// Writes every team's balance sheet of the finished season into the newest history record
// (the year is still the finished season's).
void WriteBalanceSheets(CLeagueLogic& logic);

// The fans' change of loyalty and public support by the place a team finished, for a draft
// slot (0 the worst team) of a league of `teams`: the low and high end of each draw.
struct FanDrift {
    int loyaltyLo, loyaltyHi, supportLo, supportHi;
};
FanDrift FanDriftOfSlot(int slot);
constexpr FanDrift kChampionDrift = {5, 8, 10, 15};

// The business steps of the new year, in their order: fans by final place (from the draft
// order), city drift, regional trends, stadium wear and completions, franchise moves.
void MoveFansByPlace(CLeagueLogic& logic);
void DriftCities(CLeagueLogic& logic);
void DriftRegionalTrends(CLeagueLogic& logic);
void KeepUpStadiums(CLeagueLogic& logic);
void MoveFranchises(CLeagueLogic& logic);
void RunSeasonEndBusiness(CLeagueLogic& logic);

// "65,200" for 652 hundred seats.
std::string SeatsText(int hundreds);
