/*
 * Turns seven drop-down boxes into a ScoutingCriteria, hands it to CScoutingSearch and lists the
 * player indexes that come back. OnInitDialog binds the league, fills the boxes and sets up the
 * columns; OnSearch then reads the boxes, attaches the logic to the league blocks again and
 * rebuilds the rows. Each row stores its player's index as item data, which ties a clicked row to
 * its player. Criteria passes on the boxes' item indexes, so the order in which FillCombos adds
 * the strings has to match the numbers the search expects.
 */
#include "roster/ScoutingRecommendationsDlg.h"

#include "platform/DataExchange.h"
#include "platform/Loop.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The criteria in their group on top, two rows of captioned boxes with Search at the end of the
// second; the results under them and Exit centred along the bottom.
DialogTemplate MakeTemplate() {
    using R = CScoutingRecommendationsDlg;
    DialogTemplate t{R::IDD, "Scouting Recommendations", {0, 0, 330, 292}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 4, 316, 68}, "Select search parameters for your scouting staff"});
    c.push_back({IDC_STATIC, Ctl::Static, {14, 17, 50, 8}, "Position"});
    // The height of a drop-down box covers its opened list too, so 150 here is not the height of
    // the closed box.
    c.push_back({R::IDC_POSITION, Ctl::ComboBox, {14, 27, 50, 150}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {72, 17, 80, 8}, "Experience"});
    c.push_back({R::IDC_EXPERIENCE_FROM, Ctl::ComboBox, {72, 27, 30, 150}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {105, 29, 9, 8}, "to"});
    c.push_back({R::IDC_EXPERIENCE_TO, Ctl::ComboBox, {116, 27, 30, 150}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {149, 29, 20, 8}, "years"});
    c.push_back({IDC_STATIC, Ctl::Static, {174, 17, 70, 8}, "Select from"});
    c.push_back({R::IDC_SOURCE, Ctl::ComboBox, {174, 27, 70, 60}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {248, 17, 68, 8}, "Rank based on"});
    c.push_back({R::IDC_RANK, Ctl::ComboBox, {248, 27, 68, 60}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {14, 43, 120, 8}, "Salary/Request Range"});
    c.push_back({R::IDC_AMOUNT_FROM, Ctl::ComboBox, {14, 53, 70, 150}, "", kCombo});
    c.push_back({IDC_STATIC, Ctl::Static, {87, 55, 9, 8}, "to"});
    c.push_back({R::IDC_AMOUNT_TO, Ctl::ComboBox, {98, 53, 70, 150}, "", kCombo});
    c.push_back({R::IDC_SEARCH, Ctl::Button, {248, 52, 68, 14}, "&Search", kButton});
    c.push_back({R::IDC_RESULTS,
                 Ctl::ReportList,
                 {7, 78, 316, 187},
                 "",
                 LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                 WS_EX_CLIENTEDGE});
    // The left edge plus half the width is 135 + 30 = 165, half of the dialog's 330, so a change
    // to either width has to move the button as well.
    c.push_back({IDOK, Ctl::Button, {135, 271, 60, 14}, "Exit", kButton});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

struct ColumnSpec {
    const char* heading;
    int share;  // of 330
    int format;
};
// The shares add up to 140 + 40 + 150 = 330, the denominator OnInitDialog passes on. The array
// index is the column number, so the entries must stay in the order of kColName, kColPos and
// kColTeam.
constexpr ColumnSpec kColumnSpecs[CScoutingRecommendationsDlg::kColumns] = {
    {"Name", 140, LVCFMT_LEFT}, {"Pos", 40, LVCFMT_CENTER}, {"Team", 150, LVCFMT_LEFT}};

constexpr int kNameTotal = 20, kNameLastAbove = 10;

}  // namespace

const DialogTemplate& CScoutingRecommendationsDlg::Template() { return kTemplate; }

CScoutingRecommendationsDlg::CScoutingRecommendationsDlg() : CRosterLeagueDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CScoutingRecommendationsDlg, CRosterLeagueDlg)
    ON_BN_CLICKED(IDC_SEARCH, &CScoutingRecommendationsDlg::OnSearch)
    ON_NOTIFY(NM_CLICK, IDC_RESULTS, &CScoutingRecommendationsDlg::OnClickList)
    ON_NOTIFY(NM_RETURN, IDC_RESULTS, &CScoutingRecommendationsDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -------------------------------------------------------------------------------------

std::string CScoutingRecommendationsDlg::NameText(int player) const {
    return ListedPlayerName(*m_pBlocks, player, kNameTotal, kNameLastAbove);
}

std::string CScoutingRecommendationsDlg::TeamText(int player) const {
    // The index is used unchecked, so the caller must pass a valid position in the players block.
    const int team = m_pBlocks->players[static_cast<size_t>(player)].Team();
    // Tested before the name lookups, so a negative team or one past the league's last is not
    // looked up as a city.
    if (team < 0 || team >= TeamCount()) return "Free Agent";
    return CityName(team) + " " + Nickname(team);
}

ScoutingCriteria CScoutingRecommendationsDlg::Criteria() const {
    ScoutingCriteria c;
    // GetCurSel gives -1 when nothing is selected, as in a box that was not filled. The fallbacks
    // then leave the search as wide as it goes: group 0, experience 0 to the maximum, amount 0 to
    // infinite.
    auto sel = [](const CMarrCombo& box, int fallback) {
        const int s = box.GetCurSel();
        return s < 0 ? fallback : s;
    };
    // Item 0 is "Any" and the groups follow from 1, so the box index is the group number.
    c.group = sel(m_cboPosition, 0);
    c.fromExperience = sel(m_cboExperienceFrom, 0);
    c.toExperience = sel(m_cboExperienceTo, ScoutingCriteria::kMaxExperience);
    // The index itself serves as the source value, so the two "Select from" strings must keep the
    // order of the source constants.
    c.source = sel(m_cboSource, m_nSource);
    c.rank = sel(m_cboRank, ScoutingCriteria::kCurrentValue);
    c.fromAmount = sel(m_cboAmountFrom, 0);
    c.toAmount = sel(m_cboAmountTo, ScoutingCriteria::kInfinite);
    return c;
}

// ---- the screen --------------------------------------------------------------------------------

void CScoutingRecommendationsDlg::DoDataExchange(CDataExchange* dx) {
    CRosterLeagueDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_POSITION, m_cboPosition);
    DDX_Control(dx, IDC_EXPERIENCE_FROM, m_cboExperienceFrom);
    DDX_Control(dx, IDC_EXPERIENCE_TO, m_cboExperienceTo);
    DDX_Control(dx, IDC_SOURCE, m_cboSource);
    DDX_Control(dx, IDC_RANK, m_cboRank);
    DDX_Control(dx, IDC_AMOUNT_FROM, m_cboAmountFrom);
    DDX_Control(dx, IDC_AMOUNT_TO, m_cboAmountTo);
    DDX_Control(dx, IDC_RESULTS, m_list);
}

BOOL CScoutingRecommendationsDlg::OnInitDialog() {
    // The base class goes first because the controls must be attached to the members before the
    // code below fills them.
    CRosterLeagueDlg::OnInitDialog();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnSearch, IDC_SEARCH);
    SetUpColors();
    // Cleared on each opening, so the opener does not read a change left from an earlier showing.
    // m_nSource is kept, as it also carries the opener's choice in.
    m_bRosterChanged = m_bFreeAgencyOffer = false;
    // Without a league the dialog still opens, but with empty boxes and a list that has no
    // columns.
    if (!BindLeague()) return TRUE;
    FillCombos();
    PrepareList(m_list);
    CRect client;
    m_list.GetClientRect(&client);
    for (int c = 0; c < kColumns; ++c) {
        m_list.InsertColumn(c, kColumnSpecs[c].heading, kColumnSpecs[c].format,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[c].share, 330, client, TRUE));
        m_list.StyleColumnHeader(c);
    }
    // On the last column this setting stretches it over the width that is left, taking up what the
    // rounded shares leave.
    m_list.SetColumnWidth(kColTeam, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    return TRUE;
}

void CScoutingRecommendationsDlg::FillCombos() {
    CMarrCombo* boxes[] = {&m_cboPosition, &m_cboExperienceFrom, &m_cboExperienceTo, &m_cboSource,
                           &m_cboRank,     &m_cboAmountFrom,     &m_cboAmountTo};
    for (CMarrCombo* box : boxes) box->m_pColors = m_pColors;
    m_cboPosition.AddString("Any");
    for (int g = 1; g <= CLeagueLogic::kGroups; ++g) m_cboPosition.AddString(CLeagueLogic::GroupAbbrev(g));
    // Counting from 0 makes the box index equal to the years, which is why Criteria needs no
    // conversion.
    for (int y = 0; y <= ScoutingCriteria::kMaxExperience; ++y) {
        m_cboExperienceFrom.AddString(std::to_string(y).c_str());
        m_cboExperienceTo.AddString(std::to_string(y).c_str());
    }
    m_cboSource.AddString("Free Agents");
    m_cboSource.AddString("Current Rosters");
    m_cboRank.AddString("Current Value");
    m_cboRank.AddString("Future Potential");
    // The amounts are steps of a unit taken from the league, and item k of both boxes shows the
    // same sum. Criteria hands on k, not the money.
    const int unit = CScoutingSearch::AmountUnit(m_logic);
    for (int k = 0; k < ScoutingCriteria::kAmountItems; ++k) {
        const std::string amount = m_logic.FormatMoney(CScoutingSearch::ShownAmount(k, unit));
        m_cboAmountFrom.AddString(amount.c_str());
        m_cboAmountTo.AddString(amount.c_str());
    }
    // Only the upper limit can be open. The item lands at index kAmountItems, so kInfinite must
    // have that value for the preselection below and for Criteria.
    m_cboAmountTo.AddString("Infinite");

    m_cboPosition.SetCurSel(0);
    m_cboExperienceFrom.SetCurSel(0);
    m_cboExperienceTo.SetCurSel(ScoutingCriteria::kMaxExperience);
    // Any value other than kFreeAgents selects "Current Rosters".
    m_cboSource.SetCurSel(m_nSource == ScoutingCriteria::kFreeAgents ? 0 : 1);
    m_cboRank.SetCurSel(0);
    m_cboAmountFrom.SetCurSel(0);
    m_cboAmountTo.SetCurSel(ScoutingCriteria::kInfinite);
}

void CScoutingRecommendationsDlg::OnSearch() {
    CWaitCursor wait;
    const ScoutingCriteria criteria = Criteria();
    // Kept in the member so that the opener can read the last searched source and hand it in
    // again.
    m_nSource = criteria.source;
    // Attached anew for each search, since a report opened from the list may have changed the
    // league in between.
    m_logic.Attach(*m_pBlocks);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    m_results = CScoutingSearch(m_logic).Search(criteria);
    m_list.DeleteAllItems();
    for (size_t r = 0; r < m_results.size(); ++r) {
        const int player = m_results[r];
        const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(player)];
        // The position group doubles as the row's icon number. The row index returned here is the
        // one the following calls must use.
        const int item = m_list.InsertItem(static_cast<int>(r), NameText(player).c_str(), p.PositionGroup());
        m_list.SetItemData(item, static_cast<DWORD_PTR>(player));
        m_list.SetItemText(item, kColPos, CLeagueLogic::PositionAbbrev(p.Position()));
        m_list.SetItemText(item, kColTeam, TeamText(player));
    }
    // Repeated after filling, because a scroll bar that appears with the rows changes the width
    // left for the last column.
    m_list.SetColumnWidth(kColTeam, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
}

void CScoutingRecommendationsDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    // The rows stay as they are until the next Search, whatever the report changed.
    const PlayerReportOutcome outcome = OpenReportOnList(m_list);
    // The flags are only raised here, not assigned: if the first report changes a roster and the
    // second changes nothing, the opener still sees the change.
    if (outcome.freeAgencyOffer) m_bFreeAgencyOffer = true;
    if (outcome.rosterChanged) m_bRosterChanged = true;
}
