#pragma once
// The expansion draft of a league begun with "Begin with Expansion Draft": the league's last
// team stocks its roster in 20 rounds from the players the other teams exposed (designation 5).
// A drafted player joins with his contract; the computer takes at most two players from any one
// team and fills the roster by position needs within the salary cap. With no candidate left the
// draft ends early.
//
// CExpansionDraft is the draft itself, usable without the screen (RunExpansionDraftByComputer);
// CExpansionDraftDlg is the screen over it.
#include <string>

#include "league/LeagueLogic.h"

class CExpansionDraft {
public:
    static constexpr int kRounds = 20;
    static constexpr int kFirstExpansionTeam = 31;
    static constexpr int kExpansionTeams = 1;  // teams picking in each round
    static constexpr int kMaxTakenPerTeam = 2;  // computer picks from one team
    static constexpr int kGroups = 16;
    // Players wanted by position group 1-16 (QB .. S): no punter or kicker is wanted.
    static constexpr int kPositionNeed[kGroups + 1] = {0, 2, 2, 2, 2, 3, 2, 3, 3, 0, 0, 3, 3, 2, 3, 3, 3};
    static constexpr int kNoPick = -1;

    // Round 1, selection 1; completed at once when nobody is exposed. The rules object must be
    // bound to the league.
    explicit CExpansionDraft(CLeagueLogic& logic);

    int Round() const { return m_nRound; }
    int Pick() const { return m_nPick; }  // selection within the round, 1..kExpansionTeams
    // Overall number of the selection on the clock.
    int OverallPick() const { return m_nPick + (m_nRound - 1) * kExpansionTeams; }
    bool Completed() const { return m_bCompleted; }
    int TeamOnTheClock() const { return kFirstExpansionTeam + m_nPick - 1; }
    static bool IsExpansionTeam(int team, int teamCount) { return team >= kFirstExpansionTeam && team < teamCount; }

    // An exposed player of an existing team that has not yet given the computer its two.
    bool IsCandidate(int player) const;
    bool AnyCandidateLeft() const;
    // What the team on the clock may still spend ($10,000): the cap less the salaries of its
    // picks so far and less a reserve for the rest of its roster, three minimum-salary units a
    // place for 44 places less the round.
    long long Budget() const;
    // The computer's choice for the team on the clock, or kNoPick. Changes nothing.
    int ChooseComputerPick() const;

    // The computer's pick for the team on the clock (the user's too, by his scout): counted
    // against its former team and its group, and taken over. kNoPick ends the draft.
    int MakeComputerPick();
    // The user's own pick: taken over, its salary counted; neither its team nor its group. False
    // (nothing done) for a player who is not exposed by an existing team, or once completed.
    bool MakeUserPick(int player);
    // On to the next selection; the draft is completed after round 20's last one, or when
    // nobody is left to take.
    void Advance();

    int TakenFromTeam(int team) const { return m_anTakenFromTeam[team]; }
    int TakenByGroup(int selection, int group) const { return m_anTakenByGroup[selection][group]; }
    long long SalaryTaken(int selection) const { return m_anSalaryTaken[selection]; }

    // The player joins the team with his contract's years and salaries; his bonus shares and
    // incentives stay with the old contract. No transaction is recorded.
    static void TakePlayerOver(CLeagueLogic& logic, int player, int team);

private:
    CLeagueLogic& m_logic;
    int m_nRound = 1;
    int m_nPick = 1;
    bool m_bCompleted = false;
    int m_anTakenFromTeam[32] = {};
    int m_anTakenByGroup[kExpansionTeams + 1][kGroups + 1] = {};  // by selection 1..
    long long m_anSalaryTaken[kExpansionTeams + 1] = {};  // by selection 1..
};

// The whole expansion draft without the screen, every pick by the computer rule.
void RunExpansionDraftByComputer(CLeagueLogic& logic);

// The name text of the expansion screens: "Last[ Jr.], First", a long pair of names cut so that
// it stays readable (the first name to 10 characters, the last name to 20 less the first's).
std::string ExpansionNameText(const std::string& last, const std::string& first, bool junior);
// Text order without regard to ASCII case; below 0 puts a first.
int CompareNamesNoCase(const std::string& a, const std::string& b);
