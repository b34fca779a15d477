#pragma once
// Dialog data exchange: moving values between a dialog's members and its controls.
// UpdateData(FALSE) fills the controls, UpdateData(TRUE) reads and validates them; a failed
// check shows a message box, puts the focus on the control and makes UpdateData return FALSE.
#include <string>
#include "platform/Wnd.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CWnd* dlg, BOOL saveAndValidate) : m_pDlgWnd(dlg), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;
    // The control the next checks refer to.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange as failed.
    [[noreturn]] void Fail();
    CWnd* LastCtrl() const { return m_pLast; }

private:
    CWnd* m_pLast = nullptr;
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct DataExchangeFailure {};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, char* buffer, int size);
template <size_t N>
void DDX_Text(CDataExchange* dx, int id, char (&buffer)[N]) {
    DDX_Text(dx, id, buffer, static_cast<int>(N));
}
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, std::string& value);
void DDX_Slider(CDataExchange* dx, int id, int& value);
// Limits the edit of the last DDX_Text to n characters; when reading, refuses a longer text.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int n);
void DDV_MaxChars(CDataExchange* dx, const char* value, int n);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
