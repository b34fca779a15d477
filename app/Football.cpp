/*
 * Runs the main view: it paints the background, owns five command windows and the league blocks
 * they share, and routes menu commands to windows and dialogs. RebuildBackground draws the picture
 * into an off-screen canvas whenever the size changes and creates the command windows hidden;
 * OnEraseBkgnd copies from that canvas. Before a command window is shown, RefreshCommandWindows
 * hands it the present colours, blocks and loaded flag. OnDestroy takes windows, bitmaps and
 * league data down again.
 */
#include "app/Football.h"

#include <cstring>

#include "app/AlmanacDlg.h"
#include "app/DebugWordDlg.h"
#include "app/EmailDlg.h"
#include "app/GameOptionsListDlg.h"
#include "app/Quorv4Doc.h"
#include "app/RosterCommandsDlg.h"
#include "app/SecretCodeDlg.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "platform/Backend.h"
#include "platform/Bars.h"
#include "platform/Gdi.h"

// Lets the framework create the view from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CFootball, CView)

BEGIN_MESSAGE_MAP(CFootball, CView)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_COMMAND(ID_EMAIL_WINDOW, &CFootball::OnEmailWindow)
    ON_UPDATE_COMMAND_UI(ID_EMAIL_WINDOW, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_ROSTER_COMMANDS, &CFootball::OnRosterCommands)
    ON_UPDATE_COMMAND_UI(ID_ROSTER_COMMANDS, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_GAME_COMMANDS, &CFootball::OnGameCommands)
    ON_COMMAND(ID_SIMULATION_COMMANDS, &CFootball::OnSimulationCommands)
    ON_UPDATE_COMMAND_UI(ID_SIMULATION_COMMANDS, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_RECORD_BOOK, &CFootball::OnRecordBook)
    ON_UPDATE_COMMAND_UI(ID_RECORD_BOOK, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_DEBUG_WORD, &CFootball::OnDebugWord)
    ON_COMMAND(ID_SECRET_CODE, &CFootball::OnSecretCode)
    ON_UPDATE_COMMAND_UI(ID_SECRET_CODE, &CFootball::OnUpdateGameLoaded)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_STAGE, &CFootball::OnUpdateStageBar)
    ON_COMMAND(IDC_STAGE_BUTTON1, &CFootball::OnStageButton1)
    ON_UPDATE_COMMAND_UI(IDC_STAGE_BUTTON1, &CFootball::OnUpdateStageButton)
    ON_COMMAND(IDC_STAGE_BUTTON2, &CFootball::OnStageButton2)
    ON_UPDATE_COMMAND_UI(IDC_STAGE_BUTTON2, &CFootball::OnUpdateStageButton)
    ON_COMMAND(IDC_STAGE_BUTTON3, &CFootball::OnStageButton3)
    ON_UPDATE_COMMAND_UI(IDC_STAGE_BUTTON3, &CFootball::OnUpdateStageButton)
    ON_COMMAND(ID_FILE_NEW, &CFootball::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CFootball::OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, &CFootball::OnUpdateFileOpen)
    ON_COMMAND(ID_FILE_SAVE, &CFootball::OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_FILE_SAVE_AS, &CFootball::OnFileSaveAs)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE_AS, &CFootball::OnUpdateGameLoaded)
    ON_COMMAND(ID_DELETE_GAME, &CFootball::OnDeleteGame)
    ON_UPDATE_COMMAND_UI(ID_DELETE_GAME, &CFootball::OnUpdateDeleteGame)
END_MESSAGE_MAP()

CFootball::CFootball() { LoadStartup(); }

// OnDestroy sets the five pointers to null, so after a normal close these deletes do nothing.
CFootball::~CFootball() {
    // Windows not taken down by OnDestroy (a view that never had a window).
    for (int i = 0; i < 5; ++i) delete CommandWindow(i);
}

CQuorv4Doc* CFootball::GetDocument() const { return static_cast<CQuorv4Doc*>(m_pDocument); }

// Gives the window members a common index, so that they can be created, refreshed and destroyed in
// loops. An entry may be null. A further window needs a case here, a higher bound in those loops
// and its own delete in OnDestroy.
CCommandWindow* CFootball::CommandWindow(int index) const {
    switch (index) {
    case 0: return m_pRosterCommands;
    case 1: return m_pSimulation;
    case 2: return m_pGameOptionsList;
    case 3: return m_pEmail;
    case 4: return m_pAlmanac;
    default: return nullptr;
    }
}

void CFootball::OnDraw(CDC*) {
    // Everything is painted by the background erase.
    GetDocument();
}

// ---- background ------------------------------------------------------------------------------

void CFootball::OnSize(UINT, int, int) { RebuildBackground(); }

void CFootball::RebuildBackground() {
    GetClientRect(&m_rcBackground);
    // A minimized window has an empty client area; the old canvas is then kept, as there is
    // nothing to draw at that size.
    if (m_rcBackground.Width() == 0 || m_rcBackground.Height() == 0) return;
    // The DC goes before the canvas it holds.
    if (m_dcBackground.GetSafeHdc()) m_dcBackground.DeleteDC();
    m_bmpBackground.DeleteObject();
    CDC info;
    // An information context is enough to make memory DCs that match the display; nothing is drawn
    // through it.
    info.CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    m_dcBackground.CreateCompatibleDC(&info);
    CDC source;
    source.CreateCompatibleDC(&info);
    info.DeleteDC();
    CBitmap& picture = m_bInGameBackground ? m_bmpInGame : m_bmpTitle;
    BITMAP format;
    // The canvas takes the colour depth of the picture, and 24 bits when there is none.
    format.bmBitsPixel = 24;
    if (picture.IsCreated()) picture.GetBitmap(&format);
    m_bmpBackground.CreateBitmap(m_rcBackground.Width(), m_rcBackground.Height(), 1, format.bmBitsPixel, nullptr);
    // The canvas stays selected (the DC keeps its pixels) until the next rebuild.
    m_dcBackground.SelectObject(&m_bmpBackground);
    if (picture.IsCreated()) {
        CBitmap* old = source.SelectObject(&picture);
        // The source area is fixed at 700 by 494 pixels and is stretched over the whole client
        // area, so the proportions follow the window.
        m_dcBackground.StretchBlt(0, 0, m_rcBackground.Width(), m_rcBackground.Height(), &source, 0, 0, 700, 494,
                                  SRCCOPY);
        source.SelectObject(old);
    }
    source.DeleteDC();
    Invalidate();
    // The command windows are created here because the view has a size by now. The m_bCreated test
    // keeps later size changes from creating them again.
    for (int i = 0; i < 5; ++i) {
        CCommandWindow* w = CommandWindow(i);
        if (w && !w->m_bCreated) w->CreateHidden(this);
    }
}

// Returns TRUE in all cases, which tells Windows that the background is done and keeps it from
// filling the area with a brush first.
BOOL CFootball::OnEraseBkgnd(CDC* dc) {
    CRect clip;
    int kind = dc->GetClipBox(&clip);
    if (kind == RGN_ERROR || kind == NULLREGION || clip.IsRectEmpty()) return TRUE;
    // Until the first size change with a real area there is no canvas to copy from.
    if (!m_dcBackground.GetSafeHdc()) return TRUE;
    // For a simple region the copy starts at the origin and reaches to the clip's right and bottom
    // edge; otherwise just the box around the clip is copied. Windows clips off the surplus in
    // both cases.
    if (kind == SIMPLEREGION) dc->BitBlt(0, 0, clip.right, clip.bottom, &m_dcBackground, 0, 0, SRCCOPY);
    else dc->BitBlt(clip.left, clip.top, clip.Width(), clip.Height(), &m_dcBackground, clip.left, clip.top, SRCCOPY);
    return TRUE;
}

// ---- shut-down -------------------------------------------------------------------------------

void CFootball::OnDestroy() {
    CView::OnDestroy();
    // The DC goes before the canvas bitmap, which is still selected in it.
    m_dcBackground.DeleteDC();
    m_bmpBackground.DeleteObject();
    m_bmpInGame.DeleteObject();
    m_bmpTitle.DeleteObject();
    for (int i = 0; i < 5; ++i) {
        CCommandWindow* w = CommandWindow(i);
        if (!w) continue;
        // All windows are destroyed in this loop before the first object is deleted below, so no
        // object goes while its window still exists.
        w->ReleaseBrush();
        w->DestroyWindow();
    }
    delete m_pRosterCommands;
    delete m_pSimulation;
    delete m_pGameOptionsList;
    delete m_pEmail;
    delete m_pAlmanac;
    m_pRosterCommands = nullptr;
    m_pSimulation = nullptr;
    m_pGameOptionsList = nullptr;
    m_pEmail = nullptr;
    m_pAlmanac = nullptr;
    // The install tables, then the league; the universe blocks and the counts live with the
    // view object itself.
    m_blocks.injuryNames.clear();
    m_blocks.stateNames.clear();
    m_blocks.stateAbbrevs.clear();
    m_blocks.cityAbbrevs.clear();
    m_blocks.cityNames.clear();
    m_blocks.cities.clear();
    m_blocks.states.clear();
    m_blocks.injuryTypes.clear();
    m_blocks.homeTowns.clear();
    m_blocks.playCalls.clear();
    // Frees the league's own data, and only if a game was loaded; the flag is cleared afterwards
    // so that later tests see no league.
    if (m_bGameLoaded) m_blocks.FreeGame();
    m_bGameLoaded = 0;
    m_logic.Attach(m_blocks);
}

// ---- window commands -------------------------------------------------------------------------

void CFootball::ShowWindowOnTop(CCommandWindow* wnd) {
    // Accepts null and windows not yet created, so the command handlers can pass their members
    // unchecked.
    if (!wnd || !wnd->m_bCreated) return;
    wnd->ShowWindow(SW_SHOW);
    CurrentBackend().WindowRaised(wnd);
}

void CFootball::OnUpdateGameLoaded(CCmdUI* ui) { ui->Enable(m_bGameLoaded ? TRUE : FALSE); }

void CFootball::OnEmailWindow() {
    // The refresh comes before the window is shown, so that it opens with the present league. The
    // other window commands keep the same order.
    RefreshCommandWindows();
    ShowWindowOnTop(m_pEmail);
}

void CFootball::OnRosterCommands() {
    RefreshCommandWindows();
    ShowWindowOnTop(m_pRosterCommands);
}

void CFootball::OnGameCommands() {
    RefreshCommandWindows();
    // RefreshCommandWindows fills the other four windows but not this list, so it is filled here.
    // This command also works without a game, when the refresh returns before its fills.
    if (m_pGameOptionsList && m_pGameOptionsList->m_bCreated) m_pGameOptionsList->FillList();
    ShowWindowOnTop(m_pGameOptionsList);
}

void CFootball::OnSimulationCommands() {
    RefreshCommandWindows();
    ShowWindowOnTop(m_pSimulation);
}

void CFootball::OnRecordBook() {
    RefreshCommandWindows();
    ShowWindowOnTop(m_pAlmanac);
}

void CFootball::HideRosterCommands() {
    if (m_pRosterCommands && m_pRosterCommands->m_bCreated) m_pRosterCommands->ShowWindow(SW_HIDE);
}

// Copies names, cities, colours, the blocks pointer and the loaded flag into the windows first,
// since the list fills at the end depend on them. Without a league it stops halfway: the windows
// know that nothing is loaded, and no list is filled here.
void CFootball::RefreshCommandWindows() {
    UniverseSettings& settings = *m_blocks.settings;
    const bool loaded = m_bGameLoaded && m_blocks.LeagueLoaded();
    for (int i = 0; i < 5; ++i) {
        CCommandWindow* w = CommandWindow(i);
        if (!w) continue;
        for (int t = 0; t < CCommandWindow::kTeams; ++t) {
            std::strncpy(w->m_szTeamNames[t], settings.Nickname(t), CCommandWindow::kNameSlot - 1);
            // strncpy writes no terminator when a name fills the slot, so the last byte is set by
            // hand.
            w->m_szTeamNames[t][CCommandWindow::kNameSlot - 1] = '\0';
            // The city comes from the league's team record if there is one, otherwise from the
            // universe settings.
            w->m_nTeamCities[t] = loaded && t < static_cast<int>(m_blocks.teams.size())
                ? m_blocks.teams[static_cast<size_t>(t)].City()
                : settings.HomeCity(t);
        }
        w->m_pColors = m_pColors;
        w->m_pBlocks = &m_blocks;
        w->m_bGameLoaded = loaded ? 1 : 0;
    }
    if (m_pGameOptionsList) {
        // These pointers are borrowed: the view alone deletes the windows.
        m_pGameOptionsList->m_pRosterCommands = m_pRosterCommands;
        m_pGameOptionsList->m_pSimulation = m_pSimulation;
        m_pGameOptionsList->m_pEmail = m_pEmail;
        m_pGameOptionsList->m_pAlmanac = m_pAlmanac;
    }
    if (m_pSimulation) m_pSimulation->m_pEmailWindow = m_pEmail;
    if (!loaded) return;
    // The roster window's sort column and view are read first and then handed on to the mail
    // window, so the user's last choice there wins.
    if (m_pRosterCommands) {
        m_nRosterSortColumn = m_pRosterCommands->m_nRosterSortColumn;
        m_nRosterView = m_pRosterCommands->m_nRosterView;
    }
    if (m_pSimulation) {
        m_nShowGamesMode = settings.ShowGamesMode();
        m_nStepInterval = m_pSimulation->m_nGameSpeed;
    }
    if (m_pRosterCommands) {
        m_pRosterCommands->m_nRosterSortColumn = m_nRosterSortColumn;
        m_pRosterCommands->m_nRosterView = m_nRosterView;
    }
    if (m_pEmail) {
        m_pEmail->m_nRosterSortColumn = m_nRosterSortColumn;
        m_pEmail->m_nRosterView = m_nRosterView;
    }
    if (m_pSimulation) m_pSimulation->m_nGameSpeed = m_nStepInterval;
    // Filling needs live controls, so windows not yet created are passed over.
    if (m_pEmail && m_pEmail->m_bCreated) m_pEmail->FillList();
    if (m_pRosterCommands && m_pRosterCommands->m_bCreated) m_pRosterCommands->FillList();
    if (m_pSimulation && m_pSimulation->m_bCreated) m_pSimulation->FillLists();
    if (m_pAlmanac && m_pAlmanac->m_bCreated) m_pAlmanac->FillList();
}

// ---- hidden commands -------------------------------------------------------------------------

void CFootball::OnDebugWord() {
    CDebugWordDlg dlg;
    // Without a league the dialog still opens, but its m_pBlocks stays null and no word gives a
    // report.
    if (m_bGameLoaded && m_blocks.LeagueLoaded()) {
        dlg.m_pBlocks = &m_blocks;
        const int teams = m_blocks.state->TeamCount();
        // Three limits apply: the team count, the 32 entries of the dialog's arrays and the number
        // of loaded team records.
        for (int t = 0; t < teams && t < 32 && t < static_cast<int>(m_blocks.teams.size()); ++t) {
            // Copies at most 29 characters into a slot of 30 that starts zeroed, so the last byte
            // remains the terminator.
            std::strncpy(dlg.m_szTeamNames[t], m_blocks.settings->Nickname(t), 29);
            dlg.m_nTeamCities[t] = m_blocks.teams[static_cast<size_t>(t)].City();
        }
    }
    dlg.DoModal();
}

void CFootball::OnSecretCode() {
    // Unlike the debug word, this opens no dialog without a league, since the blocks are handed
    // over below without a further test.
    if (!m_bGameLoaded || !m_blocks.LeagueLoaded()) return;
    CSecretCodeDlg dlg;
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = m_pColors;
    dlg.DoModal();
}
