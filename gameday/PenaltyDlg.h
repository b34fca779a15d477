#pragma once
// CPenaltyDlg: "Accept or Decline Penalty", opened from the game window's Penalty Choice button
// when the other team fouled the user's team in a game whose plays he calls. It shows the
// penalty and two buttons that spell out the situation after accepting and after declining.
// Closing it (the close box, Escape) answers neither: the bridge then lets the computer decide,
// as it would in a game the user does not call.
//
// ChoosePenalty is the Penalty Choice button's work on the game: the screen, the decision word
// of the interrupted play, and the play's continuation.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "engine/GameWindowDlg.h"
#include "gameday/ScreenScheme.h"
#include "platform/Dialog.h"

class CPenaltyDlg : public CDialog {
public:
    enum { IDD = 260 };
    enum { IDC_ACCEPT = 1020, IDC_PENALTY_TEXT = 1051, IDC_DECLINE = 1573 };

    CPenaltyDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // Set by the caller (FillFrom fills them from the game).
    ColorScheme* m_pColorScheme = nullptr;
    int m_acceptedSide = 0, m_acceptedDown = 1, m_acceptedToGo = 10, m_acceptedSpot = 50;
    int m_declinedSide = 0, m_declinedDown = 1, m_declinedToGo = 10, m_declinedSpot = 50;
    int m_declinedOutcome = 0;  // 0 normal, 1 field goal, 2 touchdown, 3 safety
    int m_acceptedSafety = 0;
    std::string m_sideName[2];
    std::string m_penaltyText;
    // Results: whether a button answered, and which.
    bool m_answered = false;
    int m_accepted = 0;

    void FillFrom(const CGameWindowDlg& g);

    // ---- rules ----
    // "Awayton 23", "Homeville 40" or "50" for a ball spot.
    std::string SpotText(int spot) const;
    std::string AcceptText() const;
    std::string DeclineText() const;
    // The decision word of the play kind (1-6) for the user's answer.
    static int DecisionWord(int kind, bool accepted, const PendingPenalty& pp);

protected:
    BOOL OnInitDialog() override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnAccept();
    afx_msg void OnDecline();
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_buttons[2];
    SchemeBrushes m_brushes;
};

// The game window's Penalty Choice: runs the screen over the pending penalty, writes the
// decision (the computer's when the screen was closed unanswered) and finishes the play.
void ChoosePenalty(CGameWindowDlg& g, CWnd* parent);
// Finishes the play the engine stopped for the user's choice, with the decision word already
// written: the continuation of the kind held in m_penaltyPending.
void ResumeAfterPenaltyChoice(CGameWindowDlg& g);
