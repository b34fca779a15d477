#pragma once
// What the user does to a player of his own team from the player report: moving him to the
// inactive roster and back, placing him on injured reserve, naming him the franchise player,
// and releasing him. Each acts at once on the shared player record, the league state and the
// current season's history, and the moves the league keeps a record of go to its transaction
// log. The report asks the user first and decides when each action is offered.
#include <string>

#include "league/LeagueLogic.h"

class CRosterActions {
public:
    explicit CRosterActions(CLeagueLogic& logic) : m_logic(logic) {}

    // Inactive (roster status 2) when he is not, active again when he is. Not logged.
    void ToggleInactive(int player);
    // Roster status 1 for the rest of the season; logged.
    void PlaceOnInjuredReserve(int player);

    // The one-year salary of a franchise player: the average of the five highest salaries this
    // season (above 0) among every player of the league in his position group, himself
    // included; 0 when nobody of the group is paid.
    int FranchiseSalary(int player) const;
    // Status 2 on a one-year contract at the franchise salary; his loyalty drops by 15-40 (not
    // below 0) and his grudge against the team rises by 2. Logged.
    void DesignateFranchisePlayer(int player);

    // What releasing the player now means, in $10,000: the salary not yet paid this season,
    // the room the team gains under this year's cap, and what stays charged to this year's and
    // next year's cap.
    struct ReleaseFigures {
        int savings = 0;
        int capReduction = 0;
        int thisYearCharge = 0;
        int nextYearCharge = 0;
    };
    ReleaseFigures ReleaseCosts(int player);
    // The question the report asks before a release, with the figures as money texts.
    std::string ReleaseQuestion(const ReleaseFigures& figures);
    // He becomes a free agent without a contract; this year's bonus share stays on this year's
    // cap as dead money and every later share on next year's. Logged.
    void ReleasePlayer(int player);

private:
    CLeagueLogic& m_logic;
    int UserTeam() const { return m_logic.m_pLeagueState->UserTeam(); }
    void Log(int player, int kind);
};
