#pragma once
// The playoff schedule: six seeds per conference from the league ranking when the regular
// season ends, then each round's pairings written into the schedule (wild card, conference
// semifinals, conference finals, and the championship at a neutral site).
//
// The seeds and the league ranks of the twelve playoff teams are fixed once, when the regular
// season ends, and kept in the league state so that they survive saving and loading; a coin
// flip between tied teams is therefore never drawn again in a later round.
#include "league/LeagueLogic.h"

class CWeatherAndGate;

class CPlayoffSchedule {
public:
    explicit CPlayoffSchedule(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kSeeds = 6;
    // League-state words kept for the playoffs (words no other rule uses, saved with the league):
    // word 10 + t the seed of team t (1-6, 0 none), word 52 + t its league rank then (every
    // team's, so teams tied on every criterion keep this order in later views).
    static constexpr int kSeedWord = 10;
    static constexpr int kRankWord = 52;

    // Acts for the new stage 23-26 only.
    void SchedulePlayoffRound(CWeatherAndGate& gate);

    // The seeds of conference 1 or 2 (team numbers, -1 missing) as stored.
    void Seeds(int conference, int* seeds) const;
    // Works out and stores the seeds from the regular-season standings.
    void FixSeeds();

private:
    bool SeedsStored() const;
    void Pair(int cell, int home, int away, int site = -1);
    bool Won(int team, int cell) const;
    void Appearance(int team);
    void Reached(int team, int round);

    CLeagueLogic& m_logic;
};
