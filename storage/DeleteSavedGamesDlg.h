#pragma once
// CDeleteSavedGamesDlg: "Delete Saved Games". Lists the saved-game index; "Delete Game" removes
// the highlighted save from the index and then deletes its files (optionally also the game logs
// and box scores its indexes name). The screen stays open for further deletions.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CDeleteSavedGamesDlg : public CDialog {
public:
    enum { IDD = 139 };
    static constexpr int kDeleteLogsId = 1014;

    // Set by the opener; the current save path only when the game in play has a save.
    std::string m_strUniverseFolder;
    std::string m_strIndexPath;
    std::string m_strCurrentSavePath;
    int m_nHasSave = 0;
    ColorScheme* m_pColors = nullptr;
    // Results.
    int m_nCurrentSaveDeleted = 0;
    int m_nNoSavesLeft = 0;

    int m_nCount = 0;
    int m_nDeleteLogs = 0;

    CDeleteSavedGamesDlg();
    ~CDeleteSavedGamesDlg() override;
    static const DialogTemplate& Template();

    // Deletes the save of index entry `row` (storage/SaveDelete) and tells every file that
    // stayed. False when the index could not be changed or the delete not begun (nothing is
    // deleted then).
    bool DeleteSave(int row);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDeleteLogsClicked();
    afx_msg void OnListClick(NMHDR* note, LRESULT* result);
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Fills the list; false when the screen must close (its message was shown).
    bool FillList();
    void DeleteSelectedSave();

    CBrush* m_pBackBrush = nullptr;
    CLeagueLogic m_logic;
    CMarrList m_list;
    CImageList m_images;
    CMarrBtn m_btnDelete;
    CMarrBtn m_btnExit;
};
