#pragma once
// What the draft screens share (the amateur draft, the expansion draft and the protection list
// before it): the inputs every opener hands them (the league, the colour scheme, each team's
// nickname and home city), the rules object bound to the league, the scheme's brushes and colour
// answers, owner-drawn buttons in the scheme's colours and the player list with the icon strip
// and its columns from the screen's table. CDraftClockScreen adds what the two screens with a
// draft clock share: the clock's state, the position filter, the status line and the pick log.
#include <initializer_list>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"
#include "platform/RichEdit.h"

class CDraftScreen : public CDialog {
public:
    // One column of a screen's list.
    struct Column {
        const char* heading;  // the year column's is made from the year
        int share;  // of the table's shares of the list's width
        int format;
    };
    // A button of the screen and its control id.
    struct Button {
        CMarrBtn& button;
        int id;
    };

    explicit CDraftScreen(const DialogTemplate& tmpl);
    ~CDraftScreen() override;

    // ---- Inputs, set before DoModal ----
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szTeamName[32][30] = {};  // nicknames
    int m_anTeamCity[32] = {};  // each team's city

    // The place name of a team: its city's name ("" for no team or no such city).
    std::string CityName(int team) const;

protected:
    // The scheme's colours, a blank scheme when the opener gave none.
    const ColorScheme& Colors() const;
    // The buttons in the scheme's colours, the scheme's brushes, and the rules object bound to the
    // league; false, and the screen closed, when no league is loaded.
    bool InitCommon(std::initializer_list<Button> buttons);
    // The list on control `id` with the scheme, the icon strip and `count` columns, each its
    // share of `shares` of the list's width; the column `yearColumn` (-1 for none) heads with
    // the year.
    void PrepareList(int id, const Column* columns, int count, int shares, int yearColumn);
    int SelectedRow() const;
    // The item data (the players) of the list in row order.
    std::vector<int> ListedPlayers() const;

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;
    CMarrList m_list;

private:
    SchemeBrushes m_brushes;
    CImageList m_images;
};

class CDraftClockScreen : public CDraftScreen {
public:
    // ---- State (read by tests) ----
    bool m_bClockRunning = false;  // begun or resumed, not paused or stopped
    bool m_bScoutMode = false;  // the user's scout picks for the user's team
    bool m_bUserOnClock = false;
    bool m_bPickInProgress = false;  // timer events are ignored meanwhile
    int m_nClockTick = 0;  // 0..kLastTick within the selection on the clock
    int m_nPositionFilter = 0;  // 0 "Any", else a position group 1-16

protected:
    // `statusId` is the screen's status line.
    CDraftClockScreen(const DialogTemplate& tmpl, int statusId);
    ~CDraftClockScreen() override;

    // The position filter on `comboId` ("Any" and the sixteen groups, "Any" chosen) and the pick
    // log on `logId`, read only on the scheme's second stripe.
    void SetUpFilterAndLog(int comboId, int logId);
    void SetStatus(const std::string& text);
    // Takes the player's row out of the list once he is picked.
    void RemoveRow(int player);

    CMarrCombo m_cboPosition;
    CRichEditCtrl m_log;
    long m_nLogEnd = 0;

private:
    int m_nStatusId;
};
