/*
 * Shows one game's text file in a rich edit box and prints it when asked. Opening the dialog reads
 * the file piece by piece, lets a leading marker character choose the colour, and appends the rest
 * behind the text already there. Printing reads the file afresh rather than taking the text on
 * screen, so it uses longer pieces and drops the colours. Both paths share the marker test and the
 * message for a file that won't open. The opener must set the path, title and colours before the
 * dialog is created.
 */
#include "storage/GameTextViewerDlg.h"
#include "controls/RichTextPieces.h"
#include "controls/SchemeColors.h"

#include <cstdio>
#include <cstring>

#include "platform/DC.h"
#include "controls/ReportPrinter.h"

namespace {
// The buttons are owner-drawn because the dialog attaches its own button controls to them. Exit
// carries IDOK and has no entry in the message map, so closing is left to CDialog.
const DialogTemplate kGameText = {CGameTextDlg::IDD,
                                  "Game Text",
                                  {0, 0, 420, 280},
                                  {"Arial", 8},
                                  {
                                      {CGameTextDlg::kTextId,
                                       Ctl::RichEdit,
                                       {7, 7, 406, 244},
                                       "",
                                       ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL},
                                      {CGameTextDlg::kPrintId, Ctl::Button, {132, 259, 70, 14}, "Print", BS_OWNERDRAW},
                                      {IDOK, Ctl::Button, {218, 259, 70, 14}, "Exit", BS_OWNERDRAW},
                                  },
                                  DS_CENTER};

const char* const kMissingText = "Unable to load file. Saved game is missing.";
const char* const kMissingTitle = "Game Load Error";

// The line end of a piece is kept for the viewer and dropped for printing.
std::string WithoutLineEnd(const char* piece) {
    // Strips every trailing '\r' and '\n', so "abc\r\n" gives "abc" and a bare line end gives an
    // empty string, which the print loop tests for.
    std::string s = piece;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}
}  // namespace

const DialogTemplate& CGameTextDlg::Template() { return kGameText; }

CGameTextDlg::CGameTextDlg() : CDialog(kGameText) {}

BEGIN_MESSAGE_MAP(CGameTextDlg, CDialog)
    ON_BN_CLICKED(CGameTextDlg::kPrintId, &CGameTextDlg::OnPrint)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

bool CGameTextDlg::IsMarker(char c) {
    return c == kTitleMarker || c == kHeadingMarker || c == kVisitorMarker || c == kHomeMarker || c == kPlainMarker;
}

// On false, color is left untouched, so a caller may read it only after true. The plain marker
// falls to the default case: IsMarker has it removed while the colour stays.
bool CGameTextDlg::MarkerColor(char c, COLORREF& color) {
    switch (c) {
    case kTitleMarker: color = kTitleColor; return true;
    case kHomeMarker: color = kHomeColor; return true;
    case kVisitorMarker: color = kVisitorColor; return true;
    case kHeadingMarker: color = kTextColor; return true;
    default: return false;
    }
}

void CGameTextDlg::SetColor(COLORREF color) { SetSelectionStyle(m_text, false, color); }

BOOL CGameTextDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Stands in when the opener set no scheme, so that c can be read below without a test for
    // null.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_logic.m_pColors = m_pColors;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnPrint.SetUp(kPrintId, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    SetWindowText(m_strTitle.substr(0, 79).c_str());
    m_text.SubclassDlgItem(kTextId, this);

    PARAFORMAT pf;
    pf.dwMask = PFM_TABSTOPS;
    pf.cTabCount = 16;
    // Tab stops are in twips, 1440 to the inch: the first lies at 1800 (1.25 inches), then one
    // every half inch up to 12600.
    for (int k = 0; k < 16; ++k) pf.rgxTabs[k] = 1800 + 720 * k;
    m_text.SetParaFormat(pf);

    FILE* fp = m_strFilePath.empty() ? nullptr : std::fopen(m_strFilePath.c_str(), "r");
    // An empty path ends here too. The dialog closes with IDOK, the same result as Exit, so the
    // opener can't tell a missing file from a normal close.
    if (!fp) {
        m_logic.ShowMessage(kMissingText, kMissingTitle, 0);
        EndDialog(IDOK);
        return TRUE;
    }
    m_text.SetReadOnly(TRUE);
    m_text.SetBackgroundColor(FALSE, c.stripe1);
    long end = m_text.GetTextLength();
    m_text.SetSel(end, end);
    // Text before the first coloured marker takes this colour.
    SetColor(kTextColor);
    // A line longer than a read arrives in pieces; each piece is shown as a line of its own.
    char piece[kReadPiece + 1];
    while (std::fgets(piece, sizeof piece, fp)) {
        COLORREF color;
        const bool marker = IsMarker(piece[0]);
        // The colour is set before the insertion so that the new text takes it. "*Punt" becomes "
        // Punt" in the visitor colour, and a following "@Return" keeps that colour but loses its
        // "@".
        if (MarkerColor(piece[0], color)) SetColor(color);
        std::string shown = "   ";
        shown += marker ? piece + 1 : piece;
        // Lines end in "\r\n" on disk; the text keeps one line end.
        if (shown.size() >= 2 && shown[shown.size() - 2] == '\r' && shown.back() == '\n')
            shown.erase(shown.size() - 2, 1);
        m_text.SetSel(end, end);
        m_text.ReplaceSel(shown.c_str());
        // The length is asked for again because the next piece must go in behind this one.
        end = m_text.GetTextLength();
    }
    std::fclose(fp);
    return TRUE;
}

void CGameTextDlg::OnPrint() { PrintGameText(); }

bool CGameTextDlg::PrintGameText() {
    FILE* fp = m_strFilePath.empty() ? nullptr : std::fopen(m_strFilePath.c_str(), "r");
    if (!fp) {
        m_logic.ShowMessage(kMissingText, kMissingTitle, 0);
        return false;
    }
    // The callback reads through fp, so the file may be closed only after PrintReport has
    // returned.
    const PrintOutcome outcome = PrintReport("", [fp](CReportPrinter& printer) {
        char line[kPrintPiece + 1];
        bool lineStart = true;  // the piece begins a line of the file
        while (std::fgets(line, sizeof line, fp)) {
            const size_t length = std::strlen(line);
            const bool lineEnd = length > 0 && line[length - 1] == '\n';
            const char* text = IsMarker(line[0]) ? line + 1 : line;
            const std::string plain = WithoutLineEnd(text);
            // An empty text prints nothing: a bare marker at the end of the file, or the line
            // end left over from a line read in two pieces. A blank line of the file stays a
            // blank line.
            if (!plain.empty()) printer.PrintParagraph(plain);
            else if (lineStart && lineEnd) printer.PrintLine("");
            // With 255 characters before a line end, the first read fills up without reaching it
            // and the second holds "\n" alone; lineStart is false by then, so no blank line is
            // printed.
            lineStart = lineEnd;
        }
    });
    std::fclose(fp);
    if (outcome == PrintOutcome::Failed) m_logic.ShowMessage(PrintFailureText(), "Print", 0);
    // True says only that the file could be opened; a failed print has shown its own message.
    return true;
}

HBRUSH CGameTextDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

// OnCtlColor hands these brushes out while the window lives, so they are released only on its
// destruction.
void CGameTextDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
