#pragma once
// CAllLeagueAwardsDlg, "All-League Awards": every award of one season in a fixed order: the
// eight single awards, then the first and the second all-league teams by position. A season
// box chooses the season (the latest with its awards when it opens). Winners of the user's
// team that season are drawn red (blue for a coach, or a player no longer in the league), other
// players who are still in the league green; a player's row opens his report, the listed
// players for Prev and Next. Print prints the list. The Almanac's "Season Awards" opens it once
// the first season's awards are given; it changes nothing.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrCombo.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/ReportList.h"

class CAllLeagueAwardsDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 242 };
    enum { IDC_AWARDS = 1011, IDC_SEASON = 1128, IDC_PRINT = 1129 };
    enum { kColAward, kColPlayer, kColTeam, kColumns };
    static constexpr int kRows = 56;
    static constexpr int kIconAward = 111, kIconFirstString = 109, kIconSecondString = 112;
    static constexpr const char* kNotYetAwarded = "Not Yet Awarded";

    CAllLeagueAwardsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // The first season-history record the box offers: 0 once the current season's awards are
    // given, else 1; and the box's years, newest first.
    int FirstOffered() const;
    std::vector<int> Years() const;
    // The year shown and its record.
    int Year() const { return m_nYear; }
    void SetYear(int year) { m_nYear = year; }
    // The row's label ("Player of the Year", "All-League First-String Quarterback").
    static std::string Label(int row);
    // The first word of the row's winner's last name in a season-history record.
    static int NameWord(int row);
    // The 56 rows of the year shown; item data the winner's player index, -1 when there is
    // none to open.
    std::vector<ReportRow> BuildRows() const;
    std::vector<std::string> PrintLines(const std::vector<ReportRow>& rows) const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangeSeason();
    afx_msg void OnClickList(NMHDR* hdr, LRESULT* result);
    afx_msg void OnPrint();
    DECLARE_MESSAGE_MAP()

private:
    int Histories() const;

    int m_nYear = 0;
    CMarrCombo m_cboSeason;
    CMarrBtn m_btnExit, m_btnPrint;
};
