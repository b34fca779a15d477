#pragma once
// CAlmanacDlg: the "Almanac" window: the league's statistics, record books, honours, finances
// and cities. Lists with nothing to show in the first season are marked "##" and answer a
// click with a message.
#include "app/CommandWindow.h"
#include "history/HistoryScreen.h"

class CAlmanacDlg : public CCommandWindow {
public:
    enum { IDD = 226 };
    enum { IDC_LIST = 1011 };  // the list of commands
    // The entries in row order.
    enum Entry {
        kIndividualStats,
        kTeamStats,
        kTeamVersusTeam,
        kTeamPerformances,
        kBowlWinners,
        kCareerRecords,
        kSingleSeasonRecords,
        kSingleGameRecords,
        kPlayoffGameRecords,
        kTeamSeasonRecords,
        kTeamGameRecords,
        kTeamPlayoffGameRecords,
        kPlayersOfWeek,
        kSeasonAwards,
        kPlayerOfYear,
        kCoachOfYear,
        kLegendOfGame,
        kFirstDraftPick,
        kHallOfFame,
        kBalanceSheet,
        kFranchiseValue,
        kAttendanceReport,
        kStadiumOverview,
        kCityInformation,
        kGMPerformances,
        kEntries
    };

    CAlmanacDlg();

    void FillList();
    void ApplyColors() override;
    // Runs an entry as a click on its row would: nothing while its screen has not landed,
    // else its refusal or its screen.
    void RunCommand(int entry);
    CommandRefusal Refusal(int entry) const;

    // Rules, callable without a window: whether an entry is available for the number of
    // season-history records and the current record's first award.
    static bool IsAvailable(int entry, int histories, int firstAward);
    static const char* EntryText(int entry);
    static int EntryIcon(int entry);
    // Whether the entry's screen has landed (its row in kEntryTable has an opener).
    static bool IsBuilt(int entry);
    // The openers of the entries whose screens have landed: the individual and team
    // statistics, First Draft Pick, Franchise Value, Stadium Overview (the user's ticket prices
    // are written back after OK) and City Information.
    void OpenIndividualStats(int entry);
    void OpenTeamStats(int entry);
    void OpenFirstSelections(int entry);
    void OpenFranchiseValues(int entry);
    void OpenStadiumOverview(int entry);
    void OpenCityRankings(int entry);
    // The records, honours and league reports, by entry (AlmanacHistoryScreens.cpp).
    void OpenHistoryScreen(int entry);

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // The league, the colours, the team names and the player report's opener.
    void FillScreenInputs(HistoryScreenInputs& screen);
    // Hands a franchise screen the league, the colours and the teams' cities and nicknames.
    template <class Screen>
    void GiveLeague(Screen& screen) const;
    int Histories() const;
    int FirstAward() const;
};
