#pragma once
// "Set Miscellaneous Data": the three league settings of the player file, the year the
// simulation begins, the salary cap and the initial draft order (one list per pick, its teams
// in alphabetical order, each list showing its pick's number tile). The main window opens it on
// copies and takes them back after OK; every team must then pick exactly once.
#include <string>

#include "controls/MarrBtn.h"
#include "league/PlayerFile.h"
#include "editor/program/EditorLook.h"
#include "editor/program/TileCombo.h"

class CMiscDataDlg : public CEditorDialog {
public:
    enum { IDD = 129 };
    enum : int { IDC_START_YEAR = 1007, IDC_SALARY_CAP = 1008 };
    static constexpr int kPicks = CPlayerFile::kDraftSlots;
    // The list of pick 1-32: three columns of ids.
    static int PickListId(int pick);
    // The pick of a list id, 0 for none.
    static int PickOfList(int id);

    static constexpr int kFirstYear = 1000, kLastYear = 9999;
    static constexpr int kLeastCap = 200, kMostCap = 30000;
    static constexpr const char* kYearTitle = "Choose New Year";
    static constexpr const char* kYearText = "The year must be set between 1000 and 9999";
    // The start years the players allow, named when the year typed lies outside them.
    static std::string BirthYearsText(CPlayerFile::YearSpan births);
    static constexpr const char* kCapTitle = "Choose New Cap Value";
    static constexpr const char* kCapText =
        "The salary must be set between 200 and 30000 (which is from $20 million to $3 billion)";
    static constexpr const char* kOrderTitle = "Choose New Draft Order";

    explicit CMiscDataDlg(CWnd* parent = nullptr);

    // In and out: the start year, the salary cap ($100,000) and the draft order (team numbers).
    int m_nStartYear = CPlayerFile::kDefaultStartYear;
    int m_nSalaryCap = CPlayerFile::kDefaultSalaryCap;
    int m_nDraftOrder[kPicks] = {};
    // In: the 32 team names, team n at place n - 1.
    const std::string* m_pTeamNames = nullptr;
    // In: the birth years of the file's players (empty for none): the file keeps only players
    // born in the hundred years up to its first season, so they bound the start year.
    CPlayerFile::YearSpan m_births;
    // Out: 1 after OK.
    int m_nResult = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnSelChangePick(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    std::string TeamName(int team) const;
    CMarrBtn m_btnOK, m_btnCancel;
    CTileCombo m_cboPicks[kPicks];
    std::string m_strSorted[kPicks];  // the team names in the lists' order
};
