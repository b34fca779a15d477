/*
 * Runs the frame shared by the depth chart screens: a derived class supplies a template and a
 * layout, and the code here works through that layout. OnInitDialog builds m_rows from the
 * eligible players and turns the ids stored in the team record into rows of that table. From then
 * on m_selected holds the chosen row of each slot, while m_itemRows translates a drop-down's items
 * into rows. Recommend changes the selections on the screen, and OK runs the checks before it
 * writes the slots and playing times back to the team record.
 */
#include "teamplan/DepthChartDlg.h"

#include <algorithm>

#include "ai/DepthChartWords.h"
#include "platform/DataExchange.h"
#include "league/ScoutingAttributes.h"

namespace {

// The drop-downs are owner-drawn, and CBS_HASSTRINGS makes the control keep the text of its items.
// CBS_SORT must stay out: m_itemRows relies on the items keeping the order in which they were
// added.
constexpr DWORD kSlotComboStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
constexpr int kComboDrop = 150;  // how far a drop-down opens

// Item i stands for a playing time of 9 - i, the conversion used in both directions below.
const char* const kPlayingTimeTexts[9] = {"9 (Most)", "8", "7", "6", "5 (Average)", "4", "3", "2", "1 (Least)"};
constexpr int kAverageItem = 4;

// Indexed by injury status 1 to 3; entry 0 is no marker.
const char* const kInjuryMarkers[4] = {"", "**", "$$", "##"};

// The last name cut to 12 characters, and the first name cut so that both fit in 20.
void ShortNames(std::string& first, std::string& last) {
    // The last name is cut first, so at least 8 characters remain for the first name. Names of 11
    // and 14 characters become 8 and 12.
    if (last.size() > 12) last.resize(12);
    if (first.size() + last.size() > 20) first.resize(20 - last.size());
}

}  // namespace

// ---- templates ---------------------------------------------------------------------------------

namespace DepthChartTemplate {

DlgControl SlotCombo(int id, int x, int y) { return {id, Ctl::ComboBox, {x, y, 75, kComboDrop}, "", kSlotComboStyle}; }

DlgControl Label(const char* text, int x, int y, int width, DWORD align) {
    return {IDC_STATIC, Ctl::Static, {x, y, width, 8}, text, align | SS_NOPREFIX};
}

void AddPlayingTime(std::vector<DlgControl>& controls, DlgRect box, int top, int firstId,
                    const std::vector<const char*>& labels) {
    // The argument top is the dialog position of the first row, not an offset within the box. Ids
    // count up from firstId with the labels, so the labels must be in the order of the
    // playing-time words.
    controls.push_back({IDC_STATIC, Ctl::GroupBox, box, "Starters' Playing Time"});
    for (size_t k = 0; k < labels.size(); ++k) {
        const int y = top + 13 * static_cast<int>(k);
        controls.push_back(Label(labels[k], box.x + 6, y + 3, 18, SS_LEFT));
        controls.push_back(
            {firstId + static_cast<int>(k), Ctl::ComboBox, {box.x + 26, y, 55, kComboDrop}, "", kSlotComboStyle});
    }
}

void AddPanel(std::vector<DlgControl>& controls, DlgRect box) {
    controls.push_back({IDC_STATIC, Ctl::GroupBox, box, "Scouting Report"});
    controls.push_back({CDepthChartDlg::IDC_INFO,
                        Ctl::Static,
                        {box.x + 10, box.y + 12, 200, 13},
                        "",
                        SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE | SS_SUNKEN});
    // The list starts 26 below the top of the box and is 33 shorter than it, which leaves a margin
    // of 7 at the bottom whatever the box's height.
    controls.push_back({CDepthChartDlg::IDC_ATTRIBUTES,
                        Ctl::ReportList,
                        {box.x + 10, box.y + 26, 200, box.cy - 33},
                        "",
                        LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP});
}

void AddButtons(std::vector<DlgControl>& controls, int y) {
    controls.push_back({IDOK, Ctl::Button, {50, y, 70, 14}, "OK", BS_OWNERDRAW});
    controls.push_back({CDepthChartDlg::IDC_RECOMMEND, Ctl::Button, {176, y, 70, 14}, "Recommend", BS_OWNERDRAW});
    controls.push_back({IDCANCEL, Ctl::Button, {302, y, 70, 14}, "Cancel", BS_OWNERDRAW});
}

}  // namespace DepthChartTemplate

// ---- checks ------------------------------------------------------------------------------------

std::vector<DepthChartCheck> DepthChartCheck::Starters(const std::vector<int>& slots,
                                                       const std::vector<const char*>& positions) {
    std::vector<DepthChartCheck> checks;
    // Writing the bound as i + 1 keeps an empty list from wrapping the unsigned size. Each starter
    // is compared only with those after him, so n slots give n - 1 checks and a shared player is
    // reported under the earlier position.
    for (size_t i = 0; i + 1 < slots.size(); ++i) {
        DepthChartCheck c{kSamePlayer, {}, {}, ""};
        for (size_t j = i + 1; j < slots.size(); ++j) c.pairs.push_back({slots[i], slots[j]});
        c.text = std::string("Your starting ") + positions[i] +
            " is also listed as starting elsewhere. Please move another player into that position.";
        checks.push_back(std::move(c));
    }
    return checks;
}

// All pairs share one message, so it names the position but not which two slots hold the same
// player.
DepthChartCheck DepthChartCheck::SamePosition(std::vector<std::pair<int, int>> pairs, const char* position) {
    return {kSamePlayer,
            std::move(pairs),
            {},
            std::string("You have the same ") + position +
                " at two positions in the depth chart. Please move another player into that position."};
}

DepthChartCheck DepthChartCheck::Unfilled(std::vector<int> slots, const char* group) {
    return {kEmptySlot,
            {},
            std::move(slots),
            std::string("Not all ") + group +
                " positions are filled. Please fill all positions in the depth chart before continuing. Use the "
                "scout recommendations button to fill the chart quickly."};
}

// ---- rules -------------------------------------------------------------------------------------

std::vector<DepthChartRow> CDepthChartDlg::BuildRows(const CLeagueLogic& logic, int team) {
    // Three conditions decide who can be offered: on the team, on the active roster, and with an
    // injury status below kStatusOut.
    std::vector<int> listed;
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        if (p.Team() == team && p.RosterStatus() == kRosterActive && logic.InjuryStatus(i) < kStatusOut)
            listed.push_back(i);
    }
    // The stable sort leaves players with equal uniform numbers in the order of the player table.
    std::stable_sort(listed.begin(), listed.end(), [&](int a, int b) {
        return logic.m_pPlayers[a].UniformNumber() < logic.m_pPlayers[b].UniformNumber();
    });
    // Capping the list keeps real row numbers below kBlankRow, which is reserved to mean an empty
    // slot.
    if (listed.size() > kBlankRow) listed.resize(kBlankRow);

    std::vector<DepthChartRow> rows;
    rows.reserve(listed.size());
    for (int i : listed) {
        const PlayerRecord& p = logic.m_pPlayers[i];
        // Without the name tables the rows are still built, with empty names.
        std::string first = logic.m_pFirstNames ? logic.m_pFirstNames[i].c_str() : "";
        std::string last = logic.m_pLastNames ? logic.m_pLastNames[i].c_str() : "";
        ShortNames(first, last);
        const std::string number = std::to_string(p.UniformNumber());
        const std::string position = CLeagueLogic::PositionAbbrev(p.Position());
        const int status = logic.InjuryStatus(i);
        DepthChartRow row;
        // A quarterback with number 12 and injury status 1 begins as "**QB 12 ". The range test
        // keeps other status values from indexing past the markers.
        row.comboText = std::string(status >= 1 && status <= 3 ? kInjuryMarkers[status] : "") + position + " " +
            number + " " + last;
        row.outInjured = p.WeeksOut() > 0;
        // Weeks out, not the status marker, put "x-" before the first name. ShowPlayerInfo later
        // removes exactly this text, so the two must agree.
        row.infoText = number + " " + (row.outInjured ? "x-" : "") + first + " " + last + " " + position;
        row.id = p.Id();
        row.group = p.PositionGroup();
        row.player = i;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CDepthChartDlg::FirstFailure(const std::vector<DepthChartCheck>& checks, const int rows[63]) {
    // The rows are indexed by depth slot, not by position in the layout. Checks run in list order
    // and stop at the first failure. Two empty slots hold the same blank row, so the same-player
    // test has to leave blanks out.
    for (const DepthChartCheck& c : checks) {
        if (c.kind == DepthChartCheck::kSamePlayer) {
            for (const auto& [a, b] : c.pairs)
                if (rows[a] != kBlankRow && rows[a] == rows[b]) return c.text;
        } else {
            for (int s : c.slots)
                if (rows[s] == kBlankRow) return c.text;
        }
    }
    return "";
}

// Time 9 is item 0 and time 1 is item 8; anything outside 1 to 9 shows as average.
int CDepthChartDlg::PlayingTimeItem(int time) { return time >= 1 && time <= 9 ? 9 - time : kAverageItem; }

std::string CDepthChartDlg::ShortRosterWarning(int activePlayers, bool scoutsManageRoster) {
    if (activePlayers >= kFullRoster) return "";
    if (scoutsManageRoster)
        return "Your scouts need to increase your roster to 46 active players before you'll be able to play your "
               "team's next game. To handle this on your own, use the game options to uncheck the option to have "
               "scouts manage your roster.";
    return "You need to increase your roster to 46 active players before you'll be able to play your team's next "
           "game.";
}

// ---- the screen --------------------------------------------------------------------------------

CDepthChartDlg::CDepthChartDlg(const DialogTemplate& tmpl, const DepthChartLayout& layout)
    : CTeamPlanScreen(tmpl), m_layout(layout) {}

BEGIN_MESSAGE_MAP(CDepthChartDlg, CTeamPlanScreen)
    ON_BN_CLICKED(IDC_RECOMMEND, &CDepthChartDlg::OnRecommend)
    // Slot drop-downs of the four screens lie between 1120 and 1169; the playing-time
    // drop-downs among them are passed over.
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1120, 1169, &CDepthChartDlg::OnSelChangeSlot)
    ON_CONTROL_RANGE(CBN_SETFOCUS, 1120, 1169, &CDepthChartDlg::OnSetFocusSlot)
END_MESSAGE_MAP()

void CDepthChartDlg::DoDataExchange(CDataExchange* dx) {
    CTeamPlanScreen::DoDataExchange(dx);
    // Control k of the array belongs to entry k of the layout, and the same k is used for
    // m_selected and m_itemRows, so the layout must not have more entries than these arrays hold.
    for (size_t k = 0; k < m_layout.slots.size(); ++k) DDX_Control(dx, m_layout.slots[k].control, m_cboSlot[k]);
    for (size_t k = 0; k < m_layout.playingTime.size(); ++k)
        DDX_Control(dx, m_layout.playingTime[k].control, m_cboTime[k]);
    DDX_Control(dx, IDC_ATTRIBUTES, m_lstAttributes);
}

BOOL CDepthChartDlg::OnInitDialog() {
    CTeamPlanScreen::OnInitDialog();
    // Without a successful setup the method ends here, before the player and team data are used.
    if (!SetUpScreen({{&m_btnRecommend, IDC_RECOMMEND}, {&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}})) return TRUE;
    m_fntInfo.CreatePointFont(160, "Arial");
    GetDlgItem(IDC_INFO)->SetFont(&m_fntInfo);
    SetUpAttributeList();

    const int user = UserTeam();
    int active = 0;
    // Injured players count here as long as they are on the active roster, although BuildRows may
    // leave them out of the drop-downs.
    for (const PlayerRecord& p : m_pBlocks->players) active += p.Team() == user && p.RosterStatus() == kRosterActive;
    const std::string warning = ShortRosterWarning(active, m_pBlocks->settings->ScoutsFillRoster() != 0);
    // The warning does not stop the screen from opening.
    if (!warning.empty()) Refuse(warning.c_str(), kTitle);

    // The rows must exist before RowOfId can look up the stored players. A player who is no longer
    // listed gives a blank row, so his slot opens empty.
    m_rows = BuildRows(m_logic, user);
    const TeamRecord& team = UserRecord();
    for (size_t k = 0; k < m_layout.slots.size(); ++k) {
        m_selected[k] = RowOfId(team.DepthSlot(m_layout.slots[k].slot));
        m_cboSlot[k].m_pColors = m_pColors;
        m_cboSlot[k].m_bNoPictures = 0;
        FillSlotCombo(static_cast<int>(k));
    }
    for (size_t k = 0; k < m_layout.playingTime.size(); ++k) {
        m_cboTime[k].m_pColors = m_pColors;
        for (const char* text : kPlayingTimeTexts) m_cboTime[k].AddString(text);
        // An out-of-range stored time shows as 5 and is saved as 5 on OK, even if the user leaves
        // the drop-down alone.
        SelectPlayingTime(static_cast<int>(k), team[m_layout.playingTime[k].word]);
    }
    // The first slot's drop-down takes the focus, and its player shows in the panel.
    return TRUE;
}

void CDepthChartDlg::SetUpAttributeList() {
    LoadRowIcons(m_images);
    m_lstAttributes.SetImageList(&m_images, LVSIL_SMALL);
    m_lstAttributes.m_pColors = m_pColors;
    CRect client;
    m_lstAttributes.GetClientRect(&client);
    m_lstAttributes.InsertColumn(0, "Attribute", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(110, 235, client, FALSE));
    m_lstAttributes.InsertColumn(1, "Rating", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(125, 235, client, FALSE));
    m_lstAttributes.StyleColumnHeader(0);
    m_lstAttributes.StyleColumnHeader(1);
    // For the last column this width means the rest of the list, so the ratings fill whatever the
    // first column leaves. It is set again after each filling of the list.
    m_lstAttributes.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    m_lstAttributes.UpdateStripeBackground();
}

const DepthChartRow& CDepthChartDlg::Row(int row) const {
    // Stands in for kBlankRow and any other row outside the table. Its id of 0 is what OnOK stores
    // for an empty slot; its player index of 0 is no real choice, so callers test the id first.
    static const DepthChartRow kBlank{kBlankText, kBlankText, 0, 0, 0, false};
    return row >= 0 && row < static_cast<int>(m_rows.size()) ? m_rows[static_cast<size_t>(row)] : kBlank;
}

int CDepthChartDlg::RowOfId(int id) const {
    // Id 0 marks an empty slot in the team record and is answered before the search. Should an id
    // occur twice, the last row wins.
    if (id == 0) return kBlankRow;
    int found = kBlankRow;
    for (size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].id == id) found = static_cast<int>(r);
    return found;
}

int CDepthChartDlg::SlotOfControl(int control) const {
    // Controls that are not slots, such as the playing-time drop-downs within the message range,
    // give -1, and the handlers then do nothing.
    for (size_t k = 0; k < m_layout.slots.size(); ++k)
        if (m_layout.slots[k].control == control) return static_cast<int>(k);
    return -1;
}

// Item 0 is the slot's holder (or the blank text of an empty slot), then every other listed
// player whose group may fill the slot: a filled slot can be changed but not emptied.
void CDepthChartDlg::FillSlotCombo(int k) {
    CMarrCombo& combo = m_cboSlot[k];
    std::vector<int>& items = m_itemRows[k];
    // DepthSlotKind is given the position among the depth words, so the slot number is offset by
    // kFirst.
    const int kind = DepthSlotKind(DepthWord::kFirst + m_layout.slots[static_cast<size_t>(k)].slot);
    combo.ResetContent();
    items.clear();
    // The holder is added without asking CanFillSlot, so a player stored at an unusual position
    // still shows. Texts and rows are added in step, which keeps item i of the drop-down equal to
    // items[i].
    combo.AddString(Row(m_selected[k]).comboText);
    items.push_back(m_selected[k]);
    for (size_t r = 0; r < m_rows.size(); ++r) {
        // The holder already stands as item 0 and would otherwise appear twice.
        if (static_cast<int>(r) == m_selected[k] || !m_logic.CanFillSlot(kind, m_rows[r].group)) continue;
        combo.AddString(m_rows[r].comboText);
        items.push_back(static_cast<int>(r));
    }
    combo.SetCurSel(0);
}

void CDepthChartDlg::SelectPlayingTime(int k, int time) {
    const int item = PlayingTimeItem(time);
    m_cboTime[k].SetCurSel(item);
    // Keeps the time shown, after any replacement by the average, for OnOK to use when nothing is
    // selected: a time of 0 gives item 4 and is kept as 5.
    m_shownTime[k] = 9 - item;
}

// Records the choice without refilling the drop-down, so its items still match m_itemRows and the
// original holder stays on top. Other slots are not adjusted; a player chosen twice is left for
// OnOK's checks.
void CDepthChartDlg::OnSelChangeSlot(UINT id) {
    const int k = SlotOfControl(static_cast<int>(id));
    if (k < 0) return;
    const int item = m_cboSlot[k].GetCurSel();
    if (item < 0 || item >= static_cast<int>(m_itemRows[k].size())) return;
    m_selected[k] = m_itemRows[k][static_cast<size_t>(item)];
    // Choosing the blank item leaves the last player's report in the panel.
    if (m_selected[k] < kBlankRow) ShowPlayerInfo(m_selected[k]);
}

void CDepthChartDlg::OnSetFocusSlot(UINT id) {
    const int k = SlotOfControl(static_cast<int>(id));
    if (k < 0) return;
    const int item = m_cboSlot[k].GetCurSel();
    if (item < 0 || item >= static_cast<int>(m_itemRows[k].size())) return;
    // Moving the focus only shows the selected player; m_selected stays as it is.
    const int row = m_itemRows[k][static_cast<size_t>(item)];
    if (row < kBlankRow) ShowPlayerInfo(row);
}

void CDepthChartDlg::ShowPlayerInfo(int row) {
    const DepthChartRow& r = Row(row);
    // The blank row has a player index of 0, which would show the first player of the table if it
    // were not stopped here.
    if (r.id == 0) return;
    m_panelRow = row;
    m_panelPlayer = r.player;
    std::string text = r.infoText;
    if (r.outInjured) {
        // Only the uniform number and a space come before the marker, so the first match is the
        // marker even if a name contains "x-". "12 x-First Last QB" turns into "12 First Last QB -
        // Injured".
        const size_t at = text.find("x-");
        if (at != std::string::npos) text.erase(at, 2);
        text += " - Injured";
    }
    SetDlgItemText(IDC_INFO, " " + text);
    FillAttributeList(r.player);
}

void CDepthChartDlg::FillAttributeList(int player) {
    CMarrList& list = m_lstAttributes;
    list.DeleteAllItems();
    list.m_bNoSelection = 1;
    list.m_nCellKind[1] = kCellBarWithText;
    const int group = m_pBlocks->players[static_cast<size_t>(player)].PositionGroup();
    const int user = UserTeam();
    int n = 0;
    // The player's position group decides which attributes are listed, so the number of rows can
    // differ from one player to the next.
    for (const ScoutingAttribute& row : ScoutingAttributesOf(group)) {
        list.InsertItem(n, row.label, row.icon);
        const int current = m_logic.ScoutedAttribute(user, player, row.source);
        const int future = m_logic.ScoutedFutureAttribute(user, player, row.source);
        // Current and future ratings travel as one number in the cell's text, which the column
        // draws as a bar because of the kind set above. The index moves on only here, after both
        // calls have used the same row.
        list.SetItemText(n++, 1, std::to_string(RatingBarValue(current, future)).c_str());
    }
    list.SetColumnWidth(1, LVSCW_AUTOSIZE_USEHEADER);
    list.UpdateStripeBackground();
}

void CDepthChartDlg::OnRecommend() {
    // Only this screen's slots and times are taken from the recommended record, and here they
    // reach the drop-downs alone; OnOK stores them.
    const TeamRecord recommended = Recommendation(Coach::kDepthChart);
    for (size_t k = 0; k < m_layout.slots.size(); ++k) {
        // A recommended player who is not among the listed rows leaves the slot blank.
        m_selected[k] = RowOfId(recommended.DepthSlot(m_layout.slots[k].slot));
        FillSlotCombo(static_cast<int>(k));
    }
    for (size_t k = 0; k < m_layout.playingTime.size(); ++k)
        SelectPlayingTime(static_cast<int>(k), recommended[m_layout.playingTime[k].word]);
}

void CDepthChartDlg::OnOK() {
    int rows[DepthWord::kSlots];
    // Slots that are not on this screen stay blank in this array, so a layout's Unfilled check may
    // name only slots the layout itself contains, or OK would always be refused.
    std::fill(rows, rows + DepthWord::kSlots, kBlankRow);
    for (size_t k = 0; k < m_layout.slots.size(); ++k) rows[m_layout.slots[k].slot] = m_selected[k];
    const std::string failure = FirstFailure(m_layout.checks, rows);
    // A refusal returns before anything is written, so the screen stays open with its selections
    // and the team record keeps its old chart.
    if (!failure.empty()) {
        Refuse(failure.c_str(), kTitle);
        return;
    }
    TeamRecord& team = UserRecord();
    // A slot still blank after the checks is stored as id 0.
    for (size_t k = 0; k < m_layout.slots.size(); ++k) team.SetDepthSlot(m_layout.slots[k].slot, Row(m_selected[k]).id);
    for (size_t k = 0; k < m_layout.playingTime.size(); ++k) {
        // A drop-down without a selection keeps the time it showed.
        const int item = m_cboTime[k].GetCurSel();
        team[m_layout.playingTime[k].word] = item >= 0 && item < 9 ? 9 - item : m_shownTime[k];
    }
    CTeamPlanScreen::OnOK();
}
