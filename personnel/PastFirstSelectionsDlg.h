#pragma once
// CFirstSelectionsDlg: "Past First Selections in the Amateur Draft", the first overall pick of
// every amateur draft the league has held, newest first: year, drafting team, player, position
// and college; the rows of the user's own picks in red. The Almanac window opens it at any
// time; it changes nothing.
#include <string>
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

class CFirstSelectionsDlg : public CDialog {
public:
    enum { IDD = 241 };
    enum { IDC_SELECTIONS = 1011 };
    enum { kColYear, kColTeam, kColPlayer, kColPos, kColCollege, kColumns };
    static constexpr int kRowIcon = 110;

    // One recorded first pick.
    struct Row {
        int history = 0;  // season-history index, 0 the current season
        int year = 0;
        int team = 0;
        bool user = false;  // made by the team the user ran that season
        std::string player;  // "First Last"
        int group = 0;
        int college = 0;  // string id of the college library
    };

    CFirstSelectionsDlg();
    ~CFirstSelectionsDlg() override;
    static const DialogTemplate& Template();

    // ---- Inputs, set before DoModal ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    int m_anTeamCity[32] = {};  // each team's city, an index into the city names

    // ---- Rules, callable without a window ----
    // Every season whose first pick is recorded, newest first.
    static std::vector<Row> BuildRows(const LeagueBlocks& blocks);

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    std::string CityName(int team) const;

    CLeagueLogic m_logic;
    CMarrList m_list;
    CMarrBtn m_btnExit;
    SchemeBrushes m_brushes;
    CImageList m_images;
};
