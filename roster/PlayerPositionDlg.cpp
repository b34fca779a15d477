/*
 * Offers the positions a player can move to and works out what the move costs him. OnInitDialog
 * builds the list from kinship and weight, and OnOK turns the chosen item back into a position,
 * computes the retention and asks for confirmation. The answer is left in m_nNewPosition,
 * m_nRetention and m_bConfirmed; of the player's record only the count of position changes is
 * written here.
 */
#include "roster/PlayerPositionDlg.h"

#include <algorithm>
#include <cstdlib>

#include "league/PositionChange.h"

namespace {

constexpr int kYes = 1;
constexpr const char* kNoPosition = "---";

// The list across the top, OK and Cancel under it.
const DialogTemplate kTemplate = {
    CPlayerPositionDlg::IDD,
    "Choose New Player Position",
    {0, 0, 230, 50},
    {"Arial", 8},
    {
        {CPlayerPositionDlg::IDC_POSITION,
         Ctl::ComboBox,
         {7, 7, 216, 120},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {IDOK, Ctl::Button, {51, 29, 60, 14}, "OK", BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, Ctl::Button, {119, 29, 60, 14}, "Cancel", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

// Weight limits of each position in pounds, inclusive; 0 for no limit.
struct WeightLimit {
    int least, most;
};
// Indexed by position code 1-27, with entry 0 unused. Position 3 takes 215 to 285 pounds, while
// position 7 takes 280 and up.
constexpr WeightLimit kWeightLimits[28] = {
    {0, 0},     {0, 265},   {0, 260},   {215, 285}, {215, 290}, {0, 230}, {0, 230}, {280, 0}, {275, 0},   {250, 0},
    {275, 0},   {280, 0},   {0, 260},   {0, 260},   {260, 310}, {285, 0}, {285, 0}, {285, 0}, {260, 310}, {225, 270},
    {230, 275}, {230, 275}, {230, 275}, {225, 265}, {0, 220},   {0, 220}, {0, 230}, {0, 230},
};

// The range tests below depend on this numbering: 1-6 skill, 7-11 line, 12-13 kickers, 14-27
// defense, with 15-17 and 24-27 as groups inside the defense.
enum PositionCode {
    kQB = 1,
    kFS = 27,
    kLT = 7,
    kRT = 11,
    kP = 12,
    kK = 13,
    kLDE = 14,
    kLDT = 15,
    kRDT = 17,
    kLCB = 24
};

bool Skill(int p) { return p >= kQB && p < kLT; }
bool Line(int p) { return p >= kLT && p <= kRT; }
bool Kicker(int p) { return p == kP || p == kK; }
bool Defense(int p) { return p >= kLDE && p <= kFS; }
bool DefensiveBack(int p) { return p >= kLCB && p <= kFS; }
bool InteriorLine(int p) { return p >= kLDT && p <= kRDT; }

}  // namespace

const DialogTemplate& CPlayerPositionDlg::Template() { return kTemplate; }

CPlayerPositionDlg::CPlayerPositionDlg() : CRosterScreenDlg(kTemplate) {}

// ---- rules -------------------------------------------------------------------------------------

bool CPlayerPositionDlg::Kin(int from, int to) {
    // The relation works both ways. Kickers change only with each other, skill players also with
    // 24-27, and linemen also with 15-17 but not with the rest of the defense.
    return (Skill(from) && Skill(to)) || (Line(from) && Line(to)) || (Kicker(from) && Kicker(to)) ||
        (Defense(from) && Defense(to)) || (Skill(from) && DefensiveBack(to)) || (DefensiveBack(from) && Skill(to)) ||
        (Line(from) && InteriorLine(to)) || (InteriorLine(from) && Line(to));
}

bool CPlayerPositionDlg::WeightFits(int position, int weight) {
    // Keeps the table index in range.
    if (position < 1 || position > 27) return false;
    const WeightLimit& limit = kWeightLimits[position];
    return (limit.least == 0 || weight >= limit.least) && (limit.most == 0 || weight <= limit.most);
}

std::vector<int> CPlayerPositionDlg::OfferedPositions(int position, int weight) {
    // Filled in ascending code order. From position 7 at 282 pounds it holds 8, 9, 10 and 11,
    // since 15-17 need 285; from 12 at 270 pounds it is empty, because 13 stops at 260.
    std::vector<int> offered;
    // Nobody is ever made a quarterback.
    for (int to = kQB + 1; to <= kFS; ++to)
        if (to != position && Kin(position, to) && WeightFits(to, weight)) offered.push_back(to);
    return offered;
}

int CPlayerPositionDlg::Retention(int from, int to, int experience, int weight) {
    int retention = BaseRetention(from, to);
    // This value is a marker rather than a percentage to adjust, so it is returned before the
    // corrections.
    if (retention == kRetentionKeepsAll) return retention;
    retention += experience < 2 ? 13 : 3;
    const int typical = TypicalWeight(to);
    // Takes off one point for each whole percent the weight differs from the typical one, heavier
    // or lighter. A base of 90 with 4 years of experience becomes 93, and 220 pounds against a
    // typical 200 brings it to 83. A typical weight of 0 skips this step and the division; the
    // result is at least 25.
    if (typical > 0) retention -= std::abs(weight - typical) * 100 / typical;
    return std::max(retention, 25);
}

std::string CPlayerPositionDlg::ConfirmText(int retention, int experienceDrop) {
    std::string text = "Position changes are permanent. ";
    // The marker must be tested before the bands, which read retention as a percentage.
    if (retention == kRetentionKeepsAll) text += "This change can be made without a change in player ratings. ";
    else if (retention > 102)
        text += "There's reason to believe this change could increase the player's ratings level. ";
    else if (retention >= 98)
        text += "This change can be made with little or no change to the player's ratings level. ";
    else
        text += "This change can be made with the player retaining about " + std::to_string(retention) +
            " percent of his ratings level. ";
    // Positive means experience is lost. From -7 to 7 counts as the same, and below that the
    // player has more at the new position.
    const int d = experienceDrop;
    if (d > 49) text += "The player will have a large experience reduction at the new position.";
    else if (d >= 25) text += "The player will have a significant experience reduction at the new position.";
    else if (d >= 8) text += "The player will have a slight experience reduction at the new position.";
    else if (d >= -7) text += "The player will have roughly the same experience level at the new position.";
    else if (d >= -29) text += "The player has significantly more experience at the new position.";
    else text += "The player has much more experience at the new position.";
    return text;
}

// ---- the screen --------------------------------------------------------------------------------

BOOL CPlayerPositionDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnOK, IDOK);
    SetUpButton(m_btnCancel, IDCANCEL);
    m_cboPosition.SubclassDlgItem(IDC_POSITION, this);
    m_cboPosition.m_pColors = m_pColors;
    m_bConfirmed = false;
    // List items are added in this order and the list does not sort, so an item's index is also
    // its index in m_offered.
    m_offered = OfferedPositions(m_nPosition, m_nWeight);
    m_bNoPosition = m_offered.empty();
    // The placeholder has no entry in m_offered; m_bNoPosition stops OnOK from treating it as a
    // choice.
    if (m_bNoPosition) m_cboPosition.AddString(kNoPosition);
    for (int position : m_offered) m_cboPosition.AddString(CLeagueLogic::PositionName(position));
    m_cboPosition.SetCurSel(0);
    GotoDlgCtrl(&m_cboPosition);
    return FALSE;
}

void CPlayerPositionDlg::OnOK() {
    // With nothing to offer only Cancel leaves.
    if (m_bNoPosition) return;
    const int item = m_cboPosition.GetCurSel();
    // Covers no selection as well, which Windows reports as -1.
    if (item < 0 || item >= static_cast<int>(m_offered.size())) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nNewPosition = m_offered[static_cast<size_t>(item)];
    const PlayerRecord& p = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
    m_nRetention = Retention(m_nPosition, m_nNewPosition, p.Experience(), m_nWeight);
    // 50 at the old position and 20 at the new give 30, a "significant" reduction in the message.
    const int drop = p.PositionExperience(m_nPosition) - p.PositionExperience(m_nNewPosition);
    if (m_logic.ShowMessage(ConfirmText(m_nRetention, drop).c_str(), "Change Position", 1) == kYes) {
        m_bConfirmed = true;
        PlayerRecord& player = m_pBlocks->players[static_cast<size_t>(m_nPlayer)];
        player.SetPositionChanges(player.PositionChanges() + 1);
    }
    // Closes with IDOK even when the question is declined, and the new position and retention are
    // set by then, so only m_bConfirmed tells whether the change was accepted.
    EndDialog(IDOK);
}
