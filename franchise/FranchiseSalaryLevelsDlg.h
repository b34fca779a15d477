#pragma once
// CFranchiseSalaryLevelsDlg: "Franchise Player Salary Levels", for each of the 16 position
// groups the highest salary of the current contract year in the league and the average of the
// five and of the twenty highest (a franchise player earns the top-five average). The player
// report's "Franchise Salaries" button opens it; it changes nothing.
#include "franchise/FranchiseScreen.h"

class CFranchiseSalaryLevelsDlg : public CFranchiseScreen {
public:
    enum { IDD = 204 };
    enum { IDC_LEVELS = 1011 };
    enum { kColPosition, kColTop, kColTop5, kColTop20, kColumns };

    CFranchiseSalaryLevelsDlg();
    static const DialogTemplate& Template();

    // ---- Rules, callable without a window ----
    struct Level {
        int top = 0;  // $10,000
        int top5 = 0;
        int top20 = 0;
    };
    // The salaries of group g (1-16) over every player record, whatever his team; only salaries
    // above 0 count, and an average is over the players found (0 when none).
    static Level LevelOf(const PlayerRecord* players, int count, int group);

protected:
    BOOL OnInitDialog() override;

private:
    CMarrList m_list;
    CMarrBtn m_btnExit;
};
