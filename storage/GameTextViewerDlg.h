#pragma once
// CGameTextDlg: "Game Text". Shows one game's play-by-play log (.qlg) or box score (.qbx) in a
// read-only rich text, each line coloured by its first character, and prints it on request.
//
// Markers (removed from the shown line): "#" the title, green; "!" a heading, near-black;
// "*" the visiting side, dark red; "$" the home side, blue; "@" keeps the colour. A line
// without a marker keeps the colour of the line before it.
#include <string>

#include "controls/ColorScheme.h"
#include "controls/SchemeColors.h"
#include "controls/MarrBtn.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "platform/GdiObjects.h"
#include "platform/RichEdit.h"

class CGameTextDlg : public CDialog {
public:
    enum { IDD = 217 };
    static constexpr int kTextId = 1039;
    static constexpr int kPrintId = 1129;
    static constexpr int kReadPiece = 119;  // characters a viewer read takes
    static constexpr int kPrintPiece = 255;  // characters a print read takes

    static constexpr char kTitleMarker = '#';
    static constexpr char kHeadingMarker = '!';
    static constexpr char kVisitorMarker = '*';
    static constexpr char kHomeMarker = '$';
    static constexpr char kPlainMarker = '@';
    static constexpr COLORREF kTitleColor = RGB(15, 175, 15);
    static constexpr COLORREF kHomeColor = RGB(47, 47, 255);
    static constexpr COLORREF kVisitorColor = RGB(143, 15, 31);
    static constexpr COLORREF kTextColor = RGB(15, 15, 15);

    // Set by the opener: the text file (GameTextPath), the caption, the colours.
    std::string m_strFilePath;
    std::string m_strTitle;
    ColorScheme* m_pColors = nullptr;

    CGameTextDlg();
    static const DialogTemplate& Template();

    // Whether c is one of the five markers, and the colour it sets (false: the colour stays).
    static bool IsMarker(char c);
    static bool MarkerColor(char c, COLORREF& color);
    // Prints the file; false when it cannot be opened (the message was shown).
    bool PrintGameText();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPrint();
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetColor(COLORREF color);

    SchemeBrushes m_brushes;
    CLeagueLogic m_logic;
    CRichEditCtrl m_text;
    CMarrBtn m_btnExit;
    CMarrBtn m_btnPrint;
};
