#pragma once
// CLoadSavedGameDlg: "Load Saved Game". Lists the saved-game index; a double-click on a save
// chooses it and closes the screen. The Load Game command then loads the chosen key.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CLoadSavedGameDlg : public CDialog {
public:
    enum { IDD = 135 };

    // Set by the opener.
    std::string m_strIndexPath;
    ColorScheme* m_pColors = nullptr;
    // Results: 1 and the key after a double-click on a save, else 0.
    int m_nChosen = 0;
    char m_szKey[9] = {};

    int m_nCount = 0;

    CLoadSavedGameDlg();
    ~CLoadSavedGameDlg() override;
    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnListDoubleClick(NMHDR* note, LRESULT* result);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Fills the list; false when the screen must close (its message was shown).
    bool FillList();

    CBrush* m_pBackBrush = nullptr;
    CLeagueLogic m_logic;
    CMarrList m_list;
    CImageList m_images;
    CMarrBtn m_btnExit;
};
