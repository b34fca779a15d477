/*
 * Common ground for the franchise dialogs: it carries the league data in and ties controls to the
 * colour scheme. An opener fills the inputs, either from another screen or from the league itself,
 * before the dialog runs. The derived dialog's set-up then calls InitCommon, which makes the
 * brushes that OnCtlColor hands out until OnDestroy releases them.
 */
#include "franchise/FranchiseScreen.h"

#include <algorithm>
#include <cstring>

#include "controls/SchemeColors.h"
#include "franchise/FranchiseTexts.h"
#include "personnel/PersonnelLists.h"

CFranchiseScreen::CFranchiseScreen(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CFranchiseScreen::~CFranchiseScreen() = default;

BEGIN_MESSAGE_MAP(CFranchiseScreen, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CFranchiseScreen::TakeLeagueFrom(const CFranchiseScreen& other) {
    // The league and the scheme are shared by pointer, so both screens work on the same objects;
    // the cities and nicknames below are copies of this screen's own.
    m_pBlocks = other.m_pBlocks;
    m_pColors = other.m_pColors;
    std::memcpy(m_anTeamCity, other.m_anTeamCity, sizeof m_anTeamCity);
    std::memcpy(m_szNicknames, other.m_szNicknames, sizeof m_szNicknames);
}

// Needs m_pBlocks set. A team's city comes from its record when a league is loaded and the record
// exists, otherwise from the settings' home city.
void CFranchiseScreen::TakeTeamsFromLeague() {
    for (int t = 0; t < 32; ++t) {
        CopyToSlot(m_szNicknames[t], 30, m_pBlocks->settings->Nickname(t));
        m_anTeamCity[t] = static_cast<size_t>(t) < m_pBlocks->teams.size() && m_pBlocks->LeagueLoaded()
            ? m_pBlocks->teams[static_cast<size_t>(t)].City()
            : m_pBlocks->settings->HomeCity(t);
    }
}

int CFranchiseScreen::TeamCount() const {
    // Without a league state all 32 slots count, which matches the size of the city and nickname
    // arrays.
    if (!m_pBlocks || !m_pBlocks->state) return 32;
    return std::clamp(m_pBlocks->state->TeamCount(), 0, std::min(32, static_cast<int>(m_pBlocks->teams.size())));
}

int CFranchiseScreen::CityCount() const {
    if (!m_pBlocks) return 0;
    // Limited to the shorter of the two tables, so an index below the result is valid in both the
    // records and the names.
    return std::clamp(static_cast<int>(m_pBlocks->settings->CityCount()), 0,
                      static_cast<int>(std::min(m_pBlocks->cities.size(), m_pBlocks->cityNames.size())));
}

std::string CFranchiseScreen::TeamLabelOf(int team) const {
    return TeamLabel(*m_pBlocks, m_anTeamCity, m_szNicknames, TeamCount(), team);
}

void CFranchiseScreen::InitCommon(CMarrBtn* buttons, const int* ids, int count) {
    // Stands in when the opener gave no scheme, so the buttons and brushes can still be set up.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int i = 0; i < count; ++i) buttons[i].SetUp(ids[i], this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    if (m_pBlocks) m_logic.Attach(*m_pBlocks);
    m_logic.m_pColors = m_pColors;
}

void CFranchiseScreen::PrepareList(CMarrList& list, int id, bool noHighlight) {
    list.SubclassDlgItem(id, this);
    list.m_pColors = m_pColors;
    if (noHighlight) list.m_bNoSelection = 1;
    UseIconStrip(list, m_images);
}

void CFranchiseScreen::SetText(int id, const std::string& text) {
    // An id without a control is passed over silently, here and in the helpers below; TextOf then
    // returns an empty string.
    if (CWnd* w = GetDlgItem(id)) w->SetWindowText(text.c_str());
}

std::string CFranchiseScreen::TextOf(int id) const {
    const CWnd* w = GetDlgItem(id);
    return w ? w->GetWindowText() : std::string();
}

void CFranchiseScreen::Show(int id, bool shown) {
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CFranchiseScreen::Enable(int id, bool enabled) {
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(enabled ? TRUE : FALSE);
}

HBRUSH CFranchiseScreen::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this request, and the base dialog decides.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CFranchiseScreen::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
