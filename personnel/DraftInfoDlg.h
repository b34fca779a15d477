#pragma once
// CDraftInfoDlg: the draft information screen, read only. It shows who owns each pick of the
// seven rounds of the coming amateur draft (the user's picks in red), what a pick of each round
// is estimated to cost under the cap, and how many first-round picks each team has on its
// roster. The amateur draft screen's "View Draft Order" opens it, and so does the Roster
// Commands window, at any time of the league year. It changes nothing.
#include <string>
#include <utility>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CDraftInfoDlg : public CDialog {
public:
    enum { IDD = 187 };
    // Controls in template order.
    enum {
        IDC_PICKS = 1011,
        IDC_CAP_COSTS = 1012,
        IDC_FIRST_ROUNDERS = 1220,
    };
    static constexpr int kRowIcon = 121;
    static constexpr int kPlaceSlot = 40;

    CDraftInfoDlg();
    ~CDraftInfoDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    int m_anTeamCity[32] = {};  // each team's city, an index into the city abbreviations
    char m_szTeamPlace[32][kPlaceSlot] = {};  // each team's place name

    // ---- Rules, callable without a window ----
    // Whether the draft of the current league year is over or not yet ordered (phases before
    // free agency and training camp): the screen then shows the next year's draft.
    static bool ShowsNextYear(int phase);
    // "2004 Amateur Draft Information".
    static std::string Caption(int year, int phase);
    // The text of round r's (1-7) cell of slot s (1-32): "**" before a pick the user owns, then
    // "---" for a used pick, "xxx" for a forfeited one, else the owner's city abbreviation.
    std::string PickCell(int round, int slot) const;
    // Low and high estimated cap cost ($10,000) of a pick of round 1-7 for the minimum-salary
    // unit.
    static std::pair<int, int> CapCostRange(int round, int unit);
    // Every team with its players drafted in the first round, most first (the lower team first
    // on equal counts).
    std::vector<std::pair<int, int>> FirstRounders() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void PrepareList(CMarrList& list);
    void FillPicks();
    void FillCapCosts();
    void FillFirstRounders();
    static void FinishList(CMarrList& list, int lastColumn);
    int TeamCount() const;

    CLeagueLogic m_logic;
    CMarrList m_lstPicks, m_lstCapCosts, m_lstFirstRounders;
    CMarrBtn m_btnExit;
    SchemeBrushes m_brushes;
    CImageList m_images;
};
