#pragma once
// CSimulationDlg: the "Simulation Window": the user's division standings, the games of the
// stage just played and of the current stage, and the commands that move the season on
// (Simulate Games) or show the season's screens.
#include <string>
#include "app/CommandWindow.h"
#include "history/HistoryScreen.h"

class CEmailDlg;

class CSimulationDlg : public CCommandWindow {
public:
    enum { IDD = 208 };
    enum { IDC_STANDINGS = 1011, IDC_LAST_STAGE = 1012, IDC_THIS_STAGE = 1220, IDC_COMMANDS = 1224 };
    // The commands in row order.
    enum Command {
        kSimulateGames,
        kTeamSummary,
        kScoutingReport,
        kFullStandings,  // the regular-season standings
        kExhibitionStandings,
        kSchedules,
        kPowerRatings,
        kCommands
    };

    CSimulationDlg();

    int m_nGameSpeed = 3000;  // milliseconds a step of a watched game
    CEmailDlg* m_pEmailWindow = nullptr;
    char m_szTeamLabels[kTeams][40] = {};

    void FillLists();
    void ApplyColors() override;
    // Runs a command as a click on its row would: nothing while its screen has not landed,
    // else its refusal or its screen.
    void RunCommand(int command);
    CommandRefusal Refusal(int command) const;
    // "Simulate Games": the week scoreboard, and what follows every visit of it.
    void OpenScoreboard(int command);
    // The season's screens: the team summary, the standings (full or exhibition, by the
    // command) and the user's team's schedule.
    void OpenTeamSummary(int command);
    void OpenStandings(int command);
    void OpenSchedules(int command);
    // View Scouting Report and View Power Ratings.
    void OpenScoutingScreen(int command);
    // What follows every visit of the week scoreboard, played or not: the general-manager file
    // when new game-log or box-score numbers were handed out, the phase when the stage moved,
    // then the inbox emptied, the weekly staff reports posted and the e-mail window refilled.
    void AfterScoreboardVisit(int stageBefore, int nextLogBefore, int nextBoxBefore, bool seasonComplete);

    // Rules, callable without a window.
    static const char* CommandText(int command, int phase);
    // Whether the command's screen has landed (its row in kCommandTable has an opener).
    static bool IsBuilt(int command);
    // The label of a stage's games: "Exhibition Week n", "Week n", the playoff rounds.
    static std::string StageLabel(int stage);
    // The lines of one schedule entry's games that concern the user's division.
    std::vector<std::string> GameLines(int entry) const;
    // The user's division number (conference x 4 + division - 5) of a team.
    int DivisionOf(int team) const;

    CMarrList m_lstStandings;
    CMarrList m_lstLastStage;
    CMarrList m_lstThisStage;
    CMarrList m_lstCommands;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnClickCommandList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillGames(CMarrList& list, int entry);
    // The user's division, place by place, from the standings rules.
    void FillStandings();
    void SetHeader(CMarrList& list, const std::string& text);
    // The league, the colours, the team names and the player report's opener.
    void FillScreenInputs(HistoryScreenInputs& screen);
};
