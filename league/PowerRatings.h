#pragma once
// Power ratings 1-99: a results rating that compares every pair of teams through their
// regular-season game score values (directly, or through chains of common opponents), a
// starter strength from the depth chart's starters, and the blend of the two by season stage.
#include <memory>

#include "league/LeagueLogic.h"
#include "league/PlayerIdIndex.h"

class CPowerRatings {
public:
    explicit CPowerRatings(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kMaxTeams = 32;
    static constexpr int kEven = 152;  // the game score value of an even game

    // Row a, word b: a against b (weight x 10000 + level x 1000 + standing); word 32: a's
    // results rating, 1-98.
    int m_table[kMaxTeams][kMaxTeams + 1] = {};

    // Rebuilds the table from the regular-season results.
    void ComputePowerRatings();
    // Weighted current rating of the team's depth-chart starters, 1-99.
    int StarterStrength(int team) const;
    // The starters alone early in the season, the results more and more as weeks pass.
    int BlendPowerRating(int results, int starters) const;
    int ResultsRating(int team) const { return m_table[team][kMaxTeams]; }

    static int Standing(int v) { return v % 1000; }
    static int Level(int v) { return v % 10000 / 1000; }
    static int Weight(int v) { return v / 10000; }

private:
    int TeamCount() const;
    void ForwardPass(int p);
    void BackwardPass(int p);

    int m_opponents[kMaxTeams][17] = {};
    int m_opponentCount[kMaxTeams] = {};
    CLeagueLogic& m_logic;
    // The players by id, taken on the first starter strength: the ratings are worked out for
    // every team in one go, while nobody joins or leaves the league.
    mutable std::unique_ptr<PlayerIdIndex> m_ids;
};
