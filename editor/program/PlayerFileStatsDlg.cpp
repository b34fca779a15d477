/*
 * Counts the players in use by position group, averages their tiers and shows both as text.
 * Compute is static and needs no window: its result has to be placed in m_figures before the
 * screen runs, because OnInitDialog writes the rows once from there. Averages stay whole numbers
 * of hundredths until AverageText formats them.
 */
#include "editor/program/PlayerFileStatsDlg.h"

#include "league/PlayerFileCodes.h"

namespace {
// Each row's label with the normal average of its group.
constexpr const char* kRowLabels[CPlayerFileStatsDlg::kRows] = {
    "Quarterbacks (1.24)",
    "Running Backs (1.10)",
    "Fullbacks (0.60)",
    "Tight Ends (0.67)",
    "Wide Receivers (0.99)",
    "Centers (0.74)",
    "Offensive Guards (0.94)",
    "Offensive Tackles (1.32)",
    "Punters (0.54)",
    "Kickers (0.54)",
    "Defensive Ends (1.07)",
    "Defensive Tackles (1.00)",
    "Inside Linebackers (0.98)",
    "Outside Linebackers (0.92)",
    "Cornerbacks (1.00)",
    "Safeties (0.81)",
    "All Players (0.96)",
};

// Three columns under their headings, one row every 11 units.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CPlayerFileStatsDlg::IDD, "Player File Statistics", {0, 0, 282, 248}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC, Ctl::Static, {10, 8, 120, 8}, "Group (Normal Rating Average)"});
    c.push_back({IDC_STATIC, Ctl::Static, {130, 8, 80, 8}, "Number of Players", SS_RIGHT});
    c.push_back({IDC_STATIC, Ctl::Static, {214, 8, 58, 8}, "Average Rating", SS_RIGHT});
    for (int row = 0; row < CPlayerFileStatsDlg::kRows; ++row) {
        // Row 0 sits at 24 and row 15 at 189; the total row gets 4 units more and sits at 204, set
        // apart from the groups.
        const int y = 24 + 11 * row + (row == CPlayerFileStatsDlg::kAllPlayers ? 4 : 0);
        c.push_back({IDC_STATIC, Ctl::Static, {10, y, 120, 8}, kRowLabels[row]});
        // Count and average ids alternate, odd and even, so the two series do not collide;
        // OnInitDialog finds the fields through the same two functions.
        c.push_back({CPlayerFileStatsDlg::CountId(row), Ctl::Static, {130, y, 80, 8}, "", SS_RIGHT});
        c.push_back({CPlayerFileStatsDlg::AverageId(row), Ctl::Static, {214, y, 58, 8}, "", SS_RIGHT});
    }
    c.push_back({IDOK, Ctl::Button, {106, 224, 70, 15}, "Exit", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();
}  // namespace

CPlayerFileStatsDlg::Figures CPlayerFileStatsDlg::Compute(const CPlayerFile& file) {
    Figures f;
    int sum[kRows] = {};
    for (const PlayerFileRecord& r : file.m_players) {
        if (!r.InUse()) continue;
        const int group = PlayerFileCodes::GroupOf(r.Position());
        if (group > 0) {
            ++f.count[group - 1];
            sum[group - 1] += r.Tier();
        }
        ++f.count[kAllPlayers];
        sum[kAllPlayers] += r.Tier();
    }
    // Multiplying before dividing keeps two decimals: tiers 1, 1 and 2 give 400 / 3 = 133. An
    // empty row shows 0 instead of dividing by zero.
    for (int row = 0; row < kRows; ++row) f.average[row] = f.count[row] > 0 ? sum[row] * 100 / f.count[row] : 0;
    return f;
}

std::string CPlayerFileStatsDlg::AverageText(int hundredths) {
    // The zero is needed below 10: 105 splits into 1 and 5 and must read 1.05, not 1.5. Expects a
    // value that is not negative.
    const int cents = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

CPlayerFileStatsDlg::CPlayerFileStatsDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BOOL CPlayerFileStatsDlg::OnInitDialog() {
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnExit, IDOK}});
    for (int row = 0; row < kRows; ++row) {
        SetDlgItemText(CountId(row), std::to_string(m_figures.count[row]));
        SetDlgItemText(AverageId(row), AverageText(m_figures.average[row]));
    }
    return TRUE;
}
