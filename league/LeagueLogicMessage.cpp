// The program-wide message box.
#include "controls/MessageDlg.h"
#include "league/LeagueLogic.h"

// Blocks until the modal dialog closes, then returns its result; null texts are shown as empty
// ones.
int CLeagueLogic::ShowMessage(const char* text, const char* title, int yesNo) {
    CMessageDlg dlg;
    dlg.SetTexts(text ? text : "", title ? title : "");
    dlg.m_nYesNo = yesNo;
    dlg.m_pColors = m_pColors;
    dlg.DoModal();
    return dlg.m_nResult;
}
