/*
 * Declares dialog classes that each pair a public settings structure, which the caller adjusts,
 * with the state needed to ask the backend. The constructor fills in the starting values, DoModal
 * runs the dialog, and the getters then report the outcome. The flag constants form three separate
 * sets, one for each dialog.
 */
#pragma once
// The common dialogs: file open and save, colour, print. Each asks the backend; headless, the
// next driver answers (ChooseFile / ChooseColor / Print, anything else is IDCANCEL).
#include <string>
#include "platform/Backend.h"

// The OFN_, CC_ and PD_ sets reuse values, so a flag has meaning only in its own structure: 0x4 is
// OFN_HIDEREADONLY, CC_PREVENTFULLOPEN or PD_NOSELECTION.
constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
constexpr DWORD OFN_EXPLORER = 0x80000;
constexpr DWORD CC_RGBINIT = 0x1;
constexpr DWORD CC_FULLOPEN = 0x2;
constexpr DWORD CC_PREVENTFULLOPEN = 0x4;
constexpr DWORD CC_ANYCOLOR = 0x100;
// Zero means that no range bit is set, so it cannot be tested with &.
constexpr DWORD PD_ALLPAGES = 0x0;
constexpr DWORD PD_SELECTION = 0x1;
constexpr DWORD PD_PAGENUMS = 0x2;
constexpr DWORD PD_NOSELECTION = 0x4;
constexpr DWORD PD_NOPAGENUMS = 0x8;
constexpr DWORD PD_RETURNDC = 0x100;
constexpr DWORD PD_USEDEVMODECOPIES = 0x40000;
constexpr DWORD PD_HIDEPRINTTOFILE = 0x100000;

// The texts are borrowed, not owned; the directory and title must stay valid until DoModal has
// read them.
struct OPENFILENAME {
    DWORD Flags = 0;
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    const char* lpstrDefExt = nullptr;
};

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, const char* defExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    virtual INT_PTR DoModal();
    std::string GetPathName() const;
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    OPENFILENAME m_ofn;

private:
    // Carries both question and answer: fileName starts as the proposed name, so the getters
    // return that until a dialog has replaced it.
    FileDialogRequest m_request;
    CWnd* m_pParent;
};

struct CHOOSECOLOR {
    COLORREF rgbResult = 0;
    COLORREF* lpCustColors = nullptr;  // 16 entries
    DWORD Flags = 0;
};

class CColorDialog {
public:
    explicit CColorDialog(COLORREF init = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_cc.rgbResult; }
    CHOOSECOLOR m_cc;

private:
    CWnd* m_pParent;
    // The default storage behind m_cc.lpCustColors; all 16 entries start at zero, which is black.
    COLORREF m_custom[16] = {};
};

struct PRINTDLG {
    DWORD Flags = 0;
    HDC hDC = nullptr;
    WORD nFromPage = 1;
    // The largest WORD, which leaves the default range open at its end.
    WORD nToPage = 0xFFFF;
    WORD nMinPage = 1;
    WORD nMaxPage = 0xFFFF;
    WORD nCopies = 1;
};

class CPrintDialog {
public:
    // Flags passed by the caller replace this whole default set, so any bits still wanted must be
    // repeated.
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                              PD_NOSELECTION,
                          CWnd* parent = nullptr);
    virtual ~CPrintDialog() = default;
    virtual INT_PTR DoModal();
    // The printer's device context for the chosen printer (the caller deletes it with
    // DeleteDC); null when the dialog was cancelled.
    HDC GetPrinterDC() const;
    HDC CreatePrinterDC();
    int GetCopies() const { return m_pd.nCopies; }
    std::string GetDeviceName() const { return m_request.printerName; }
    PRINTDLG m_pd;

private:
    // Kept as a member so that GetDeviceName can still read the printer's name after DoModal
    // returns.
    PrintDialogRequest m_request;
    CWnd* m_pParent;
    bool m_bSetupOnly;
};
