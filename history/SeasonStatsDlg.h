#pragma once
// CSeasonStatsDlg, "Statistics during Season": one player's regular-season games of one season,
// a row per game he played, with one category's statistics and the opponent with the score; a
// diamond marks each game won, lost or other. The current season comes from the season lines in
// memory, a past one from the save's season archive. The player report opens it on a season row
// in the category it shows; it is read-only.
#include <string>
#include <vector>

#include "controls/MarrBtn.h"
#include "controls/MarrList.h"
#include "history/HistoryScreen.h"
#include "history/IndividualStatCategories.h"

class CSeasonStatsDlg : public CHistoryScreenDlg {
public:
    enum { IDD = 184 };
    enum { IDC_GAMES = 1011 };
    static constexpr int kIconWon = 110, kIconLost = 109, kIconOther = 112;

    // Set by the opener (and the inputs of every history screen).
    std::string m_strPlayerName;  // "First Last Jr."
    int m_nCategory = kCategoryPassing;
    int m_nYear = 0;  // the season shown
    int m_nPlayer = 0;

    // Where the season's 16 lines are.
    enum class LineSource { kNone, kCurrent, kArchive };
    struct Row {
        int icon = kIconOther;
        std::vector<std::string> cells;
    };

    CSeasonStatsDlg();
    static const DialogTemplate& Template();

    // ---- rules, callable without a window ----
    // Finds the season's first line: in memory for the current season, else the player's
    // archive slot of that year (the first line's place in the archive); kNone when no slot has it.
    LineSource FindFirstLine(int& first) const;
    std::string Caption(bool found) const;
    // The column headings of the category, "Team" first and "Opp" last.
    std::vector<std::string> Headings() const;
    // Reads the season's lines (showing the archive's message when it is missing or damaged);
    // false when nothing could be read.
    bool LoadLines(LineSource source, int first);
    // A row for every game he played, in line order.
    std::vector<Row> BuildRows() const;

    CMarrList m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnReturnInList(NMHDR* hdr, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    PlayerSeasonLine m_lines[PlayerSeasonLine::kLinesPerPlayer] = {};
    CMarrBtn m_btnExit;
};
