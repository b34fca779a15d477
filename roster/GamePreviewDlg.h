#pragma once
// CGamePreviewDlg, "Game Preview": the two teams of a coming game compared unit by unit, with
// coaching and the point spread: a green pill for the side with the edge, red for the other,
// blue for both when they are even. Every player is rated by the average opinion of all the
// league's scouts. The week scoreboard opens it from a game's preview column; it changes
// nothing and hands nothing back.
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "roster/GamePreview.h"
#include "roster/RosterLeagueDlg.h"

class CGamePreviewDlg : public CRosterLeagueDlg {
public:
    enum { IDD = 215 };
    enum { IDC_COMPARISONS = 1011 };
    enum { kColCategory, kColFirst, kColSecond, kColumns };
    static constexpr int kComparisonIcon = 115, kSpreadIcon = 112;

    // ---- Inputs: the game ----
    int m_nFirstTeam = 0;  // the visitor, or the lower-numbered team at a neutral site
    int m_nSecondTeam = 1;
    int m_nFirstSite = 1;  // the first team's site word: 1 away, 2 or more neutral
    int m_nSpread = 0;  // below 0 the first team favoured by that many points, above 0 the second

    CGamePreviewDlg();
    static const DialogTemplate& Template();

    // The marks shown, by row ([row][0] the first team's), once the screen has opened.
    const int (&Marks() const)[GamePreview::kComparisons][2] { return m_marks; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    int m_marks[GamePreview::kComparisons][2] = {};
    CMarrBtn m_btnExit;
};
