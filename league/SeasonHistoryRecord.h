#pragma once
// Everything kept about one season (5910 words); the block is newest first.
#include "league/WordRecord.h"

struct SeasonHistoryRecord : WordRecord<5910> {
    static constexpr int kGameRows = 350;
    static constexpr int kGameRowSize = 7;
    static constexpr int kAwardEntries = 54;
    static constexpr int kAwardEntrySize = 37;

    QRV_WORD(UserEvaluation, 0)
    QRV_WORD(UserTeam, 1)
    QRV_WORD(UserWins, 2)
    QRV_WORD(UserLosses, 3)
    QRV_WORD(UserTies, 4)
    QRV_WORD(Year, 5)
    QRV_WORD(Champion, 6)
    QRV_WORDS(FirstPickLastNameChar, 7)  // 19 characters, one a word
    QRV_WORDS(FirstPickFirstNameChar, 26)  // 16 characters
    QRV_WORD(FirstPickCollege, 42)
    QRV_WORD(FirstPickTeam, 43)
    QRV_WORD(FirstPickGroup, 44)
    QRV_WORDS(FranchiseValueScore, 45)
    QRV_WORDS(ProfitScore, 77)
    QRV_WORDS(PerformanceScore, 109)
    QRV_WORDS(RosterStrengthScore, 141)
    QRV_WORDS(PlayoffResult, 173)  // 0 none .. 5 champion
    QRV_TABLE(Standings, 205, 13)  // row r (0-31), field f
    QRV_WORDS(Attendance, 621)  // hundreds
    QRV_WORDS(StadiumSeats, 653)
    QRV_TABLE(TeamTable, 685, 32)  // nineteen per-team tables (table k, team t); saved wide
    QRV_WORDS(SigningBonuses, 845)  // team t's signing bonuses of the season, whole when signed
    QRV_WORDS(BonusCharged, 1133)  // team t's bonus money charged this season
    QRV_WORDS(Evaluation, 1197)
    QRV_WORDS(FranchiseValue, 1229)
    QRV_WORDS(Profit, 1261)
    QRV_WORDS(SeasonEndMarketFactor, 1293)
    QRV_WORD(OwnerThreshold, 1325)
    // Legend of the Game and Coach of the Year: names one character a word, a 0 after each.
    static constexpr int kHonourLastNameChars = 18, kHonourFirstNameChars = 15;
    QRV_WORDS(LegendLastNameChar, 1326)
    QRV_WORDS(LegendFirstNameChar, 1345)
    QRV_WORD(LegendTeam, 1361)
    QRV_WORDS(CoachOfYearLastNameChar, 1362)
    QRV_WORDS(CoachOfYearFirstNameChar, 1381)
    QRV_WORD(CoachOfYearTeam, 1397)
    QRV_TABLE(Award, 1398, 37)  // entry k, field f; field 0 saved wide
    QRV_TABLE(GameRow, 3396, 7)  // row k: stage, visitor points, visitor, home points, home, attendance, weather
    QRV_WORDS(SeasonTicketsSold, 5846)
    QRV_WORDS(SeasonStartSeats, 5878)

    // The first unused game row, or -1 when all 350 are used.
    int FreeGameRow() const;
    // Records a game in the first unused row; a game beyond the 350th is not recorded.
    bool AddGame(int stage, int visitorPoints, int visitor, int homePoints, int home, int attendance, bool neutral,
                 int weather);
};

static_assert(sizeof(SeasonHistoryRecord) == 5910 * 4, "season history layout");
