/*
 * Builds a print job in memory as documents, pages and positioned texts. The flags m_inDoc and
 * m_inPage decide whether a print step is accepted: an accepted step changes the last entry of
 * m_docs, a refused one returns -1 and leaves the documents as they were. RecordingSink gets each
 * step first, so its call log holds the refused ones too. CreatePrinterDC picks the surface and
 * wraps it in a DC that shares its ownership.
 */
#include "platform/Printing.h"

#include <algorithm>

PrintJobSink::PrintJobSink(const PrinterSetup& setup) : RecordingSink(setup.width, setup.height), m_setup(setup) {}

CRect PrintJobSink::Bounds() const { return CRect(0, 0, m_setup.width, m_setup.height); }

int PrintJobSink::DeviceCaps(int index) const {
    // The base class would answer 96 here. With the default setup, 4800 units at 600 dpi make a
    // width of 8 inches.
    if (index == LOGPIXELSX || index == LOGPIXELSY) return m_setup.dpi;
    return DrawSink::DeviceCaps(index);
}

void PrintJobSink::Text(const TextRun& run) {
    RecordingSink::Text(run);
    // Text drawn outside an open page stays in the call log but reaches no page.
    if (!m_inPage || m_docs.empty() || m_docs.back().pages.empty()) return;
    m_docs.back().pages.back().texts.push_back({run.origin, run.text, run.style.font});
}

int PrintJobSink::StartDoc(const std::string& title) {
    RecordingSink::StartDoc(title);
    if (m_inDoc) return -1;
    PrintedDocument doc;
    doc.title = title;
    m_docs.push_back(doc);
    m_inDoc = true;
    return 1;
}

int PrintJobSink::StartPage() {
    RecordingSink::StartPage();
    if (!m_inDoc || m_inPage) return -1;
    // The order check comes first, so a call out of order does not use up the countdown. After
    // FailStartPage(2) one page starts (2 to 1), the next fails (1 to 0), and later ones start
    // again.
    if (m_failStartPage > 0 && --m_failStartPage == 0) return -1;
    m_docs.back().pages.emplace_back();
    m_inPage = true;
    return 1;
}

int PrintJobSink::EndPage() {
    RecordingSink::EndPage();
    if (!m_inPage) return -1;
    m_inPage = false;
    return 1;
}

int PrintJobSink::EndDoc() {
    RecordingSink::EndDoc();
    if (!m_inDoc || m_inPage) return -1;
    m_docs.back().ended = true;
    m_inDoc = false;
    return 1;
}

int PrintJobSink::AbortDoc() {
    RecordingSink::AbortDoc();
    // Unlike EndDoc, this is accepted while a page is open, and closes both levels at once.
    if (!m_inDoc) return -1;
    m_docs.back().aborted = true;
    m_inDoc = false;
    m_inPage = false;
    return 1;
}

size_t PrintJobSink::PageCount() const { return m_docs.empty() ? 0 : m_docs.back().pages.size(); }

std::vector<std::string> PrintJobSink::PageLines(size_t page) const {
    std::vector<std::string> lines;
    if (m_docs.empty() || page >= m_docs.back().pages.size()) return lines;
    std::vector<PrintedText> texts = m_docs.back().pages[page].texts;
    // Sorts a copy, so the page keeps its print order; being stable, the sort leaves texts at the
    // same point in that order.
    std::stable_sort(texts.begin(), texts.end(), [](const PrintedText& a, const PrintedText& b) {
        return a.at.y != b.at.y ? a.at.y < b.at.y : a.at.x < b.at.x;
    });
    for (const auto& t : texts) lines.push_back(t.text);
    return lines;
}

std::string PrintJobSink::Text() const {
    std::string out;
    for (size_t p = 0; p < PageCount(); ++p) {
        if (p > 0) out += "\f";
        for (const auto& line : PageLines(p)) out += line + "\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------

namespace {

PrinterSinkFactory& Factory() {
    static PrinterSinkFactory factory;
    return factory;
}

std::shared_ptr<PrintJobSink>& Last() {
    static std::shared_ptr<PrintJobSink> last;
    return last;
}

// A printer DC keeps its surface alive for as long as the handle lives.
class PrinterDC : public CDC {
public:
    explicit PrinterDC(std::shared_ptr<DrawSink> sink) : CDC(sink.get()), m_sink(std::move(sink)) {}

private:
    std::shared_ptr<DrawSink> m_sink;
};

}  // namespace

void SetPrinterSinkFactory(PrinterSinkFactory factory) { Factory() = std::move(factory); }

HDC CreatePrinterDC(const PrinterSetup& setup) {
    std::shared_ptr<DrawSink> sink;
    if (Factory()) {
        // The factory takes no setup, and on this path Last() keeps the earlier headless job, if
        // there was one.
        sink = Factory()();
        if (!sink) return nullptr;
    } else {
        auto job = std::make_shared<PrintJobSink>(setup);
        Last() = job;
        sink = job;
    }
    CDC* handle = new PrinterDC(sink);
    AdoptDCHandle(handle);
    return handle;
}

std::shared_ptr<PrintJobSink> LastPrintJob() { return Last(); }
