#pragma once
// CYearEndEvaluationDlg: the year-end evaluation screen. At the end of every season the owner's
// grades of the user (Team Performance, Franchise Value, Profit/Loss, Roster Strength and the
// Year-End Score) are shown on a chalkboard held up by the referee, each number painted from a
// strip of coloured digits: cyan below 30, light green to 59, orange to 79, yellow from 80.
// The season rollover opens it once a season; Continue or the close box ends it and nothing
// is handed back.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/Static.h"
#include "season/OwnerEvaluation.h"

class CYearEndEvaluationDlg : public CDialog {
public:
    enum { IDD = 225 };
    enum {
        IDC_CONTINUE = IDOK,
        IDC_BOARD = 1530,
    };
    // The pictures: the board with its labels and the referee, and the strip of digits.
    static constexpr UINT kBoardPicture = 226, kDigitStrip = 227;
    static constexpr int kBoardWidth = 430, kBoardHeight = 378;
    static constexpr int kDigitWidth = 25, kDigitHeight = 28;
    // Colour rows of the strip (source y): white is never used.
    static constexpr int kCyan = 28, kLightGreen = 56, kOrange = 84, kYellow = 112;
    // A blank place has no source (any source x from here on is skipped).
    static constexpr int kBlank = 99, kNoSource = 9999, kSkipFrom = 999;
    // The board's rows, top to bottom, and the places of a number.
    enum Row { kRowTeamPerformance, kRowFranchiseValue, kRowProfitLoss, kRowRosterStrength, kRowYearEnd, kRows };
    enum Place { kHundreds, kTens, kOnes, kPlaces };
    // The part of the client area the board is stretched to.
    static constexpr double kBoardShareX = 0.9535, kBoardShareY = 0.8617;
    static constexpr int kTeamTextSize = 36;

    // One place of one row: its digit (or kBlank), where it comes from in the strip and where
    // it goes on the board (board pixels).
    struct DigitCell {
        int digit = kBlank;
        int srcX = kNoSource;
        int srcY = kCyan;
        int dstX = 0;
        int dstY = 0;
    };

    // Set by the opener before the modal run.
    int m_nYear = 0;
    char m_szTeam[kTeamTextSize] = {};  // city name, a blank and the nickname
    GeneralManagerScores m_scores;
    ColorScheme* m_pColors = nullptr;

    // Worked out when the screen opens.
    DigitCell m_cells[kRows][kPlaces];

    CYearEndEvaluationDlg();
    ~CYearEndEvaluationDlg() override;
    static const DialogTemplate& Template();

    // The rules, with no window.
    static std::string Caption(int year, const char* team);
    // The number's digit, source and destination for one place of one row.
    static DigitCell Cell(int value, int row, int place);
    // The colour row of a number.
    static int ColourRow(int value);
    // The number a row shows.
    int RowValue(int row) const;
    // The team text the opener gives: the city, a blank and the nickname, cut to fit.
    void SetTeamText(const std::string& city, const std::string& nickname);
    // The board's rectangle in the client area (the picture control's place and the stretch).
    CRect BoardRect() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CMarrBtn m_btnContinue;
    CStatic m_stcBoard;
    SchemeBrushes m_brushes;
};
