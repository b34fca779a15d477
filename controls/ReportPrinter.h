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
// that prints the lines.
#include <functional>
#include <string>

#include "platform/Printing.h"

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

    CDC* m_pDC;
    CPoint* m_pCursor;
    CPrintInfo* m_pInfo;
    int m_nCharsPerLine = 10;
    bool m_bFailed = false;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Runs a print command: the print dialog, the printer's device context, the document and
// its first page, the page header, then `body`. Cancelled when the user cancels the dialog;
// Failed when there is no printer or a document, page or header could not be printed — the
// caller tells the user (PrintFailureText), a failed print is never silent.
PrintOutcome PrintReport(const std::string& documentName, const std::function<void(CReportPrinter&)>& body,
                         CWnd* parent = nullptr);
const char* PrintFailureText();
