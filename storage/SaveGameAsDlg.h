#pragma once
// CSaveGameAsDlg: "Save Game As". Asks for the description of a new save, offering the user
// team's nickname and today's date. The screen only collects the description: the Save Game As
// command writes the save's files first and appends the index entry last, so an index entry
// always names a complete save.
#include <ctime>
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"

class CSaveGameAsDlg : public CDialog {
public:
    enum { IDD = 138 };
    static constexpr int kDescriptionId = 1012;

    // Set by the opener.
    ColorScheme* m_pColors = nullptr;
    std::string m_strNickname;  // the user team's nickname
    std::string m_strNextSavePath;  // its last 8 characters are the new save's key
    std::string m_strIndexPath;
    // Results: 1 after "Save Game" with the description (at most 48 characters).
    int m_nOK = 0;
    std::string m_strDescription;

    CSaveGameAsDlg();
    static const DialogTemplate& Template();

    // "<nickname> on Sun Mar  2, 2003": the weekday, month and blank-padded day, then the year.
    static std::string DefaultDescription(const std::string& nickname, std::time_t when);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDescriptionChanged();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    SchemeBrushes m_brushes;
    CLeagueLogic m_logic;
    CMarrBtn m_btnSave;
    CMarrBtn m_btnCancel;
};
