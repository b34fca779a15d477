#pragma once
// CRosterCommandsDlg: the "Roster Commands" window: 45 commands for the user's roster, staff,
// trades, depth chart and game plan. A command not allowed in the league's phase shows with
// "##" and answers a click with its refusal; the depth-chart screens also need enough active
// players in every position group. A command whose screen has not landed is greyed and
// inert (CommandEntry, app/CommandWindow.h).
#include <string>
#include "app/CommandWindow.h"

class CRosterCommandsDlg : public CCommandWindow {
public:
    enum { IDD = 157 };
    enum { IDC_LIST = 1011 };  // the list of commands
    // The commands in row order: single commands, then runs of one screen family (first and last).
    enum Command {
        kRosters = 0,
        kStaff = 1,
        kRosterStrengths = 2,
        kTeamCohesion = 3,
        kAverageAge = 4,
        kTrades = 5,
        kTransactionLog = 6,
        kDraftOrder = 7,
        kFirstDepthChart = 8,  // backfield, line, defensive front, secondary
        kLastDepthChart = 11,
        kFirstPersonnel = 12,  // the six formation families
        kLastPersonnel = 17,
        kFirstOffensivePlan = 18,  // ten situations
        kLastOffensivePlan = 27,
        kFirstFormationUse = 28,  // six bands of passing and running situations
        kLastFormationUse = 33,
        kMiscellaneousPlan = 34,
        kFirstDefensivePlan = 35,  // ten situations
        kLastDefensivePlan = 44,
        kCommands
    };

    CRosterCommandsDlg();

    // The roster screen's remembered sort column and view.
    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;

    void FillList();
    void ApplyColors() override;
    // Runs a command as a click on its row would: nothing while its screen has not landed,
    // else its refusal or its screen.
    void RunCommand(int command);
    // Why a command cannot run in the league's state (the phase, the active roster), if it
    // cannot.
    CommandRefusal Refusal(int command) const;
    // The openers of the commands whose screens have landed (their rows in kCommandTable):
    // View Staff (scouts first) and View Transaction Log; View Draft Order; Execute Trades; the
    // depth charts, formation personnel and game plans of the user's team (commands 8-44).
    void OpenPersonnelScreen(int command);
    void OpenDraftOrder(int command);
    void OpenTrades(int command);
    void OpenTeamPlanScreen(int command);
    // View Rosters and View Roster Strengths.
    void OpenRosterScreen(int command);
    // View Team Cohesion and View Average Age.
    void OpenTeamUnitsReport(int command);

    // Rules, callable without a window.
    static const char* CommandText(int command);
    static int CommandIcon(int command);
    // Whether the command's screen has landed (its row in kCommandTable has an opener).
    static bool IsBuilt(int command);
    static bool IsAvailable(int command, int phase);
    // The active players of the team in each position group 1-16 (index 0 unused).
    static void CountActivePlayers(const LeagueBlocks& blocks, int team, int counts[17]);
    // The "You need at least ..." text for the groups below their minimum, or "" when none is;
    // a 3-4 front (team word 865 = 0) needs 2 defensive tackles and 3 inside linebackers.
    static std::string DepthChartShortage(const int counts[17], bool threeFourFront);

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
