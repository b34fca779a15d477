// Printer DCs on the toolkit. A print job is kept as pages of drawing calls, measured with the
// toolkit's glyphs at the job's resolution; when the document ends it goes to a PDF file
// (cairo) or through the toolkit's printing to the printer chosen in the print dialog (CUPS,
// or whatever file printer the user picked there).
#include "platform/Printing.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxDrawSink.h"
#include "platform/wx/WxInternal.h"

#include <functional>
#include <memory>
#include <vector>

#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/weakref.h>

#ifdef QRV_HAVE_CAIRO_PDF
#include <cairo-pdf.h>
#include <cairo.h>
#endif

namespace {

constexpr int kDpi = 300;  // device units of a printer DC per inch
constexpr int kMargin = 150;  // half an inch on every side

std::string g_nextPdf;

// The print dialog the next printer DC shows when its document ends (see AskForPrinterAtEndOfDocument).
struct PrinterQuestion {
    bool ask = false;
    wxWindow* parent = nullptr;
    bool pageNumbers = false;
    bool printToFile = false;
    int copies = 1;
};
PrinterQuestion g_nextQuestion;

using PageOp = std::function<void(DrawSink&)>;
using Page = std::vector<PageOp>;

// The paper of the chosen printer, in device units.
CSize PaperSize() {
    wxSize mm(216, 279);  // letter
    if (wxThePrintPaperDatabase)
        if (wxPrintPaperType* p = wxThePrintPaperDatabase->FindPaperType(CurrentPrintData().GetPaperId())) {
            wxSize tenths = p->GetSize();  // tenths of a millimetre
            if (tenths.x > 0 && tenths.y > 0) mm = wxSize(tenths.x / 10, tenths.y / 10);
        }
    if (CurrentPrintData().GetOrientation() == wxLANDSCAPE) std::swap(mm.x, mm.y);
    return CSize(mm.x * kDpi * 10 / 254, mm.y * kDpi * 10 / 254);
}

class ReplayPrintout : public wxPrintout {
public:
    ReplayPrintout(const std::string& title, const std::vector<Page>& pages, CSize printable, FontSpec font)
        : wxPrintout(ToWx(title)), m_pages(pages), m_printable(printable), m_font(std::move(font)) {}
    bool HasPage(int page) override { return page >= 1 && page <= static_cast<int>(m_pages.size()); }
    void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
        *minPage = *from = 1;
        *maxPage = *to = static_cast<int>(m_pages.size());
    }
    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        if (!dc || !HasPage(page)) return false;
        int ppiX = 0, ppiY = 0;
        GetPPIPrinter(&ppiX, &ppiY);
        double scale = ppiX > 0 ? static_cast<double>(ppiX) / kDpi : 1.0;
        dc->SetUserScale(scale, scale);
        // The job's page starts at the paper's corner: the report keeps the same margin as in
        // a PDF file of its own.
        WxDrawSink sink(*dc, CPoint(kMargin, kMargin), m_printable, m_font);
        for (const PageOp& op : m_pages[static_cast<size_t>(page - 1)]) op(sink);
        return true;
    }

private:
    const std::vector<Page>& m_pages;
    CSize m_printable;
    FontSpec m_font;
};

// Hands the keys back, when it goes, to the window that had them when it was made (or to the
// given window); the window is brought to the front too, so that the window manager makes it
// active again.
class KeysBack {
public:
    explicit KeysBack(wxWindow* top) : m_focus(wxWindow::FindFocus()), m_top(top) {
        if (!m_top && m_focus) m_top = wxGetTopLevelParent(m_focus);
    }
    ~KeysBack() {
        if (m_top && m_top->IsShown()) m_top->Raise();
        if (m_focus && m_focus->IsShownOnScreen()) m_focus->SetFocus();
        else if (m_top && m_top->IsShown()) m_top->SetFocus();
    }
    KeysBack(const KeysBack&) = delete;
    KeysBack& operator=(const KeysBack&) = delete;

private:
    wxWeakRef<wxWindow> m_focus;
    wxWeakRef<wxWindow> m_top;
};

class WxPrintSink : public DrawSink {
public:
    WxPrintSink(std::string pdf, PrinterQuestion question)
        : m_pdf(std::move(pdf)), m_question(question), m_paper(PaperSize()) {}

    CRect Bounds() const override { return CRect(0, 0, m_paper.cx - 2 * kMargin, m_paper.cy - 2 * kMargin); }
    int DeviceCaps(int index) const override {
        switch (index) {
        case LOGPIXELSX:
        case LOGPIXELSY: return kDpi;
        case PHYSICALWIDTH: return m_paper.cx;
        case PHYSICALHEIGHT: return m_paper.cy;
        default: return DrawSink::DeviceCaps(index);
        }
    }
    // The printer's own font: a monospaced 12-point face, so reports padded with spaces line up.
    FontSpec DefaultFont() const override { return FontSpec{"Courier New", -(12 * kDpi / 72)}; }
    CSize MeasureText(const std::string& text, const FontSpec& font) const override {
        return WxTextExtent(MeasuringDC(), text, font);
    }
    TEXTMETRIC Metrics(const FontSpec& font) const override { return WxTextMetrics(MeasuringDC(), font); }

    void SetClip(const CRect* clip) override {
        bool has = clip != nullptr;
        CRect r = clip ? *clip : CRect();
        Add([has, r](DrawSink& s) { s.SetClip(has ? &r : nullptr); });
    }
    void FillRect(const CRect& rect, COLORREF color) override {
        Add([=](DrawSink& s) { s.FillRect(rect, color); });
    }
    void Rectangle(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override {
        Add([=](DrawSink& s) { s.Rectangle(rect, pen, brush); });
    }
    void Ellipse(const CRect& rect, const PenSpec& pen, const BrushSpec& brush) override {
        Add([=](DrawSink& s) { s.Ellipse(rect, pen, brush); });
    }
    void Line(CPoint from, CPoint to, const PenSpec& pen) override {
        Add([=](DrawSink& s) { s.Line(from, to, pen); });
    }
    void SetPixel(CPoint at, COLORREF color) override {
        Add([=](DrawSink& s) { s.SetPixel(at, color); });
    }
    void Text(const TextRun& run) override {
        Add([run](DrawSink& s) { s.Text(run); });
    }
    void FocusRect(const CRect&) override {}
    void Blit(const BlitArgs& args) override {
        if (!args.src) return;
        auto src = std::make_shared<BitmapData>(*args.src);
        std::shared_ptr<BitmapData> mask = args.mask ? std::make_shared<BitmapData>(*args.mask) : nullptr;
        BlitArgs copy = args;
        Add([copy, src, mask](DrawSink& s) {
            BlitArgs a = copy;
            a.src = src.get();
            a.mask = mask.get();
            s.Blit(a);
        });
    }

    int StartDoc(const std::string& title) override {
        if (m_inDoc) return -1;
        m_inDoc = true;
        m_title = title;
        m_pages.clear();
        return 1;
    }
    int StartPage() override {
        if (!m_inDoc || m_inPage) return -1;
        m_inPage = true;
        m_pages.emplace_back();
        return 1;
    }
    int EndPage() override {
        if (!m_inPage) return -1;
        m_inPage = false;
        return 1;
    }
    int EndDoc() override {
        if (!m_inDoc) return -1;
        m_inDoc = false;
        m_inPage = false;
        bool ok = m_pdf.empty() ? PrintOnPrinter() : WritePdf();
        m_pages.clear();
        return ok ? 1 : -1;
    }
    int AbortDoc() override {
        m_inDoc = m_inPage = false;
        m_pages.clear();
        return 1;
    }

private:
    void Add(PageOp op) {
        if (m_inPage) m_pages.back().push_back(std::move(op));
    }

    bool PrintOnPrinter() {
        wxPrintDialogData data(CurrentPrintData());
        if (m_question.ask) {
            data.SetAllPages(true);
            data.EnablePageNumbers(m_question.pageNumbers);
            data.EnableSelection(false);
            data.EnablePrintToFile(m_question.printToFile);
            data.SetNoCopies(m_question.copies);
        }
        wxPrinter printer(&data);
        ReplayPrintout out(m_title, m_pages, Bounds().Size(), DefaultFont());
        // The print dialog and the job's progress box leave no window active when they close:
        // the keys go back to the screen that printed, as after any other dialog.
        const KeysBack keysBack(m_question.parent);
        if (printer.Print(m_question.ask ? m_question.parent : nullptr, &out, m_question.ask)) {
            // The next report starts from the printer and paper chosen now.
            if (m_question.ask) CurrentPrintData() = printer.GetPrintDialogData().GetPrintData();
            return true;
        }
        // A dialog the user cancelled printed nothing, and nothing failed.
        return m_question.ask && wxPrinter::GetLastError() == wxPRINTER_CANCELLED;
    }

    bool WritePdf() {
#ifdef QRV_HAVE_CAIRO_PDF
        double pt = 72.0 / kDpi;
        cairo_surface_t* surface = cairo_pdf_surface_create(m_pdf.c_str(), m_paper.cx * pt, m_paper.cy * pt);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            return false;
        }
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ToWx(m_title).utf8_str());
        for (const Page& page : m_pages) {
            cairo_t* cr = cairo_create(surface);
            cairo_scale(cr, pt, pt);
            cairo_translate(cr, kMargin, kMargin);
            {
                wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
                WxDrawSink sink(dc, CPoint(0, 0), Bounds().Size(), DefaultFont());
                for (const PageOp& op : page) op(sink);
            }
            cairo_show_page(cr);
            cairo_destroy(cr);
        }
        cairo_surface_finish(surface);
        bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        return ok;
#else
        return false;
#endif
    }

    std::string m_pdf;
    PrinterQuestion m_question;
    CSize m_paper;
    std::string m_title;
    bool m_inDoc = false;
    bool m_inPage = false;
    std::vector<Page> m_pages;
};

}  // namespace

wxPrintData& CurrentPrintData() {
    static wxPrintData data;
    return data;
}

void SetNextPrintTarget(const std::string& pdfFile) {
    g_nextPdf = pdfFile;
    g_nextQuestion = PrinterQuestion();
}

void AskForPrinterAtEndOfDocument(wxWindow* parent, bool pageNumbers, bool printToFile, int copies) {
    g_nextPdf.clear();
    g_nextQuestion = PrinterQuestion{true, parent, pageNumbers, printToFile, copies};
}

void InstallPrinterSinkFactory() {
    SetPrinterSinkFactory([]() -> std::shared_ptr<DrawSink> {
        auto sink = std::make_shared<WxPrintSink>(g_nextPdf, g_nextQuestion);
        g_nextQuestion = PrinterQuestion();  // one question per print dialog
        return sink;
    });
}
