// The roster actions of the player report.
#include "roster/RosterActions.h"

#include <algorithm>
#include <vector>

#include "league/TransactionLog.h"

namespace {
// The number of equal weekly parts a season's salary is paid in.
constexpr int kRegularWeeks = 17;
constexpr int kFranchiseSample = 5;
}  // namespace

// Takes the team from the league state and the position group from the record as it stands at the
// call, so a caller that is about to clear the record logs first.
void CRosterActions::Log(int player, int kind) {
    TransactionFields fields;
    fields.kind = kind;
    fields.team = UserTeam();
    fields.group = m_logic.m_pPlayers[player].PositionGroup();
    RecordPlayerTransaction(m_logic, player, fields);
}

// Any status other than inactive turns into inactive, injured reserve included, so the caller
// decides when the toggle may be offered.
void CRosterActions::ToggleInactive(int player) {
    PlayerRecord& p = m_logic.m_pPlayers[player];
    p.SetRosterStatus(p.RosterStatus() == kRosterInactive ? kRosterActive : kRosterInactive);
}

void CRosterActions::PlaceOnInjuredReserve(int player) {
    m_logic.m_pPlayers[player].SetRosterStatus(kRosterInjuredReserve);
    Log(player, kTxnInjuredReserve);
}

// Each pass takes the highest salary not yet taken, so equal salaries of different players each
// count. With fewer than five paid players the average covers those found: 900, 700 and 500 give
// 2100 / 3 = 700. The division drops any fraction.
int CRosterActions::FranchiseSalary(int player) const {
    const PlayerRecord* players = m_logic.m_pPlayers;
    const int count = m_logic.m_pCounts->Players();
    const int group = players[player].PositionGroup();
    std::vector<bool> taken(static_cast<size_t>(count), false);
    long long sum = 0;
    int found = 0;
    for (int pass = 0; pass < kFranchiseSample; ++pass) {
        int best = -1, bestSalary = 0;
        for (int i = 0; i < count; ++i)
            if (!taken[static_cast<size_t>(i)] && players[i].PositionGroup() == group &&
                players[i].Salary(0) > bestSalary)
                best = i, bestSalary = players[i].Salary(0);
        if (best < 0) break;
        taken[static_cast<size_t>(best)] = true;
        sum += bestSalary;
        ++found;
    }
    return found > 0 ? static_cast<int>(sum / found) : 0;
}

void CRosterActions::DesignateFranchisePlayer(int player) {
    PlayerRecord& p = m_logic.m_pPlayers[player];
    const int user = UserTeam();
    p.SetDesignation(kDesignationFranchise);
    Log(player, kTxnFranchiseDesignated);
    p.SetContractYears(1);
    // The floor matters for low values: loyalty 20 with a draw of 30 ends at 0, not -10.
    p.SetLoyalty(std::max(0, p.Loyalty() - CLeagueLogic::RandomRange(15, 40)));
    p.SetGrudge(user, p.Grudge(user) + 2);
    // His old salary is still in the record while the average is worked out, so it can be one of
    // the five. Writing the new one earlier would feed it into its own calculation.
    p.SetSalary(0, FranchiseSalary(player));
}

// Only works out the figures and leaves the player's record as it is.
CRosterActions::ReleaseFigures CRosterActions::ReleaseCosts(int player) {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int user = UserTeam();
    ReleaseFigures f;
    // Nothing counts as paid up to stage 5, and everything from stage 22 on. At stage 13 eight
    // weeks are paid, so a salary of 1700 has 800 paid and 900 saved.
    const int weeksPaid = std::clamp(m_logic.m_pLeagueState->Stage() - 5, 0, kRegularWeeks);
    const int salary = p.Salary(0);
    int paid = 0;
    if (salary > 0) {
        // The product is formed in 64 bits, so a large salary cannot overflow before the division.
        paid = static_cast<int>(static_cast<long long>(salary) * weeksPaid / kRegularWeeks);
        f.savings = std::max(0, salary - paid);
    }
    f.thisYearCharge = p.Bonus(0) + paid;
    for (int y = 1; y < PlayerRecord::kContractYearCount; ++y) f.nextYearCharge += p.Bonus(y);
    const int roomWithout = m_logic.CapRoomAfterTrade(user, player, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    // A difference of two cap room figures, so a positive number is room gained.
    f.capReduction = roomWithout - m_logic.CapRoom(user);
    return f;
}

std::string CRosterActions::ReleaseQuestion(const ReleaseFigures& f) {
    // The money buffer holds one text at a time: each is copied before the next.
    std::string text = "If you release this player, you will save ";
    text += m_logic.FormatMoney(f.savings);
    text += " in costs this season. This will reduce your salary cap figure by ";
    text += m_logic.FormatMoney(f.capReduction);
    text += ". His contract will count ";
    text += m_logic.FormatMoney(f.thisYearCharge);
    text += " against this year's salary cap and ";
    text += m_logic.FormatMoney(f.nextYearCharge);
    text += " against next year's salary cap. Do you wish to release him?";
    return text;
}

// The order matters: the later bonus shares are added up and the log entry written while the
// contract is intact, and the bonuses are charged before the loop clears them. Shares of 100, 60
// and 40 charge 100 to this year and 100 to next year.
void CRosterActions::ReleasePlayer(int player) {
    PlayerRecord& p = m_logic.m_pPlayers[player];
    LeagueState& ls = *m_logic.m_pLeagueState;
    const int user = UserTeam();
    int nextYear = 0;
    for (int y = 1; y < PlayerRecord::kContractYearCount; ++y) nextYear += p.Bonus(y);

    Log(player, kTxnReleased);
    p.SetYearJoined(0);
    p.SetAttitude(0);
    p.SetYearLastContract(0);
    p.SetTeam(kTeamFreeAgent);
    p.SetUniformNumber(0);
    ls.SetDeadMoney(user, 0, ls.DeadMoney(user, 0) + p.Bonus(0));
    // The season history is optional; without one only the league state carries the charge.
    if (m_logic.m_pSeasonHistories && m_logic.m_pCounts->SeasonHistories() > 0) {
        SeasonHistoryRecord& season = m_logic.m_pSeasonHistories[0];
        season.SetBonusCharged(user, season.BonusCharged(user) + p.Bonus(0));
    }
    ls.SetDeadMoney(user, 1, ls.DeadMoney(user, 1) + nextYear);
    p.SetContractYears(0);
    for (int y = 0; y < PlayerRecord::kContractYearCount; ++y) {
        p.SetSalary(y, 0);
        p.SetBonus(y, 0);
        p.SetClause(y, 0);
    }
    // Released in the off-season he is a free agent whose contract has run out; during the
    // season he is simply without a team.
    p.SetDesignation(ls.Phase() > kPhaseEndSeason ? kDesignationExpired : kDesignationNone);
    p.SetRosterStatus(kRosterActive);
    p.SetGrudge(user, p.Grudge(user) + 3);
}
