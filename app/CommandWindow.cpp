/*
 * Gives the command windows their common behaviour: hidden creation, a coloured background, and a
 * list whose rows stand for commands. A derived window calls InitCommandList once its list control
 * exists, then FillCommandList for each refill, and SelectedCommand turns a click back into a
 * command number. The brush, the icon strip and the colour pointer are shared by these steps, and
 * the view supplies the league and colours from outside.
 */
#include "app/CommandWindow.h"
#include "controls/SchemeColors.h"

#include <cstring>

#include "platform/Gdi.h"

CCommandWindow::CCommandWindow(const DialogTemplate& tmpl) : CDialog(tmpl, nullptr) {}

CCommandWindow::~CCommandWindow() {
    delete m_pBackBrush;
    m_images.DeleteImageList();
}

BEGIN_MESSAGE_MAP(CCommandWindow, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

BOOL CCommandWindow::CreateHidden(CWnd* view) {
    // InitCommon sets the flag during the window's set-up, so a repeated call leaves the existing
    // window alone.
    if (m_bCreated) return TRUE;
    if (!Create(*GetTemplate(), view)) return FALSE;
    ShowWindow(SW_HIDE);
    return TRUE;
}

void CCommandWindow::InitCommon() {
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    // Brush and icons are made just when missing, so running the set-up again does not leak them.
    if (!m_pBackBrush) m_pBackBrush = new CBrush(c.background);
    if (!m_bImagesBuilt) {
        LoadRowIcons(m_images);
        m_bImagesBuilt = true;
    }
    m_bCreated = 1;
}

void CCommandWindow::PrepareList(CMarrList& list) {
    list.SetImageList(&m_images, LVSIL_SMALL);
    list.m_bNoSelection = 1;
    list.m_pColors = m_pColors;
}

void CCommandWindow::AddCommandColumns(CMarrList& list) {
    CRect client;
    list.GetClientRect(&client);
    list.InsertColumn(0, "1", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(98, 100, client, TRUE));
    list.InsertColumn(1, "2");
    list.StyleColumnHeader(0);
    list.StyleColumnHeader(1);
}

void CCommandWindow::InitCommandList(CMarrList& list) {
    // Must precede PrepareList, which attaches the icon strip that InitCommon loads.
    InitCommon();
    PrepareList(list);
    AddCommandColumns(list);
}

void CCommandWindow::FillCommandList(CMarrList& list, int count, const std::function<CommandRow(int)>& rowOf) {
    list.DeleteAllItems();
    for (int command = 0; command < count; ++command) {
        const CommandRow row = rowOf(command);
        list.InsertItem(command, row.text.c_str(), row.icon);
        // SelectedCommand reads this number back, so a click is resolved by the row's data and not
        // by its position.
        list.SetItemData(command, static_cast<DWORD_PTR>(command));
        if (!row.built) list.SetItemState(command, LVIS_CUT, LVIS_CUT);
    }
    FinishFill(list);
}

void CCommandWindow::ApplyColorsToCommandList(CMarrList& list) {
    list.m_pColors = m_pColors;
    // The qualified name bypasses virtual dispatch. A derived ApplyColors calls this method, so a
    // plain call would recurse without end.
    CCommandWindow::ApplyColors();
    list.StyleColumnHeader(0);
    list.StyleColumnHeader(1);
    list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CCommandWindow::FinishFill(CMarrList& list, int sizedColumn) {
    list.SetColumnWidth(sizedColumn, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
    list.RedrawWindow();
}

int CCommandWindow::SelectedCommand(const CMarrList& list) {
    // Stays -1 when no row is selected; with several selected, the last one wins.
    int command = -1;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) command = static_cast<int>(list.GetItemData(i));
    return command;
}

bool CCommandWindow::Refuse(const CommandRefusal& refusal) {
    if (!refusal) return false;
    m_logic.ShowMessage(refusal.text.c_str(), refusal.title.c_str(), 0);
    return true;
}

void CCommandWindow::FitListToClient(CMarrList& list) {
    // Size messages can come before InitCommon has run or the list control exists, and there is
    // nothing to fit then.
    if (!m_bImagesBuilt || !list.Impl()) return;
    CRect client;
    GetClientRect(&client);
    list.MoveWindow(0, 0, client.Width(), client.Height());
    list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
    list.RedrawWindow();
}

void CCommandWindow::ReleaseBrush() {
    delete m_pBackBrush;
    // Null lets InitCommon or ApplyColors make a new brush and keeps the destructor from deleting
    // this one again.
    m_pBackBrush = nullptr;
}

void CCommandWindow::ApplyColors() {
    ReleaseBrush();
    m_pBackBrush = new CBrush(m_pColors ? m_pColors->background : RGB(0, 0, 0));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

HBRUSH CCommandWindow::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    static const ColorScheme kNone{};
    // A null brush from the scheme means it does not handle this kind of control, and the base
    // class decides.
    if (HBRUSH b = SchemeCtlColor(dc, ctlColor, m_pColors ? *m_pColors : kNone, m_pBackBrush, m_pBackBrush)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

int CCommandWindow::TeamCount() const {
    if (m_bGameLoaded && m_pBlocks && m_pBlocks->state) {
        int n = m_pBlocks->state->TeamCount();
        // Clamped to 0 through kTeams because callers index the 32-entry team arrays with it: -1
        // gives 0 and 40 gives 32.
        return n < 0 ? 0 : (n > kTeams ? kTeams : n);
    }
    return kTeams;
}

std::string CCommandWindow::TeamLabel(int team) const {
    auto cityName = [this](int t) -> std::string {
        int city = m_nTeamCities[t];
        const UniverseSettings* settings = Settings();
        // The settings test comes first: Settings() is null when m_pBlocks is, so the later parts
        // can use the pointer.
        if (!settings || m_pBlocks->cityNames.empty() || city < 0 || city >= settings->CityCount()) return "";
        return m_pBlocks->cityNames[static_cast<size_t>(city)].c_str();
    };
    if (team < 0 || team >= kTeams) return "";
    std::string label = cityName(team);
    const int count = TeamCount();
    // Looks for one other team with the same city name. Bears and Lions who share Springfield
    // become "Springfield B" and "Springfield L"; the break keeps a third such team from adding a
    // second letter.
    for (int other = 0; other < count; ++other) {
        if (other == team || cityName(other) != label) continue;
        if (m_szTeamNames[team][0]) label += std::string(" ") + m_szTeamNames[team][0];
        break;
    }
    return label;
}

void CCommandWindow::AttachLogic() {
    if (m_pBlocks) m_logic.Attach(*m_pBlocks);
    m_logic.m_pColors = m_pColors;
}
