#pragma once
// The lists of winners of the four awards (AwardFamily.h), one row a finished season, the last
// one first; the user's own winners drawn red, and on the championship list the seasons his
// team lost the final blue. Names are the teams' present ones. Each award's banner screen opens
// its list with its own inputs; the lists only read.
//   CBowlListDlg        "Quorvane Bowl List"   the final's winner and loser with their points
//   CCoachesOfYearDlg   "Coaches of the Year"  the coach and his team
//   CLegendsOfGameDlg   "Legends of the Game"  the retiring player and his team
//   CPlayersOfYearDlg   "Players of the Year"  the player and his team
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/AwardFamily.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CAwardWinnersDlg : public CHistoryScreenDlg {
public:
    enum { IDC_WINNERS = 1011 };

    CAwardWinnersDlg(AwardFamily::Award award, const DialogTemplate& tmpl);
    static DialogTemplate MakeTemplate(UINT idd, const char* caption, const char* note);

    // ---- rules, callable without a window ----
    // One row per finished season, the last one first; item data its row number.
    std::vector<ReportRow> BuildRows() const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    AwardFamily::Award m_award;
    CMarrBtn m_btnExit;
};

class CBowlListDlg : public CAwardWinnersDlg {
public:
    enum { IDD = 234 };
    CBowlListDlg();
};

class CCoachesOfYearDlg : public CAwardWinnersDlg {
public:
    enum { IDD = 236 };
    CCoachesOfYearDlg();
};

class CLegendsOfGameDlg : public CAwardWinnersDlg {
public:
    enum { IDD = 240 };
    CLegendsOfGameDlg();
};

class CPlayersOfYearDlg : public CAwardWinnersDlg {
public:
    enum { IDD = 238 };
    CPlayersOfYearDlg();
};
