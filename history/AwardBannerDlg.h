#pragma once
// The banner screens of the four awards (AwardFamily.h): last season's winner drawn in picture
// letters on the award's banner. "View List" opens the award's list of winners of every
// finished season. The Almanac opens them once a season has finished; they change nothing.
//   CBowlWinnerDlg     "Quorvane Bowl Winner"  the champion's city and nickname
//   CCoachOfYearDlg    "Coach of the Year"     the coach's name
//   CLegendOfGameDlg   "Legend of the Game"    the retiring player's name
//   CPlayerOfYearDlg   "Player of the Year"    the player's name
// A banner picture that cannot be loaded is left out; the rest is drawn.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "history/AwardFamily.h"
#include "history/HistoryScreen.h"

class CAwardBannerDlg : public CHistoryScreenDlg {
public:
    enum { IDC_VIEW_LIST = 1547, IDC_BANNER = 1548 };

    CAwardBannerDlg(AwardFamily::Award award, const DialogTemplate& tmpl);
    static DialogTemplate MakeTemplate(UINT idd, const char* caption);
    AwardFamily::Award Award() const { return m_award; }

    // ---- rules, callable without a window ----
    // The banner's four lines, from the last finished season.
    std::vector<AwardFamily::Line> Lines() const;
    // The three pictures' paths: background, large letters, small letters.
    std::vector<std::string> PicturePaths() const;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg void OnViewList();
    DECLARE_MESSAGE_MAP()

private:
    void FitToBanner();

    AwardFamily::Award m_award;
    CMarrBtn m_btnViewList, m_btnExit;
};

class CBowlWinnerDlg : public CAwardBannerDlg {
public:
    enum { IDD = 233 };
    CBowlWinnerDlg();
};

class CCoachOfYearDlg : public CAwardBannerDlg {
public:
    enum { IDD = 235 };
    CCoachOfYearDlg();
};

class CLegendOfGameDlg : public CAwardBannerDlg {
public:
    enum { IDD = 239 };
    CLegendOfGameDlg();
};

class CPlayerOfYearDlg : public CAwardBannerDlg {
public:
    enum { IDD = 237 };
    CPlayerOfYearDlg();
};
