#pragma once
// The wrap-up once the championship game is over: the championship game's most valuable
// player, every player's season score, the two all-league teams, the season awards and the
// champion and the user's record in the current season's history.
//
// An award or all-league place without any player scoring above 0 stays empty.
#include "league/LeagueLogic.h"

class CSeasonAwards {
public:
    explicit CSeasonAwards(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kMvpBlock = 1398;
    static constexpr int kChampionshipMvpBlock = 1435;
    static constexpr int kOffensivePlayerBlock = 1472;
    static constexpr int kDefensivePlayerBlock = 1509;
    static constexpr int kOffensiveRookieBlock = 1546;
    static constexpr int kDefensiveRookieBlock = 1583;
    static constexpr int kAllLeagueBlock = 1620;  // + 888 x team + 37 x slot

    // champion: the championship game's winner; championshipMvp: its most valuable player
    // (-1 none).
    void FinishSeason(int champion, int championshipMvp);
    // A player's season score from his season totals.
    int SeasonScore(int player) const;

private:
    void WriteAward(int word, int player);
    // The highest score above 0 among the players the filter lets in (first on equal), or -1.
    template <typename Filter, typename Score>
    int Best(Filter filter, Score score) const;
    void Reward(int player, int lo, int hi);

    CLeagueLogic& m_logic;
};
