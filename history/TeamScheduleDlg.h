#pragma once
// CTeamScheduleDlg, "Team Schedule": one team's games in one part of one season (exhibition,
// regular season or playoffs) with the opponent and site, the result, the attendance and the
// weather, a marker per game for win, tie, loss, not yet played and no game, and the season's
// tickets sold and stadium capacity. A game whose box score or play-by-play log was kept shows
// a glyph that opens the file in the game-text viewer. The current season comes from the live
// schedule, every earlier one from the season history. Read-only; it prints the list. The
// standings, the statistics screens and the Simulation window's "View Schedules" open it.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"

class CTeamScheduleDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 207 };
    enum {
        IDC_GAMES = 1011,
        IDC_TEAM = 1127,
        IDC_YEAR = 1128,
        IDC_PRINT = 1129,
        IDC_TICKETS_SOLD = 1511,
        IDC_CAPACITY = 1512,
        IDC_EXHIBITION = 1514,
        IDC_REGULAR_SEASON = 1515,
        IDC_PLAYOFFS = 1516,
    };
    enum { kColWeek, kColOpponent, kColResult, kColAttendance, kColWeather, kColBox, kColLog, kColumns };
    // Row markers of the icon strip.
    static constexpr int kIconWin = 16, kIconTie = 6, kIconLoss = 1, kIconUnplayed = 9, kIconNoGame = 13;
    // Glyph cells: the box-score and log glyphs, or none.
    static constexpr int kGlyphBox = 0, kGlyphLog = 1, kGlyphNone = 3;
    static constexpr int kNeutralSiteMark = 10000;  // added to a past game's attendance

    // A kept game text: its 8-digit file number and its title.
    struct GameLink {
        bool found = false;
        std::string number;
        std::string title;
    };
    // One listed schedule slot.
    struct ScheduleRow {
        int slot = 0;  // schedule entry 0-25
        int icon = kIconNoGame;
        bool played = false;
        std::string label;  // "Week 3", "W. Card"
        std::string opponent;  // "at Bexley Gulls", "BEXLEY GULLS", "OPEN"
        std::string result;  // "W, 24-17"
        std::string attendance;  // hundreds text
        int weather = 0;  // weather code of a played game
        GameLink box, log;
    };

    // Set by the opener before the modal run (and the inputs of every history screen).
    int m_nTeam = 0;
    int m_nSeasonPart = kScheduleRegularSeason;

    CTeamScheduleDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The schedule entries of a part, first and last.
    static int FirstSlot(int part);
    static int LastSlot(int part);
    // The row label of a schedule entry: "Week n" or the playoff round.
    static std::string SlotLabel(int slot);
    // "Sunny, 72": the printed form of a weather code.
    static std::string PrintedWeather(int code);
    // The season shown; the current year when the screen opens.
    int Year() const { return m_nYear; }
    void SetYear(int year) { m_nYear = year; }
    // The rows of the part shown, with the links to their game texts.
    void BuildRows();
    // The season's stadium capacity and season tickets sold, hundreds of seats.
    int Capacity() const;
    int TicketsSold() const;
    // The printed report of the rows as the list holds them.
    std::vector<std::string> PrintLines() const;
    const std::vector<ScheduleRow>& Rows() const { return m_rows; }

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnExhibition();
    afx_msg void OnRegularSeason();
    afx_msg void OnPlayoffs();
    afx_msg void OnPrint();
    afx_msg void OnSelchangeTeam();
    afx_msg void OnSelchangeYear();
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void ShowPart(int part);
    void LatchPartButton();
    bool CurrentSeason() const;
    void ReadGameLinks();
    void OpenGameText(const GameLink& link, const char* extension);

    int m_nYear = 0;
    bool m_bWarned[2] = {};  // a damaged index was reported (box scores, logs)
    std::vector<ScheduleRow> m_rows;
    CMarrCombo m_cboTeam;
    CMarrCombo m_cboYear;
    CMarrBtn m_btnExit, m_btnPrint, m_btnExhibition, m_btnRegularSeason, m_btnPlayoffs;
};
