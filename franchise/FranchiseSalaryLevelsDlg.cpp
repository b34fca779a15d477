/*
 * Builds the salary table once, when the window opens, and then only shows it. OnInitDialog first
 * runs the shared set-up, then adds the columns, and then asks LevelOf for one row per position
 * group. LevelOf takes the highest salary itself and gets both averages from TopAverage, which
 * repeatedly scans the player records. The opener must have set the league blocks beforehand,
 * since the set-up reads the player count and records straight from them.
 */
#include "franchise/FranchiseSalaryLevelsDlg.h"

#include <algorithm>
#include <vector>

#include "personnel/StaffScreen.h"

namespace {

// The list fills the screen; the rule of the franchise salary and Exit under it.
const DialogTemplate kTemplate = {
    CFranchiseSalaryLevelsDlg::IDD,
    "Franchise Player Salary Levels",
    {0, 0, 400, 207},
    {"Arial", 8},
    {
        {CFranchiseSalaryLevelsDlg::IDC_LEVELS,
         Ctl::ReportList,
         {7, 7, 386, 164},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {10, 175, 371, 8},
         "Franchise players earn a one-year contract at a salary equal to the average of the top five players at "
         "their position."},
        {IDOK, Ctl::Button, {165, 186, 69, 14}, "Exit", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

struct ColumnSpec {
    const char* heading;
    int format;
    int share;  // of 500
};
// The shares add up to the full 500 (140 + 3 * 120), so the columns together span the list. Keep
// that sum when changing one, and keep the entries in the order of the kCol values that index
// them.
const ColumnSpec kColumnSpecs[CFranchiseSalaryLevelsDlg::kColumns] = {
    {"Position", LVCFMT_LEFT, 140},
    {"Top Salary", LVCFMT_RIGHT, 120},
    {"Top 5 Average", LVCFMT_RIGHT, 120},
    {"Top 20 Average", LVCFMT_RIGHT, 120},
};

// The average of the n highest salaries above 0 (the lowest index first among equals).
int TopAverage(const PlayerRecord* players, int count, int group, int n) {
    // A negative count becomes an empty vector here; cast directly to size_t it would ask for an
    // enormous one.
    std::vector<bool> picked(static_cast<size_t>(std::max(count, 0)), false);
    long long sum = 0;
    int found = 0;
    // Each pass takes the best player not yet picked. With salaries 900, 700, 700 and n = 2, the
    // first pass takes 900 and the second the earlier 700, giving 800.
    for (int pick = 0; pick < n; ++pick) {
        int best = -1;
        for (int p = 0; p < count; ++p) {
            if (picked[static_cast<size_t>(p)] || players[p].PositionGroup() != group || players[p].Salary(0) <= 0)
                continue;
            if (best < 0 || players[p].Salary(0) > players[best].Salary(0)) best = p;
        }
        // Fewer than n players qualify, so the average covers just those found.
        if (best < 0) break;
        picked[static_cast<size_t>(best)] = true;
        sum += players[best].Salary(0);
        ++found;
    }
    // Integer division drops the fraction: 500 and 405 give 452. The test also keeps an empty
    // group from dividing by zero.
    return found > 0 ? static_cast<int>(sum / found) : 0;
}

}  // namespace

const DialogTemplate& CFranchiseSalaryLevelsDlg::Template() { return kTemplate; }

CFranchiseSalaryLevelsDlg::CFranchiseSalaryLevelsDlg() : CFranchiseScreen(kTemplate) {}

CFranchiseSalaryLevelsDlg::Level CFranchiseSalaryLevelsDlg::LevelOf(const PlayerRecord* players, int count, int group) {
    Level level;
    // The maximum starts from the level's 0, so a group without a positive salary shows 0 here as
    // it does in the averages.
    for (int p = 0; p < count; ++p)
        if (players[p].PositionGroup() == group)
            level.top = std::max(level.top, static_cast<int>(players[p].Salary(0)));
    level.top5 = TopAverage(players, count, group, 5);
    level.top20 = TopAverage(players, count, group, 20);
    return level;
}

BOOL CFranchiseSalaryLevelsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const int kButtons[] = {IDOK};
    InitCommon(&m_btnExit, kButtons, 1);
    PrepareList(m_list, IDC_LEVELS, true);
    CRect client;
    m_list.GetClientRect(&client);
    for (int k = 0; k < kColumns; ++k) {
        m_list.InsertColumn(k, kColumnSpecs[k].heading, kColumnSpecs[k].format,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[k].share, 500, client, FALSE));
        m_list.StyleColumnHeader(k);
    }
    // The stored player count may differ from the number of records held; the smaller one keeps
    // LevelOf inside the vector.
    const int count = std::min(m_pBlocks->counts->Players(), static_cast<int>(m_pBlocks->players.size()));
    for (int g = 1; g <= CLeagueLogic::kGroups; ++g) {
        const Level level = LevelOf(m_pBlocks->players.data(), count, g);
        // Each group's row carries its coloured ball.
        const int row = m_list.InsertItem(g - 1, CLeagueLogic::GroupName(g), g);
        m_list.SetItemText(row, kColTop, m_logic.FormatMoney(level.top));
        m_list.SetItemText(row, kColTop5, m_logic.FormatMoney(level.top5));
        m_list.SetItemText(row, kColTop20, m_logic.FormatMoney(level.top20));
    }
    FitLastColumn(m_list, kColTop20);
    m_list.UpdateStripeBackground();
    // The list only shows: the keyboard starts on Exit, so Return closes the screen.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog code that the focus has already been set; TRUE would let it move to
    // the default control.
    return FALSE;
}
