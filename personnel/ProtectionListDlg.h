#pragma once
// CProtectionListDlg: the user's protection list for the expansion draft. The second stage button
// opens it before the expansion draft. It lists the players of the user's team that may be
// exposed (no punter or kicker, nobody whose contract has run out) and marks the exposed ones;
// the user exposes or withdraws one at a time, at most five, or has the computer general
// manager's rule complete the five. Every change is written to the player records at once, so
// the list holds whatever the user leaves; the draft refuses to begin with fewer than five.
#include <functional>
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "personnel/DraftScreen.h"

class CProtectionListDlg : public CDraftScreen {
public:
    enum { IDD = 192 };
    // Controls in template order.
    enum {
        IDC_PLAYERS = 1299,
        IDC_PLAYER_INFORMATION = 1298,
        IDC_EXPOSE = 1300,
        IDC_RECOMMEND = 1084,
    };
    enum { kColName, kColPos, kColExp, kColSalary, kColumns };
    static constexpr int kExposedIcon = 101;  // of the icon strip; the others show their group

    CProtectionListDlg();
    ~CProtectionListDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal (and the league's, CDraftScreen) ----
    // The player report over `players` at `position`, handed in by the shell (Player
    // Information stays disabled without it); true when it changed a player.
    std::function<bool(const std::vector<int>& players, int position)> m_openPlayerReport;

    // ---- State (read by tests) ----
    int m_nExposedCount = 0;  // listed players exposed, counted at every fill
    int m_nSortColumn = kColPos;

    // ---- Rules, callable without a window ----
    // Whether the player appears in the list: the user's team, designation none or exposed, no
    // punter or kicker.
    static bool Listed(const PlayerRecord& p, int userTeam);
    // The Exp column: "R" for a drafted rookie, else the years.
    static std::string ExperienceText(const PlayerRecord& p);
    // The list's order, read from the player records and the name table: the name ascending
    // without regard to case, the group ascending, experience and salary descending.
    int ComparePlayers(int a, int b, int column) const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void OnExposePlayer();
    afx_msg void OnRecommendPlayers();
    afx_msg void OnPlayerInformation();
    afx_msg void OnClickPlayerList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnDoubleClickPlayerList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnColumnClickPlayerList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillPlayerList();
    void SortList();
    int SelectedPlayer() const;

    std::vector<std::string> m_names;  // name text by player index
    CMarrBtn m_btnInformation, m_btnExpose, m_btnRecommend, m_btnExit;
};
