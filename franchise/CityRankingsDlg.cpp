/*
 * Shows two modal lists: cities compared by one category at a time, and the growth of the regions.
 * The rankings copy every city's figures into m_rows once as the dialog opens, and later category
 * changes refill the list from that copy. Each list row carries its city index as item data, which
 * is what sorting and clicking work from, since row numbers change with every sort. A click hands
 * the league blocks and the city to a city information dialog, and the trends button opens the
 * region list in the same way.
 */
#include "franchise/CityRankingsDlg.h"

#include <algorithm>

#include "franchise/CityInfoDlg.h"
#include "franchise/FranchiseTexts.h"
#include "personnel/PersonnelLists.h"
#include "personnel/StaffScreen.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The category in its group on the left and the trends button on the right above the list;
// the legend and Exit below it.
const DialogTemplate kRankings = {
    CCityRankingsDlg::IDD,
    "City Rankings",
    {0, 0, 260, 239},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 4, 130, 32}, "Select Category"},
        {CCityRankingsDlg::IDC_CATEGORY,
         Ctl::ComboBox,
         {14, 16, 116, 120},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {CCityRankingsDlg::IDC_VIEW_TRENDS, Ctl::Button, {143, 16, 110, 14}, "View Regional Growth Trends", kButton},
        {CCityRankingsDlg::IDC_CITIES,
         Ctl::ReportList,
         {7, 42, 246, 160},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 206, 246, 9},
         "Cities listed in the highlight color have active professional football teams"},
        {IDOK, Ctl::Button, {95, 218, 70, 14}, "Exit", kButton},
    },
    DS_CENTER};

// The region list has neither a column header nor a tab stop, as it offers nothing to sort or
// open.
const DialogTemplate kTrends = {
    CTrendRegionsDlg::IDD,
    "Trend-Setting Regions",
    {0, 0, 184, 144},
    {"Arial", 8},
    {
        {CTrendRegionsDlg::IDC_REGIONS,
         Ctl::ReportList,
         {7, 7, 170, 82},
         "",
         LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 93, 170, 27},
         "This list shows how fast each region is growing. Growth in individual cities in each region generally "
         "follows the overall trend for the region."},
        {IDOK, Ctl::Button, {57, 124, 70, 14}, "Exit", kButton},
    },
    DS_CENTER};

// The text goes into the combo box and the header over the Data column. They differ where the full
// wording is longer, as with "Entertainment Competition" and "Competition".
struct Category {
    const char* text;
    const char* header;
};
// The position in this table is the category number used everywhere: the combo index, the slot in
// CityRow::data filled by BuildRows and the cases in DataText. Reordering a line here means
// changing those two as well, and the combo box must stay without CBS_SORT.
const Category kCategoryTable[CCityRankingsDlg::kCategories] = {
    {"Wants Franchise", "Wants Franchise"},
    {"Population", "Population"},
    {"Current Growth", "Growth Rate"},
    {"Average Income", "Average Income"},
    {"Poverty Rate", "Poverty Rate"},
    {"Entertainment Competition", "Competition"},
    {"Trend-Setting City", "Trend-Setting City"},
};

// A list control's sort callback gets just one value from its caller, so the dialog and the column
// travel together in this struct.
struct SortContext {
    const CCityRankingsDlg* dlg;
    int column;
};
// The first two values are the item data of two rows, which FillList sets to city indices, so they
// can go straight to Compare.
int CompareByContext(LPARAM a, LPARAM b, LPARAM data) {
    const auto* ctx = reinterpret_cast<const SortContext*>(data);
    return ctx->dlg->Compare(static_cast<int>(a), static_cast<int>(b), ctx->column);
}

}  // namespace

// ---- CCityRankingsDlg ------------------------------------------------------------------------

const DialogTemplate& CCityRankingsDlg::Template() { return kRankings; }

CCityRankingsDlg::CCityRankingsDlg() : CFranchiseScreen(kRankings) {}

BEGIN_MESSAGE_MAP(CCityRankingsDlg, CFranchiseScreen)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CCityRankingsDlg::OnSelChangeCategory)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_CITIES, &CCityRankingsDlg::OnColumnClick)
    ON_NOTIFY(NM_CLICK, IDC_CITIES, &CCityRankingsDlg::OnClickList)
    ON_BN_CLICKED(IDC_VIEW_TRENDS, &CCityRankingsDlg::OnViewTrends)
END_MESSAGE_MAP()

const char* CCityRankingsDlg::CategoryText(int category) {
    return category >= 0 && category < kCategories ? kCategoryTable[category].text : "";
}

const char* CCityRankingsDlg::ColumnHeader(int category) {
    return category >= 0 && category < kCategories ? kCategoryTable[category].header : "";
}

// Row c must stay city c: Compare, DataText and HasTeam take the same index. The rows are a
// snapshot, so a change to the league blocks shows up only after another call.
void CCityRankingsDlg::BuildRows() {
    m_rows.assign(static_cast<size_t>(CityCount()), CityRow{});
    const CityRecord* cities = m_pBlocks->cities.data();
    for (int c = 0; c < CityCount(); ++c) {
        CityRow& r = m_rows[static_cast<size_t>(c)];
        r.name = CityNameOf(*m_pBlocks, c);
        r.region = cities[c].Region();
        r.data[0] = cities[c].WantsFranchise();
        r.data[1] = cities[c].Population();
        r.data[2] = cities[c].Growth();
        r.data[3] = cities[c].Income();
        r.data[4] = cities[c].Poverty();
        r.data[5] = cities[c].Competition();
        // The trend is the one figure not read from the city's own record alone: the rescaling is
        // given the whole city table.
        r.data[6] = RescaledTrend(cities, CityCount(), c);
    }
}

// Neither index is checked, so BuildRows must have run and the category must be 0 to 6. Categories
// 0, 5 and 6 take the default and read as percentiles.
std::string CCityRankingsDlg::DataText(int city, int category) const {
    const int v = m_rows[static_cast<size_t>(city)].data[category];
    switch (category) {
    case 1: return PopulationText(v);
    case 2: return GrowthText(v);
    case 3: return IncomeText(v);
    case 4: return PovertyText(v);
    default: return PercentileText(v);
    }
}

int CCityRankingsDlg::Compare(int a, int b, int column) const {
    const CityRow& x = m_rows[static_cast<size_t>(a)];
    const CityRow& y = m_rows[static_cast<size_t>(b)];
    if (column == kColCity) return CompareNoCase(x.name, y.name);
    // Regions are ordered by their number, not by the name shown in the column.
    if (column == kColRegion) return SortDescending(x.region, y.region);
    // The Data column compares the raw numbers of the current category, not their formatted texts,
    // so the units and signs in the text do not affect the order.
    return SortDescending(x.data[m_nCategory], y.data[m_nCategory]);
}

bool CCityRankingsDlg::HasTeam(int city) const {
    for (int t = 0; t < TeamCount(); ++t)
        if (m_pBlocks->teams[static_cast<size_t>(t)].City() == city) return true;
    return false;
}

// The columns must exist and the rows must be built before FillList, which sets the Data header
// and reads m_rows.
BOOL CCityRankingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK, IDC_VIEW_TRENDS};
    InitCommon(m_buttons, kButtons, 2);
    PrepareList(m_list, IDC_CITIES, false);
    CRect client;
    m_list.GetClientRect(&client);
    // The shares 40, 22 and 28 add up to the 90 passed with each of them. Keep that sum when
    // changing one.
    m_list.InsertColumn(kColCity, "City", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(40, 90, client, FALSE));
    m_list.InsertColumn(kColRegion, "Region", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(22, 90, client, FALSE));
    m_list.InsertColumn(kColData, "Data", LVCFMT_RIGHT, CLeagueLogic::ColumnWidth(28, 90, client, FALSE));
    for (int k = 0; k < kColumns; ++k) m_list.StyleColumnHeader(k);

    m_cboCategory.SubclassDlgItem(IDC_CATEGORY, this);
    m_cboCategory.m_pColors = m_pColors;
    for (int c = 0; c < kCategories; ++c) m_cboCategory.AddString(kCategoryTable[c].text);
    // Selecting from code sends no selection message, so the first fill is called directly below.
    // Index 0 matches the starting value of m_nCategory.
    m_cboCategory.SetCurSel(0);
    BuildRows();
    FillList();
    return TRUE;
}

// Rebuilds the whole list for the current category, then sorts it by the column chosen last, so a
// new category keeps the user's sort column.
void CCityRankingsDlg::FillList() {
    m_list.DeleteAllItems();
    LVCOLUMN column{};
    // With only the text flag set, the column keeps its width and alignment.
    column.mask = LVCF_TEXT;
    column.pszText = const_cast<char*>(ColumnHeader(m_nCategory));
    m_list.SetColumn(kColData, &column);
    for (int c = 0; c < static_cast<int>(m_rows.size()); ++c) {
        // The asterisks mark a city with a team in the list text only. Compare reads the plain
        // name from m_rows, so marked cities still sort among the others by name.
        const std::string name = (HasTeam(c) ? "**" : "") + m_rows[static_cast<size_t>(c)].name;
        const int row = m_list.InsertItem(m_list.GetItemCount(), name.c_str(), kRowIcon);
        // The item data moves with the row when the list is sorted, so this link to the city holds
        // in any order.
        m_list.SetItemData(row, static_cast<DWORD_PTR>(c));
        m_list.SetItemText(row, kColRegion, RegionName(m_rows[static_cast<size_t>(c)].region, false));
        m_list.SetItemText(row, kColData, DataText(c, m_nCategory).c_str());
    }
    FitLastColumn(m_list, kColData);
    m_list.UpdateStripeBackground();
    SortRows();
}

void CCityRankingsDlg::SortRows() {
    // The context can live on the stack because SortItems finishes sorting before it returns.
    SortContext ctx{this, m_nSortColumn};
    m_list.SortItems(&CompareByContext, reinterpret_cast<DWORD_PTR>(&ctx));
}

void CCityRankingsDlg::OnSelChangeCategory() {
    const int sel = m_cboCategory.GetCurSel();
    // The combo box reports -1 when nothing is selected; the list then stays as it is.
    if (sel < 0 || sel >= kCategories) return;
    m_nCategory = sel;
    FillList();
}

void CCityRankingsDlg::OnColumnClick(NMHDR* hdr, LRESULT* result) {
    const int column = reinterpret_cast<const NMLISTVIEW*>(hdr)->iSubItem;
    // A second click on the same column repeats the same order, as the direction is fixed in
    // Compare.
    if (column >= 0 && column < kColumns) m_nSortColumn = column;
    SortRows();
    *result = 0;
}

void CCityRankingsDlg::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Without a selected row no screen opens, and m_nClickedCity keeps the city of the last
    // successful click.
    if (row < 0) return;
    m_nClickedCity = static_cast<int>(m_list.GetItemData(row));
    CCityInfoDlg info;
    // The new dialog must have the league and the city before DoModal, because its window is
    // created inside that call.
    info.TakeLeagueFrom(*this);
    info.m_nCity = m_nClickedCity;
    info.DoModal();
}

void CCityRankingsDlg::OnViewTrends() {
    CTrendRegionsDlg trends;
    trends.TakeLeagueFrom(*this);
    trends.DoModal();
}

// ---- CTrendRegionsDlg ------------------------------------------------------------------------

const DialogTemplate& CTrendRegionsDlg::Template() { return kTrends; }

CTrendRegionsDlg::CTrendRegionsDlg() : CFranchiseScreen(kTrends) {}

// Each point of trend is worth two points of rating: 10 gives 70 and -10 gives 30. A trend outside
// -25 to 25 is held at the end of the gauge, so -30 gives 0 rather than -10.
int CTrendRegionsDlg::Rating(int trend) { return std::clamp((trend + 25) * 100 / 50, 0, 100); }

BOOL CTrendRegionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK};
    InitCommon(&m_btnExit, kButtons, 1);
    PrepareList(m_list, IDC_REGIONS, true);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "Region", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(90, 200, client, FALSE));
    m_list.InsertColumn(1, "Rating", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(110, 200, client, FALSE));
    m_list.StyleColumnHeader(0);
    m_list.StyleColumnHeader(1);
    // The rating is drawn as a gauge: a red bar of the rating's length on grey.
    m_list.m_nCellKind[1] = kCellBar;
    // Rows go in by region number and are never sorted, so row and region stay the same here.
    for (int r = 0; r < kRegions; ++r) {
        const int row = m_list.InsertItem(r, RegionName(r, false), kRowIcon);
        m_list.SetItemText(row, 1, std::to_string(Rating(m_pBlocks->state->RegionalTrend(r))).c_str());
    }
    FitLastColumn(m_list, 1);
    m_list.UpdateStripeBackground();
    // The list only shows: the keyboard starts on Exit, so Return closes the screen.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus has been set already; TRUE would let it move
    // the focus to its own choice.
    return FALSE;
}
