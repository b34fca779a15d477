#pragma once
// CMessageDlg: the program's own message box. Every message and yes/no question of the game
// goes through it (built, filled and run by the rules object's message operation), painted in
// the current colour scheme. The box grows with its text, up to the screen.
#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"
#include "platform/Static.h"

class CBrush;

class CMessageDlg : public CDialog {
public:
    enum { IDD = 146 };
    // The picture left of the texts; its control's id is the picture's number.
    enum : unsigned { kPicture = 147 };
    // Controls that drivers and tests reach.
    enum : int { kYesId = 1036, kNoId = 1037, kTitleId = 1038, kSmallTextId = 1039, kLargeTextId = 1040 };
    static constexpr int kTitleSize = 256;  // with the terminator
    static constexpr int kTextSize = 1024;  // with the terminator
    static constexpr int kSmallTextLimit = 50;  // from this many characters: the large static

    explicit CMessageDlg(CWnd* parent = nullptr);
    ~CMessageDlg() override;

    CStatic m_stcLargeText;  // 1040
    CButton m_grpTitle;  // 1038
    CStatic m_stcSmallText;  // 1039
    CMarrBtn m_btnOK;  // IDOK
    CMarrBtn m_btnYes;  // 1036
    CMarrBtn m_btnNo;  // 1037
    ColorScheme* m_pColors = nullptr;
    CBrush* m_pBackBrush = nullptr;
    char m_szTitle[kTitleSize] = {};
    char m_szText[kTextSize] = {};
    int m_nResult = 0;  // 0 OK, 1 Yes, 2 No
    int m_nYesNo = 0;  // 0: OK only; otherwise Yes and No

    // Copies a text and a title into the buffers, cutting what does not fit.
    void SetTexts(const char* text, const char* title);

    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void FitToText(CStatic& shown, bool wraps);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnYes();
    afx_msg void OnNo();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
