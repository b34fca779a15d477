/*
 * Lays out and runs the contract editor, whose m_nValues array holds the length first and then a
 * salary and bonus pair for each year. ShowYears copies the array into the edits and enables those
 * within the contract; OnSelChangeYears and OnOK copy the edits back. Typed amounts reach the
 * array only through those two, so the edits must be read before ShowYears writes over them. The
 * caller fills m_nValues beforehand and uses it afterwards only if m_nResult is 1.
 */
#include "editor/program/PlayerSalaryDlg.h"

#include <string>

#include "platform/DataExchange.h"
#include "platform/Edit.h"

namespace {
// One column per year (40 units apart) with its salary and bonus edits under the year's label.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CPlayerSalaryDlg::IDD, "Edit Player Salary", {0, 0, 340, 120}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC, Ctl::Static, {14, 10, 110, 8}, "Number of Years Under Contract:"});
    c.push_back({CPlayerSalaryDlg::IDC_YEARS,
                 Ctl::ComboBox,
                 {126, 8, 36, 120},
                 "",
                 CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP});
    c.push_back({IDC_STATIC, Ctl::Static, {14, 45, 40, 8}, "Salary"});
    c.push_back({IDC_STATIC, Ctl::Static, {14, 61, 40, 8}, "Bonus"});
    static const char* const kYearLabels[] = {"Year 1", "Year 2", "Year 3", "Year 4", "Year 5", "Year 6", "Year 7"};
    // Year 7 starts at x = 56 + 40 * 6 = 296 and ends at 330, just inside the dialog's width of
    // 340.
    for (int y = 1; y <= CPlayerSalaryDlg::kYears; ++y) {
        const int x = 56 + 40 * (y - 1);
        c.push_back({IDC_STATIC, Ctl::Static, {x, 30, 34, 8}, kYearLabels[y - 1], SS_CENTER});
        c.push_back({CPlayerSalaryDlg::SalaryId(y), Ctl::Edit, {x, 43, 34, 12}, "", ES_NUMBER | WS_TABSTOP});
        c.push_back({CPlayerSalaryDlg::BonusId(y), Ctl::Edit, {x, 59, 34, 12}, "", ES_NUMBER | WS_TABSTOP});
    }
    c.push_back({IDC_STATIC,
                 Ctl::Static,
                 {14, 80, 312, 8},
                 "Salary amounts are in tens of thousands (i.e. 437 = $4,370,000)."});
    c.push_back({IDOK, Ctl::Button, {94, 98, 70, 15}, "OK", BS_OWNERDRAW | WS_TABSTOP});
    c.push_back({IDCANCEL, Ctl::Button, {176, 98, 70, 15}, "Cancel", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();
}  // namespace

CPlayerSalaryDlg::CPlayerSalaryDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BEGIN_MESSAGE_MAP(CPlayerSalaryDlg, CEditorDialog)
    ON_CBN_SELCHANGE(IDC_YEARS, &CPlayerSalaryDlg::OnSelChangeYears)
END_MESSAGE_MAP()

void CPlayerSalaryDlg::DoDataExchange(CDataExchange* dx) {
    CEditorDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_YEARS, m_cboYears);
}

BOOL CPlayerSalaryDlg::OnInitDialog() {
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}});
    m_nResult = 0;
    for (int years = 0; years <= kYears; ++years) m_cboYears.AddString(std::to_string(years));
    // Entries run from 0 to 7 in order, so the list place is the contract length. Setting it from
    // code sends no CBN_SELCHANGE, which is why ShowYears is called below.
    m_cboYears.SetCurSel(m_nValues[0]);
    for (int y = 1; y <= kYears; ++y) {
        // Four digits allow at most 9999, which is $99,990,000.
        static_cast<CEdit*>(GetDlgItem(SalaryId(y)))->SetLimitText(4);
        static_cast<CEdit*>(GetDlgItem(BonusId(y)))->SetLimitText(4);
    }
    ShowYears(m_nValues[0]);
    return TRUE;
}

// Year y has its salary at index 2y - 1 and its bonus at 2y: year 3 uses values 5 and 6, which are
// words 81 and 82.
void CPlayerSalaryDlg::ShowYears(int length) {
    for (int y = 1; y <= kYears; ++y) {
        SetDlgItemInt(SalaryId(y), static_cast<UINT>(m_nValues[2 * y - 1]));
        SetDlgItemInt(BonusId(y), static_cast<UINT>(m_nValues[2 * y]));
        GetDlgItem(SalaryId(y))->EnableWindow(y <= length);
        GetDlgItem(BonusId(y))->EnableWindow(y <= length);
    }
}

// A shorter contract clears the years it no longer covers at once; a longer one opens them again
// with whatever they hold (0 once cleared).
void CPlayerSalaryDlg::OnSelChangeYears() {
    const int length = m_cboYears.GetCurSel();
    if (length < 0) return;
    m_nValues[0] = length;
    // What was typed into the open years so far is kept.
    for (int y = 1; y <= kYears; ++y) {
        // The enabled state still reflects the previous length here, since ShowYears has not run
        // yet.
        if (!GetDlgItem(SalaryId(y))->IsWindowEnabled()) continue;
        m_nValues[2 * y - 1] = EditNumber(SalaryId(y));
        m_nValues[2 * y] = EditNumber(BonusId(y));
    }
    // Must follow the reading above, or the dropped years would get their typed amounts back.
    // Going from 4 years to 2 reads years 1-4, then clears values 5-8.
    for (int y = length + 1; y <= kYears; ++y) m_nValues[2 * y - 1] = m_nValues[2 * y] = 0;
    ShowYears(length);
}

void CPlayerSalaryDlg::OnOK() {
    // Disabled edits are read as well; they still hold what ShowYears put in them. The length
    // needs no reading, as OnSelChangeYears has already stored it.
    for (int y = 1; y <= kYears; ++y) {
        m_nValues[2 * y - 1] = EditNumber(SalaryId(y));
        m_nValues[2 * y] = EditNumber(BonusId(y));
    }
    m_nResult = 1;
    CEditorDialog::OnOK();
}
