/*
 * Shows which teams want a player and how keenly, from inputs the caller sets before the modal
 * run. OnInitDialog reads them once: BuildRows ranks the interested teams and turns their raw
 * interest into a 0 to 100 scale, and the result is kept in m_rows. Printing works from those kept
 * rows, so paper and screen agree even though ties are ordered at random.
 */
#include "personnel/ShopPlayerDlg.h"

#include <algorithm>

#include "controls/ReportPrinter.h"

namespace {

constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The note on what the list means, the cap effect, the list, the two notes on the star and on
// asking too often, and Print and Exit centred at the bottom.
const DialogTemplate kTemplate = {
    CShopPlayerDlg::IDD,
    "Shop Player",
    {0, 0, 260, 252},
    {"Arial", 8},
    {
        {IDC_STATIC,
         Ctl::Static,
         {7, 7, 246, 34},
         "The following teams' general managers have expressed preliminary interest in this player. This is no "
         "guarantee that a deal is imminent. Enthusiasm about your player is a fairly rough estimate, and \"100\" "
         "does not necessarily indicate serious interest."},
        {CShopPlayerDlg::IDC_EFFECT, Ctl::Static, {7, 44, 246, 9}, ""},
        {CShopPlayerDlg::IDC_TEAMS,
         Ctl::ReportList,
         {7, 56, 246, 120},
         "",
         LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | WS_TABSTOP,
         WS_EX_CLIENTEDGE},
        {IDC_STATIC,
         Ctl::Static,
         {7, 180, 246, 18},
         "An asterisk after the team name indicates the team will be over the salary cap if it takes on this "
         "player's salary."},
        {IDC_STATIC,
         Ctl::Static,
         {7, 200, 246, 26},
         "You should print this list or write down the team names. You're only allowed to ask about a certain number "
         "of players before other general managers will start refusing to answer without a valid offer to consider."},
        {CShopPlayerDlg::IDC_PRINT, Ctl::Button, {70, 231, 56, 14}, "&Print", kButton},
        {IDOK, Ctl::Button, {134, 231, 56, 14}, "Exit", kButton},
    },
    DS_CENTER};

// kShares is the sum of the two column shares (140 + 115).
constexpr int kTeamShare = 140, kEnthusiasmShare = 115, kShares = 255;
// Base over divisor is 100, the top of the scale; the factor of 1000 keeps three more digits in
// the whole-number division.
constexpr long long kScaleBase = 100000, kScaleDivisor = 1000;
constexpr int kMostEnthusiasm = 100;
constexpr size_t kPrintTeamWidth = 36, kPrintValueWidth = 8;

// Brings text to exactly `width` characters: shorter text gets spaces behind it, longer text is
// cut. "100" at width 8 gets five spaces.
std::string Padded(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace

const DialogTemplate& CShopPlayerDlg::Template() { return kTemplate; }

// The base class gets the template here; the inputs are filled in afterwards, before DoModal.
CShopPlayerDlg::CShopPlayerDlg() : CRosterScreenDlg(kTemplate) {}

BEGIN_MESSAGE_MAP(CShopPlayerDlg, CRosterScreenDlg)
    ON_BN_CLICKED(IDC_PRINT, &CShopPlayerDlg::OnPrint)
END_MESSAGE_MAP()

std::vector<CShopPlayerDlg::Row> CShopPlayerDlg::BuildRows() const {
    // The team arrays hold 32 entries, so a larger count is cut and a negative one gives no rows.
    const int teams = std::clamp(m_nTeams, 0, 32);
    // A fresh order of the teams, so that equal interests do not always list the same team first.
    std::vector<int> order(static_cast<size_t>(teams), -1);
    for (int t = 0; t < teams; ++t) {
        int at;
        do {
            // Draws slots until an empty one turns up. The loop ends because only t of the slots
            // are filled when team t is placed.
            at = CLeagueLogic::RandomRange(0, teams - 1);
        } while (order[static_cast<size_t>(at)] != -1);
        order[static_cast<size_t>(at)] = t;
    }
    // A working copy, since the selection below zeroes each team it has taken and the input must
    // stay intact.
    int interest[32] = {};
    int interested = 0;
    for (int t = 0; t < teams; ++t) {
        interest[t] = m_anInterest[t];
        if (interest[t] > 0) ++interested;
    }
    std::vector<Row> rows;
    long long scale = 0;
    for (int i = 0; i < std::min(interested, kMaxRows); ++i) {
        int best = -1;
        // The strict comparison lets the first team in the drawn order win a tie. That order also
        // decides which of several equal teams gets the last of the twelve rows.
        for (int t : order)
            if (interest[t] > 0 && (best < 0 || interest[t] > interest[best])) best = t;
        if (best < 0) break;
        // Fixed by the keenest team and used for all rows. With a top interest of 40 the scale is
        // 2500, so that team gets 100 and one with 25 gets 62. With a top of 30 the scale is cut
        // to 3333 and the team shows 99.
        if (i == 0) scale = kScaleBase / interest[best];
        const long long value = static_cast<long long>(interest[best]) * scale / kScaleDivisor;
        rows.push_back({best, static_cast<int>(std::min<long long>(value, kMostEnthusiasm))});
        interest[best] = 0;
    }
    return rows;
}

// Only the team lines and their heading end in a line break of their own; the title and effect
// lines carry none.
std::vector<std::string> CShopPlayerDlg::PrintLines(const std::vector<Row>& rows) const {
    std::vector<std::string> lines = {"Trade interest for " + m_strPlayer, "   ",
                                      "Effect of trade on your team's cap room: " + m_strEffect, "   ",
                                      "  Team                              Enthusiasm\r\n"};
    for (const Row& r : rows)
        lines.push_back(Padded(m_strTeam[r.team], kPrintTeamWidth) +
                        Padded(std::to_string(r.enthusiasm), kPrintValueWidth) + "\r\n");
    return lines;
}

BOOL CShopPlayerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnPrint, IDC_PRINT);
    SetUpButton(m_btnExit, IDOK);
    SetWindowText(("Trade Interest for " + m_strPlayer).c_str());
    SetDlgItemText(IDC_EFFECT, ("Effect of trade on your team's cap room: " + m_strEffect).c_str());
    // The control has to be attached to m_list before it can be prepared, measured or given
    // columns.
    m_list.SubclassDlgItem(IDC_TEAMS, this);
    PrepareList(m_list);
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(kColTeam, "Team", LVCFMT_LEFT, CLeagueLogic::ColumnWidth(kTeamShare, kShares, client, FALSE));
    m_list.InsertColumn(kColEnthusiasm, "Enthusiasm", LVCFMT_LEFT,
                        CLeagueLogic::ColumnWidth(kEnthusiasmShare, kShares, client, FALSE));
    for (int c = 0; c < kColumns; ++c) m_list.StyleColumnHeader(c);
    m_list.m_nCellKind[kColEnthusiasm] = kCellBarWithText;
    // Built once and kept, because another call would draw a new order for equal interests.
    m_rows = BuildRows();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int item = m_list.InsertItem(static_cast<int>(i), m_strTeam[r.team].c_str(), kRowIcon);
        // The number goes in as item data and again as text below, for a cell that shows a bar
        // with its figure.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(r.enthusiasm));
        m_list.SetItemText(item, kColEnthusiasm, std::to_string(r.enthusiasm));
    }
    // On the last column this setting also stretches it over whatever width the list has left.
    m_list.SetColumnWidth(kColEnthusiasm, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    return TRUE;
}

void CShopPlayerDlg::OnPrint() {
    const std::vector<std::string> lines = PrintLines(m_rows);
    const PrintOutcome outcome = PrintReport("", lines);
    // Only an outright failure is reported; any other outcome returns to the dialog without a
    // message.
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
}
