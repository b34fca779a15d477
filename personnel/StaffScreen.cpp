/*
 * Gives the staff screens their common inputs, colours, league binding and text helpers.
 * FillInputs stores the nicknames and city indexes, and the city lookups turn an index into a name
 * through the tables still held by m_pBlocks, so the league must outlive the screen. SetUpColors
 * makes the brushes that OnCtlColor answers with until OnDestroy releases them.
 */
#include "personnel/StaffScreen.h"

#include <algorithm>

#include "controls/SchemeColors.h"
#include "platform/Gdi.h"

void StaffScreenInputs::FillInputs(LeagueBlocks& blocks, ColorScheme* colors) {
    m_pBlocks = &blocks;
    m_pColors = colors;
    for (int t = 0; t < 32; ++t) {
        CopyToSlot(m_szNicknames[t], 30, blocks.settings->Nickname(t));
        m_nTeamCities[t] = t < static_cast<int>(blocks.teams.size()) ? blocks.teams[static_cast<size_t>(t)].City() : 0;
    }
}

CStaffScreenDlg::CStaffScreenDlg(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CStaffScreenDlg::~CStaffScreenDlg() = default;

BEGIN_MESSAGE_MAP(CStaffScreenDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const ColorScheme& CStaffScreenDlg::SetUpColors() {
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_brushes.Make(c);
    return c;
}

bool CStaffScreenDlg::BindLeague() {
    // EndDialog only asks the dialog to close, so a caller that gets false must return before it
    // uses m_logic.
    if (!m_pBlocks || !m_pBlocks->state) {
        EndDialog(IDOK);
        return false;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    return true;
}

void CStaffScreenDlg::PrepareList(CMarrList& list) {
    LoadRowIcons(m_images);
    list.SetImageList(&m_images, LVSIL_SMALL);
    list.m_pColors = m_pColors;
}

HBRUSH CStaffScreenDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CStaffScreenDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

std::string StaffScreenInputs::TeamCityName(int team) const {
    if (!m_pBlocks || team < 0 || team >= 32) return "";
    const int city = m_nTeamCities[team];
    if (city < 0 || city >= static_cast<int>(m_pBlocks->cityNames.size())) return "";
    return m_pBlocks->cityNames[static_cast<size_t>(city)].c_str();
}

std::string StaffScreenInputs::TeamCityAbbrev(int team) const {
    if (!m_pBlocks || team < 0 || team >= 32) return "";
    const int city = m_nTeamCities[team];
    if (city < 0 || city >= static_cast<int>(m_pBlocks->cityAbbrevs.size())) return "";
    return m_pBlocks->cityAbbrevs[static_cast<size_t>(city)].c_str();
}

void FitLastColumn(CMarrList& list, int last) {
    // On the last column this style stretches the width to the rest of the list. That leaves no
    // space for a scroll bar, so lists longer than a page are narrowed below.
    list.SetColumnWidth(last, LVSCW_AUTOSIZE_USEHEADER);
    if (list.GetItemCount() <= list.GetCountPerPage()) return;
    CRect client;
    list.GetClientRect(&client);
    int used = 0;
    for (int col = 0; col < last; ++col) used += list.GetColumnWidth(col);
    const int room = client.Width() - used - CLeagueLogic::kVerticalScrollBarWidth;
    // With 400 pixels inside, 300 used and a bar of 16, the column is cut to 84. Without positive
    // room it keeps its width.
    if (list.GetColumnWidth(last) > room && room > 0) list.SetColumnWidth(last, room);
}

std::string ContractMoneyText(int amount) {
    if (amount > 99) {
        // The remainder needs its leading zero: 205 gives 2 and 5, shown as "$2.05 mil., ".
        const int cents = amount % 100;
        return "$" + std::to_string(amount / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents) + " mil., ";
    }
    return "$" + std::to_string(amount) + "0,000, ";
}
