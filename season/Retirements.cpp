// Player retirements and contract years at a season's end.
#include "season/Retirements.h"

#include <algorithm>

#include "ai/TransactionLog.h"

namespace {

int Draw(int lo, int hi) { return CLeagueLogic::RandomRange(lo, hi); }

// By position group 1-16 (QB, RB, FB, TE, WR, C, G, T, P, K, DE, DT, ILB, OLB, CB, S).
constexpr int kExpectedCareer[17] = {0, 13, 8, 9, 10, 10, 12, 12, 12, 14, 16, 10, 10, 10, 10, 11, 11};
constexpr int kHallOfFameThreshold[17] = {0,    5599, 3999, 3399, 3099, 4199, 4199, 3899, 3799,
                                          3999, 4499, 2999, 2999, 4399, 4399, 3499, 5399};

// Voidable-year targets 1-24: the season total (season-line word) and what it must exceed.
struct Target {
    int stat;
    int above;
};
// The clause number in a player's contract picks the row, so rows must keep their places. Limits
// are exclusive: 1999 asks for 2000 yards.
constexpr Target kTargets[25] = {
    {0, 0},
    {kStatPassYards, 1999},
    {kStatPassYards, 2999},
    {kStatPassYards, 3999},
    {kStatRushYards, 599},
    {kStatRushYards, 999},
    {kStatRushYards, 1399},
    {kStatReceivingYards, 499},
    {kStatReceivingYards, 899},
    {kStatReceivingYards, 1299},
    {kStatKeyRunBlocks, 9},
    {kStatKeyRunBlocks, 19},
    {kStatKeyRunBlocks, 29},
    {kStatPunts, 79},
    {kStatFieldGoalsMade, 9},
    {kStatFieldGoalsMade, 24},
    {kStatSacks, 49},
    {kStatSacks, 99},
    {kStatSacks, 149},
    {kStatTackles, 29},
    {kStatTackles, 64},
    {kStatTackles, 99},
    {kStatInterceptions, 1},
    {kStatInterceptions, 4},
    {kStatInterceptions, 7},
};

constexpr int kOpenEnded = 666;  // weeks out that never heal here
constexpr int kLongTerm = 900;
// Taken off the weeks out once a lasting injury has been dealt with.
constexpr int kLastingMark = 1000;
constexpr int kGroupPunter = 9, kGroupKicker = 10;
// Added to the vote, so a vote of 90 is stored as 10090.
constexpr int kHallOfFameElected = 10000;
// Attributes that lasting damage leaves alone, and the quarterback rating it spares.
constexpr int kSparedAttributes[2] = {kAttrAdjustToBall, kAttrPlayDiagnosis};
constexpr int kSparedQuarterbackRating = 6;

// Clamped so that the result can index the tables by group.
int Group(const PlayerRecord& p) { return std::clamp(static_cast<int>(p.PositionGroup()), 1, 16); }

void Retire(PlayerRecord& p) {
    // The former team is saved before the team word changes; RecordLegend reads it back from here.
    // Team 5 becomes 305.
    p.SetOfferIndex(p.Team());
    p.SetTeam(p.Team() + kRetiringFrom);
}

// Keeps 20-98 percent of the distance to 375, so a value moves toward 375 from either side: 575
// with a draw of 50 becomes 475.
int Damaged(int value) { return 375 + (value - 375) * Draw(20, 98) / 100; }

// The career-length rules for a player who played this season; true when he retires.
bool RetiresByCareer(const CLeagueLogic& logic, const PlayerRecord& p) {
    const int year = logic.m_pLeagueState->Year();
    const int experience = p.Experience();
    // This is the age at which the player's experience began. Each year beyond 25 counts as a
    // career year: at age 30 with 3 seasons, v is 27 and years is 5.
    const int v = year - p.BirthYear() - experience;
    const int years = v <= 25 ? experience : experience + v - 25;
    const int expected = kExpectedCareer[Group(p)];
    const bool longContract = p.ContractYears() > 2;
    // Stands before the rungs below because long careers reach it first: a kicker's expected 16
    // plus 4 is already 20, so he retires for certain.
    if (years >= 20) return true;
    // The test is for unequal here, so retiring is the likely outcome. On this and most rungs
    // below, a contract of more than two years shifts the odds toward staying.
    if (years > expected + 5) return Draw(0, longContract ? 3 : 5) != 2;
    if (years == expected + 5) return Draw(0, 3) != 1;
    if (years == expected + 4) return Draw(0, longContract ? 3 : 1) == 1;
    if (years == expected + 3) return Draw(0, longContract ? 4 : 2) == 1;
    if (years == expected + 2) {
        const int n = longContract ? 16 : 8;
        // A weaker player draws from a quarter of the range, which makes the retiring number
        // likelier: 0-2 instead of 0-8 without a long contract.
        return Draw(0, p.Overall() < 460 ? n / 4 : n) == 1;
    }
    if (years == expected + 1) {
        const int n = longContract ? 20 : 12;
        return Draw(0, p.Overall() < 450 ? n / 4 : n) == 1;
    }
    if (years <= 5) return false;

    // Never negative here, since the rungs above return for all longer careers.
    const int d = expected - years;
    // Usual starts per season: 96 career starts at experience 9 give 96 / 8 = 12. The test on
    // experience avoids dividing by zero.
    int average = experience > 1 ? p.CareerGamesStarted() / (experience - 1) : 0;
    int starts = p.SeasonTotal(kStatGamesStarted);
    // Punters and kickers are kept out of the lost-job rules below, which look for a former
    // starter with no starts this season. The next line excuses players whose roster status is
    // above active in the same way.
    if (Group(p) == kGroupPunter || Group(p) == kGroupKicker) average = 0, starts = 15;
    if (p.RosterStatus() > kRosterActive) starts = 15;
    const int played = p.SeasonTotal(kStatGamesPlayed);
    if (average > 10 && starts == 0 && Draw(0, 2) != 2 && p.ContractYears() < 3) return true;
    if (d == 0 && average > 7 && starts == 0) {
        if (Draw(0, longContract ? 8 : 5) == 1) return true;
    } else if (d > 0 && average > 9 && starts == 0 && played < 5) {
        if (Draw(0, p.ContractYears() > 1 ? 5 : 3) == 1) return true;
    }
    if (d > 1) {
        // A small chance for a player more than a year short of his expected career; the wider the
        // range, the rarer it is, so regular players leave least often.
        const int n = played > 7 ? 2999 : p.ContractYears() > 0 ? 299 : 99;
        return Draw(0, n) == 2;
    }
    return false;
}

}  // namespace

int ExpectedCareerLength(int group) { return kExpectedCareer[std::clamp(group, 1, 16)]; }

int HallOfFameThreshold(int group) { return kHallOfFameThreshold[std::clamp(group, 1, 16)]; }

int HallOfFameVote(int points, int threshold) {
    // Expects points above the threshold. With 4999 points against 3999, 1000 * 100 / 1999 gives
    // 50, a fifth of that is 10, and the vote is 90. About one and a half times the threshold
    // reaches the cap of 100.
    return std::min(100, static_cast<int>((points - threshold) * 100LL / (threshold / 2)) / 5 + 80);
}

bool TargetReached(const PlayerRecord& p, int kind) {
    // Kind 0, a year without a clause, is never reached.
    if (kind < 1 || kind > 24) return false;
    return p.SeasonTotal(kTargets[kind].stat) > kTargets[kind].above;
}

// Joining a year earlier is worth ten starts: 150 starts since 2010 score 80050 and beat 190
// starts since 2015 with 80040.
long long LegendScore(const PlayerRecord& p) { return p.CareerGamesStarted() + 10LL * (10000 - p.YearJoined()); }

void HealOverOffseason(CLeagueLogic& logic, int player) {
    PlayerRecord& p = logic.m_pPlayers[player];
    if (p.WeeksOut() <= 0 || p.WeeksOut() == kOpenEnded) return;
    p.SetWeeksOut(p.WeeksOut() - Draw(15, 25));
    if (p.WeeksOut() > kLongTerm) {
        const int category = logic.InjuryStatus(player);
        const int type = p.InjuryTypeId();
        // Injury type ids start at 1, while the table starts at 0.
        const bool lasting =
            type >= 1 && type <= logic.m_pCounts->InjuryTypes() && logic.m_pInjuryTypes[type - 1].Severe() == 1;
        if (category < 4 && lasting) {
            if (Draw(0, 6) < 4) {
                for (int w = kAttrBreakawaySpeed; w <= kAttrSpecialTeams; ++w)
                    if (w != kSparedAttributes[0] && w != kSparedAttributes[1] && p[w] > 400) p[w] = Damaged(p[w]);
                const int qb = p.QuarterbackIndex();
                // Quarterback ratings live in a separate table, so the index is checked before
                // use.
                if (Group(p) == 1 && qb >= 0 && qb < logic.m_pCounts->Quarterbacks())
                    for (int k = 0; k <= 9; ++k)
                        if (k != kSparedQuarterbackRating)
                            logic.m_pQuarterbacks[qb][k] = Damaged(logic.m_pQuarterbacks[qb][k]);
            }
            // Done whether or not the draw brought damage. From 1030 weeks, a healing draw of 20
            // leaves 1010 and this leaves 10; a result below 1 is cleared as healed just below.
            p.SetWeeksOut(p.WeeksOut() - kLastingMark);
        }
    }
    if (p.WeeksOut() < 1) {
        p.SetInjuryTypeId(0);
        p.SetInjuryWeeksAtStart(0);
        p.SetWeeksOut(0);
    }
}

// The order matters: the first two rules return before the healing, so those players draw no
// healing and keep their injury words. The career rules run last, on the healed player.
bool DecidesToRetire(CLeagueLogic& logic, int player) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    const bool played = p.SeasonTotal(kStatGamesPlayed) > 0;
    if (!played && p.Team() > 50 && Draw(0, 7) > 1) return true;
    if (!played && p.Experience() > 13) return true;
    HealOverOffseason(logic, player);
    const int weeks = p.WeeksOut();
    // The remainder drops a full thousand, so 1060 weeks count as 60. Open-ended injuries are left
    // out because 666 would pass the test.
    if (weeks % kLastingMark > 45 && weeks != kOpenEnded && Draw(0, 6) > 3) return true;
    return RetiresByCareer(logic, p);
}

// Meant to run once per rollover and before SettleRetireesAndContracts, which looks for the team
// codes that Retire sets.
void DecideRetirements(CLeagueLogic& logic) {
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = logic.m_pPlayers[i];
        if (p.Team() == kTeamHallOfFame) continue;
        if (DecidesToRetire(logic, i)) Retire(p);
    }
}

void MoveContractYear(CLeagueLogic& logic, int player, const int* minimum) {
    PlayerRecord& p = logic.m_pPlayers[player];
    if (p.ContractYears() < 2) {
        for (int w = PlayerRecord::kContractYears; w <= PlayerRecord::kClause + 6; ++w) p[w] = 0;
        return;
    }
    // Tested before the shift, while the coming year is still in slot 1.
    const bool voided = TargetReached(p, p.Clause(1));
    for (int k = 0; k < 6; ++k) {
        p.SetSalary(k, p.Salary(k + 1));
        p.SetBonus(k, p.Bonus(k + 1));
        p.SetClause(k, p.Clause(k + 1));
        // Experience has not been raised yet, hence the + 1: at experience 3, slot 0 is held to
        // minimum[4] and slot 2 to minimum[6]. Years with a salary of zero stay empty.
        const int floor = minimum[std::min(24, std::max(0, p.Experience() + 1 + k))];
        if (p.Salary(k) > 0 && p.Salary(k) < floor) p.SetSalary(k, floor);
    }
    p.SetSalary(6, 0);
    p.SetBonus(6, 0);
    p.SetClause(6, 0);
    p.SetClause(0, 0);
    p.SetContractYears(p.ContractYears() - 1);
    if (!voided) return;
    // The voided year ends the contract: its bonus share is the club's dead money, and no
    // later year stays behind.
    if (p.Team() >= 0 && p.Team() < 32) {
        LeagueState& state = *logic.m_pLeagueState;
        // After the shift, slot 0 holds the bonus share of the voided year, so it must be read
        // before the words are cleared.
        state.SetDeadMoney(p.Team(), 0, state.DeadMoney(p.Team(), 0) + p.Bonus(0));
    }
    for (int w = PlayerRecord::kContractYears; w <= PlayerRecord::kClause + 6; ++w) p[w] = 0;
}

int SettleRetireesAndContracts(CLeagueLogic& logic) {
    LeagueState& state = *logic.m_pLeagueState;
    int minimum[25];
    for (int e = 0; e < 25; ++e) minimum[e] = logic.MinSalary(e);
    const int players = logic.m_pCounts->Players();
    int legend = -1;
    long long legendScore = 0;
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = logic.m_pPlayers[i];
        const int code = p.Team();
        if (code >= kFirstRetirementCode && code <= kLastRetirementCode) {
            const int from = code - kRetiringFrom;
            // Codes below 350 come from team words 0-49; other retirees are no legend candidates
            // and get no log entry or dead money.
            if (code < 350) {
                const long long score = LegendScore(p);
                // A tie keeps the player found first.
                if (legend < 0 || score > legendScore) legend = i, legendScore = score;
                TransactionFields f;
                f.kind = kTxnRetired;
                f.team = from;
                f.group = p.PositionGroup();
                RecordPlayerTransaction(logic, i, f);
                if (from >= 0 && from < 32) {
                    // The bonus shares of the years he leaves behind.
                    int left = 0;
                    // Starts at 1 because the share of the season just finished is not part of
                    // what he leaves behind: with four contract years, shares 1, 2 and 3 are
                    // added.
                    for (int k = 1; k < std::min<int>(p.ContractYears(), PlayerRecord::kContractYearCount); ++k)
                        left += p.Bonus(k);
                    state.SetDeadMoney(from, 0, state.DeadMoney(from, 0) + left);
                }
            }
            p.SetTeam(kRetired);
            const int threshold = HallOfFameThreshold(p.PositionGroup());
            const int points = p.HallOfFamePoints() + 2 * p.Popularity();
            if (points > threshold && p.CareerGamesPlayed() >= 1)
                p.SetHallOfFamePoints(kHallOfFameElected + HallOfFameVote(points, threshold));
            else p.SetHallOfFamePoints(0);
            // Must follow the dead-money sum, which needs the contract years and bonuses.
            // MoveContractYear then finds no contract left to move.
            for (int w = PlayerRecord::kContractYears; w <= kAttrSpecialTeams; ++w) p[w] = 0;
        }
        MoveContractYear(logic, i, minimum);
        if (p.Designation() == 2) p.SetDesignation(0);
        // A player whose contract has just ended is marked here, after an old designation of 2 has
        // lapsed.
        if (p.ContractYears() == 0 && p.Team() < 50) p.SetDesignation(1);
        p.SetRosterStatus(kRosterActive);
        // Raised after MoveContractYear, which already adds one when it looks up the minimum
        // salary.
        if (p.Team() < 100) p.SetExperience(p.Experience() + 1);
    }
    return legend;
}

// The legend is an index into the player table, so this must run before RemoveRetiredPlayers drops
// the retirees and shifts the indexes.
void RecordLegend(const CLeagueLogic& logic, int legend, SeasonHistoryRecord& season) {
    // Cleared first so that a short name leaves no letters of an earlier one behind.
    for (int w = SeasonHistoryRecord::kLegendLastNameChar; w <= SeasonHistoryRecord::kLegendTeam; ++w) season[w] = 0;
    if (legend < 0) return;
    auto write = [&](int first, const char* text, int length, int max) {
        for (int k = 0; k < std::min(length, max) && text[k]; ++k)
            season[first + k] = static_cast<unsigned char>(text[k]);
    };
    const PlayerRecord& p = logic.m_pPlayers[legend];
    write(SeasonHistoryRecord::kLegendLastNameChar, logic.m_pLastNames[legend].c_str(), p.LastNameLength(),
          SeasonHistoryRecord::kHonourLastNameChars);
    write(SeasonHistoryRecord::kLegendFirstNameChar, logic.m_pFirstNames[legend].c_str(), p.FirstNameLength(),
          SeasonHistoryRecord::kHonourFirstNameChars);
    // The team word is already 299, so the former team comes from where Retire saved it.
    season.SetLegendTeam(p.OfferIndex());
}
