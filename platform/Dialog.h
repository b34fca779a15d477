#pragma once
// CDialog: a window built from a DialogTemplate, run modally (DoModal) or modelessly (Create).
//
// DoModal creates the window and its controls, runs OnInitDialog and then hands the dialog to
// the backend's modal run. A dialog that calls EndDialog during OnInitDialog ends there: no
// driver step and no event loop runs for it. When the modal run returns, the window is
// destroyed (WM_DESTROY reaches OnDestroy) and DoModal returns the EndDialog value.
#include "platform/DialogTemplate.h"
#include "platform/Wnd.h"

class CDataExchange;

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(const DialogTemplate& tmpl, CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    virtual INT_PTR DoModal();
    // Modeless creation; the window is shown when its template style has WS_VISIBLE.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    BOOL Create(const DialogTemplate& tmpl, CWnd* parent = nullptr);
    BOOL CreateIndirect(const DialogTemplate* tmpl, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    void SetTemplate(const DialogTemplate& tmpl) { m_pTemplate = &tmpl; }
    const DialogTemplate* GetTemplate() const { return m_pTemplate; }
    // Converts a rectangle in dialog units to pixels in this dialog's font.
    void MapDialogRect(LPRECT rect) const;
    void GotoDlgCtrl(CWnd* ctrl);
    void NextDlgCtrl();
    void SetDefID(UINT id) { m_nDefId = id; }
    DWORD GetDefID() const { return m_nDefId; }

    // Model state of the modal run.
    bool IsModalRunning() const { return m_bModalRunning; }
    bool HasEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

protected:
    LRESULT DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    const DialogTemplate* m_pTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    int m_nModalResult = -1;
    bool m_bCreateAsChild = false;  // bars: a child of the parent whatever the template says

private:
    BOOL CreateFromTemplate(CWnd* parent, bool modal);
    void CreateControls();
    bool m_bModalRunning = false;
    bool m_bEnded = false;
    UINT m_nDefId = IDOK;
};

// Pixels of a rectangle in dialog units for a font (the backend's base units).
CRect DialogUnitsToPixels(const DlgRect& r, const DialogFont& font);
