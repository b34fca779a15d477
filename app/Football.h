#pragma once
// CFootball: the program's one view. Its constructor is the start-up loader (the install
// folder from the registry, the universe files, every install data file, the name-library
// counts); from then on it owns every data block, paints the background picture, and routes
// the window commands to the five command windows floating over it.
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/DC.h"
#include "platform/Frame.h"
#include "platform/GdiObjects.h"
#include "platform/RangeCtrls.h"

class CRosterCommandsDlg;
class CSimulationDlg;
class CGameOptionsListDlg;
class CEmailDlg;
class CAlmanacDlg;
class CCommandWindow;
class CQuorv4Doc;

class CFootball : public CView {
    DECLARE_DYNCREATE(CFootball)
public:
    // Loads everything; a missing installation or damaged install data ends the program
    // with exit code 1 after its message (AfxEndProcess).
    CFootball();
    ~CFootball() override;

    // 1. The command windows, owned; made by the constructor, created hidden at the first
    //    resize, destroyed and deleted by OnDestroy.
    CRosterCommandsDlg* m_pRosterCommands = nullptr;
    CSimulationDlg* m_pSimulation = nullptr;
    CGameOptionsListDlg* m_pGameOptionsList = nullptr;
    CEmailDlg* m_pEmail = nullptr;
    CAlmanacDlg* m_pAlmanac = nullptr;
    // 2. The rules object.
    CLeagueLogic m_logic;
    // 3. The colour scheme (in m_blocks).
    ColorScheme* m_pColors = nullptr;
    // 4. The background pictures, 700 x 494 each.
    CBitmap m_bmpInGame;   // picture 169
    CBitmap m_bmpTitle;    // picture 168
    // 5. The picture stretched to the client area at the last rebuild, and the progress bar
    //    a new game shows.
    CRect m_rcBackground;
    CDC m_dcBackground;
    CProgressCtrl m_progress;
    // 6. Flags.
    int m_bInGameBackground = 0;
    int m_bSavesExist = 0;
    int m_bHasSave = 0;
    int m_bGameLoaded = 0;
    // 7, 8. Position tables.
    int m_nPositionGroup[28] = {};
    int m_nNewPlayerPosition[10][17] = {};
    // 9, 10. Remembered roster-screen and scoreboard settings.
    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;
    int m_nShowGamesMode = 0;
    int m_nStepInterval = 3000;
    // 11. Every data block.
    LeagueBlocks m_blocks;

    CQuorv4Doc* GetDocument() const;

    // Background and command windows.
    void RebuildBackground();
    void RefreshCommandWindows();
    void HideRosterCommands();
    CCommandWindow* CommandWindow(int index) const;  // in the view's order, 0-4

    // The stage pane and buttons (the stage machine adds the league phases).
    afx_msg void OnUpdateStageBar(CCmdUI* ui);

    // Window commands.
    afx_msg void OnEmailWindow();
    afx_msg void OnRosterCommands();
    afx_msg void OnGameCommands();
    afx_msg void OnSimulationCommands();
    afx_msg void OnRecordBook();
    afx_msg void OnDebugWord();
    afx_msg void OnSecretCode();
    afx_msg void OnUpdateGameLoaded(CCmdUI* ui);

    void OnDraw(CDC* dc) override;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Start-up loading, step by step (FootballStartup.cpp).
    void LoadStartup();
    [[noreturn]] void Fatal(const char* text, const char* title);
    void ShowWindowOnTop(CCommandWindow* wnd);
};
