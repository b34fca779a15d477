#pragma once
// The standings: one line of 36 words per team rebuilt from the schedule's results, with the
// division places and the league ranking settled by the two tie-break chains (division and
// ranking), both ending in a coin flip. The playoff seeding takes its teams from the league
// ranking; the screens show records, places and the playoff-status markers.
//
// Works on the schedule, the teams' touchdown totals and the conference and division words of
// the settings that the rules object points at; each CStandings keeps its own table.
#include "league/LeagueLogic.h"
#include "league/WordRecord.h"

struct StandingsRecord : WordRecord<36> {
    QRV_WORD(Wins, 0)
    QRV_WORD(Losses, 1)
    QRV_WORD(Ties, 2)
    QRV_WORD(ConferenceWins, 3)
    QRV_WORD(ConferenceLosses, 4)
    QRV_WORD(ConferenceTies, 5)
    QRV_WORD(DivisionWins, 6)
    QRV_WORD(DivisionLosses, 7)
    QRV_WORD(DivisionTies, 8)
    QRV_WORD(Percentage, 9)  // thousandths
    QRV_WORD(ConferencePercentage, 10)
    QRV_WORD(DivisionPercentage, 11)
    QRV_WORD(StrengthOfVictory, 12)
    QRV_WORD(LeagueRank, 13)  // 1 best, all different
    QRV_WORD(DivisionNumber, 14)  // 0-3 conference 1, 4-7 conference 2
    QRV_WORD(Place, 15)  // 1-4 in the division
    QRV_WORD(Status, 16)  // playoff status code
    QRV_WORD(PlayoffSpot, 17)
    QRV_WORD(PointsFor, 18)
    QRV_WORD(PointsAgainst, 19)
    QRV_WORD(StrengthOfSchedule, 20)
    QRV_WORD(CombinedRanking, 21)
    QRV_WORD(InvertedPointsAllowed, 22)
    QRV_WORD(ConferenceCombinedRanking, 23)
    QRV_WORD(InvertedConferencePointsAllowed, 24)
    QRV_WORDS(OpponentRecord, 25)  // wins, losses, ties of every opponent played
    QRV_WORDS(BeatenRecord, 28)  // the same over the games won
    QRV_WORD(NetTouchdowns, 31)
    QRV_WORD(PointsScoredRank, 32)
    QRV_WORD(PointsAllowedRank, 33)
    QRV_WORD(ConferencePointsScoredRank, 34)
    QRV_WORD(ConferencePointsAllowedRank, 35)

    int Games() const { return Wins() + Losses() + Ties(); }
};

// Playoff status codes, also the numbers of the markers drawn beside a team.
enum PlayoffStatus {
    kStatusLeadsDivision = 1,
    kStatusClinchedDivision = 2,
    kStatusWildCard = 6,
    kStatusNone = 9,
    kStatusClinchedWildCard = 11,
    kStatusEliminated = 13,
};

class CStandings {
public:
    explicit CStandings(CLeagueLogic& logic) : m_logic(logic) {}

    static constexpr int kMaxTeams = 32;
    static constexpr int kRegularGames = 16;

    // 1 the regular-season standings (schedule weeks 5-21), 0 the exhibition standings (0-4).
    int m_nRegularSeason = 1;
    StandingsRecord m_table[kMaxTeams] = {};

    // Rebuilds the whole table from the schedule.
    void ComputeStandings();

    // Places the four teams of one division (ascending team numbers) 1-4.
    void OrderDivision(int a, int b, int c, int d);
    // The team that ranks first among teams of one division.
    int DivisionTieBreak2(int a, int b);
    int DivisionTieBreak3(int a, int b, int c);
    int DivisionTieBreak4(int a, int b, int c, int d);
    int DivisionTieBreak(const int* teams, int n);
    // The team that ranks first among teams of different divisions.
    int RankingTieBreak2(int a, int b);
    int RankingTieBreak3(int a, int b, int c);
    int RankingTieBreak4(int a, int b, int c, int d);
    int RankingTieBreak5(int a, int b, int c, int d, int e);
    int RankingTieBreak6(int a, int b, int c, int d, int e, int f);
    int RankingTieBreak7(int a, int b, int c, int d, int e, int f, int g);
    int RankingTieBreak8(int a, int b, int c, int d, int e, int f, int g, int h);
    int RankingTieBreak(const int* teams, int n);

    // Percentage in thousandths as the standings show it (rounded), 0 without games.
    static int Percentage(int wins, int losses, int ties);

private:
    // A team's points over the selected weeks, which the point ranks and the last criteria of
    // the chains go by: net points of all, conference and division games, points scored and
    // allowed in all and in conference games.
    struct PointTotals {
        int net, conferenceNet, divisionNet;
        int scored, conferenceScored;
        int allowed, conferenceAllowed;
    };

    using Value = int (CStandings::*)(int team) const;
    enum Chain { kDivisionChain, kRankingChain };

    int TeamCount() const;
    int Conference(int t) const;
    int DivisionOf(int t) const;
    bool SelectedWeek(int week) const;
    const ScheduleEntry& Cell(int t, int week) const;

    void CountRecords();
    void CountStrengths();
    void RankPoints();
    void RankByValue(const int* values, int wordOut);
    void PlaceDivisions();
    void RankLeague();
    void WorkOutPlayoffStatus();

    int ChainBreak(Chain chain, const int* teams, int n);
    int DivisionPair(int a, int b);
    int RankingPair(int a, int b);
    int OneConferenceGroup(Chain chain, const int* teams, int n);
    int SplitByConference(const int* teams, int n);
    // Best of the group by a value (higher first): the team, or -1 when all share the value,
    // after handing a smaller tied group to the chain.
    int BestBy(Chain chain, const int* teams, int n, const int* values, bool& decided);
    int HeadToHeadNet(int a, int b) const;
    int GroupRecord(int t, const int* group, int n) const;
    // Each team's common-games record; false when the step does not apply.
    bool CommonGames(const int* teams, int n, int minimum, int* values) const;
    int CoinFlip(const int* teams, int n) const;
    void Criteria(Chain chain, int t, int* out, int& count) const;

    CLeagueLogic& m_logic;
    PointTotals m_points[kMaxTeams] = {};
};
