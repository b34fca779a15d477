/*
 * Shows the file, colour and print dialogs by filling a request, passing it to the current backend
 * and reading the answer back. Flags and most other settings are read from the public structures
 * when DoModal runs, so callers change them between construction and DoModal. The colour and print
 * dialogs copy results into their structures only on IDOK, while the file dialog's getters read
 * the request itself.
 */
#include "platform/CommonDialogs.h"

#include "platform/Gdi.h"
#include "platform/Printing.h"

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                         CWnd* parent)
    : m_pParent(parent) {
    m_request.open = openFileDialog != FALSE;
    m_request.defaultExt = defExt ? defExt : "";
    m_request.fileName = fileName ? fileName : "";
    m_request.filter = filter ? filter : "";
    m_ofn.Flags = flags;
    m_ofn.lpstrDefExt = defExt;
}

INT_PTR CFileDialog::DoModal() {
    m_request.flags = m_ofn.Flags;
    m_request.initialDir = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    m_request.title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "";
    int r = CurrentBackend().FileDialog(m_pParent, m_request);
    // The extension is added only to a confirmed name that has none: with "txt", "plan" becomes
    // "plan.txt", while "plan.v2" stays as it is. The default is given without its dot.
    if (r == IDOK && !m_request.defaultExt.empty() && GetFileExt().empty())
        m_request.fileName += "." + m_request.defaultExt;
    return r;
}

std::string CFileDialog::GetPathName() const { return m_request.fileName; }

std::string CFileDialog::GetFileName() const {
    const std::string& p = m_request.fileName;
    // Either separator may come last; a path that ends in one gives an empty name.
    size_t slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string CFileDialog::GetFileExt() const {
    std::string name = GetFileName();
    // Searching the bare name keeps a dot in a folder from counting: "v1.2/readme" has no
    // extension.
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

std::string CFileDialog::GetFileTitle() const {
    std::string name = GetFileName();
    // Only the last extension goes, so "a.tar.gz" gives "a.tar".
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

CColorDialog::CColorDialog(COLORREF init, DWORD flags, CWnd* parent) : m_pParent(parent) {
    m_cc.rgbResult = init;
    // A zero colour, which is also black, does not add CC_RGBINIT by itself; a caller can pass the
    // flag explicitly.
    m_cc.Flags = flags | (init ? CC_RGBINIT : 0);
    // Points into this object; a caller may put 16 entries of its own here before DoModal.
    m_cc.lpCustColors = m_custom;
}

INT_PTR CColorDialog::DoModal() {
    ColorDialogRequest req;
    req.color = m_cc.rgbResult;
    req.customColors = m_cc.lpCustColors;
    req.flags = m_cc.Flags;
    int r = CurrentBackend().ColorDialog(m_pParent, req);
    if (r == IDOK) m_cc.rgbResult = req.color;
    return r;
}

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_pParent(parent), m_bSetupOnly(printSetupOnly != FALSE) {
    m_pd.Flags = flags;
}

INT_PTR CPrintDialog::DoModal() {
    m_request.setupOnly = m_bSetupOnly;
    m_request.flags = m_pd.Flags;
    m_request.copies = m_pd.nCopies;
    m_request.fromPage = m_pd.nFromPage;
    m_request.toPage = m_pd.nToPage;
    int r = CurrentBackend().PrintDialog(m_pParent, m_request);
    if (r == IDOK) {
        m_pd.nCopies = static_cast<WORD>(m_request.copies);
        // Without PD_RETURNDC no device context is made here, and the caller uses CreatePrinterDC
        // when it wants one.
        if (m_pd.Flags & PD_RETURNDC) m_pd.hDC = CreatePrinterDC();
    }
    return r;
}

HDC CPrintDialog::GetPrinterDC() const { return m_pd.hDC; }

HDC CPrintDialog::CreatePrinterDC() {
    // The leading :: picks the free function; without it the method would call itself without end.
    m_pd.hDC = ::CreatePrinterDC();
    return m_pd.hDC;
}
