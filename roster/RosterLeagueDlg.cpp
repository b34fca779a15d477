/*
 * Holds the league that an opener passes to a team screen and answers team-name questions from it.
 * FillInputs has to run before the modal loop. BindLeague then attaches the rules object while the
 * dialog starts, and OpenReportOnList later hands the displayed list to the player report. The
 * name methods read the copied nicknames and city indexes, not the team blocks.
 */
#include "roster/RosterLeagueDlg.h"

#include <algorithm>
#include <cstring>

#include "league/TeamLabels.h"

CRosterLeagueDlg::CRosterLeagueDlg(const DialogTemplate& tmpl) : CRosterScreenDlg(tmpl) {}

void CRosterLeagueDlg::FillInputs(LeagueBlocks& blocks, const PlayerReportScreens& screens) {
    m_pBlocks = &blocks;
    m_pColors = blocks.colours.get();
    m_reportScreens = screens;
    const int teams = blocks.state ? std::clamp(blocks.state->TeamCount(), 0, 32) : 0;
    // All 32 slots are visited, not just the league's, so a second call leaves no names from a
    // larger league behind.
    for (int t = 0; t < 32; ++t) {
        std::memset(m_szNicknames[t], 0, sizeof m_szNicknames[t]);
        m_nTeamCities[t] = 0;
        if (t >= teams) continue;
        CopyToSlot(m_szNicknames[t], sizeof m_szNicknames[t], blocks.settings->Nickname(t));
        if (static_cast<size_t>(t) < blocks.teams.size())
            m_nTeamCities[t] = blocks.teams[static_cast<size_t>(t)].City();
    }
}

int CRosterLeagueDlg::TeamCount() const {
    if (!m_pBlocks || !m_pBlocks->state) return 0;
    // The smaller count wins: a state reporting 30 teams with 28 team blocks gives 28, so callers
    // can index the blocks.
    return std::clamp(m_pBlocks->state->TeamCount(), 0, std::min(32, static_cast<int>(m_pBlocks->teams.size())));
}

std::string CRosterLeagueDlg::CityName(int team) const {
    if (!m_pBlocks || team < 0 || team >= 32) return "";
    const int c = m_nTeamCities[team];
    return c >= 0 && static_cast<size_t>(c) < m_pBlocks->cityNames.size()
        ? m_pBlocks->cityNames[static_cast<size_t>(c)].c_str()
        : "";
}

std::string CRosterLeagueDlg::Nickname(int team) const {
    if (team < 0 || team >= 32) return "";
    // The length stops at the slot's 30 bytes, so a nickname that fills it without a terminator is
    // still read within bounds.
    return std::string(m_szNicknames[team], strnlen(m_szNicknames[team], sizeof m_szNicknames[team]));
}

std::string CRosterLeagueDlg::TeamLabel(int team) const {
    return m_pBlocks ? ::TeamLabel(*m_pBlocks, m_nTeamCities, m_szNicknames, team) : "";
}

bool CRosterLeagueDlg::BindLeague() {
    // EndDialog does not leave the caller's function, so an OnInitDialog that gets false must
    // return at once.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) {
        EndDialog(IDOK);
        return false;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    return true;
}

PlayerReportOutcome CRosterLeagueDlg::OpenReportOnList(const CListCtrl& list, bool* opened) {
    if (opened) *opened = false;
    const int selected = SelectedItem(list);
    if (selected < 0 || !m_pBlocks) return {};
    std::vector<int> players;
    // Players are gathered in displayed order, so the selected item number is also the index into
    // this vector. A list showing players 40, 7, 19 with its second row selected passes {40, 7,
    // 19} and 1.
    for (int item = 0; item < list.GetItemCount(); ++item) players.push_back(static_cast<int>(list.GetItemData(item)));
    if (opened) *opened = true;
    return RunPlayerReport(*m_pBlocks, players, selected, m_reportScreens);
}

int SelectedItem(const CListCtrl& list) { return list.GetNextItem(-1, LVNI_SELECTED); }
