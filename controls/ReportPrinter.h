#pragma once
// CReportPrinter: prints plain text reports one line at a time, top to bottom, in the
// printer's default font, with tab columns measured in characters, automatic page breaks and
// a page header with the application title. The print command owns the device context, the
// cursor and the print information; the printer only moves the cursor and turns the pages.
//
//   CReportPrinter printer(&dc, &cursor, &info);
//   printer.PrintPageHeader();
//   printer.PrintLine("Name\tPos\tAge");
//   printer.PrintParagraph(longText);   // word-wrapped
//
// PrintReport runs a whole print command (dialog, printer, document, pages) around a body
// that prints the lines, or around a report's lines; a report whose lines are wider than the
// page is printed in a smaller size of the printer's font, so that every column is on the
// paper.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Printing.h"

class CFont;
class CWnd;

class CReportPrinter {
public:
    CReportPrinter(CDC* dc, CPoint* cursor, CPrintInfo* info);
    ~CReportPrinter();
    CReportPrinter(const CReportPrinter&) = delete;
    CReportPrinter& operator=(const CReportPrinter&) = delete;

    // 1, or -1 when the top of the page cannot be printed on.
    int PrintPageHeader();
    // 1, or -1 when a new page was needed and could not be started.
    int PrintLine(const char* text);
    int PrintLine(const std::string& text) { return PrintLine(text.c_str()); }
    // Word-wrapped to the characters per line; a word longer than a line is broken.
    int PrintParagraph(const char* text);
    int PrintParagraph(const std::string& text) { return PrintParagraph(text.c_str()); }

    int CharsPerLine() const { return m_nCharsPerLine; }
    // Before the page header: when the widest of `lines` (as printed, without its trailing
    // blanks) is longer than a line, selects the largest smaller size of the device context's
    // font in which it fits, down to half the size (a report wider than that is cut at the
    // page's edge). The characters per line follow the font. True when every line fits.
    bool FitLines(const std::vector<std::string>& lines);
    // Whether any page could not be started or had no room for its header.
    bool Failed() const { return m_bFailed; }

    // Tab columns, in characters; the ninth and every later tab go to the last one.
    static constexpr int kTabColumns[9] = {18, 25, 32, 39, 46, 53, 60, 67, 74};
    // The expanded form of a line: control characters as blanks, tabs padded to the columns,
    // at most 255 characters.
    static std::string ExpandLine(const char* text);

private:
    int LineHeight() const;
    void Fail();
    void CountCharsPerLine();

    CDC* m_pDC;
    CPoint* m_pCursor;
    CPrintInfo* m_pInfo;
    int m_nCharsPerLine = 10;
    bool m_bFailed = false;
    std::unique_ptr<CFont> m_pFittedFont;  // selected by FitLines
    CFont* m_pOldFont = nullptr;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Runs a print command: the print dialog, the printer's device context, the document and
// its first page, the page header, then `body`. Cancelled when the user cancels the dialog;
// Failed when there is no printer or a document, page or header could not be printed — the
// caller tells the user (PrintFailureText), a failed print is never silent.
PrintOutcome PrintReport(const std::string& documentName, const std::function<void(CReportPrinter&)>& body,
                         CWnd* parent = nullptr);
// The same for a report made of lines: one PrintLine each, in a font in which the widest fits
// the page (FitLines).
PrintOutcome PrintReport(const std::string& documentName, const std::vector<std::string>& lines,
                         CWnd* parent = nullptr);
const char* PrintFailureText();
