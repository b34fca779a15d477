/*
 * Ties documents, views and frame windows together and routes commands among them. A template
 * makes a document, then a frame; the frame's WM_CREATE makes the view, which joins the document.
 * Commands and the queries for their state walk the same route of active view, document, frame and
 * application until one of them answers. The frame also arranges its bars around the view and
 * refreshes their buttons and the menu. Views and frames delete themselves after their window is
 * destroyed, and a document deletes itself on closing, so callers must not touch them afterwards.
 */
#include "platform/Frame.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/DC.h"
#include "platform/ToolBar.h"
#include "platform/WinApp.h"

// ---- CCmdTarget ------------------------------------------------------------------------------

QRV_EMPTY_MESSAGE_MAP(CCmdTarget, CWnd)

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) { return CWnd::OnCommand(MAKEWPARAM(id, code), 0); }

BOOL CCmdTarget::OnUpdateCmdMsg(CCmdUI* ui) {
    // WindowProc works on objects without a window too: the table answers.
    return WindowProc(WM_QRV_UPDATECMDUI, ui->m_nID, reinterpret_cast<LPARAM>(ui)) != 0;
}

// Searches the object's own message map, then those of its base classes, for a plain command entry
// (code 0) whose id range includes `id`. An entry without a function ends each table. RouteUpdate
// relies on this to enable commands that have a handler but no update handler.
BOOL CCmdTarget::HasCommandHandler(UINT id) const {
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr)
        for (const MessageMapEntry* e = map->entries; e->fn; ++e)
            if (e->message == WM_COMMAND && e->code == 0 && id >= e->id && id <= e->lastId) return TRUE;
    return FALSE;
}

// ---- CDocument -------------------------------------------------------------------------------

QRV_EMPTY_MESSAGE_MAP(CDocument, CCmdTarget)

CDocument::CDocument() = default;
CDocument::~CDocument() = default;

BOOL CDocument::OnNewDocument() {
    m_strPathName.clear();
    m_bModified = FALSE;
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // Destroying a frame can delete its view, and ~CView takes itself out of m_views, so the loop
    // runs over a copy.
    std::vector<CView*> views = m_views;
    for (CView* v : views) {
        CFrameWnd* f = v->GetParentFrame();
        if (f && CWnd::IsLive(f)) f->DestroyWindow();
    }
    // The template has to forget the document before it is deleted;
    // CDocTemplate::CloseAllDocuments loops until its list is empty and depends on this step.
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
    delete this;
}

void CDocument::AddView(CView* view) {
    // Adding the same view again keeps a single entry.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (view->m_pDocument == this) view->m_pDocument = nullptr;
}

// ---- CView -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CView, CCmdTarget)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView() {
    // Keeps the document from holding a pointer to a deleted view.
    if (m_pDocument) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CView::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CCreateContext* context) {
    CREATESTRUCT cs;
    cs.style = style;
    cs.hwndParent = parent;
    cs.id = id;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    cs.lpCreateParams = context;
    // PreCreateWindow may change the style, place, parent data or id, or refuse the window, so the
    // values used below are read back from cs.
    if (!PreCreateWindow(cs)) return FALSE;
    // Joined before the window exists, so handlers that run during creation can already reach the
    // document. If creation fails, CreateView deletes the view and its destructor undoes this.
    if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
    return CWnd::Create("AfxView", windowName ? windowName : "", cs.style | WS_CHILD,
                        CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), parent, cs.id);
}

void CView::OnInitialUpdate() { Invalidate(); }

CFrameWnd* CView::GetParentFrame() const {
    if (!Impl()) return nullptr;
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* f = dynamic_cast<CFrameWnd*>(w)) return f;
    return nullptr;
}

void CView::OnPaint() {
    CPaintDC dc(this);
    // The background is erased through the same device context and before OnDraw, which would
    // otherwise be painted over.
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
    OnDraw(&dc);
}

// The view's life ends with its window, so a view has to be allocated with new.
void CView::PostNcDestroy() { delete this; }

// ---- CFrameWnd -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFrameWnd, CCmdTarget)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    std::string title = LoadResourceString(resourceId);
    // Only the part before the first line break is the title. Without a break, find returns npos
    // and substr takes the whole string.
    m_strTitle = title.substr(0, title.find('\n'));
    CREATESTRUCT cs;
    cs.style = style;
    cs.hwndParent = parent;
    cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    cs.lpszName = m_strTitle.c_str();
    cs.lpCreateParams = context;
    if (!PreCreateWindow(cs)) return FALSE;
    // Defaults are filled in after PreCreateWindow, so a derived frame may fix some values and
    // leave the rest. Size comes before position because centring needs it: on a screen 1024 wide,
    // cx becomes 768 and x becomes 128.
    CSize screen = CurrentBackend().ScreenSize();
    if (cs.cx == CW_USEDEFAULT) cs.cx = screen.cx * 3 / 4;
    if (cs.cy == CW_USEDEFAULT) cs.cy = screen.cy * 3 / 4;
    if (cs.x == CW_USEDEFAULT) cs.x = (screen.cx - cs.cx) / 2;
    if (cs.y == CW_USEDEFAULT) cs.y = (screen.cy - cs.cy) / 2;
    m_menu.LoadMenu(resourceId);
    m_pAccel = FindAccelerators(resourceId);
    // WS_VISIBLE is held back here; InitialUpdateFrame shows the frame once its view and layout
    // are ready.
    CreateModel(WndKind::Window, m_strTitle.c_str(), cs.style & ~WS_VISIBLE, cs.dwExStyle,
                CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy), parent, 0);
    // Leads to OnCreate and OnCreateClient, which make the view; -1 reports that this failed.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();  // deletes the frame
        return FALSE;
    }
    // Leads through OnSize to RecalcLayout, now that WM_CREATE has made the children to be placed.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(cs.cx, cs.cy));
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    if (!OnCreateClient(cs, context)) return -1;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    // A frame without a view class is valid and simply gets no view.
    if (!context || !context->m_pNewViewClass) return TRUE;
    return CreateView(context) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context) {
    CWnd* made = context->m_pNewViewClass->m_pfnCreateWindow();
    auto* view = dynamic_cast<CView*>(made);
    if (!view) {
        delete made;
        return nullptr;
    }
    // The empty rectangle is temporary: RecalcLayout finds the view by AFX_IDW_PANE_FIRST and
    // gives it its real size.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST, context)) {
        delete view;
        return nullptr;
    }
    // The first view made becomes the active one; later views do not replace it.
    if (!m_pActiveView) m_pActiveView = view;
    return view;
}

CDocument* CFrameWnd::GetActiveDocument() const { return m_pActiveView ? m_pActiveView->GetDocument() : nullptr; }

// The order matters: the layout gives the view its size before OnInitialUpdate, the title and
// command states follow once the view is set up, and the window is shown last.
void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
    if (!m_pActiveView && doc) m_pActiveView = doc->GetFirstView();
    RecalcLayout();
    if (m_pActiveView) m_pActiveView->OnInitialUpdate();
    OnUpdateFrameTitle(TRUE);
    UpdateCommandUI();
    if (makeVisible) ShowWindow(SW_SHOW);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    std::string caption = m_strTitle;
    CDocument* doc = GetActiveDocument();
    // A document titled "Plan" in a frame titled "Editor" gives "Plan - Editor"; an empty document
    // title gives "Untitled - Editor".
    if (addToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc)
        caption = (doc->GetTitle().empty() ? std::string("Untitled") : doc->GetTitle()) + " - " + m_strTitle;
    SetWindowText(caption);
}

template <class T>
static T* FindChild(const CWnd* parent) {
    // Without a window there are no children to ask. The search covers direct children only and
    // returns the first of the wanted type, derived classes included.
    if (!parent->Impl()) return nullptr;
    for (CWnd* c : parent->GetChildren())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

CToolBar* CFrameWnd::FindToolBar() const { return FindChild<CToolBar>(this); }
CReBar* CFrameWnd::FindReBar() const { return FindChild<CReBar>(this); }
CStatusBar* CFrameWnd::FindStatusBar() const { return FindChild<CStatusBar>(this); }
CDialogBar* CFrameWnd::FindDialogBar() const { return FindChild<CDialogBar>(this); }

// Puts the rebar at the top, the status bar at the bottom and the pane in what remains; a missing
// bar takes no space. With a client height of 600 and bands 30 high, the status bar starts at 580
// and the pane runs from 30 to 580.
void CFrameWnd::RecalcLayout() {
    if (!Impl()) return;
    CRect client;
    GetClientRect(&client);
    int top = 0, bottom = client.Height();
    if (CReBar* rebar = FindReBar()) {
        // The bands sit side by side in one row, each behind a gripper.
        constexpr int kGripper = 10;
        int height = rebar->BandHeight();
        int x = 0;
        for (const CReBar::Band& band : rebar->Bands()) {
            if (!CWnd::IsLive(band.child)) continue;
            CRect r;
            band.child->GetWindowRect(&r);
            // Two bands 100 and 50 wide land at x = 10 and x = 120, as each is preceded by its
            // gripper.
            x += kGripper;
            band.child->MoveWindow(x, (height - r.Height()) / 2, r.Width(), r.Height(), FALSE);
            x += r.Width();
        }
        rebar->MoveWindow(0, 0, client.Width(), height, FALSE);
        top = height;
    }
    if (CStatusBar* status = FindStatusBar()) {
        constexpr int kStatusHeight = 20;
        // In a very low window the status bar stops at the rebar's lower edge, so the pane's
        // height cannot become negative.
        bottom = std::max(top, client.Height() - kStatusHeight);
        status->MoveWindow(0, bottom, client.Width(), client.Height() - bottom, FALSE);
    }
    if (CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST)))
        pane->MoveWindow(0, top, client.Width(), bottom - top);
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

// The order is the precedence: the view can take a command before the document, the frame and the
// application see it. The document is reached only through the active view.
std::vector<CCmdTarget*> CFrameWnd::Route() {
    std::vector<CCmdTarget*> route;
    if (m_pActiveView && CWnd::IsLive(m_pActiveView)) route.push_back(m_pActiveView);
    if (CDocument* doc = GetActiveDocument()) route.push_back(doc);
    route.push_back(this);
    if (CWinApp* app = AfxGetApp()) route.push_back(app);
    return route;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT id = LOWORD(wParam), code = HIWORD(wParam);
    // A control of the frame itself (not a bar button) notifies only the frame.
    if (lParam && code != 0) return CWnd::OnCommand(wParam, lParam);
    for (CCmdTarget* t : Route()) {
        // The frame's own turn uses the base class directly; calling its own OnCommand would start
        // the route again without end.
        BOOL handled = t == this ? CWnd::OnCommand(MAKEWPARAM(id, code), 0) : t->OnCmdMsg(id, code);
        if (handled) return TRUE;
    }
    return FALSE;
}

bool CFrameWnd::RouteCommand(UINT id) { return OnCommand(MAKEWPARAM(id, 0), 0) != FALSE; }

// Asks twice along the route. An update handler comes first and sets the state itself; failing
// that, a command handler anywhere on the route is enough to enable the command. False means that
// nobody knows it, and UpdateCommandUI then greys the menu item.
bool CFrameWnd::RouteUpdate(CCmdUI* ui) {
    std::vector<CCmdTarget*> route = Route();
    for (CCmdTarget* t : route) {
        LRESULT r = 0;
        bool handled = t == this
            ? CWnd::OnWndMsg(WM_QRV_UPDATECMDUI, ui->m_nID, reinterpret_cast<LPARAM>(ui), &r) != FALSE
            : t->OnUpdateCmdMsg(ui) != FALSE;
        if (handled) return true;
    }
    for (CCmdTarget* t : route)
        if (t->HasCommandHandler(ui->m_nID)) {
            ui->Enable(TRUE);
            return true;
        }
    return false;
}

// A state query sent to the frame is answered by the whole route, not just by the frame's own
// table. RouteUpdate calls CWnd::OnWndMsg for the frame's turn, which bypasses this override and
// so avoids a loop.
BOOL CFrameWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_QRV_UPDATECMDUI) {
        bool handled = RouteUpdate(reinterpret_cast<CCmdUI*>(lParam));
        *result = handled ? 1 : 0;
        return TRUE;
    }
    return CCmdTarget::OnWndMsg(msg, wParam, lParam, result);
}

namespace {
// Passes the answers of an update handler on to the menu item with the id m_nID. Text changes are
// ignored.
class MenuCmdUI : public CCmdUI {
public:
    CMenu* menu = nullptr;
    void Enable(BOOL on) override {
        m_bEnableChanged = true;
        menu->EnableMenuItem(m_nID, on ? MF_ENABLED : MF_GRAYED);
    }
    void SetCheck(int check) override { menu->CheckMenuItem(m_nID, check ? MF_CHECKED : 0); }
    void SetText(const char*) override {}
};
}  // namespace

void CFrameWnd::UpdateCommandUI() {
    if (!Impl()) return;
    if (CToolBar* bar = FindToolBar()) bar->UpdateButtons(this);
    if (CDialogBar* bar = FindDialogBar()) bar->UpdateButtons(this);
    if (CStatusBar* bar = FindStatusBar()) bar->UpdatePanes(this);
    if (m_menu.IsLoaded()) {
        UINT before = 0;
        for (CMenu::Item* item : m_menu.CommandItems()) before += item->flags;
        for (CMenu::Item* item : m_menu.CommandItems()) {
            MenuCmdUI ui;
            ui.menu = &m_menu;
            ui.m_nID = item->id;
            if (!RouteUpdate(&ui)) ui.Enable(FALSE);
        }
        UINT after = 0;
        for (CMenu::Item* item : m_menu.CommandItems()) after += item->flags;
        if (before != after) NotifyChanged(WindowChange::Content);
    }
}

// Returns true when the key is used up, which includes the key of a disabled command. Without a
// table or a matching entry it returns false, leaving the key to the caller.
bool CFrameWnd::TranslateKey(UINT vkey, bool ctrl, bool shift, bool alt) {
    if (!m_pAccel) return false;
    UINT cmd = LookUpAccelerator(*m_pAccel, vkey, ctrl, shift, alt);
    if (!cmd) return false;
    // A disabled command does nothing, as its grey button would.
    CCmdUI ui;
    ui.m_nID = cmd;
    // Only records the answer and touches no menu or button. It starts as enabled, so a handler
    // that sets just a check mark does not block the command.
    struct Probe : CCmdUI {
        bool enabled = true;
        void Enable(BOOL on) override { enabled = on != FALSE; }
        void SetCheck(int) override {}
        void SetText(const char*) override {}
    } probe;
    probe.m_nID = cmd;
    if (RouteUpdate(&probe) && !probe.enabled) return true;
    SendMessage(WM_COMMAND, MAKEWPARAM(cmd, 0), 0);
    return true;
}

void CFrameWnd::SetMessageText(const char* text) {
    if (CStatusBar* bar = FindStatusBar()) bar->SetPaneText(0, text ? text : "");
}

void CFrameWnd::ShowPrompt(UINT id) {
    // Id 0 stands for no command and brings back the idle message.
    std::string text = id ? CToolBar::PromptOf(id) : LoadResourceString(AFX_IDS_IDLEMESSAGE);
    SetMessageText(text.c_str());
}

void CFrameWnd::OnClose() {
    CWinApp* app = AfxGetApp();
    bool mainWindow = app && app->m_pMainWnd == this;
    CDocument* doc = GetActiveDocument();
    if (mainWindow) {
        // Closing the main window closes the program: every document and its frames.
        app->CloseAllDocuments();
        // Closing the documents may already have destroyed and deleted this frame, so IsLive is
        // asked before a member is used.
        if (CWnd::IsLive(this)) DestroyWindow();
        return;
    }
    if (doc) {
        // The document destroys the frames of its views and then deletes itself, so neither it nor
        // this frame may be used after the call.
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // Cleared while the frame still exists, so AfxGetMainWnd does not return a deleted window.
        app->m_pMainWnd = nullptr;
        CurrentBackend().QuitMainLoop(0);
    }
    Default();
}

// As with views, the frame goes with its window and has to be allocated with new.
void CFrameWnd::PostNcDestroy() { delete this; }

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// ---- templates -------------------------------------------------------------------------------

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocTemplate::~CDocTemplate() { CloseAllDocuments(); }

// Each OnCloseDocument takes its document out of m_docs through RemoveDocument, which is what ends
// the loop; an override has to keep doing so.
void CDocTemplate::CloseAllDocuments() {
    while (!m_docs.empty()) m_docs.back()->OnCloseDocument();
}

// Only breaks the link between the two; deleting the document is left to the caller.
void CDocTemplate::RemoveDocument(CDocument* doc) {
    m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), doc), m_docs.end());
    if (doc->m_pDocTemplate == this) doc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    if (!m_pDocClass || !m_pDocClass->m_pfnCreateDocument) return nullptr;
    CDocument* doc = m_pDocClass->m_pfnCreateDocument();
    doc->m_pDocTemplate = this;
    // Listed from here on, so a caller that fails later must call RemoveDocument before deleting
    // the document.
    m_docs.push_back(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc) {
    CWnd* made = m_pFrameClass->m_pfnCreateWindow();
    auto* frame = dynamic_cast<CFrameWnd*>(made);
    if (!frame) {
        delete made;
        return nullptr;
    }
    // Lives only for the duration of LoadFrame, so the frame and view must not keep its address.
    CCreateContext context;
    context.m_pCurrentDoc = doc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = frame;
    try {
        // A failed frame destroys (and deletes) itself.
        if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
    } catch (...) {
        // Something in the making of the frame or its view ended the program: take the
        // half-made frame down without running its handlers.
        delete frame;
        throw;
    }
    return frame;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char*, BOOL makeVisible) {
    if (!m_docs.empty()) {
        // One document at a time: renew the one there is.
        CDocument* doc = m_docs.front();
        if (!doc->OnNewDocument()) return nullptr;
        if (CView* v = doc->GetFirstView())
            if (CFrameWnd* f = v->GetParentFrame()) f->InitialUpdateFrame(doc, makeVisible);
        return doc;
    }
    CDocument* doc = CreateNewDocument();
    if (!doc) return nullptr;
    CFrameWnd* frame = nullptr;
    try {
        frame = CreateNewFrame(doc);
    } catch (...) {
        // CreateNewFrame has dealt with its frame, but the document is still listed and owned
        // here.
        RemoveDocument(doc);
        delete doc;
        throw;
    }
    if (!frame) {
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    CWinApp* app = AfxGetApp();
    // Only the first frame becomes the main window. It is set before OnNewDocument, so code run
    // there can find it.
    if (app && !app->m_pMainWnd) app->m_pMainWnd = frame;
    if (!doc->OnNewDocument()) {
        // The frame goes first, because its view's destructor still calls RemoveView on the
        // document.
        frame->DestroyWindow();
        RemoveDocument(doc);
        delete doc;
        return nullptr;
    }
    frame->InitialUpdateFrame(doc, makeVisible);
    return doc;
}
