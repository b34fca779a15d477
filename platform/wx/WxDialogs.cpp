// Message boxes and the common dialogs (file open and save, colour, print) as the toolkit's own.
#include "platform/CommonDialogs.h"
#include "platform/wx/Text1252.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxDrawSink.h"
#include "platform/wx/WxInternal.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace {
std::string g_answerPrintWith;  // a PDF file the next print dialog answers with, for tests
bool g_answerPrint = false;
}  // namespace

namespace wxui {
void AnswerNextPrintDialog(const std::string& pdfFile) {
    g_answerPrint = true;
    g_answerPrintWith = pdfFile;
}
}  // namespace wxui

int WxBackend::MessageBox(CWnd* owner, const std::string& text, const std::string& caption, UINT type) {
    long style = 0;
    UINT buttons = type & MB_TYPEMASK;
    switch (buttons) {
    case MB_OKCANCEL:
    case MB_RETRYCANCEL: style = wxOK | wxCANCEL; break;
    case MB_YESNO: style = wxYES_NO; break;
    case MB_YESNOCANCEL:
    case MB_ABORTRETRYIGNORE: style = wxYES_NO | wxCANCEL; break;
    default: style = wxOK; break;
    }
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONASTERISK: style |= wxICON_INFORMATION; break;
    default: break;
    }
    if ((type & 0xF00) == MB_DEFBUTTON2) style |= wxNO_DEFAULT;
    wxMessageDialog box(TopWindowFor(owner), ToWx(text), ToWx(caption), style);
    if (buttons == MB_RETRYCANCEL) box.SetOKCancelLabels("&Retry", "Cancel");
    if (buttons == MB_ABORTRETRYIGNORE) box.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
    int r = box.ShowModal();
    switch (buttons) {
    case MB_RETRYCANCEL: return r == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return r == wxID_YES ? IDABORT : r == wxID_NO ? IDRETRY : IDIGNORE;
    case MB_YESNO: return r == wxID_YES ? IDYES : IDNO;
    case MB_YESNOCANCEL: return r == wxID_YES ? IDYES : r == wxID_NO ? IDNO : IDCANCEL;
    case MB_OKCANCEL: return r == wxID_OK ? IDOK : IDCANCEL;
    default: return IDOK;
    }
}

int WxBackend::FileDialog(CWnd* owner, FileDialogRequest& request) {
    // Filters come as "Text (*.txt)|*.txt||"; the toolkit wants no empty pairs at the end.
    std::string filter = request.filter;
    while (!filter.empty() && filter.back() == '|') filter.pop_back();
    if (filter.empty()) filter = "All files (*.*)|*";
    long style = request.open ? wxFD_OPEN : wxFD_SAVE;
    if (request.flags & OFN_OVERWRITEPROMPT) style |= wxFD_OVERWRITE_PROMPT;
    if (request.open && (request.flags & OFN_FILEMUSTEXIST)) style |= wxFD_FILE_MUST_EXIST;
    std::string dir = request.initialDir, name = request.fileName;
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) {
        if (dir.empty()) dir = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    wxFileDialog dlg(TopWindowFor(owner),
                     request.title.empty() ? wxString(request.open ? "Open" : "Save As") : ToWx(request.title),
                     PathToWx(dir), PathToWx(name), PathToWx(filter), style);
    if (dlg.ShowModal() != wxID_OK) return IDCANCEL;
    std::string path = PathFromWx(dlg.GetPath());
    std::string base = path.substr(path.find_last_of('/') + 1);
    if (!request.defaultExt.empty() && base.find('.') == std::string::npos) path += "." + request.defaultExt;
    request.fileName = path;
    return IDOK;
}

int WxBackend::ColorDialog(CWnd* owner, ColorDialogRequest& request) {
    wxColourData data;
    data.SetChooseFull((request.flags & CC_FULLOPEN) != 0);
    data.SetColour(WxColour(request.color));
    if (request.customColors)
        for (int i = 0; i < 16; ++i) data.SetCustomColour(i, WxColour(request.customColors[i]));
    wxColourDialog dlg(TopWindowFor(owner), &data);
    if (dlg.ShowModal() != wxID_OK) return IDCANCEL;
    const wxColourData& got = dlg.GetColourData();
    request.color = FromWxColour(got.GetColour());
    if (request.customColors)
        for (int i = 0; i < 16; ++i)
            if (got.GetCustomColour(i).IsOk()) request.customColors[i] = FromWxColour(got.GetCustomColour(i));
    return IDOK;
}

int WxBackend::PrintDialog(CWnd* owner, PrintDialogRequest& request) {
    if (g_answerPrint) {
        g_answerPrint = false;
        request.outputFile = g_answerPrintWith;
        SetNextPrintTarget(g_answerPrintWith);
        return IDOK;
    }
    // The toolkit's print dialog only answers when it runs as part of a print job: on its own it
    // hands back a cancel whatever the user pressed, so nothing was ever printed. The report is
    // recorded now and the dialog comes up when it is complete; cancelling it prints nothing.
    AskForPrinterAtEndOfDocument(TopWindowFor(owner), !(request.flags & PD_NOPAGENUMS),
                                 !(request.flags & PD_HIDEPRINTTOFILE), request.copies > 0 ? request.copies : 1);
    request.outputFile.clear();
    return IDOK;
}
