#pragma once
// CEmailDlg: the "Electronic Mail" window: the 20-slot inbox of the league, the current
// message in a read-only pane, Prev, Next, Delete and an Action button whose caption the
// message may set (a computer manager's trade offer opens the trade screen).
#include "app/CommandWindow.h"
#include "controls/MarrBtn.h"
#include "platform/RichEdit.h"

// A button whose colours can change after it was set up (the colour scheme may change while
// the window lives).
class CRecolorableBtn : public CMarrBtn {
public:
    void Recolor(COLORREF face, COLORREF text, COLORREF disabled) {
        m_crFace = face;
        m_crText = text;
        m_crDisabled = disabled;
        Invalidate();
    }
};

class CEmailDlg : public CCommandWindow {
public:
    enum { IDD = 206 };
    enum { IDC_LIST = 1011, IDC_PREV = 1202, IDC_NEXT = 1203, IDC_DELETE = 1204, IDC_ACTION = 1205, IDC_PANE = 1510 };

    CEmailDlg();

    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;
    long m_nEndPosition = 0;  // where the next piece of a message goes in the pane

    void FillList();
    void ApplyColors() override;
    // Whether the screen of a message action kind (1 a trade offer) has landed: only then is
    // the Action button enabled for it (kMailActions in the window's file).
    static bool ActionBuilt(int kind);
    // The action of a trade offer: the trade screen with the offer of the mail in the slot.
    void OpenTradeOffer(int slot);

    CMarrList m_list;
    CRecolorableBtn m_btnAction;
    CRecolorableBtn m_btnDelete;
    CRecolorableBtn m_btnPrev;
    CRecolorableBtn m_btnNext;
    CRichEditCtrl m_pane;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnKeyDownList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPaneFocus(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrev();
    afx_msg void OnNext();
    afx_msg void OnDelete();
    afx_msg void OnAction();
    DECLARE_MESSAGE_MAP()

private:
    void SetUpButtons();
    void AppendPiece(const std::string& text, bool bold, COLORREF color);
    void ShowMessage(int slot);
    LeagueState* State() const;
    int SelectedSlot() const;
};
