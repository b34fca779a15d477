#pragma once
// What the player report and the small screens it opens share: the scheme's colours answered
// for every control, the background and button-face brushes made when the screen opens and
// released when it closes, the owner-drawn buttons set up in the scheme's colours, and lists
// given the icon strip (LoadRowIcons) and the scheme.
#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"

class CRosterScreenDlg : public CDialog {
public:
    explicit CRosterScreenDlg(const DialogTemplate& tmpl);
    ~CRosterScreenDlg() override;

    // Set by the opener before the modal run.
    ColorScheme* m_pColors = nullptr;

protected:
    // Makes the brushes and gives the rules object the scheme (for its message box).
    void SetUpColors();
    // Subclasses the dialog's button as an owner-drawn one in the scheme's colours, bevel 2.
    void SetUpButton(CMarrBtn& button, int id);
    void PrepareList(CMarrList& list);

    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CLeagueLogic m_logic;

private:
    const ColorScheme& Colors() const;
    SchemeBrushes m_brushes;
    CImageList m_images;
};
