#pragma once
// The document/view framework of a single-document program: command targets, the frame
// window with its menu, accelerators and bars, the view that fills the frame's client area,
// the document, and the template that makes the three together.
//
// Commands (menu, accelerator, tool-bar and dialog-bar commands) reach the frame, which routes
// each one to the active view, then the document, then itself, then the application; the first
// message table with an entry for it handles it. The same route answers command updates: the
// first ON_UPDATE_COMMAND_UI entry decides; a command with a handler but no update entry is
// enabled; one that nobody handles is disabled (UpdateCommandUI runs the pass over every bar
// and menu item; the application runs it when the loop is idle).
//
// Documents and the application are windowless command targets: objects with a message table
// and no window.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "platform/Bars.h"
#include "platform/Menu.h"
#include "platform/Resources.h"
#include "platform/Wnd.h"

class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;
class CToolBar;
class CReBar;
class CStatusBar;
class CDialogBar;

// A class whose table has no entries of its own (the plain macros would leave ThisClass unused).
#define QRV_EMPTY_MESSAGE_MAP(theClass, baseClass)                                    \
    const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const MessageMap* theClass::GetThisMessageMap() {                                 \
        static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};             \
        static const MessageMap map = {&baseClass::GetThisMessageMap, entries};       \
        return &map;                                                                  \
    }

// Standard command ids.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_CLOSE = 57602;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP_INDEX = 57666;
constexpr UINT ID_HELP_FINDER = 57667;
constexpr UINT ID_HELP_USING = 57668;
constexpr UINT ID_CONTEXT_HELP = 57669;
constexpr UINT ID_HELP = 57670;
constexpr UINT ID_DEFAULT_HELP = 57671;
constexpr UINT AFX_IDS_APP_TITLE = 57344;
constexpr UINT AFX_IDS_IDLEMESSAGE = 57345;
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD WS_EX_OVERLAPPEDWINDOW_FRAME = 0;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// A command target: handlers in a message table, with or without a window.
class CCmdTarget : public CWnd {
public:
    // Runs the handler of the command in this object's table; false when there is none.
    virtual BOOL OnCmdMsg(UINT id, UINT code);
    // Runs this object's update entry for the command; false when it has none.
    BOOL OnUpdateCmdMsg(CCmdUI* ui);
    // Whether this object's table has a handler for the command.
    BOOL HasCommandHandler(UINT id) const;

protected:
    DECLARE_MESSAGE_MAP()
};

// Dynamic creation: the template makes the document, the frame and the view by class.
struct CRuntimeClass {
    const char* m_lpszClassName = "";
    CDocument* (*m_pfnCreateDocument)() = nullptr;
    CWnd* (*m_pfnCreateWindow)() = nullptr;
};

namespace dyncreate {
template <class T>
inline CRuntimeClass Make(const char* name) {
    CRuntimeClass rc;
    rc.m_lpszClassName = name;
    if constexpr (std::is_base_of_v<CDocument, T>) rc.m_pfnCreateDocument = []() -> CDocument* { return new T; };
    else rc.m_pfnCreateWindow = []() -> CWnd* { return new T; };
    return rc;
}
}  // namespace dyncreate

#define DECLARE_DYNCREATE(theClass)             \
public:                                         \
    static const CRuntimeClass class##theClass; \
    static theClass* CreateObject() { return new theClass; }

#define IMPLEMENT_DYNCREATE(theClass, baseClass) \
    const CRuntimeClass theClass::class##theClass = dyncreate::Make<theClass>(#theClass);

#define RUNTIME_CLASS(theClass) (&theClass::class##theClass)

// What the template hands to the frame so it can make its view.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocument : public CCmdTarget {
public:
    CDocument();
    ~CDocument() override;

    virtual BOOL OnNewDocument();
    virtual void OnCloseDocument();
    virtual void Serialize() {}
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetPathName() const { return m_strPathName; }

    void AddView(CView* view);
    void RemoveView(CView* view);
    CView* GetFirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    CDocTemplate* m_pDocTemplate = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
};

class CView : public CCmdTarget {
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr);
    virtual void OnInitialUpdate();
    virtual void OnDraw(CDC* dc) = 0;
    CFrameWnd* GetParentFrame() const;

    CDocument* m_pDocument = nullptr;

protected:
    // Painting: the background erase (WM_ERASEBKGND) and then OnDraw on a paint DC.
    afx_msg void OnPaint();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

class CFrameWnd : public CCmdTarget {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Makes the frame from the resources with the number: the caption (the first field of the
    // string), the menu and the accelerators; the context names the view to make.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                           CCreateContext* context = nullptr);

    CView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CView* view) { m_pActiveView = view; }
    CDocument* GetActiveDocument() const;
    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    const std::string& GetTitle() const { return m_strTitle; }

    // Lays the bars and the view out over the client area.
    virtual void RecalcLayout();
    // The command-update pass over the tool bar, the dialog bar, the status bar and the menu.
    void UpdateCommandUI();
    // A key press; true when an accelerator turned it into a command (which was sent).
    bool TranslateKey(UINT vkey, bool ctrl, bool shift, bool alt);
    // The status bar's message pane: the prompt of a command (hover over a button), or the
    // idle text for id 0.
    void SetMessageText(const char* text);
    void ShowPrompt(UINT id);

    CMenu* GetMenu() { return m_menu.IsLoaded() ? &m_menu : nullptr; }
    const AcceleratorTable* GetAccelerators() const { return m_pAccel; }
    CToolBar* FindToolBar() const;
    CReBar* FindReBar() const;
    CStatusBar* FindStatusBar() const;
    CDialogBar* FindDialogBar() const;

    // Sends a command through the route as the menu would; true when a handler ran.
    bool RouteCommand(UINT id);

protected:
    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    CView* CreateView(CCreateContext* context);
    afx_msg int OnCreate(LPCREATESTRUCT cs);
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    // The command route: view, document, frame, application.
    std::vector<CCmdTarget*> Route();
    bool RouteUpdate(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

    std::string m_strTitle;
    CView* m_pActiveView = nullptr;
    CMenu m_menu;
    const AcceleratorTable* m_pAccel = nullptr;
};

class CDocTemplate {
public:
    CDocTemplate(UINT resourceId, const CRuntimeClass* docClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    virtual ~CDocTemplate();
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;

    virtual CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) = 0;
    virtual void CloseAllDocuments();
    CDocument* CreateNewDocument();
    CFrameWnd* CreateNewFrame(CDocument* doc);
    UINT GetResourceId() const { return m_nIDResource; }
    const std::vector<CDocument*>& Documents() const { return m_docs; }
    void RemoveDocument(CDocument* doc);

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::vector<CDocument*> m_docs;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;
    // Makes the document, the frame and the view (or renews the document when they exist).
    CDocument* OpenDocumentFile(const char* path, BOOL makeVisible = TRUE) override;
};

// The main window of the program.
CWnd* AfxGetMainWnd();
