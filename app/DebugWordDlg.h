#pragma once
// CDebugWordDlg: the hidden "Enter Debug Word" dialog (F7). Each of eleven words shows one
// plain text report about the league's players in a system message box; nothing changes.
// Without a league there is nothing to report on and no word shows anything.
#include <string>
#include "league/LeagueBlocks.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"

class CDebugWordDlg : public CDialog {
public:
    enum { IDD = 267 };
    enum : int { kWordId = 1578 };  // the word-number edit
    CDebugWordDlg();

    // Set by the view; null while no league is loaded.
    LeagueBlocks* m_pBlocks = nullptr;
    char m_szTeamNames[32][30] = {};
    int m_nTeamCities[32] = {};

    struct Report {
        std::string title;
        std::string text;
    };
    // The report of a word (compared whole and case-sensitively); false for no debug word.
    static bool BuildReport(const std::string& word, const LeagueBlocks& blocks, Report& report);

    CEdit m_edtWord;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
