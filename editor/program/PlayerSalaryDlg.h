#pragma once
// "Edit Player Salary": the contract's length (0-7 years) and each year's salary and signing
// bonus in units of $10,000. Years beyond the length are 0 and cannot be edited. The Player
// Information screen opens it on a copy of words 76-90 and takes them back after OK.
#include "controls/MarrBtn.h"
#include "editor/program/EditorLook.h"
#include "editor/program/TileCombo.h"

class CPlayerSalaryDlg : public CEditorDialog {
public:
    enum { IDD = 135 };
    enum : int { IDC_YEARS = 1023 };
    static constexpr int kYears = 7;
    static constexpr int kValues = 15;  // value 0 the length, then salary and bonus of each year
    static int SalaryId(int year) { return 1024 + 2 * (year - 1); }  // year 1-7
    static int BonusId(int year) { return 1025 + 2 * (year - 1); }

    explicit CPlayerSalaryDlg(CWnd* parent = nullptr);

    // In and out: words 76-90 (value k is word 76 + k).
    int m_nValues[kValues] = {};
    // Out: 1 after OK.
    int m_nResult = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeYears();
    DECLARE_MESSAGE_MAP()

private:
    // Enables the years within the contract and shows each year's amounts.
    void ShowYears(int length);
    CMarrBtn m_btnOK, m_btnCancel;
    CTileCombo m_cboYears;
};
