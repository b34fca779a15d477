#pragma once
// CFranchiseScreen: what every franchise screen shares. Its opener hands it the league (one
// LeagueBlocks), the colour scheme and each team's home city and nickname; it keeps the two
// brushes of the scheme (background and button face) from its set-up to its end, gives its
// buttons and lists the scheme and the icon strip, and answers the colour requests as every
// screen does.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CFranchiseScreen : public CDialog {
public:
    explicit CFranchiseScreen(const DialogTemplate& tmpl);
    ~CFranchiseScreen() override;

    // ---- Inputs, set before DoModal ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    int m_anTeamCity[32] = {};  // each team's home city
    char m_szNicknames[32][30] = {};

    // Copies the league, the scheme and the team cities and nicknames of another screen.
    void TakeLeagueFrom(const CFranchiseScreen& other);
    // Fills the team cities and nicknames from the league (the cities of its team records).
    void TakeTeamsFromLeague();

    // The league's team count (0-32) and city count.
    int TeamCount() const;
    int CityCount() const;
    std::string TeamLabelOf(int team) const;

protected:
    // The scheme's brushes, the rules object bound to the league, and the buttons set up.
    void InitCommon(CMarrBtn* buttons, const int* ids, int count);
    // A list with the scheme and the icon strip; noHighlight draws no selected rows.
    void PrepareList(CMarrList& list, int id, bool noHighlight);
    void SetText(int id, const std::string& text);
    std::string TextOf(int id) const;
    void Show(int id, bool shown);
    void Enable(int id, bool enabled);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;
    CImageList m_images;

private:
    SchemeBrushes m_brushes;
};
