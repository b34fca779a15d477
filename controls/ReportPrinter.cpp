/*
 * Prints text reports through a device context, from the print dialog to the closed document.
 * RunPrint gets the printer, opens the document and first page, and builds a CReportPrinter; that
 * may shrink the font, prints the header and is then handed to the body. The body's lines end up
 * in PrintLine, which expands tabs, turns the page when the shared cursor is too low and moves the
 * cursor down. A failure stays recorded in the printer, and RunPrint reads it after the body, so a
 * body may ignore the return values.
 */
#include "controls/ReportPrinter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/CommonDialogs.h"
#include "platform/GdiObjects.h"
#include "platform/MessageBox.h"

constexpr int CReportPrinter::kTabColumns[9];

namespace {
constexpr size_t kLineMax = 255;  // an expanded line
constexpr size_t kParagraphLineMax = 999;
constexpr int kSmallestShare = 2;  // a fitted font is at least 1/2 of the printer's own size

// The font the device context prints in: the one selected, else the device's own.
FontSpec CurrentFont(const CDC& dc) {
    // A context in which nothing was selected reports the stock system font, so that one counts as
    // no selection.
    const CFont* font = dc.GetCurrentFont();
    if (font && font->IsCreated() && font != GetStockObject(SYSTEM_FONT)) return font->Traits();
    return dc.GetSink() ? dc.GetSink()->DefaultFont() : FontSpec();
}

std::string WithoutTrailingBlanks(std::string line) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}
}  // namespace

CReportPrinter::CReportPrinter(CDC* dc, CPoint* cursor, CPrintInfo* info)
    : m_pDC(dc), m_pCursor(cursor), m_pInfo(info) {
    // Text mode makes a unit one device pixel with y growing downwards. The comparisons with
    // HORZRES and VERTRES and the growing cursor depend on it, and the metrics must be read after
    // it.
    m_pDC->SetMapMode(MM_TEXT);
    CountCharsPerLine();
}

CReportPrinter::~CReportPrinter() {
    // The old font goes back first, because a font must not be deleted while it is selected;
    // m_pFittedFont is freed only after this body has run.
    if (m_pFittedFont && m_pOldFont) m_pDC->SelectObject(m_pOldFont);
}

void CReportPrinter::CountCharsPerLine() {
    TEXTMETRIC tm;
    m_pDC->GetTextMetrics(&tm);
    const int average = std::max<int>(1, tm.tmAveCharWidth);
    // A page 2400 pixels wide with an average width of 30 gives 2400 / 30 - 2 = 78 characters. The
    // floor of 10 keeps the wrapping width usable on a very narrow page.
    m_nCharsPerLine = std::max(10, m_pDC->GetDeviceCaps(HORZRES) / average - 2);
}

bool CReportPrinter::FitLines(const std::vector<std::string>& lines) {
    // The lines as they print: tabs expanded, trailing blanks dropped.
    std::vector<std::string> printed;
    printed.reserve(lines.size());
    size_t widest = 0;
    for (const std::string& line : lines) {
        printed.push_back(WithoutTrailingBlanks(ExpandLine(line.c_str())));
        widest = std::max(widest, printed.back().size());
    }
    const int characters = static_cast<int>(widest);
    const int page = m_pDC->GetDeviceCaps(HORZRES);
    // Column reports pad with blanks, so the count of characters is what must fit; the
    // measured width tells the same for a face whose letters differ in width.
    auto fits = [&] {
        // Both tests follow the font being tried: CountCharsPerLine renews the count after each
        // selection, and GetTextExtent measures in the selected font.
        if (characters > m_nCharsPerLine) return false;
        for (const std::string& line : printed)
            if (m_pDC->GetTextExtent(line).cx > page) return false;
        return true;
    };
    if (fits()) return true;
    const FontSpec own = CurrentFont(*m_pDC);
    // A font height may be negative, which means character height instead of cell height. The
    // search runs on the plain size and the sign is put back for each font.
    const int size = std::abs(own.height);
    // The first size tried is the one the character count asks for; smaller ones follow
    // when the face's rounding needs them. The smallest size stays selected when even it is
    // too wide: the report loses the least there.
    const int smallest = std::max(1, size / kSmallestShare);
    // With size 40, 80 characters per line and a widest line of 100, this asks for 40 * 80 / 100 =
    // 32, and the search may go down to 20. The wide type keeps the product from overflowing.
    const int asked = static_cast<int>(static_cast<long long>(size) * m_nCharsPerLine / std::max(1, characters));
    // The upper bound of size - 1 makes the first try smaller even when only the measured width
    // failed. The inner max keeps the bounds in order for clamp when size is 1 or less.
    for (int height = std::clamp(asked, smallest, std::max(smallest, size - 1)); height >= smallest; --height) {
        LOGFONT lf;
        lf.lfHeight = own.height < 0 ? -height : height;
        lf.lfWeight = own.weight;
        lf.lfItalic = own.italic ? 1 : 0;
        std::snprintf(lf.lfFaceName, LF_FACESIZE, "%s", own.face.c_str());
        auto font = std::make_unique<CFont>();
        if (!font->CreateFontIndirect(&lf)) return false;
        CFont* old = m_pDC->SelectObject(font.get());
        // Only the first selection returns the context's original font; later ones return a fitted
        // font that the next line frees.
        if (!m_pFittedFont) m_pOldFont = old;
        // This frees the previously fitted font, which is allowed only now that the new one is
        // selected in its place.
        m_pFittedFont = std::move(font);
        CountCharsPerLine();
        if (fits()) return true;
    }
    return false;
}

int CReportPrinter::LineHeight() const { return m_pDC->GetTextExtent("W").cy; }

// Nothing clears the flag again, so one bad page marks the whole print as failed. The print
// information is optional.
void CReportPrinter::Fail() {
    m_bFailed = true;
    if (m_pInfo) m_pInfo->m_bContinuePrinting = FALSE;
}

int CReportPrinter::PrintPageHeader() {
    m_pCursor->y = 0;
    // If the top left corner lies outside the clipping region, the page has no usable area.
    if (!m_pDC->PtVisible(0, 0)) {
        Fail();
        return -1;
    }
    const std::string title = AfxGetAppName();
    m_pDC->TextOut(0, 0, title);
    const int height = title.empty() ? LineHeight() : m_pDC->GetTextExtent(title).cy;
    // Leaves one blank line under the title: a title 50 high puts the first report line at 100.
    m_pCursor->y += 2 * height;
    return 1;
}

std::string CReportPrinter::ExpandLine(const char* text) {
    std::string line;
    int tabs = 0;
    for (const char* p = text ? text : ""; *p && line.size() < kLineMax; ++p) {
        // Without the unsigned type, characters from 0x80 up could be negative and would be turned
        // into blanks.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != 0x7F) {  // the single-byte text's printable characters
            line += static_cast<char>(c);
            continue;
        }
        line += ' ';
        if (c != '\t') continue;
        // The column depends on how many tabs came before, not on the current length. In
        // "Name\tPos\tAge", Pos starts at 18 and Age at 25. A 20-character name is already past
        // 18, so it gets just the one blank added above.
        const size_t column = static_cast<size_t>(kTabColumns[std::min(tabs, 8)]);
        ++tabs;
        while (line.size() < column && line.size() < kLineMax) line += ' ';
    }
    return line;
}

int CReportPrinter::PrintLine(const char* text) {
    const int lineHeight = LineHeight();
    const int pageHeight = m_pDC->GetDeviceCaps(VERTRES);
    // With a page of 3000 and a line height of 50, a line at 2949 still prints, while one at 2950
    // goes to a new page.
    if (pageHeight - lineHeight <= m_pCursor->y) {
        m_pDC->EndPage();
        if (m_pInfo) ++m_pInfo->m_nCurPage;
        m_pCursor->y = 0;
        if (m_pDC->StartPage() <= 0) {
            Fail();
            m_pCursor->y = pageHeight;  // the next line tries the page break again
            return -1;
        }
        if (PrintPageHeader() < 0) {
            Fail();
            m_pCursor->y = pageHeight;
            return -1;
        }
    }
    const std::string line = ExpandLine(text);
    m_pDC->TextOut(0, m_pCursor->y, line);
    // Empty text has no height of its own to measure, so a blank line advances by the height of a
    // "W".
    m_pCursor->y += line.empty() ? lineHeight : m_pDC->GetTextExtent(line).cy;
    return 1;
}

int CReportPrinter::PrintParagraph(const char* text) {
    const std::string all = text ? text : "";
    // Empty text prints nothing and counts as success, whereas PrintLine prints a blank line for
    // it.
    if (all.empty()) return 1;
    // A line never holds more than a printed line can show, so nothing is cut off.
    const size_t width = std::min<size_t>({static_cast<size_t>(m_nCharsPerLine), kLineMax, kParagraphLineMax});
    if (all.size() <= width) return PrintLine(all.c_str());

    size_t pos = 0;
    while (pos < all.size()) {
        std::string line;
        size_t next;
        if (all.size() - pos <= width) {
            line = all.substr(pos);
            next = all.size();
        } else {
            const std::string span = all.substr(pos, width);
            const size_t space = span.rfind(' ');
            if (space != std::string::npos) {
                // With width 10, "the quick brown fox" breaks at the blank at 9: "the quick" is
                // printed and the next line starts at 10. Stepping over the blank also guarantees
                // progress when it is the first character.
                line = span.substr(0, space);
                next = pos + space + 1;
            } else {
                // A word as long as a line: broken where the line ends.
                line = span;
                next = pos + width;
                // Drops the blank right after a full-width piece, so that the next line does not
                // start with it.
                if (next < all.size() && all[next] == ' ') ++next;
            }
        }
        if (PrintLine(line.c_str()) < 0) return -1;
        pos = next;
    }
    return 1;
}

namespace {

PrintOutcome RunPrint(const std::string& documentName, const std::vector<std::string>* fitTo,
                      const std::function<void(CReportPrinter&)>& body, CWnd* parent) {
    CPrintDialog dialog(
        FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE | PD_RETURNDC,
        parent);
    if (dialog.DoModal() != IDOK) return PrintOutcome::Cancelled;
    HDC hdc = dialog.GetPrinterDC();
    if (!hdc) hdc = dialog.CreatePrinterDC();
    if (!hdc) return PrintOutcome::Failed;

    CDC dc;
    dc.Attach(hdc);
    dc.SetMapMode(MM_LOENGLISH);  // the printer switches to text mode
    CPoint cursor(0, 0);
    CPrintInfo info;
    bool ok = dc.StartDoc(documentName.c_str()) > 0;
    // StartPage is called only when the document was started.
    bool pageOpen = ok && dc.StartPage() > 0;
    ok = ok && pageOpen;
    if (ok) {
        info.m_bContinuePrinting = TRUE;
        // The printer lives in this block so that its destructor restores the old font before the
        // context is deleted.
        CReportPrinter printer(&dc, &cursor, &info);
        // Done before the header so that header and lines share one font. The result is ignored
        // because a report that is still too wide prints anyway.
        if (fitTo) printer.FitLines(*fitTo);
        if (printer.PrintPageHeader() < 0) ok = false;
        body(printer);
        if (printer.Failed()) ok = false;
    }
    // The last page is still open here, since PrintLine ends a page only when it needs another. If
    // it cannot be ended, the document is aborted.
    if (dc.EndPage() > 0) {
        if (dc.EndDoc() <= 0) ok = false;
    } else {
        dc.AbortDoc();
        ok = false;
    }
    dc.DeleteDC();
    return ok ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace

PrintOutcome PrintReport(const std::string& documentName, const std::function<void(CReportPrinter&)>& body,
                         CWnd* parent) {
    return RunPrint(documentName, nullptr, body, parent);
}

PrintOutcome PrintReport(const std::string& documentName, const std::vector<std::string>& lines, CWnd* parent) {
    return RunPrint(
        documentName, &lines,
        [&lines](CReportPrinter& printer) {
            for (const std::string& line : lines) printer.PrintLine(line);
        },
        parent);
}

const char* PrintFailureText() { return "The report could not be printed."; }
