#pragma once
// Printing: a printer DC draws into a print job.
//
// Headless, the job is a PrintJobSink: documents, pages and the text printed on each page,
// readable by tests (job->PageLines(0) or job->Text()). A toolkit backend installs a factory
// that makes its own printer surface (a DrawSink whose StartDoc/StartPage/EndPage/EndDoc
// drive a real printer or a PDF file); the print code does not change.
//
//   HDC hdc = CreatePrinterDC();            // what the print dialog hands out
//   CDC dc;  dc.Attach(hdc);
//   dc.StartDoc("Roster");  dc.StartPage();
//   dc.TextOut(0, y, line);  ...
//   dc.EndPage();  dc.EndDoc();
//   dc.DeleteDC();                          // releases the printer DC
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DC.h"
#include "platform/RecordingSink.h"

// The page of the headless printer: letter paper at 600 dots per inch less the margins, in a
// monospaced 12-point face, so reports padded with spaces line up.
struct PrinterSetup {
    int dpi = 600;
    int width = 4800;
    int height = 6360;
    FontSpec defaultFont{"Courier New", -100};
};

struct PrintedText {
    CPoint at;
    std::string text;
    FontSpec font;
};

struct PrintedPage {
    std::vector<PrintedText> texts;  // in the order printed
};

struct PrintedDocument {
    std::string title;
    std::vector<PrintedPage> pages;
    bool ended = false;
    bool aborted = false;
};

class PrintJobSink : public RecordingSink {
public:
    explicit PrintJobSink(const PrinterSetup& setup = PrinterSetup());

    CRect Bounds() const override;
    int DeviceCaps(int index) const override;
    FontSpec DefaultFont() const override { return m_setup.defaultFont; }
    void Text(const TextRun& run) override;
    // Results are 1, or -1 out of order (a page outside a document, a page ended twice).
    int StartDoc(const std::string& title) override;
    int StartPage() override;
    int EndPage() override;
    int EndDoc() override;
    int AbortDoc() override;

    const std::vector<PrintedDocument>& Documents() const { return m_docs; }
    // Texts of one page of the last document, top to bottom (left to right on one row).
    std::vector<std::string> PageLines(size_t page) const;
    size_t PageCount() const;
    // The last document as text: lines end with "\n", pages are separated by "\f".
    std::string Text() const;
    // Makes the n-th StartPage from now fail (1 = the next one), to test a failing printer.
    void FailStartPage(int n) { m_failStartPage = n; }

private:
    PrinterSetup m_setup;
    std::vector<PrintedDocument> m_docs;
    bool m_inDoc = false;
    bool m_inPage = false;
    int m_failStartPage = 0;
};

// Makes the printer surface of a new printer DC; a toolkit backend installs one. Without it
// printer DCs print into a headless PrintJobSink.
using PrinterSinkFactory = std::function<std::shared_ptr<DrawSink>()>;
void SetPrinterSinkFactory(PrinterSinkFactory factory);

// A new printer DC handle; release it with DeleteDC (or a CDC attached to it). Null when the
// printer cannot be opened.
HDC CreatePrinterDC(const PrinterSetup& setup = PrinterSetup());
// The headless job of the most recent printer DC (kept after the DC is released), or null.
std::shared_ptr<PrintJobSink> LastPrintJob();

// The print information a print command carries through its job.
struct CPrintInfo {
    UINT m_nCurPage = 1;
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bPreview = FALSE;
    UINT m_nNumPreviewPages = 0;
    CRect m_rectDraw;
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
