#pragma once
// A dialog with one control of every kind the screens use, in the colours of a scheme: the
// demo program shows it, and the GUI tests open it in real windows, drive it and compare the
// screenshot with what the model holds. Every notification it gets is counted in public
// members, so a test can tell that input reached the model.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"

class CBrush;

class CShowcaseDlg : public CDialog {
public:
    enum {
        IDD = 9000,
        IDC_LIST = 9001,
        IDC_COMBO = 9002,
        IDC_NAME = 9003,
        IDC_AUTOSAVE = 9004,
        IDC_FAST = 9005,
        IDC_SLOW = 9006,
        IDC_SPEED = 9007,
        IDC_SPIN = 9008,
        IDC_WEEKS = 9009,
        IDC_PROGRESS = 9010,
        IDC_NOTES = 9011,
        IDC_MESSAGE = 9012,
        IDC_LAMP = 9013,
        IDC_TITLE = 9014,
    };

    CShowcaseDlg();
    ~CShowcaseDlg() override;

    static const char* RowName(int row);
    static constexpr int kRows = 30;
    ColorScheme m_colors;

    // What reached the screen.
    int m_nClicks = 0;  // NM_CLICK on the list
    int m_nLastClickRow = -1;
    int m_nLastDoubleClickRow = -1;
    int m_nLastColumnClick = -1;
    int m_nReturns = 0;  // NM_RETURN on the list
    int m_nComboChanges = 0;
    int m_nLampClicks = 0;
    int m_nTimerTicks = 0;
    std::string m_strName;  // the edit's text at its last change
    int m_nMessageResult = -1;  // what the message dialog answered
    bool m_bMessageOpen = false;
    class CMessageDlg* m_pOpenMessage = nullptr;  // while the message dialog runs

    CMarrList m_list;
    CMarrCombo m_combo;
    CMarrBtn m_btnOK, m_btnCancel, m_btnMessage, m_btnLamp;

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR id);
    void OnListClick(NMHDR* hdr, LRESULT* result);
    void OnListDoubleClick(NMHDR* hdr, LRESULT* result);
    void OnListReturn(NMHDR* hdr, LRESULT* result);
    void OnColumnClick(NMHDR* hdr, LRESULT* result);
    void OnComboChange();
    void OnNameChange();
    void OnMessage();
    void OnLamp();
    DECLARE_MESSAGE_MAP()

private:
    CBrush* m_pBackBrush = nullptr;
};
