/*
 * Rates the league's teams on stadium, roster, fan support and city economy, turns the four
 * ratings into a money value and shows them in a list that sorts and prints. Opening the screen
 * builds one row per team in team order, and each list item carries its team number, which is also
 * its index in the row vector. Sorting moves only the list items; the vector keeps its order, and
 * both sorting and clicking go through that number. Printing reads the text back from the list, so
 * the paper follows the order on screen.
 */
#include "franchise/FranchiseValuesDlg.h"

#include <algorithm>

#include "controls/ReportPrinter.h"
#include "personnel/PersonnelLists.h"
#include "personnel/StaffScreen.h"
#include "league/FranchiseValues.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The list fills the screen; Print and Exit under it.
const DialogTemplate kTemplate = {
    CFranchiseValuesDlg::IDD,
    "Franchise Values",
    {0, 0, 422, 238},
    {"Arial", 8},
    {
        {CFranchiseValuesDlg::IDC_TEAMS,
         Ctl::ReportList,
         {7, 7, 408, 204},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {CFranchiseValuesDlg::IDC_PRINT, Ctl::Button, {72, 217, 70, 14}, "Print", kButton},
        {IDOK, Ctl::Button, {280, 217, 70, 14}, "Exit", kButton},
    },
    DS_CENTER};

// The table is indexed by the kCol values, so its order must follow that enum. The width on screen
// and the width on paper are set separately.
struct ColumnSpec {
    const char* heading;
    int format;
    int share;  // of 710
    int printWidth;  // characters
};
const ColumnSpec kColumnSpecs[CFranchiseValuesDlg::kColumns] = {
    {"Team", LVCFMT_LEFT, 120, 24},     {"Stadium", LVCFMT_CENTER, 115, 8}, {"Roster", LVCFMT_CENTER, 115, 8},
    {"Support", LVCFMT_CENTER, 115, 8}, {"Economy", LVCFMT_CENTER, 115, 8}, {"Franchise Value", LVCFMT_RIGHT, 130, 20},
};
// The sum of the shares: 120 + 4 * 115 + 130. Changing a share means changing this too, or the
// columns no longer divide the list's width in proportion.
constexpr int kShares = 710;
// Bonuses of an approved plan: to the league's range of stadiums, and to the team's own rating.
constexpr int kRangeRenovation = 9, kRangeNewStadium = 16;
constexpr int kOwnRenovation = 7, kOwnNewStadium = 15;

// Only plan status 1 earns a bonus: kind 1 takes the first figure, kind 2 the second, other kinds
// nothing. The caller passes the figures because the league's range and the team's own rating use
// different pairs.
int PlanBonus(const TeamRecord& team, int renovation, int newStadium) {
    if (team.StadiumPlan() != 1) return 0;
    return team.PlanKind() == 1 ? renovation : team.PlanKind() == 2 ? newStadium : 0;
}

struct SortContext {
    const std::vector<CFranchiseValuesDlg::Row>* rows;
    int column;
};
// a and b are the item data of two list items, so they are team numbers that index the rows, not
// positions in the list.
int CompareByContext(LPARAM a, LPARAM b, LPARAM data) {
    const auto* ctx = reinterpret_cast<const SortContext*>(data);
    return CFranchiseValuesDlg::CompareRows((*ctx->rows)[static_cast<size_t>(a)], (*ctx->rows)[static_cast<size_t>(b)],
                                            ctx->column);
}

}  // namespace

const DialogTemplate& CFranchiseValuesDlg::Template() { return kTemplate; }

CFranchiseValuesDlg::CFranchiseValuesDlg() : CFranchiseScreen(kTemplate) {}

BEGIN_MESSAGE_MAP(CFranchiseValuesDlg, CFranchiseScreen)
    ON_BN_CLICKED(IDC_PRINT, &CFranchiseValuesDlg::OnPrint)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_TEAMS, &CFranchiseValuesDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_TEAMS, &CFranchiseValuesDlg::OnClickList)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

int CFranchiseValuesDlg::Row::Column(int column) const {
    switch (column) {
    case kColStadium: return stadium;
    case kColRoster: return roster;
    case kColSupport: return support;
    case kColEconomy: return economy;
    default: return value;
    }
}

int CFranchiseValuesDlg::ConditionFactor(int condition) {
    constexpr int kFactor[5] = {50, 70, 90, 110, 130};
    // Anything outside 0 to 4, negative values included, gets 160, so the table is not read out of
    // bounds.
    return condition >= 0 && condition < 5 ? kFactor[condition] : 160;
}

// The first pass finds the highest and lowest weighted market in the league; the second places
// each team's unweighted market in that span and then applies the condition. Two teams with market
// factor 100, no plan and conditions 2 and 4 weigh 90 and 130, a span of 40. Both get s = (100 -
// 90) * 100 / 40 = 25, and the ratings are 90 * 25 / 100 = 22 and 130 * 25 / 100 = 32.
void CFranchiseValuesDlg::StadiumRatings(const LeagueBlocks& blocks, int teams, int ratings[32]) {
    int hi = 0, lo = 999999;
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = blocks.teams[static_cast<size_t>(t)];
        const int y = ConditionFactor(team.StadiumCondition()) *
            (team.MarketFactor() + PlanBonus(team, kRangeRenovation, kRangeNewStadium)) / 100;
        hi = std::max(hi, y);
        lo = std::min(lo, y);
    }
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = blocks.teams[static_cast<size_t>(t)];
        // With a single team, or teams that all weigh the same, the span is 0 and cannot be a
        // divisor. A middle 50 is used instead, so condition 2 then rates 90 * 50 / 100 = 45.
        const int s = hi - lo <= 0
            ? 50
            : (team.MarketFactor() - lo + PlanBonus(team, kOwnRenovation, kOwnNewStadium)) * 100 / (hi - lo);
        // s can fall below 0 or rise above 100, because an unweighted market is set against a
        // weighted minimum; the clamp keeps the rating in range.
        ratings[t] = std::clamp(ConditionFactor(team.StadiumCondition()) * s / 100, 0, 99);
    }
}

int CFranchiseValuesDlg::FranchiseValue(int stadium, int roster, int support, int economy, int salaryCap) {
    // The stadium counts twice: stadium 60, roster 80, support 70 and economy 50 blend to 50 + 70
    // + 80 + 120 = 320.
    const int blend = economy + support + roster + 2 * stadium;
    // 1LL widens the product to 64 bits, so it is divided by 10 before it has to fit an int.
    return static_cast<int>(1LL * ScaledFranchiseBlend(blend) * salaryCap / 10);
}

// Writes the number from the left in groups and adds the last four zeros as text, since n counts
// units of $10,000. For 1,200,567 the first group is "$12,", the remainder 567 gives the padding
// "00" and then "5,", and "67" with "0,000" completes "$12,005,670,000".
std::string CFranchiseValuesDlg::ValueText(int n) {
    std::string text = "$";
    int r = n;
    auto pad = [](int value, int below) { return std::string(value < below ? "0" : ""); };
    if (n > 99999) {
        r = n % 100000;
        text += std::to_string(n / 100000) + "," + pad(r, 10000) + pad(r, 1000);
    }
    // The test is on n, not r: for 1,200,005 the remainder is only 5, but its group must still be
    // written, as "000,".
    if (n > 99) text += std::to_string(r / 100) + "," + pad(n % 100, 10);
    text += std::to_string(n % 100);
    if (n > 0) text += "0,000";
    return text;
}

std::vector<CFranchiseValuesDlg::Row> CFranchiseValuesDlg::BuildRows() {
    const int teams = TeamCount();
    // Must run before the loop, which reads m_nRosterStrength.
    m_logic.ComputeRosterStrengths();
    int stadium[32] = {};
    StadiumRatings(*m_pBlocks, teams, stadium);
    std::vector<Row> rows;
    for (int t = 0; t < teams; ++t) {
        const TeamRecord& team = m_pBlocks->teams[static_cast<size_t>(t)];
        Row r;
        r.label = TeamLabelOf(t).substr(0, 36);
        r.stadium = stadium[t];
        r.roster = m_logic.m_nRosterStrength[t];
        r.support = FanSupportRating(team.FanLoyalty());
        r.economy = CityEconomyRating(m_logic, team.City());
        r.value = FranchiseValue(r.stadium, r.roster, r.support, r.economy, m_pBlocks->state->SalaryCap());
        // Row t has to be team t, because the item data and the mark on the user's team depend on
        // it; skipping a team here would shift both.
        rows.push_back(r);
    }
    return rows;
}

int CFranchiseValuesDlg::CompareRows(const Row& a, const Row& b, int column) {
    // The stored label lacks the "**" that the list text adds, so the user's team sorts by its
    // name like the others.
    if (column == kColTeam) return CompareNoCase(a.label, b.label);
    return SortDescending(a.Column(column), b.Column(column));
}

std::vector<std::string> CFranchiseValuesDlg::PrintLines() const {
    std::vector<std::string> lines = {"Team                    Stadium Roster  Support Economy Franchise Value"};
    for (int item = 0; item < m_list.GetItemCount(); ++item) {
        std::string line;
        for (int k = 0; k < kColumns; ++k) {
            const std::string text = m_list.GetItemText(item, k);
            if (text.empty()) continue;
            std::string cell = text.substr(0, static_cast<size_t>(kColumnSpecs[k].printWidth));
            // Cutting and then padding gives each cell its exact width, 24 + 4 * 8 + 20 = 76
            // characters a line. The heading above is spaced by hand to match, so a changed
            // printWidth needs a changed heading.
            cell.resize(static_cast<size_t>(kColumnSpecs[k].printWidth), ' ');
            line += cell;
        }
        lines.push_back(line);
    }
    return lines;
}

// ---- screen ----------------------------------------------------------------------------------

BOOL CFranchiseValuesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK, IDC_PRINT};
    InitCommon(m_buttons, kButtons, 2);
    PrepareList(m_list, IDC_TEAMS, false);
    for (int k = kColStadium; k <= kColEconomy; ++k) m_list.m_nCellKind[k] = kCellRatingBadge;
    CRect client;
    m_list.GetClientRect(&client);
    for (int k = 0; k < kColumns; ++k) {
        m_list.InsertColumn(k, kColumnSpecs[k].heading, kColumnSpecs[k].format,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[k].share, kShares, client, TRUE));
        m_list.StyleColumnHeader(k);
    }
    m_rows = BuildRows();
    const int user = m_pBlocks->state->UserTeam();
    for (int t = 0; t < static_cast<int>(m_rows.size()); ++t) {
        const Row& r = m_rows[static_cast<size_t>(t)];
        const int item = m_list.InsertItem(t, ((t == user ? "**" : "") + r.label).c_str(), kRowIcon);
        // Ties the item to its team, since its position changes with each sort.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(t));
        for (int k = kColStadium; k <= kColEconomy; ++k)
            m_list.SetItemText(item, k, std::to_string(r.Column(k)).c_str());
        m_list.SetItemText(item, kColValue, ValueText(r.value).c_str());
    }
    FitLastColumn(m_list, kColValue);
    m_list.UpdateStripeBackground();
    m_nSortColumn = kColValue;
    SortRows();
    return TRUE;
}

void CFranchiseValuesDlg::SortRows() {
    // The context can live on the stack because SortItems finishes all its comparisons before it
    // returns.
    SortContext ctx{&m_rows, m_nSortColumn};
    m_list.SortItems(&CompareByContext, reinterpret_cast<DWORD_PTR>(&ctx));
}

void CFranchiseValuesDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<const NMLISTVIEW*>(hdr)->iSubItem;
    // A column out of range leaves the last choice in force. A second click on the same column
    // sorts the same way again; the order is not reversed.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortRows();
    *result = 0;
}

void CFranchiseValuesDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (item < 0) return;
    const int team = static_cast<int>(m_list.GetItemData(item));
    // A missing handler has to be caught here, as calling an empty std::function throws.
    if (team >= TeamCount() || !m_openTeamSchedule) return;
    m_openTeamSchedule(team);
}

void CFranchiseValuesDlg::OnPrint() {
    const std::vector<std::string> lines = PrintLines();
    const PrintOutcome outcome = PrintReport("", lines);
    // Only a failure brings up a message; other outcomes end silently.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}
