/*
 * Shows five year-end grades as coloured digits on a chalkboard picture. OnInitDialog turns the
 * scores into a grid of cells once, so the year, team text, scores and colours must be set before
 * the dialog runs. OnPaint then only reads those cells: it copies the digits from the strip onto
 * an in-memory board and stretches the finished board into the window. The static functions that
 * work out captions, colours and cells need no window.
 */
#include "season/YearEndEvaluationDlg.h"

#include <algorithm>
#include <cstdio>

#include "controls/SchemeColors.h"
#include "platform/DC.h"
#include "platform/DataExchange.h"

namespace {

// The board fills the screen from the top left; Continue sits centred under it.
const DialogTemplate kEvaluation = {
    CYearEndEvaluationDlg::IDD,
    "Drex the Referee",
    {0, 0, 302, 253},
    {"Arial", 7},
    {
        {CYearEndEvaluationDlg::IDC_CONTINUE, Ctl::Button, {116, 232, 70, 14}, "Continue", BS_OWNERDRAW},
        {CYearEndEvaluationDlg::IDC_BOARD, Ctl::Picture, {7, 7, 20, 20}, ""},
    },
    DS_CENTER};

// Where a number goes on the board (board pixels): the left of each place, the top of each row.
constexpr int kPlaceX[CYearEndEvaluationDlg::kPlaces] = {217, 227, 243};
// Narrower than a strip cell, so that a digit stops where the next place begins: 217 + 10 = 227
// and 227 + 16 = 243.
constexpr int kPlaceWidth[CYearEndEvaluationDlg::kPlaces] = {10, 16, 16};
// Indexed by the Row enum, so the order here must follow it.
constexpr int kRowY[CYearEndEvaluationDlg::kRows] = {28, 59, 90, 121, 183};
// The strip's cells hold the digit 3 pixels in; the narrow hundreds place starts 3 further.
constexpr int kCellInset = 3, kHundredsInset = 3;

}  // namespace

const DialogTemplate& CYearEndEvaluationDlg::Template() { return kEvaluation; }

CYearEndEvaluationDlg::CYearEndEvaluationDlg() : CDialog(kEvaluation) {}

CYearEndEvaluationDlg::~CYearEndEvaluationDlg() = default;

BEGIN_MESSAGE_MAP(CYearEndEvaluationDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

std::string CYearEndEvaluationDlg::Caption(int year, const char* team) {
    return std::to_string(year) + " evaluation for the " + (team ? team : "");
}

// The hundreds digit is tested first because 100 has a tens digit of 0 and would otherwise come
// out cyan. Below 100 the tens digit decides: 59 gives 5 and light green, 60 gives 6 and orange. A
// negative value counts as 0 and is cyan.
int CYearEndEvaluationDlg::ColourRow(int value) {
    const int v = std::clamp(value, 0, 999);
    if (v / 100 == 1) return kYellow;
    const int tens = v / 10 % 10;
    return tens <= 2 ? kCyan : tens <= 5 ? kLightGreen : tens <= 7 ? kOrange : kYellow;
}

// Splits the clamped value and finds the digit's place in the strip. For 85 the hundreds place is
// blank, the tens place reads from x = 8 * 25 + 3 = 203 and the ones place from 5 * 25 + 3 = 128,
// both from the yellow row at y = 112.
CYearEndEvaluationDlg::DigitCell CYearEndEvaluationDlg::Cell(int value, int row, int place) {
    const int v = std::clamp(value, 0, 999);
    const int hundreds = v / 100, tens = v / 10 % 10, ones = v % 10;
    DigitCell c;
    c.digit = place == kHundreds ? hundreds : place == kTens ? tens : ones;
    // Leading zeros are blanked, but a zero after a hundreds digit stays: 7 shows as one digit,
    // 100 keeps both zeros. The ones place is never blanked, so 0 still shows a digit.
    if (place == kTens && hundreds == 0 && tens == 0) c.digit = kBlank;
    if (place == kHundreds && hundreds == 0) c.digit = kBlank;
    // The largest real source x is 9 * 25 + 6 = 231, far below kSkipFrom, so OnPaint can tell a
    // blank from a digit by srcX alone.
    c.srcX =
        c.digit == kBlank ? kNoSource : c.digit * kDigitWidth + kCellInset + (place == kHundreds ? kHundredsInset : 0);
    c.srcY = ColourRow(v);
    c.dstX = kPlaceX[place];
    c.dstY = kRowY[row];
    return c;
}

int CYearEndEvaluationDlg::RowValue(int row) const {
    switch (row) {
    case kRowTeamPerformance: return m_scores.teamPerformance;
    case kRowFranchiseValue: return m_scores.franchiseValue;
    case kRowProfitLoss: return m_scores.profitLoss;
    case kRowRosterStrength: return m_scores.rosterStrength;
    default: return m_scores.yearEnd;
    }
}

void CYearEndEvaluationDlg::SetTeamText(const std::string& city, const std::string& nickname) {
    // The nickname is the part the user knows his team by: the city gives way first.
    std::string text = city + " " + nickname;
    // A text of exactly kTeamTextSize characters is already too long, since the buffer also holds
    // the terminating zero.
    if (static_cast<int>(text.size()) >= kTeamTextSize) {
        // The 2 stands for the blank and the terminator. A nickname of 10 letters leaves 24 for
        // the city, and 24 + 1 + 10 = 35 fills the buffer. From 34 letters on there is no room
        // left: the city is dropped and the nickname itself is cut at 35.
        const int room = kTeamTextSize - 2 - static_cast<int>(nickname.size());
        text = room > 0 ? city.substr(0, room) + " " + nickname : nickname.substr(0, kTeamTextSize - 1);
    }
    std::snprintf(m_szTeam, sizeof m_szTeam, "%s", text.c_str());
}

// Only the top left corner comes from the picture control; its size is ignored and the extent is a
// share of the client area. Without the control the board starts at 0, 0. A client area of 1000 by
// 800 gives a board of 953 by 689, fractions dropped.
CRect CYearEndEvaluationDlg::BoardRect() const {
    CRect client, board;
    GetClientRect(&client);
    const CWnd* picture = GetDlgItem(IDC_BOARD);
    CPoint origin(0, 0);
    if (picture) {
        picture->GetWindowRect(&board);
        ScreenToClient(&board);
        origin = CPoint(board.left, board.top);
    }
    const int width = static_cast<int>(kBoardShareX * client.Width());
    const int height = static_cast<int>(kBoardShareY * client.Height());
    return CRect(origin.x, origin.y, origin.x + width, origin.y + height);
}

void CYearEndEvaluationDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BOARD, m_stcBoard);
}

BOOL CYearEndEvaluationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Stands in when the opener gave no colour scheme, so the button and the brushes can be set up
    // without a null test at each use.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnContinue.SetUp(IDC_CONTINUE, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);

    SetWindowText(Caption(m_nYear, m_szTeam).c_str());
    // The cells are fixed from here on: a later change to m_scores does not reach the screen
    // unless they are worked out again.
    for (int row = 0; row < kRows; ++row)
        for (int place = 0; place < kPlaces; ++place) m_cells[row][place] = Cell(RowValue(row), row, place);
    return TRUE;
}

HBRUSH CYearEndEvaluationDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CYearEndEvaluationDlg::OnPaint() {
    // Must be constructed before the early return below: it validates the update region, and
    // without that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CBitmap board, digits;
    // Both pictures are loaded afresh for each paint, so the digits land on an unmarked board. If
    // either fails to load, nothing is drawn.
    if (!board.LoadBitmap(kBoardPicture) || !digits.LoadBitmap(kDigitStrip)) return;
    CDC boardDC, digitDC;
    boardDC.CreateCompatibleDC(&dc);
    digitDC.CreateCompatibleDC(&dc);
    CBitmap* oldBoard = boardDC.SelectObject(&board);
    CBitmap* oldDigits = digitDC.SelectObject(&digits);
    for (const auto& row : m_cells)
        for (int place = 0; place < kPlaces; ++place) {
            const DigitCell& cell = row[place];
            if (cell.srcX >= kSkipFrom) continue;
            // Digits are placed in board pixels before the stretch, so they scale and move
            // together with the board.
            boardDC.BitBlt(cell.dstX, cell.dstY, kPlaceWidth[place], kDigitHeight, &digitDC, cell.srcX, cell.srcY,
                           SRCCOPY);
        }
    const CRect at = BoardRect();
    dc.StretchBlt(at.left, at.top, at.Width(), at.Height(), &boardDC, 0, 0, kBoardWidth, kBoardHeight, SRCCOPY);
    // GDI does not delete a bitmap that is still selected into a device context, so the original
    // ones go back before the locals are destroyed.
    boardDC.SelectObject(oldBoard);
    digitDC.SelectObject(oldDigits);
}

void CYearEndEvaluationDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
