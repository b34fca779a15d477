/*
 * Builds dialog windows from templates and runs them modally or modelessly. Both ways go through
 * CreateFromTemplate, which makes a hidden window and then its controls; WM_INITDIALOG follows,
 * and only then is the dialog shown. EndDialog records the result and sets m_bEnded, which DoModal
 * tests before and after the backend's run. OnOK reads the controls first and keeps the dialog
 * open when a value is refused, while OnCancel ends it without reading.
 */
#include "platform/Dialog.h"

#include <map>

#include "platform/Backend.h"
#include "platform/ControlFactory.h"
#include "platform/DataExchange.h"
#include "platform/Gdi.h"
#include "platform/WindowImpl.h"

// ---- templates --------------------------------------------------------------------------------

namespace {
// Made on first use, so templates can be registered while other static objects are still being
// constructed. It holds plain pointers, so a registered template must outlive every lookup.
std::map<UINT, const DialogTemplate*>& Registry() {
    static std::map<UINT, const DialogTemplate*> r;
    return r;
}

int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}
}  // namespace

void RegisterDialogTemplate(const DialogTemplate* t) {
    if (t) Registry()[t->id] = t;
}

const DialogTemplate* FindDialogTemplate(UINT id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

CRect DialogUnitsToPixels(const DlgRect& r, const DialogFont& font) {
    CSize base = CurrentBackend().DialogBaseUnits(font);
    int x = MulDiv(r.x, base.cx, 4), y = MulDiv(r.y, base.cy, 8);
    // Sizes are converted separately from positions, so controls of equal size stay equal wherever
    // they stand. With a base width of 6, x = 7 and cx = 69 give 11 and 104, a right edge of 115;
    // converting 76 directly would give 114.
    return CRect(x, y, x + MulDiv(r.cx, base.cx, 4), y + MulDiv(r.cy, base.cy, 8));
}

// ---- CDialog ----------------------------------------------------------------------------------

CDialog::CDialog() = default;

CDialog::CDialog(const DialogTemplate& tmpl, CWnd* parent) : m_pTemplate(&tmpl), m_pParentWnd(parent) {
    RegisterDialogTemplate(&tmpl);
}

// An unknown id leaves the template null, which shows only at creation, when CreateFromTemplate
// throws.
CDialog::CDialog(UINT templateId, CWnd* parent) : m_pTemplate(FindDialogTemplate(templateId)), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

void CDialog::MapDialogRect(LPRECT rect) const {
    DlgRect r{rect->left, rect->top, rect->Width(), rect->Height()};
    *rect = DialogUnitsToPixels(r, Impl() ? GetFontSpec() : (m_pTemplate ? m_pTemplate->font : DialogFont{}));
}

BOOL CDialog::CreateFromTemplate(CWnd* parent, bool modal) {
    if (!m_pTemplate) throw std::logic_error("dialog has no template");
    // A dialog whose window exists is not built again; DoModal then returns -1.
    if (Impl()) return FALSE;
    const DialogTemplate& t = *m_pTemplate;
    DWORD style = t.style | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    if (!(style & WS_CHILD)) style |= WS_POPUP;
    if (modal) style &= ~WS_CHILD;
    // Comes last so that it overrides the template and the lines above: the caption and frame
    // styles go and WS_CHILD is set.
    if (m_bCreateAsChild) style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD;
    DialogFont font = t.font;
    CRect r = DialogUnitsToPixels(t.rect, font);
    // Reset for each creation, so an object that has ended once can be run again.
    m_bEnded = false;
    m_nModalResult = -1;
    CreateModel(WndKind::Dialog, t.caption, style & ~WS_VISIBLE, t.exStyle, r, parent, static_cast<int>(t.id));
    // Must precede CreateControls, which scales the control rectangles by GetFontSpec().
    ImplRef().fontSpec = font;
    if (style & DS_CENTER) CenterWindow();
    CreateControls();
    return TRUE;
}

void CDialog::CreateControls() {
    for (const DlgControl& c : m_pTemplate->controls) {
        std::unique_ptr<CWnd> obj = MakeControlObject(c.kind);
        CWnd* raw = obj.get();
        // The dialog takes ownership before the control's window is created; raw is kept because
        // obj is empty after the move.
        AdoptChildObject(std::move(obj));
        raw->CreateModel(WndKindOf(c.kind), c.text, DlgControlStyle(c), c.exStyle,
                         DialogUnitsToPixels(c.rect, GetFontSpec()), this, c.id);
    }
}

INT_PTR CDialog::DoModal() {
    CWnd* hadFocus = CWnd::GetFocus();
    if (!CreateFromTemplate(m_pParentWnd, true)) return -1;
    m_bModalRunning = true;
    // Runs on every way out, exceptions included. The running flag is cleared before
    // DestroyWindow, so an EndDialog call during destruction no longer reaches the backend. Focus
    // goes back only if the old window still lives and no other window has it.
    struct Cleanup {
        CDialog* d;
        CWnd* focus;
        ~Cleanup() {
            d->m_bModalRunning = false;
            if (d->Impl()) d->DestroyWindow();
            if (CWnd::IsLive(focus) && !CWnd::GetFocus()) focus->SetFocus();
        }
    } cleanup{this, hadFocus};
    SendMessage(WM_INITDIALOG);
    if (!m_bEnded) {
        ShowWindow(SW_SHOW);
        CurrentBackend().RunModal(*this);
    }
    // A run that stops without EndDialog counts as cancelled. The return value is copied before
    // the cleanup destroys the window.
    if (!m_bEnded) m_nModalResult = IDCANCEL;
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    // A template already set with this id is used as it is, even if it was never registered.
    if (!m_pTemplate || m_pTemplate->id != templateId) m_pTemplate = FindDialogTemplate(templateId);
    return CreateIndirect(m_pTemplate, parent);
}

BOOL CDialog::Create(const DialogTemplate& tmpl, CWnd* parent) { return CreateIndirect(&tmpl, parent); }

BOOL CDialog::CreateIndirect(const DialogTemplate* tmpl, CWnd* parent) {
    m_pTemplate = tmpl;
    if (parent) m_pParentWnd = parent;
    if (!CreateFromTemplate(m_pParentWnd, false)) return FALSE;
    SendMessage(WM_INITDIALOG);
    // The window may have been destroyed during WM_INITDIALOG, hence the Impl() test.
    if (Impl() && (tmpl->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_bEnded = true;
    // A modeless dialog is only hidden here; its window stays until someone destroys it.
    if (m_bModalRunning) CurrentBackend().EndModal(*this);
    else if (Impl()) ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* ctrl) {
    if (ctrl) ctrl->SetFocus();
}

void CDialog::NextDlgCtrl() {
    std::vector<CWnd*> kids = GetChildren();
    CWnd* focus = CWnd::GetFocus();
    size_t start = 0;
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i] == focus) start = i + 1;
    // Starts after the focused child and wraps round: with four children and focus on index 2, it
    // tries 3, 0, 1 and 2. If the focus is elsewhere it starts at 0.
    for (size_t k = 0; k < kids.size(); ++k) {
        CWnd* c = kids[(start + k) % kids.size()];
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled()) {
            c->SetFocus();
            return;
        }
    }
}

LRESULT CDialog::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG: {
        BOOL focusDefault = OnInitDialog();
        if (focusDefault && Impl() && !m_bEnded) {
            // Tests the control's own WS_VISIBLE bit, as the dialog itself is still hidden at this
            // point.
            for (CWnd* c : GetChildren())
                if ((c->GetStyle() & WS_TABSTOP) && (c->GetStyle() & WS_VISIBLE) && c->IsWindowEnabled()) {
                    c->SetFocus();
                    break;
                }
        }
        return focusDefault;
    }
    // Sent as a Cancel command, so closing the window runs the same handler as the Cancel button.
    case WM_CLOSE: SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); return 0;
    case WM_PAINT: {
        // The background is the brush the dialog answers for itself.
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        if (HBRUSH brush = RequestCtlColor(*this, dc)) dc.FillRect(&r, brush);
        ImplRef().invalid = false;
        return 0;
    }
    default: return CWnd::DefWindowProc(msg, wParam, lParam);
    }
}
