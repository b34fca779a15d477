#pragma once
// What the statistics and history screens share: the inputs every opener hands them (the
// league, the colours, each team's nickname and home city, and the way to open a player's
// report), how they name teams, and their common set-up: the scheme's brushes and colour
// answers, owner-drawn buttons in the scheme's colours, lists given the row icons
// (LoadRowIcons), the team schedule a team row opens, and printing a report of text lines.
#include <functional>
#include <initializer_list>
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

// Opens the player report on players[position]; its Prev and Next walk `players` in order.
// The shell hands one in; without one a player row opens nothing.
using PlayerReportOpener = std::function<void(const std::vector<int>& players, int position)>;

// The team schedule's starting views.
enum SchedulePart { kScheduleExhibition = 1, kScheduleRegularSeason = 2, kSchedulePlayoffs = 3 };

// Set by the opener before the modal run; one screen hands its own to the next it opens.
struct HistoryScreenInputs {
    static constexpr int kTeams = 32;
    static constexpr int kNicknameSlot = 30;

    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szNicknames[kTeams][kNicknameSlot] = {};
    int m_nTeamCities[kTeams] = {};  // each team's home city (index into the city tables)
    PlayerReportOpener m_openPlayerReport;

    // The nicknames from the league's settings and each team's home city from its record.
    void FillInputs(LeagueBlocks& blocks, ColorScheme* colors);
    // The same from a holder that keeps its own copies (a command window).
    void FillInputs(LeagueBlocks& blocks, ColorScheme* colors, const char nicknames[kTeams][kNicknameSlot],
                    const int cities[kTeams]);
    void CopyInputsTo(HistoryScreenInputs& other) const { other = *this; }

    // The league's team count, 0 to 32.
    int TeamCount() const;
    // The seasons of history the league counts, no more than it holds.
    int KeptHistories() const;
    // Team t's home city's name and abbreviation ("" outside the tables).
    std::string TeamCityName(int team) const;
    std::string TeamCityAbbrev(int team) const;
    std::string Nickname(int team) const;
    // "City Nickname".
    std::string TeamFullName(int team) const;
    // The city's name, with a blank and the first letter of the team's own nickname when
    // another of the league's teams has a home city of the same name.
    std::string TeamLabel(int team) const;
};

class CHistoryScreenDlg : public CDialog, public HistoryScreenInputs {
public:
    explicit CHistoryScreenDlg(const DialogTemplate& tmpl);
    ~CHistoryScreenDlg() override;

    // The list's item data in row order.
    static std::vector<int> ItemOrder(const CListCtrl& list);
    // The item data of the last selected row, -1 when no row is selected.
    static int LastSelectedItem(const CListCtrl& list);
    // Sorts a list whose items carry their row numbers by compare(a, b) of two item data.
    static void SortByItemData(CListCtrl& list, const std::function<int(int, int)>& compare);
    // Widens the list's last column to the rest of its width (at least its header's width),
    // short of the vertical scroll bar when the rows need one.
    static void FitLastColumn(CMarrList& list);

protected:
    // A button of the screen and its control id.
    struct Button {
        CMarrBtn& button;
        int id;
    };
    // The common set-up: the scheme's brushes, the buttons in its colours and the rules object
    // bound to the league; false, and the screen closed, without a league.
    bool InitCommon(std::initializer_list<Button> buttons);
    // Creates the background and button-face brushes and returns the scheme (a blank one when
    // the opener gave none).
    const ColorScheme& SetUpColors();
    void SetUpButton(CMarrBtn& button, int id);
    // Binds the rules object to the league; false, and the screen closed, without one.
    bool BindLeague();
    // Gives a list the icon strip and the colour scheme.
    void PrepareList(CMarrList& list);
    // The team schedule of a team, opened on a part of the current season.
    void OpenTeamSchedule(int team, int part);
    // Prints the lines as one report; a print that fails is told in a message.
    void PrintReportLines(const std::vector<std::string>& lines);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;

private:
    SchemeBrushes m_brushes;
    CImageList m_images;
};
