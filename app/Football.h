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
#include "storage/DraftValuation.h"
#include "storage/SavedGameFlags.h"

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

    // The command windows, owned; made by the constructor, created hidden at the first
    // resize, destroyed and deleted by OnDestroy.
    CRosterCommandsDlg* m_pRosterCommands = nullptr;
    CSimulationDlg* m_pSimulation = nullptr;
    CGameOptionsListDlg* m_pGameOptionsList = nullptr;
    CEmailDlg* m_pEmail = nullptr;
    CAlmanacDlg* m_pAlmanac = nullptr;
    // The rules object.
    CLeagueLogic m_logic;
    // The colour scheme (in m_blocks).
    ColorScheme* m_pColors = nullptr;
    // The background pictures, 700 x 494 each.
    CBitmap m_bmpInGame;  // kInGameBackgroundPicture
    CBitmap m_bmpTitle;  // kTitleBackgroundPicture
    // The picture stretched to the client area at the last rebuild, and the progress bar
    // a new game shows. The canvas is selected into the memory DC for as long as the DC
    // lives, so it is declared before it (it goes after it).
    CRect m_rcBackground;
    CBitmap m_bmpBackground;
    CDC m_dcBackground;
    CProgressCtrl m_progress;
    // Flags.
    int m_bInGameBackground = 0;
    int m_bSavesExist = 0;
    int m_bHasSave = 0;
    int m_bGameLoaded = 0;
    // Position tables.
    int m_nPositionGroup[28] = {};
    int m_nNewPlayerPosition[10][17] = {};
    // Remembered roster-screen and scoreboard settings.
    int m_nRosterSortColumn = 1;
    int m_nRosterView = 0;
    int m_nShowGamesMode = 0;
    int m_nStepInterval = 3000;
    // Every data block.
    LeagueBlocks m_blocks;
    // The draft preferences of the 32 teams from the last preference draft of a new game.
    DraftPreferences m_preferences[32];

    CQuorv4Doc* GetDocument() const;

    // Background and command windows.
    void RebuildBackground();
    void RefreshCommandWindows();
    void HideRosterCommands();
    CCommandWindow* CommandWindow(int index) const;  // in the view's order, 0-4

    // The stage pane and buttons: the league's place in its year, the buttons' captions and
    // visibility by phase (FootballStages.cpp).
    afx_msg void OnUpdateStageBar(CCmdUI* ui);
    afx_msg void OnUpdateStageButton(CCmdUI* ui);
    afx_msg void OnStageButton1();
    afx_msg void OnStageButton2();
    afx_msg void OnStageButton3();
    // Whether stage button n (1-3) has an action in the league's phase that this program
    // carries out; the others show their captions but stay disabled.
    bool StageActionAvailable(int button) const;
    // Runs stage button n's action through the league year (CLeagueYear).
    void PressStageButton(int button);

    // Save Game: back to the game's own save, or Save Game As when it has none yet. True when
    // the league was written; false without a league, when cancelled or when it failed.
    bool SaveGame();
    // "Save Game and Exit": true when the program may end, that is when there is no league to
    // save or it was saved. Otherwise the user is told and the game goes on.
    bool SaveBeforeExit();

    // The file commands (FootballFiles.cpp).
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnUpdateFileOpen(CCmdUI* ui);
    afx_msg void OnFileSave();
    afx_msg void OnFileSaveAs();
    afx_msg void OnDeleteGame();
    afx_msg void OnUpdateDeleteGame(CCmdUI* ui);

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
    // The flags the saved-game commands work on, and back.
    SavedGameFlags FileFlags() const;
    void TakeFileFlags(const SavedGameFlags& flags);
    // After a new or loaded league is in place: the in-game picture, the rules object on the
    // new blocks, the command windows refilled, the view redrawn.
    void ShowNewLeague();
    // The status bar's progress control and stage-pane text of a long job; EndLongJob removes
    // the control again.
    void BeginLongJob(const char* text);
    void EndLongJob();
    bool m_bLongJob = false;
};
