/*
 * Carries the set-up and list handling that the draft screens inherit. A derived screen calls
 * InitCommon first and goes on only if it returns true, then PrepareList, which attaches the
 * player list and needs the league. Rows are identified by the player number in their item data,
 * which ListedPlayers and RemoveRow read back, so a derived screen must store it with each row.
 * The clock screen adds a position filter, a status line and a pick log on top.
 */
#include "personnel/DraftScreen.h"

#include "controls/SchemeColors.h"
#include "personnel/PersonnelLists.h"

// ---- the three draft screens -------------------------------------------------------------------

CDraftScreen::CDraftScreen(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CDraftScreen::~CDraftScreen() = default;

BEGIN_MESSAGE_MAP(CDraftScreen, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

std::string CDraftScreen::CityName(int team) const {
    if (!m_pBlocks || team < 0 || team >= 32) return "";
    const int city = m_anTeamCity[team];
    const auto& names = m_pBlocks->cityNames;
    return city >= 0 && static_cast<size_t>(city) < names.size() ? names[static_cast<size_t>(city)].c_str() : "";
}

const ColorScheme& CDraftScreen::Colors() const {
    // Static because a reference to it is returned and must outlive the call.
    static const ColorScheme kNone{};
    return m_pColors ? *m_pColors : kNone;
}

bool CDraftScreen::InitCommon(std::initializer_list<Button> buttons) {
    const ColorScheme& c = Colors();
    for (const Button& b : buttons)
        b.button.SetUp(static_cast<UINT>(b.id), this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // EndDialog only marks the dialog for closing, so the caller must return at once on false: the
    // rules object is still unbound and PrepareList would read a league that is not there.
    if (!m_pBlocks || !m_pBlocks->LeagueLoaded()) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    return true;
}

void CDraftScreen::PrepareList(int id, const Column* columns, int count, int shares, int yearColumn) {
    m_list.SubclassDlgItem(id, this);
    m_list.m_pColors = m_pColors;
    UseIconStrip(m_list, m_images);
    CRect client;
    m_list.GetClientRect(&client);
    const std::string year = std::to_string(m_pBlocks->state->Year());
    for (int col = 0; col < count; ++col) {
        const Column& s = columns[col];
        // The year is put directly before the table's heading, so any space between them must be
        // part of that heading.
        const std::string heading = col == yearColumn ? year + s.heading : s.heading;
        m_list.InsertColumn(col, heading.c_str(), s.format, CLeagueLogic::ColumnWidth(s.share, shares, client, TRUE));
        m_list.StyleColumnHeader(col);
    }
}

// The result is -1 when no row is selected.
int CDraftScreen::SelectedRow() const { return m_list.GetNextItem(-1, LVNI_SELECTED); }

std::vector<int> CDraftScreen::ListedPlayers() const {
    std::vector<int> players;
    for (int r = 0; r < m_list.GetItemCount(); ++r) players.push_back(static_cast<int>(m_list.GetItemData(r)));
    return players;
}

HBRUSH CDraftScreen::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CDraftScreen::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

// ---- the two with a draft clock ----------------------------------------------------------------

CDraftClockScreen::CDraftClockScreen(const DialogTemplate& tmpl, int statusId)
    : CDraftScreen(tmpl), m_nStatusId(statusId) {}

CDraftClockScreen::~CDraftClockScreen() = default;

void CDraftClockScreen::SetUpFilterAndLog(int comboId, int logId) {
    m_cboPosition.SubclassDlgItem(comboId, this);
    m_log.SubclassDlgItem(logId, this);
    m_log.SetReadOnly(TRUE);
    m_log.SetBackgroundColor(FALSE, Colors().stripe2);
    // Starts at the length of whatever text the log control already holds.
    m_nLogEnd = m_log.GetTextLength();

    m_cboPosition.m_pColors = m_pColors;
    m_cboPosition.AddString("Any");
    // Groups are added in order after "Any", so the combo index equals the group number, with 0
    // for no filter, the same numbering as m_nPositionFilter. A combo that sorts its entries would
    // break this match.
    for (int g = 1; g <= CLeagueLogic::kGroups; ++g) m_cboPosition.AddString(CLeagueLogic::GroupAbbrev(g));
    m_cboPosition.SetCurSel(0);
}

void CDraftClockScreen::SetStatus(const std::string& text) { SetDlgItemText(m_nStatusId, text); }

void CDraftClockScreen::RemoveRow(int player) {
    for (int r = 0; r < m_list.GetItemCount(); ++r)
        if (static_cast<int>(m_list.GetItemData(r)) == player) {
            // The search stops here because the deletion shifts the later rows up. A player not in
            // the list, for instance one filtered out, removes nothing.
            m_list.DeleteItem(r);
            break;
        }
    // The rows below have moved up by one, so the alternating stripes are set again.
    m_list.UpdateStripeBackground();
}
