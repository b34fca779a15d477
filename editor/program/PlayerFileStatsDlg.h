#pragma once
// "Player File Statistics": how many players the file holds in each position group and in all,
// and their average overall rating tier beside the normal average of each row. The main
// window's Player File Statistics command computes the figures and opens it; nothing comes back.
#include <string>

#include "controls/MarrBtn.h"
#include "league/PlayerFile.h"
#include "editor/program/EditorLook.h"

class CPlayerFileStatsDlg : public CEditorDialog {
public:
    enum { IDD = 131 };
    static constexpr int kRows = 17;  // groups 1-16 at rows 0-15, all players at row 16
    static constexpr int kAllPlayers = 16;
    static int CountId(int row) { return 1011 + 2 * row; }
    static int AverageId(int row) { return 1010 + 2 * row; }

    struct Figures {
        int count[kRows] = {};
        int average[kRows] = {};  // tiers in hundredths, truncated
    };
    // Every player in use counts in his position's group and in all players; a position
    // outside the table counts in all players only.
    static Figures Compute(const CPlayerFile& file);
    // Hundredths as "1.24" ("0.05", "0.00").
    static std::string AverageText(int hundredths);

    explicit CPlayerFileStatsDlg(CWnd* parent = nullptr);

    // In.
    Figures m_figures;

protected:
    BOOL OnInitDialog() override;

private:
    CMarrBtn m_btnExit;
};
