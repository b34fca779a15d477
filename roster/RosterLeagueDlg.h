#pragma once
// What the roster, strength, power-rating, scouting and preview screens share beyond their
// colours: the league and the teams' nicknames and home cities the opener hands them, the
// screens the player report opens from them, the team names they build alike, opening the
// player report over one of their lists, and sorting a list whose rows carry row numbers.
#include <string>
#include <vector>

#include "league/LeagueBlocks.h"
#include "platform/ListCtrl.h"
#include "roster/PlayerReportDlg.h"
#include "roster/RosterScreen.h"
#include "roster/RosterTexts.h"

class CRosterLeagueDlg : public CRosterScreenDlg {
public:
    explicit CRosterLeagueDlg(const DialogTemplate& tmpl);

    // ---- Inputs, set before the modal run (FillInputs sets them all) ----
    LeagueBlocks* m_pBlocks = nullptr;
    char m_szNicknames[32][30] = {};
    int m_nTeamCities[32] = {};  // each team's home city (index into the city-name table)
    PlayerReportScreens m_reportScreens;  // what a player report opened here may open

    // The league, its colours, the nicknames and home cities of the league's teams, and the
    // screens the player report opens.
    void FillInputs(LeagueBlocks& blocks, const PlayerReportScreens& screens = {});

    // The league's teams (below the team count, at most 32).
    int TeamCount() const;
    // Team t's home city's name and its nickname ("" outside the table).
    std::string CityName(int team) const;
    std::string Nickname(int team) const;
    // The city, with a blank and the nickname's first letter when another team shares it.
    std::string TeamLabel(int team) const;

protected:
    // Binds the rules object to the league (keeping the opener's colours); false, and the
    // screen ended, when there is no league.
    bool BindLeague();
    // Opens the player report over a list whose items carry player indexes, at its selected
    // row, with the list's rows in their order for Prev and Next. Nothing, and false in
    // `opened`, when no row is selected.
    PlayerReportOutcome OpenReportOnList(const CListCtrl& list, bool* opened = nullptr);
};

// The selected item of a single-selection list, or -1.
int SelectedItem(const CListCtrl& list);

// Sorts a list whose items carry their row numbers by compare(rowA, rowB, column); items whose
// row is outside the table compare equal.
template <class Row, class Compare>
void SortListByRows(CListCtrl& list, const std::vector<Row>& rows, const Compare& compare) {
    struct Context {
        const std::vector<Row>* rows;
        const Compare* compare;
    } context{&rows, &compare};
    list.SortItems(
        [](LPARAM a, LPARAM b, LPARAM data) {
            const auto* c = reinterpret_cast<const Context*>(data);
            const size_t ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
            if (ra >= c->rows->size() || rb >= c->rows->size()) return 0;
            return (*c->compare)((*c->rows)[ra], (*c->rows)[rb]);
        },
        reinterpret_cast<DWORD_PTR>(&context));
}
