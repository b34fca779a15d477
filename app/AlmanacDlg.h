#pragma once
// CAlmanacDlg: the "Almanac" window: the league's statistics, record books, honours, finances
// and cities. Lists with nothing to show in the first season are marked "##" and answer a
// click with a message.
#include "app/CommandWindow.h"
#include "history/HistoryScreen.h"

class CAlmanacDlg : public CCommandWindow {
public:
    enum { IDD = 226 };
    static constexpr int kEntries = 25;

    CAlmanacDlg();

    void FillList();
    void ApplyColors() override;
    void RunCommand(int entry);

    // Rules, callable without a window: whether an entry is available for the number of
    // season-history records and the current record's first award (word 1398).
    static bool IsAvailable(int entry, int histories, int firstAward);
    static const char* EntryText(int entry);
    static int EntryIcon(int entry);

    CMarrList m_list;
    // Opens a player's report from the screens this window opens (empty: player rows open nothing).
    PlayerReportOpener m_openPlayerReport;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int Histories() const;
    int FirstAward() const;
    // The current season's individual and team statistics, each handed the entry that opened it.
    void OpenIndividualStats(int entry);
    void OpenTeamStats(int entry);
    void FillScreenInputs(HistoryScreenInputs& screen);
};
