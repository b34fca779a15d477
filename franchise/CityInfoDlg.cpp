/*
 * Turns a city's record into text and shows it in a dialog. The rule methods take a city index and
 * read only the league data, so they work without a window; ShowCity calls them and fills the
 * controls. m_nCity ties it all together: the opener sets it, the combo box changes it, and the
 * opener can read it afterwards. OnInitDialog has to prepare the lists, their columns and the
 * combo box before the first ShowCity. The combo box is sorted, so its positions are not city
 * indices and the two are matched by name.
 */
#include "franchise/CityInfoDlg.h"

#include "franchise/FranchiseTexts.h"
#include "franchise/HomeTownDlg.h"
#include "personnel/StaffScreen.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;
// CBS_SORT puts the names in alphabetical order whatever the table's order. CBS_HASSTRINGS makes
// the owner-drawn box keep its strings, which FindStringExact and GetLBText rely on.
constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kList = LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_OWNERDRAWFIXED;

// The city's choice and its home team across the top; the teams around it and the two
// buttons below; the economic and the weather figures side by side, each in its group.
const DialogTemplate kTemplate = {
    CCityInfoDlg::IDD,
    "City Information",
    {0, 0, 400, 220},
    {"Arial", 8},
    {
        {IDC_STATIC, Ctl::GroupBox, {7, 4, 186, 32}, "Choose City"},
        {CCityInfoDlg::IDC_CITY, Ctl::ComboBox, {14, 16, 172, 160}, "", kCombo},
        {CCityInfoDlg::IDC_HOME_LABEL, Ctl::Static, {203, 8, 190, 9}, ""},
        {CCityInfoDlg::IDC_HOME_TEXT, Ctl::Static, {203, 18, 190, 9}, ""},
        {IDC_STATIC, Ctl::Static, {203, 28, 30, 9}, "Region:"},
        {CCityInfoDlg::IDC_REGION, Ctl::Static, {235, 28, 158, 9}, ""},
        {IDC_STATIC, Ctl::Static, {7, 42, 84, 9}, "Teams within 50 miles:"},
        {CCityInfoDlg::IDC_WITHIN_50, Ctl::Static, {92, 42, 20, 9}, ""},
        {IDC_STATIC, Ctl::Static, {7, 52, 84, 9}, "Teams within 100 miles:"},
        {CCityInfoDlg::IDC_WITHIN_100, Ctl::Static, {92, 52, 20, 9}, ""},
        {IDC_STATIC, Ctl::Static, {120, 42, 84, 9}, "Teams within 250 miles:"},
        {CCityInfoDlg::IDC_WITHIN_250, Ctl::Static, {205, 42, 20, 9}, ""},
        {IDC_STATIC, Ctl::Static, {120, 52, 84, 9}, "Teams within 500 miles:"},
        {CCityInfoDlg::IDC_WITHIN_500, Ctl::Static, {205, 52, 20, 9}, ""},
        {CCityInfoDlg::IDC_VIEW_CITY, Ctl::Button, {243, 44, 70, 14}, "View City", kButton},
        {IDOK, Ctl::Button, {323, 44, 70, 14}, "Exit", kButton},
        {IDC_STATIC, Ctl::GroupBox, {7, 64, 236, 149}, "Economic Information"},
        {CCityInfoDlg::IDC_ECONOMY, Ctl::ReportList, {13, 76, 224, 131}, "", kList, WS_EX_CLIENTEDGE},
        {IDC_STATIC, Ctl::GroupBox, {249, 64, 144, 149}, "Weather Information"},
        {CCityInfoDlg::IDC_WEATHER, Ctl::ReportList, {255, 76, 132, 131}, "", kList, WS_EX_CLIENTEDGE},
    },
    DS_CENTER};

// The order is fixed: labels 0-8 pair with Climate(0) to Climate(8) and the last with the
// elevation. A new figure needs its label at the same position and a change to kWeatherRows.
const char* const kWeatherLabels[CCityInfoDlg::kWeatherRows] = {
    "Ave. September High",  "Ave. September Low",     "Ave. September Humidity", "Ave. December High",
    "Ave. December Low",    "Ave. December Humidity", "90-Degree Days Per Year", "Snowy Days Per Year",
    "Stormy Days Per Year", "Elevation (feet)"};

}  // namespace

const DialogTemplate& CCityInfoDlg::Template() { return kTemplate; }

CCityInfoDlg::CCityInfoDlg() : CFranchiseScreen(kTemplate) {}

// The Exit button has no entry here; its IDOK is left to the base classes.
BEGIN_MESSAGE_MAP(CCityInfoDlg, CFranchiseScreen)
    ON_CBN_SELCHANGE(IDC_CITY, &CCityInfoDlg::OnSelChangeCity)
    ON_BN_CLICKED(IDC_VIEW_CITY, &CCityInfoDlg::OnViewCity)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

void CCityInfoDlg::EconomyRows(int city, Row rows[kEconomyRows]) const {
    // The index is not checked here, so the caller must pass one below CityCount().
    const CityRecord& c = m_pBlocks->cities[static_cast<size_t>(city)];
    rows[0] = {"Population", PopulationText(c.Population())};
    rows[1] = {"Growth", GrowthText(c.Growth())};
    rows[2] = {"Average Income", IncomeText(c.Income())};
    rows[3] = {"Poverty Level", PovertyText(c.Poverty())};
    rows[4] = {"Entertainment Competition", PercentileClassText(c.Competition())};
    // Unlike the other rows, this one needs the whole table, because the city's trend figure is
    // rescaled against it.
    rows[5] = {"Trend-Setting City", PercentileClassText(RescaledTrend(m_pBlocks->cities.data(), CityCount(), city))};
    rows[6] = {"Desire for New Team", PercentileClassText(c.WantsFranchise())};
}

void CCityInfoDlg::WeatherRows(int city, Row rows[kWeatherRows]) const {
    const CityRecord& c = m_pBlocks->cities[static_cast<size_t>(city)];
    // Nine climate figures, then the elevation.
    for (int r = 0; r < kWeatherRows; ++r)
        rows[r] = {kWeatherLabels[r], std::to_string(r < kWeatherRows - 1 ? c.Climate(r) : c.Elevation())};
}

// The result feeds the home label, the home text and the distance counts, so ShowCity works it out
// once per city and passes it on.
CityNeighbours CCityInfoDlg::Neighbours(int city) const {
    return FindCityNeighbours(m_pBlocks->cities.data(), CityCount(), m_anTeamCity, TeamCount(), city);
}

// A negative homeTeam means the city has no team. HomeText tests the same field, so both must be
// given the same neighbours for label and text to agree.
std::string CCityInfoDlg::HomeLabel(const CityNeighbours& n) const {
    return n.homeTeam >= 0 ? "Home of the" : "Closest team is";
}

// Gives the nickname for a home team, otherwise the closest team's city and distance, such as
// "Springfield, 37 miles". If there is no closest city either, the text is blanks.
std::string CCityInfoDlg::HomeText(const CityNeighbours& n) const {
    if (n.homeTeam >= 0) return m_szNicknames[n.homeTeam];
    if (n.closestCity < 0) return "   ";
    return CityNameOf(*m_pBlocks, n.closestCity) + ", " + std::to_string(n.ClosestMiles()) + " miles";
}

// ---- screen ----------------------------------------------------------------------------------

BOOL CCityInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDC_VIEW_CITY, IDOK};
    // The count must match both the id list and the size of m_buttons.
    InitCommon(m_buttons, kButtons, 2);
    PrepareList(m_lstEconomy, IDC_ECONOMY, true);
    PrepareList(m_lstWeather, IDC_WEATHER, true);
    CRect client;
    m_lstEconomy.GetClientRect(&client);
    // The widths are shares of 100: the economic list is split evenly, while the weather list
    // gives 80 to its long labels and 20 to the numbers.
    m_lstEconomy.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(50, 100, client, FALSE));
    m_lstEconomy.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(50, 100, client, FALSE));
    m_lstWeather.GetClientRect(&client);
    m_lstWeather.InsertColumn(0, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(80, 100, client, FALSE));
    m_lstWeather.InsertColumn(1, "", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(20, 100, client, FALSE));
    for (CMarrList* list : {&m_lstEconomy, &m_lstWeather})
        for (int k = 0; k < 2; ++k) list->StyleColumnHeader(k);

    // The combo object must be attached to the dialog's control before names are added, since
    // AddString works through its window.
    m_cboCity.SubclassDlgItem(IDC_CITY, this);
    m_cboCity.m_pColors = m_pColors;
    for (int c = 0; c < CityCount(); ++c) m_cboCity.AddString(CityNameOf(*m_pBlocks, c));
    // An index out of range falls back to the first city. With an empty table it becomes 0
    // although there is no city 0, which is why ShowCity and OnViewCity test CityCount() first.
    if (m_nCity < 0 || m_nCity >= CityCount()) m_nCity = 0;
    // The sorted position of the starting city has to be looked up by name. Setting the selection
    // from code sends no change notification, so ShowCity is called explicitly.
    const int at = m_cboCity.FindStringExact(-1, CityNameOf(*m_pBlocks, m_nCity).c_str());
    m_cboCity.SetCurSel(at >= 0 ? at : m_nCity);
    ShowCity();
    return TRUE;
}

// Empties both lists before refilling them, so it can be run again after any change of m_nCity.
// With no cities it stops there.
void CCityInfoDlg::ShowCity() {
    m_lstEconomy.DeleteAllItems();
    m_lstWeather.DeleteAllItems();
    if (CityCount() == 0) return;
    const CityNeighbours n = Neighbours(m_nCity);
    SetText(IDC_HOME_LABEL, HomeLabel(n));
    SetText(IDC_HOME_TEXT, HomeText(n));
    const int region = m_pBlocks->cities[static_cast<size_t>(m_nCity)].Region();
    // RegionName is asked only for regions 0 to 8.
    if (region >= 0 && region <= 8) SetText(IDC_REGION, RegionName(region, true));
    // The ids must stand in the order of n.within, from the nearest band to the farthest.
    const int bandIds[CityNeighbours::kBands] = {IDC_WITHIN_50, IDC_WITHIN_100, IDC_WITHIN_250, IDC_WITHIN_500};
    for (int band = 0; band < CityNeighbours::kBands; ++band) SetText(bandIds[band], std::to_string(n.within[band]));

    Row economy[kEconomyRows];
    EconomyRows(m_nCity, economy);
    for (const Row& r : economy) {
        // Inserting at the current count appends the row; the index that comes back is then used
        // to fill its second column.
        const int row = m_lstEconomy.InsertItem(m_lstEconomy.GetItemCount(), r.label, kEconomyIcon);
        m_lstEconomy.SetItemText(row, 1, r.value.c_str());
    }
    Row weather[kWeatherRows];
    WeatherRows(m_nCity, weather);
    for (const Row& r : weather) {
        const int row = m_lstWeather.InsertItem(m_lstWeather.GetItemCount(), r.label, kWeatherIcon);
        m_lstWeather.SetItemText(row, 1, r.value.c_str());
    }
    FitLastColumn(m_lstEconomy, 1);
    FitLastColumn(m_lstWeather, 1);
    m_lstEconomy.UpdateStripeBackground();
    m_lstWeather.UpdateStripeBackground();
}

void CCityInfoDlg::OnSelChangeCity() {
    const int sel = m_cboCity.GetCurSel();
    // GetCurSel gives a negative value when nothing is selected, and the city shown then stays.
    if (sel < 0) return;
    // The list was filled through CityNameOf too, so an exact comparison finds the city's index in
    // the table.
    const std::string chosen = m_cboCity.GetLBText(sel);
    // With two cities of one name the later one is shown.
    for (int c = 0; c < CityCount(); ++c)
        if (CityNameOf(*m_pBlocks, c) == chosen) m_nCity = c;
    ShowCity();
}

void CCityInfoDlg::OnViewCity() {
    if (CityCount() == 0) return;
    const CityNeighbours n = Neighbours(m_nCity);
    CHomeTownDlg town;
    town.TakeLeagueFrom(*this);
    // The mode carries the team as well: a home team 5 gives kTeamCity + 5, and a city without one
    // gives kFreeCity. The league data is handed over before the labels are built from it. Nothing
    // is read back after DoModal, so the city shown here stays the same.
    town.m_nMode = n.homeTeam >= 0 ? CHomeTownDlg::kTeamCity + n.homeTeam : CHomeTownDlg::kFreeCity;
    town.m_nIndex = m_nCity;
    town.BuildTeamLabels();
    town.DoModal();
}
