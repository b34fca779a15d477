#pragma once
// What the staff screens (offers, profiles, staff list) and the transaction report share: the
// inputs every opener hands them, their common set-up (colours, brushes, the icon strip, the
// league bound to the screen's rules object), the texts they build alike and their list sort.
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/TextCompare.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

// Set by the opener before the modal run; one screen hands its own to the next it opens.
struct StaffScreenInputs {
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szNicknames[32][30] = {};
    int m_nTeamCities[32] = {};  // each team's home city (index into the city tables)

    // The nicknames from the league's settings and each team's city from its record.
    void FillInputs(LeagueBlocks& blocks, ColorScheme* colors);
    // Copies these inputs to another screen's.
    void CopyInputsTo(StaffScreenInputs& other) const { other = *this; }

    // The city name and abbreviation of team t's home city ("" for no team or no such city).
    std::string TeamCityName(int team) const;
    std::string TeamCityAbbrev(int team) const;
};

class CStaffScreenDlg : public CDialog, public StaffScreenInputs {
public:
    explicit CStaffScreenDlg(const DialogTemplate& tmpl);
    ~CStaffScreenDlg() override;

protected:
    // The screen's colours: creates the background and edit brushes and returns the scheme (a
    // blank one when the opener gave none), for the buttons' set-up.
    const ColorScheme& SetUpColors();
    // Binds the screen's rules object to the league; false, and the screen closed, without one.
    bool BindLeague();
    // Gives a list the shared icon strip (LoadRowIcons) and the colour scheme.
    void PrepareList(CMarrList& list);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;

private:
    SchemeBrushes m_brushes;
    CImageList m_images;
};

// Sorts a list whose items carry their row numbers by compare(rowA, rowB, column).
template <class Row>
void SortListRows(CListCtrl& list, const std::vector<Row>& rows, int column,
                  int (*compare)(const Row&, const Row&, int)) {
    struct Context {
        const std::vector<Row>* rows;
        int column;
        int (*compare)(const Row&, const Row&, int);
    } ctx{&rows, column, compare};
    list.SortItems(
        [](LPARAM a, LPARAM b, LPARAM data) {
            const auto* c = reinterpret_cast<const Context*>(data);
            const size_t ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
            if (ra >= c->rows->size() || rb >= c->rows->size()) return 0;
            return c->compare((*c->rows)[ra], (*c->rows)[rb], c->column);
        },
        reinterpret_cast<DWORD_PTR>(&ctx));
}

// Widens the list's last column to the rest of its width (at least its header and cells), short
// of the vertical scroll bar when the rows need one.
void FitLastColumn(CMarrList& list, int last);

// An amount of $10,000 units as contract lists show it: "$2.50 mil., " above 99 units,
// "$850,000, " up to 99.
std::string ContractMoneyText(int amount);
