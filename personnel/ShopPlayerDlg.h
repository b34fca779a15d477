#pragma once
// CShopPlayerDlg, "Shop Player": the answer to the user's question which general managers would
// want one of his players. Up to twelve interested teams, the keenest first, each with a rough
// enthusiasm from 0 to 100 (the keenest about 100), a star behind a team that would go over the
// cap by taking the player's salary, and what giving the player away does to the user's own cap
// room. The list can be printed. The trade screen's Shop Player opens it; nothing is read back.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "roster/RosterScreen.h"

class CShopPlayerDlg : public CRosterScreenDlg {
public:
    enum { IDD = 180 };
    enum { IDC_PRINT = 1199, IDC_TEAMS = 1200, IDC_EFFECT = 1201 };
    enum { kColTeam, kColEnthusiasm, kColumns };
    static constexpr int kMaxRows = 12;
    static constexpr int kRowIcon = 113;

    struct Row {
        int team = 0;
        int enthusiasm = 0;  // 0-100
    };

    CShopPlayerDlg();
    static const DialogTemplate& Template();

    // ---- Inputs, set before the modal run ----
    std::string m_strPlayer;  // the player's list name
    std::string m_strEffect;  // "Increase by $..." or "Decrease by $..."
    int m_nTeams = 0;
    std::string m_strTeam[32];  // each team's text, "*" behind when it would go over the cap
    int m_anInterest[32] = {};  // 0 none

    // ---- Rules, callable without a window ----
    // The interested teams, keenest first; equal interests in an order drawn afresh each time.
    std::vector<Row> BuildRows() const;
    // The printed report of the rows.
    std::vector<std::string> PrintLines(const std::vector<Row>& rows) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<Row> m_rows;
    CMarrBtn m_btnExit, m_btnPrint;
};
