#pragma once
// CPlayerNameDlg, "Choose New Player Name": the player's first and last names in two edits;
// OK, offered while both hold something, writes them straight into the league's name slots and
// the player's name lengths. The player report opens it for any player.
#include "controls/MarrBtn.h"
#include "league/LeagueBlocks.h"
#include "platform/Edit.h"
#include "roster/RosterScreen.h"

class CPlayerNameDlg : public CRosterScreenDlg {
public:
    enum { IDD = 261 };
    enum { IDC_FIRST_NAME = 1021, IDC_LAST_NAME = 1577 };
    static constexpr int kFirstNameLimit = 15;
    static constexpr int kLastNameLimit = 18;

    // ---- Inputs: the league and the player ----
    LeagueBlocks* m_pBlocks = nullptr;
    int m_nPlayer = 0;
    // ---- Result: the names were written ----
    bool m_bConfirmed = false;

    CPlayerNameDlg();
    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnUpdateName();
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_btnOK, m_btnCancel;
};
