/*
 * Builds the dialog's template and fills its list with the numbers nobody wears. FreeNumbers walks
 * the ten decades in the order of the position group and keeps each number not marked as taken;
 * OnInitDialog puts them into the combo box and selects the first, and OnOK turns the selected
 * text back into a number. The caller sets the group and the taken flags before the dialog runs,
 * and reads the number afterwards when it is marked confirmed.
 */
#include "roster/UniformNumberDlg.h"

#include <cstdlib>
#include <string>

namespace {

// The list across the top, OK and Cancel under it.
const DialogTemplate kTemplate = {
    CUniformNumberDlg::IDD,
    "New Uniform Number",
    {0, 0, 170, 50},
    {"Arial", 8},
    {
        {CUniformNumberDlg::IDC_NUMBER,
         Ctl::ComboBox,
         {7, 7, 156, 120},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP},
        {IDOK, Ctl::Button, {22, 29, 60, 14}, "OK", BS_OWNERDRAW | WS_TABSTOP},
        {IDCANCEL, Ctl::Button, {88, 29, 60, 14}, "Cancel", BS_OWNERDRAW | WS_TABSTOP},
    },
    DS_CENTER};

// The decades in the order each position group wears them, by group 0-16.
using Decades = int[10];
// Each order must name every decade once: a missing one would hide ten numbers, a repeated one
// would list them twice.
constexpr Decades kInOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr Decades kBacks = {2, 3, 4, 0, 1, 5, 6, 7, 8, 9};
constexpr Decades kReceivers = {8, 1, 0, 2, 3, 4, 5, 6, 7, 9};
constexpr Decades kLinemen = {6, 7, 5, 9, 0, 1, 2, 3, 4, 8};
constexpr Decades kDefensiveLine = {9, 7, 5, 6, 0, 1, 2, 3, 4, 8};
constexpr Decades kLinebackers = {5, 9, 7, 6, 0, 1, 2, 3, 4, 8};
constexpr const Decades* kDecadesOf[17] = {
    &kInOrder,       &kInOrder,     &kBacks,       &kBacks,   &kReceivers, &kReceivers,
    &kLinemen,       &kLinemen,     &kLinemen,     &kInOrder, &kInOrder,   &kDefensiveLine,
    &kDefensiveLine, &kLinebackers, &kLinebackers, &kBacks,   &kBacks,
};

}  // namespace

const DialogTemplate& CUniformNumberDlg::Template() { return kTemplate; }

CUniformNumberDlg::CUniformNumberDlg() : CRosterScreenDlg(kTemplate) {}

std::vector<int> CUniformNumberDlg::FreeNumbers(int group, const bool (&taken)[kNumbers]) {
    // A group outside 0-16 falls back to plain ascending order. Group 4 with 80 and 81 taken
    // yields 82-89, then 10-19, then 0-9.
    const Decades& decades = *kDecadesOf[group >= 0 && group <= 16 ? group : 0];
    std::vector<int> numbers;
    for (int decade : decades)
        for (int n = decade * 10; n < decade * 10 + 10; ++n)
            if (!taken[n]) numbers.push_back(n);
    return numbers;
}

BOOL CUniformNumberDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnOK, IDOK);
    SetUpButton(m_btnCancel, IDCANCEL);
    m_cboNumber.SubclassDlgItem(IDC_NUMBER, this);
    m_cboNumber.m_pColors = m_pColors;
    m_bConfirmed = false;
    for (int n : FreeNumbers(m_nGroup, m_bTaken)) m_cboNumber.AddString(std::to_string(n));
    m_cboNumber.SetCurSel(0);
    GotoDlgCtrl(&m_cboNumber);
    // FALSE keeps the focus just set on the list; TRUE would let Windows choose the control.
    return FALSE;
}

void CUniformNumberDlg::OnOK() {
    // Without a chosen number the player keeps his own.
    const int item = m_cboNumber.GetCurSel();
    if (item >= 0) {
        m_nNumber = std::atoi(m_cboNumber.GetLBText(item).c_str());
        m_bConfirmed = true;
    }
    EndDialog(IDOK);
}
