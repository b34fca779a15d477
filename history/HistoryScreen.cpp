/*
 * Carries the league, colours, nicknames and home cities from one history screen to the next and
 * gives those screens their common set-up. An opener fills the inputs before the modal run; a
 * derived OnInitDialog then calls InitCommon, which makes the brushes, sets up the buttons and
 * binds m_logic, and goes on only if that returns true. The naming helpers work from the copied
 * inputs and answer with an empty text for a team out of range. The list helpers rely on item
 * data, which stays with a row when the list is sorted.
 */
#include "history/HistoryScreen.h"

#include <algorithm>

#include "controls/ReportPrinter.h"
#include "controls/SchemeColors.h"
#include "history/TeamScheduleDlg.h"
#include "league/TeamLabels.h"
#include "platform/Gdi.h"

// ---- inputs and team names ---------------------------------------------------------------------

void HistoryScreenInputs::FillInputs(LeagueBlocks& blocks, ColorScheme* colors) {
    m_pBlocks = &blocks;
    m_pColors = colors;
    for (int t = 0; t < kTeams; ++t) {
        CopyToSlot(m_szNicknames[t], kNicknameSlot, blocks.settings->Nickname(t));
        // Teams beyond the loaded team records take their home city from the settings, so all 32
        // places are filled. The report opener is left as it was and must be set separately.
        m_nTeamCities[t] = t < static_cast<int>(blocks.teams.size()) ? blocks.teams[static_cast<size_t>(t)].City()
                                                                     : blocks.settings->HomeCity(t);
    }
}

void HistoryScreenInputs::FillInputs(LeagueBlocks& blocks, ColorScheme* colors,
                                     const char nicknames[kTeams][kNicknameSlot], const int cities[kTeams]) {
    m_pBlocks = &blocks;
    m_pColors = colors;
    for (int t = 0; t < kTeams; ++t) {
        // The length is bounded because a nickname may fill its slot with no terminating zero.
        CopyToSlot(m_szNicknames[t], kNicknameSlot, nicknames[t],
                   static_cast<int>(strnlen(nicknames[t], kNicknameSlot)));
        m_nTeamCities[t] = cities[t];
    }
}

int HistoryScreenInputs::TeamCount() const {
    // Without a league the count is 0, which also makes OpenTeamSchedule refuse every team.
    return m_pBlocks && m_pBlocks->state ? std::clamp(static_cast<int>(m_pBlocks->state->TeamCount()), 0, kTeams) : 0;
}

// Unlike TeamCount this does not test m_pBlocks, so a league must be set.
int HistoryScreenInputs::KeptHistories() const {
    return std::min(static_cast<int>(m_pBlocks->counts->SeasonHistories()),
                    static_cast<int>(m_pBlocks->histories.size()));
}

std::string HistoryScreenInputs::TeamCityName(int team) const {
    if (!m_pBlocks || team < 0 || team >= kTeams) return "";
    // Two steps, team to city and city to name, each with its own range check, since the city
    // number comes from data.
    const int city = m_nTeamCities[team];
    if (city < 0 || city >= static_cast<int>(m_pBlocks->cityNames.size())) return "";
    return m_pBlocks->cityNames[static_cast<size_t>(city)].c_str();
}

std::string HistoryScreenInputs::TeamCityAbbrev(int team) const {
    if (!m_pBlocks || team < 0 || team >= kTeams) return "";
    const int city = m_nTeamCities[team];
    if (city < 0 || city >= static_cast<int>(m_pBlocks->cityAbbrevs.size())) return "";
    return m_pBlocks->cityAbbrevs[static_cast<size_t>(city)].c_str();
}

std::string HistoryScreenInputs::Nickname(int team) const {
    if (team < 0 || team >= kTeams) return "";
    return std::string(m_szNicknames[team], strnlen(m_szNicknames[team], kNicknameSlot));
}

std::string HistoryScreenInputs::TeamFullName(int team) const {
    if (team < 0 || team >= kTeams) return "";
    return TeamCityName(team) + " " + Nickname(team);
}

std::string HistoryScreenInputs::TeamLabel(int team) const {
    // The leading colons pick the free function; the member of the same name would hide it.
    return m_pBlocks ? ::TeamLabel(*m_pBlocks, m_nTeamCities, m_szNicknames, team) : "";
}

// ---- the shared screen ---------------------------------------------------------------------------

CHistoryScreenDlg::CHistoryScreenDlg(const DialogTemplate& tmpl) : CDialog(tmpl) {}

CHistoryScreenDlg::~CHistoryScreenDlg() = default;

BEGIN_MESSAGE_MAP(CHistoryScreenDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

const ColorScheme& CHistoryScreenDlg::SetUpColors() {
    // Static because the function returns a reference to it, which must outlive the call.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_brushes.Make(c);
    return c;
}

void CHistoryScreenDlg::SetUpButton(CMarrBtn& button, int id) {
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    button.SetUp(static_cast<UINT>(id), this, c.buttonFace, c.buttonText, c.disabledText, 2);
}

// The buttons get their colours even when no league is set; the result is that of BindLeague
// alone.
bool CHistoryScreenDlg::InitCommon(std::initializer_list<Button> buttons) {
    SetUpColors();
    for (const Button& b : buttons) SetUpButton(b.button, b.id);
    return BindLeague();
}

bool CHistoryScreenDlg::BindLeague() {
    if (!m_pBlocks || !m_pBlocks->state) {
        // The dialog is told to end here, so the caller only has to return without touching the
        // league.
        EndDialog(IDOK);
        return false;
    }
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    return true;
}

void CHistoryScreenDlg::PrepareList(CMarrList& list) {
    LoadRowIcons(m_images);
    // The list is given the address of m_images, which is why the strip is a member and not a
    // local.
    list.SetImageList(&m_images, LVSIL_SMALL);
    list.m_pColors = m_pColors;
}

void CHistoryScreenDlg::OpenTeamSchedule(int team, int part) {
    if (team < 0 || team >= TeamCount()) return;
    CTeamScheduleDlg schedule;
    // The whole set is copied, the player report opener included, so the schedule can open reports
    // too.
    CopyInputsTo(schedule);
    schedule.m_nTeam = team;
    schedule.m_nSeasonPart = part;
    schedule.DoModal();
}

void CHistoryScreenDlg::PrintReportLines(const std::vector<std::string>& lines) {
    const PrintOutcome outcome = PrintReport("", lines);
    // Only Failed brings a message; other outcomes pass silently.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}

HBRUSH CHistoryScreenDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null brush means the scheme has no answer for this control, and the default handling
    // decides.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

// The brushes are released last because OnCtlColor hands them out while the window lives.
void CHistoryScreenDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}

// ---- list helpers ------------------------------------------------------------------------------

std::vector<int> CHistoryScreenDlg::ItemOrder(const CListCtrl& list) {
    std::vector<int> order;
    for (int item = 0; item < list.GetItemCount(); ++item) order.push_back(static_cast<int>(list.GetItemData(item)));
    return order;
}

int CHistoryScreenDlg::LastSelectedItem(const CListCtrl& list) {
    int data = -1;
    for (int item = 0; item < list.GetItemCount(); ++item)
        if (list.GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) data = static_cast<int>(list.GetItemData(item));
    return data;
}

// The list passes the items' data to the callback, not their row numbers. The comparison travels
// by address, which holds because SortItems returns only after the sort is done.
void CHistoryScreenDlg::SortByItemData(CListCtrl& list, const std::function<int(int, int)>& compare) {
    list.SortItems(
        [](LPARAM a, LPARAM b, LPARAM data) {
            const auto* c = reinterpret_cast<const std::function<int(int, int)>*>(data);
            return (*c)(static_cast<int>(a), static_cast<int>(b));
        },
        reinterpret_cast<DWORD_PTR>(&compare));
}

void CHistoryScreenDlg::FitLastColumn(CMarrList& list) {
    const int last = list.GetColumnCount() - 1;
    if (last < 0) return;
    // For the last column this width code fills the space left in the list.
    list.SetColumnWidth(last, LVSCW_AUTOSIZE_USEHEADER);
    // Rows that need a scroll bar leave it its room.
    if (list.GetItemCount() <= list.GetCountPerPage()) return;
    CRect client;
    list.GetClientRect(&client);
    int used = 0;
    for (int col = 0; col < last; ++col) used += list.GetColumnWidth(col);
    const int room = client.Width() - used - CLeagueLogic::kVerticalScrollBarWidth;
    // Only narrows the column. The test for room > 0 also matters because negative widths such as
    // -1 and -2 are auto-size codes to the list.
    if (list.GetColumnWidth(last) > room && room > 0) list.SetColumnWidth(last, room);
}
