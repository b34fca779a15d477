/*
 * Moves values between a dialog's controls and C++ variables, in the direction set by
 * m_bSaveAndValidate: true reads the controls, false fills them. The DDX_ functions other than
 * DDX_Control look their control up through PrepareCtrl, which also remembers it as the last
 * control. The DDV_ checks and Fail work on that control, so a check belongs directly after the
 * transfer of its value. A refused value leaves by an exception: later transfers do not run, and
 * earlier ones keep what they stored.
 */
#include "platform/DataExchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/Backend.h"
#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/MessageBox.h"

CWnd* CDataExchange::PrepareCtrl(int id) {
    CWnd* w = m_pDlgWnd->GetDlgItem(id);
    // This is not a DataExchangeFailure, so UpdateData lets it pass to its caller instead of
    // returning FALSE.
    if (!w) throw std::logic_error("data exchange with a missing control " + std::to_string(id));
    m_pLast = w;
    return w;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) { return PrepareCtrl(id); }

void CDataExchange::Fail() {
    if (m_pLast) m_pLast->SetFocus();
    throw DataExchangeFailure{};
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // A control that already has its window is left alone, so the same exchange can run many times
    // and in both directions.
    if (control.m_hWnd) return;
    if (!control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd))
        throw std::logic_error("DDX_Control: no control " + std::to_string(id));
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) value = w->GetWindowText();
    else w->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, char* buffer, int size) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (dx->m_bSaveAndValidate) w->GetWindowText(buffer, size);
    else w->SetWindowText(buffer);
}

namespace {
// Takes a decimal number with blanks around it: " 42 " gives 42, while "42x" and "4 2" are refused
// because text remains after the digits. When the result is false, out keeps its old value.
template <class T>
bool ParseWhole(const std::string& text, T& out, long long lo, long long hi) {
    const char* s = text.c_str();
    while (*s == ' ' || *s == '\t') ++s;
    if (!*s) return false;
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // would make a good number fail.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s, &end, 10);
    if (end == s || errno) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end || v < lo || v > hi) return false;
    out = static_cast<T>(v);
    return true;
}

// Does not return, because Fail throws. Callers rely on this and go on as if the value were good.
void Refuse(CDataExchange* dx, const char* text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    dx->Fail();
}
}  // namespace

void DDX_Text(CDataExchange* dx, int id, int& value) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) return w->SetWindowText(std::to_string(value));
    // The range is checked in long long before the cast, so 2147483648 is refused rather than
    // wrapped to a negative int.
    if (!ParseWhole(w->GetWindowText(), value, INT32_MIN, INT32_MAX)) Refuse(dx, "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) return w->SetWindowText(std::to_string(value));
    if (!ParseWhole(w->GetWindowText(), value, 0, UINT32_MAX)) Refuse(dx, "Please enter a positive integer.");
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) return w->SetWindowText(std::to_string(value));
    // Keeps to the 32-bit range even on platforms where long has 64 bits.
    if (!ParseWhole(w->GetWindowText(), value, INT32_MIN, INT32_MAX)) Refuse(dx, "Please enter an integer.");
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    CWnd* w = dx->PrepareEditCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        char buf[64];
        // With 15 significant digits 0.1 is shown as 0.1; 17 digits would show
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.*g", 15, value);
        return w->SetWindowText(buf);
    }
    std::string t = w->GetWindowText();
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == t.c_str() || (end && *end)) Refuse(dx, "Please enter a number.");
    value = v;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    CWnd* w = dx->PrepareCtrl(id);
    // The check state is copied as a number, not reduced to 0 or 1.
    if (dx->m_bSaveAndValidate) value = static_cast<int>(w->SendMessage(BM_GETCHECK));
    else w->SendMessage(BM_SETCHECK, static_cast<WPARAM>(value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    // The group starts at the control and runs to the next WS_GROUP.
    CWnd* first = dx->PrepareCtrl(id);
    // The value is a position in child order, counted from the first control as 0, so reordering
    // the template's controls changes what a stored value means.
    std::vector<CWnd*> kids = dx->m_pDlgWnd->GetChildren();
    size_t i = 0;
    while (i < kids.size() && kids[i] != first) ++i;
    // Stays -1 when no button is checked. In the other direction a value of -1 matches no
    // position, so the whole group is cleared.
    if (dx->m_bSaveAndValidate) value = -1;
    for (int n = 0; i < kids.size(); ++i, ++n) {
        // The first control usually has WS_GROUP itself, hence n > 0. With children A (group), B,
        // C, D (group), the loop handles A, B and C as 0, 1 and 2 and stops at D.
        if (n > 0 && (kids[i]->GetStyle() & WS_GROUP)) break;
        if (dx->m_bSaveAndValidate) {
            if (kids[i]->SendMessage(BM_GETCHECK)) value = n;
        } else {
            kids[i]->SendMessage(BM_SETCHECK, n == value ? 1 : 0);
        }
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    CWnd* w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) index = static_cast<int>(w->SendMessage(CB_GETCURSEL));
    else w->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
    CWnd* w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) value = w->GetWindowText();
    else w->SetWindowText(value);
}

void DDX_Slider(CDataExchange* dx, int id, int& value) {
    CWnd* w = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) value = static_cast<int>(w->SendMessage(TBM_GETPOS));
    else w->SendMessage(TBM_SETPOS, TRUE, value);
}

// Passed on as a C string, so the length counted ends at the first null character.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int n) { DDV_MaxChars(dx, value.c_str(), n); }

void DDV_MaxChars(CDataExchange* dx, const char* value, int n) {
    CWnd* edit = dx->LastCtrl();
    if (!dx->m_bSaveAndValidate) {
        if (edit) edit->SendMessage(EM_SETLIMITTEXT, static_cast<WPARAM>(n));
        return;
    }
    // Counts bytes, and exactly n of them are still accepted. The limit set while filling does not
    // replace this check, which looks at the value itself.
    if (value && static_cast<int>(std::strlen(value)) > n) {
        std::string t = "Enter no more than " + std::to_string(n) + " characters.";
        Refuse(dx, t.c_str());
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal) {
    if (!dx->m_bSaveAndValidate) return;
    // Both limits are allowed: with 1 and 10, the values 0 and 11 are refused. The value is a
    // copy, so a refusal does not restore the variable that the transfer before it has filled.
    if (value < minVal || value > maxVal) {
        std::string t =
            "Please enter an integer between " + std::to_string(minVal) + " and " + std::to_string(maxVal) + ".";
        Refuse(dx, t.c_str());
    }
}
