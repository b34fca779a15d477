#pragma once
// CWeekScoreboardDlg: the week scoreboard, the screen the season is played from. It lists the
// games of one stage with both teams, their records, the score or the favourite and the point
// spread, the weather, and links to each game's box score and play-by-play log; it plays the
// current stage's games (all, or the selected ones) through the week driver, or the exhibition
// season, the regular season or the whole season in one go, and moves the stage on once every
// game of it has been played. The Simulation window opens it.
#include <functional>
#include <string>
#include <vector>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/ImageList.h"
#include "season/WeekDriver.h"

class CWeekScoreboardDlg : public CDialog {
public:
    enum { IDD = 214 };
    enum {
        IDC_GAMES = 1011,
        IDC_PREVIOUS_WEEK = 1202,
        IDC_NEXT_WEEK = 1203,
        IDC_SHOW_NEVER = 1204,
        IDC_SHOW_ALWAYS = 1205,
        IDC_SHOW_OWN_TEAM = 1206,
        IDC_SIM_EXHIBITION = 1207,
        IDC_SIM_UNTIL_PLAYOFFS = 1208,
        IDC_SIM_SEASON = 1209,
        IDC_SIM_SELECTED = 1210,
        IDC_SELECT_ALL = 1211,
        IDC_REMOVE_SELECTIONS = 1212,
        IDC_SIM_WEEK = 1213,
    };
    // List columns.
    enum { kColGame, kColWeather, kColPreview, kColBox, kColLog, kColSim, kColumns };
    static constexpr int kRows = 20;
    // Row icons of the icon strip.
    static constexpr int kIconUnplayed = 116, kIconWon = 110, kIconLost = 109, kIconTie = 112;

    // One listed game: the words of the game table and the texts the row carries.
    struct GameRow {
        int state = 0;  // 0 not selected, 1 selected, 2 not selectable
        int kept = 0;  // the state it takes again when the list is refilled
        int weather = 0;
        int site = 0;  // the first team's site code: 1 away, 2+ neutral
        int second = 0;  // the home team (or the higher-numbered team at a neutral site)
        int first = 0;  // the visitor (or the lower-numbered team)
        int preview = 3;  // 2 available, 3 none
        int box = 3;  // 0 available, 3 none
        int log = 3;  // 1 available, 3 none
        int spread = 0;  // -n first team favoured by n, n the second team, 0 even
        std::string sortText = "ZZZ";
        std::string text;  // the Game column
        int icon = kIconUnplayed;
        std::string boxNumber, boxTitle, logNumber, logTitle;
    };

    // Set by the opener before the modal run.
    LeagueBlocks* m_pBlocks = nullptr;
    ColorScheme* m_pColors = nullptr;
    char m_szNicknames[32][30] = {};
    int m_nTeamCities[32] = {};
    // In and out: the watch setting (0 never, 1 the user's team, 2 always) and the game speed.
    int m_nWatch = 0;
    int m_nGameSpeed = 3000;
    // Called after every simulate command (the Simulation window refills its lists).
    std::function<void()> m_refreshSimulation;
    // The preview of an unplayed game of the current stage: the team it is listed under, the
    // other team, the first team's site word and the point spread.
    std::function<void(int first, int second, int firstSite, int spread)> m_openPreview;
    // Out: the championship wrap-up ran during this visit.
    bool m_bSeasonComplete = false;

    CWeekScoreboardDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window (the league must be bound: BindLeague) ----
    void BindLeague();
    // "2004 Season, Week 3" and the like for a schedule entry 0-25.
    static std::string Caption(int year, int entry);
    // The spread n of a favourite with the given edge (first team: edge + 1; second: edge).
    static int SpreadFor(int edge);
    // Every team's display name and record text.
    void BuildDisplayNames();
    void BuildTeamRecords();
    // The games of schedule entry e, listed once each, with their index links.
    void BuildRows(int entry);
    // The list's sort rule: below 0 puts a first.
    static int CompareRows(const GameRow& a, const GameRow& b, int column);
    // The row text of a game just played.
    std::string PlayedRowText(const GameRow& row) const;

    const std::vector<GameRow>& Rows() const { return m_rows; }
    int ShownEntry() const { return m_nShownEntry; }
    const std::string& DisplayName(int t) const { return m_displayName[t]; }
    const std::string& RecordText(int t) const { return m_recordText[t]; }
    CWeekDriver& Driver() { return m_driver; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    afx_msg void OnPreviousWeek();
    afx_msg void OnNextWeek();
    afx_msg void OnShowNever();
    afx_msg void OnShowAlways();
    afx_msg void OnShowOnlyYourTeam();
    afx_msg void OnSimulateExhibition();
    afx_msg void OnSimulateUntilPlayoffs();
    afx_msg void OnSimulateSeason();
    afx_msg void OnSimulateSelected();
    afx_msg void OnSelectAll();
    afx_msg void OnRemoveSelections();
    afx_msg void OnSimulateWeek();
    afx_msg void OnColumnClick(NMHDR* hdr, LRESULT* result);
    afx_msg void OnClickGame(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillGameList();
    void SortList();
    void ShowWatchSetting();
    void SetWatch(int watch);
    void UpdateButtons();
    void KeepFocusOnEnabledButton();
    void ShowRunProgress();
    bool CurrentStageShown() const;
    int ItemOfRow(int row) const;
    void SetRowCells(int item, const GameRow& row);
    // Plays the shown stage's rows (all unplayed ones, or only the selected); then moves the
    // stage on when nothing of it is left to play. True when the stage moved on.
    bool SimulateShownStage(bool selectedOnly);
    void PlayRow(int row);
    void RunSeveralStages(int lastEntry);
    void OpenGameText(const std::string& number, const char* extension, const std::string& title);
    void ReadIndexLinks(int entry);

    CLeagueLogic m_logic;
    CWeekDriver m_driver;
    std::vector<GameRow> m_rows;
    int m_nKept[kRows] = {};
    int m_nShownEntry = 0;
    int m_nSortColumn = 0;
    bool m_bMultiWeekRun = false;
    bool m_bIndexWarned = false;
    std::string m_displayName[32];
    std::string m_recordText[32];
    SchemeBrushes m_brushes;
    CImageList m_images;
    CMarrBtn m_buttons[13];
};
