/*
 * Lays out the showcase dialog, fills its controls with fixed sample data and records the input
 * they report. The template creates plain controls; OnInitDialog then attaches the custom list,
 * combo and button objects to them by id and hands them the colours. From there the message map
 * routes notifications to small handlers that write the public members. A repeating timer moves
 * the progress bar until the window is destroyed, and the background brush lives until the dialog
 * object does.
 */
#include "tools/guidemo/ShowcaseDlg.h"

#include <cstdio>

#include "controls/MessageDlg.h"
#include "platform/Gdi.h"
#include "platform/ListCtrl.h"

namespace {
// The order of entries matters: an ampersand in a static label sends its shortcut key to the next
// control that can take the focus, so each label stands right before its control. WS_GROUP on the
// Fast button starts the radio group that Slow belongs to.
const DialogTemplate kShowcase = {
    CShowcaseDlg::IDD,
    "Control Showcase",
    {0, 0, 330, 214},
    {"Arial", 8},
    {
        {CShowcaseDlg::IDC_TITLE, Ctl::GroupBox, {4, 2, 214, 150}, "&Players"},
        {CShowcaseDlg::IDC_LIST,
         Ctl::ReportList,
         {10, 14, 202, 112},
         "",
         LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | LVS_SHOWSELALWAYS},
        {IDC_STATIC, Ctl::Static, {10, 132, 50, 10}, "Pro&gress:"},
        {CShowcaseDlg::IDC_PROGRESS, Ctl::Progress, {60, 131, 152, 10}},
        {IDC_STATIC, Ctl::Static, {224, 6, 100, 9}, "&Team:"},
        {CShowcaseDlg::IDC_COMBO,
         Ctl::ComboBox,
         {224, 16, 100, 80},
         "",
         CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS},
        {IDC_STATIC, Ctl::Static, {224, 34, 100, 9}, "&Name:"},
        {CShowcaseDlg::IDC_NAME, Ctl::Edit, {224, 44, 100, 12}},
        {CShowcaseDlg::IDC_AUTOSAVE, Ctl::CheckBox, {224, 62, 100, 10}, "&Autosave"},
        {CShowcaseDlg::IDC_FAST, Ctl::Radio, {224, 76, 48, 10}, "&Fast", WS_GROUP},
        {CShowcaseDlg::IDC_SLOW, Ctl::Radio, {274, 76, 48, 10}, "&Slow"},
        {CShowcaseDlg::IDC_SPEED, Ctl::Slider, {224, 90, 100, 14}},
        {IDC_STATIC, Ctl::Static, {224, 110, 40, 9}, "&Weeks:"},
        {CShowcaseDlg::IDC_WEEKS, Ctl::Edit, {264, 108, 46, 12}, "", ES_NUMBER},
        {CShowcaseDlg::IDC_SPIN, Ctl::Spin, {310, 108, 12, 12}, "", UDS_SETBUDDYINT},
        {CShowcaseDlg::IDC_NOTES, Ctl::RichEdit, {4, 156, 214, 52}, "", ES_READONLY},
        {CShowcaseDlg::IDC_LAMP, Ctl::Button, {224, 130, 20, 14}, "", BS_OWNERDRAW},
        {CShowcaseDlg::IDC_MESSAGE, Ctl::Button, {248, 130, 76, 14}, "&Message...", BS_OWNERDRAW},
        {IDOK, Ctl::Button, {224, 174, 48, 14}, "OK", BS_OWNERDRAW},
        {IDCANCEL, Ctl::Button, {276, 174, 48, 14}, "Cancel", BS_OWNERDRAW},
    },
    DS_CENTER};

// The array is sized by kRows, so a missing name would compile as a null pointer and break the
// string built from it in OnInitDialog. Accented letters are single bytes such as \xe9, not UTF-8.
// A hex escape swallows hex digits that follow it, so split the literal if the next letter is a to
// f.
const char* const kNames[CShowcaseDlg::kRows] = {
    "Abel Varga",   "Bruno Keller",     "Caleb Ortiz",       "Dario Lunde",   "Ezra Pallas",   "Felix Novak",
    "Gideon Marsh", "Hugo Brandt",      "Ivo Castel",        "Jonas Weir",    "Kurt Adler",    "Leon Fairley",
    "Milo Strand",  "Nils Okafor",      "Otto Bramwell",     "Pavel Risko",   "Quinn Daley",   "Rafe Holm",
    "Silas Verne",  "Tobin Achterberg", "Ulric Mayne",       "Viktor Sund",   "Wade Corliss",  "Xavier Lund",
    "Yannick Bell", "Zeno Hartig",      "Andr\xe9 Ferr\xe9", "Bj\xf6rn Dahl", "Ciar\xe1n Roe", "Dmitri Kov",
};
}  // namespace

// The row must be 0 to kRows - 1, as nothing checks it. The result is the bare name, without the
// marker that rows 4 and 7 carry in the list.
const char* CShowcaseDlg::RowName(int row) { return kNames[row]; }

// The scheme is filled before any window exists, so a caller may still change m_colors between
// construction and DoModal; OnInitDialog reads it only then.
CShowcaseDlg::CShowcaseDlg() : CDialog(kShowcase) {
    m_colors.stripe1 = RGB(255, 250, 214);
    m_colors.stripe2 = RGB(214, 228, 250);
    m_colors.background = RGB(28, 52, 84);
    m_colors.buttonFace = RGB(72, 96, 136);
    m_colors.buttonText = RGB(255, 255, 255);
    m_colors.disabledText = RGB(127, 127, 127);
    m_colors.dropDownText = RGB(16, 32, 96);
}

// Defined here because the header only forward-declares CBrush, and delete needs the full type.
CShowcaseDlg::~CShowcaseDlg() { delete m_pBackBrush; }

BEGIN_MESSAGE_MAP(CShowcaseDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_NOTIFY(NM_CLICK, CShowcaseDlg::IDC_LIST, &CShowcaseDlg::OnListClick)
    ON_NOTIFY(NM_DBLCLK, CShowcaseDlg::IDC_LIST, &CShowcaseDlg::OnListDoubleClick)
    ON_NOTIFY(NM_RETURN, CShowcaseDlg::IDC_LIST, &CShowcaseDlg::OnListReturn)
    ON_NOTIFY(LVN_COLUMNCLICK, CShowcaseDlg::IDC_LIST, &CShowcaseDlg::OnColumnClick)
    ON_CBN_SELCHANGE(CShowcaseDlg::IDC_COMBO, &CShowcaseDlg::OnComboChange)
    ON_EN_CHANGE(CShowcaseDlg::IDC_NAME, &CShowcaseDlg::OnNameChange)
    ON_BN_CLICKED(CShowcaseDlg::IDC_MESSAGE, &CShowcaseDlg::OnMessage)
    ON_BN_CLICKED(CShowcaseDlg::IDC_LAMP, &CShowcaseDlg::OnLamp)
END_MESSAGE_MAP()

BOOL CShowcaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Frees the brush of an earlier run, so opening the same object twice does not leak one; on
    // the first run the pointer is null and delete does nothing.
    delete m_pBackBrush;
    m_pBackBrush = new CBrush(m_colors.background);
    const ColorScheme& c = m_colors;
    m_btnOK.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnCancel.SetUp(IDCANCEL, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnMessage.SetUp(IDC_MESSAGE, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnLamp.SetUp(IDC_LAMP, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnLamp.m_nStyle = 4;
    m_btnLamp.m_nMode = CMarrBtn::kModeUnlatched;

    m_list.SubclassDlgItem(IDC_LIST, this);
    // The list and the combo get a pointer to the dialog's own scheme, so m_colors has to outlive
    // their use of it.
    m_list.m_pColors = &m_colors;
    // The index is the column number and must match the InsertColumn calls below; column 0 is left
    // at its default kind.
    m_list.m_nCellKind[1] = kCellPositionBadge;
    m_list.m_nCellKind[2] = kCellRatingBadge;
    m_list.m_nCellKind[3] = kCellRangeBar;
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 110);
    m_list.InsertColumn(1, "Pos", LVCFMT_LEFT, 50);
    m_list.InsertColumn(2, "Rating", LVCFMT_LEFT, 100);
    m_list.InsertColumn(3, "Range", LVCFMT_LEFT, 150);
    for (int col = 0; col < 4; ++col) m_list.StyleColumnHeader(col);
    for (int i = 0; i < kRows; ++i) {
        // Rows 4 and 7 get a marker in front of the name, so the item text there differs from
        // RowName: row 4 starts with two asterisks, row 7 with two dollar signs.
        std::string name = (i == 4 ? "**" : i == 7 ? "$$" : "") + std::string(kNames[i]);
        m_list.InsertItem(i, name.c_str());
        m_list.SetItemData(i, static_cast<DWORD_PTR>(i));
        m_list.SetItemText(i, 1, std::to_string(i % 27).c_str());
        // Since 101 is prime, the thirty ratings all differ and spread over 0 to 100: row 2 gives
        // 74, row 3 gives 111 % 101 = 10.
        m_list.SetItemText(i, 2, std::to_string((i * 37) % 101).c_str());
        // Packs two numbers into one cell value, the first times 100000 plus the second. Row 6
        // gives 42 % 30 = 12 and 78 % 60 = 18, hence 1200018.
        m_list.SetItemText(i, 3, std::to_string(((i * 7) % 30) * 100000 + (i * 13) % 60).c_str());
    }
    m_list.UpdateStripeBackground();

    m_combo.SubclassDlgItem(IDC_COMBO, this);
    m_combo.m_pColors = &m_colors;
    for (const char* team : {"Harbor City", "**Lakeview", "Northgate", "Pine Ridge", "Redwater", "Stonebridge"})
        m_combo.AddString(team);
    m_combo.SetCurSel(0);

    SetDlgItemText(IDC_NAME, "Quorvane");
    CheckDlgButton(IDC_AUTOSAVE, BST_CHECKED);
    // Clears every id from the first to the second before checking the third, so the two radio ids
    // must stay adjacent.
    CheckRadioButton(IDC_FAST, IDC_SLOW, IDC_FAST);
    if (auto* slider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_SPEED))) {
        slider->SetRange(0, 10);
        slider->SetPos(7);
    }
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN))) {
        spin->SetBuddy(GetDlgItem(IDC_WEEKS));
        spin->SetRange(1, 17);
        spin->SetPos(5);
    }
    SetDlgItemText(IDC_WEEKS, "5");
    if (auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) {
        progress->SetRange32(0, 100);
        progress->SetPos(60);
    }
    if (auto* notes = static_cast<CRichEditCtrl*>(GetDlgItem(IDC_NOTES))) {
        CHARFORMAT cf;
        // Only the attributes named in the mask are applied; the rest of the format is left alone.
        cf.dwMask = CFM_COLOR | CFM_BOLD;
        auto add = [&](const char* text, COLORREF color, bool bold) {
            // Collapses the selection at the end of the text, so ReplaceSel appends instead of
            // overwriting, and the format set in between applies to the new text only.
            notes->SetSel(-1, -1);
            cf.crTextColor = color;
            cf.dwEffects = bold ? CFE_BOLD : 0;
            notes->SetSelectionCharFormat(cf);
            notes->ReplaceSel(text);
        };
        add("Week 5: ", RGB(0, 0, 0), true);
        add("Harbor City 24, Lakeview 17\r\n", RGB(0, 96, 0), false);
        add("Injury report: ", RGB(0, 0, 0), true);
        add("Caleb Ortiz (knee), out 2 weeks\r\n", RGB(160, 0, 0), false);
    }
    SetTimer(1, 250);
    m_list.SetFocus();
    // FALSE tells the dialog code that the focus is already placed; TRUE would move it from the
    // list to the first control.
    return FALSE;
}

// The dialog keeps ownership of the brush it returns, so the brush must exist before the first
// painting and stay alive while the window does.
HBRUSH CShowcaseDlg::OnCtlColor(CDC* dc, CWnd*, UINT ctlColor) {
    switch (ctlColor) {
    // The edit's text sits on the button face colour while the rest of the field is filled with
    // the background brush.
    case CTLCOLOR_EDIT:
        dc->SetTextColor(m_colors.buttonText);
        dc->SetBkColor(m_colors.buttonFace);  // as the game's screens paint their edits
        return *m_pBackBrush;
    case CTLCOLOR_STATIC:
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkColor(m_colors.background);
        return *m_pBackBrush;
    case CTLCOLOR_DLG: return *m_pBackBrush;
    default: return nullptr;
    }
}

void CShowcaseDlg::OnDestroy() {
    // The timer belongs to the window, so it is stopped while the handle is still valid, before
    // the base class runs.
    KillTimer(1);
    CDialog::OnDestroy();
}

void CShowcaseDlg::OnTimer(UINT_PTR id) {
    if (id != 1) return;
    ++m_nTimerTicks;
    // The position cycles through 60 to 99: tick 1 shows 61, tick 39 shows 99 and tick 40 returns
    // to 60.
    if (auto* progress = static_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)))
        progress->SetPos(60 + m_nTimerTicks % 40);
}

void CShowcaseDlg::OnListClick(NMHDR* hdr, LRESULT*) {
    ++m_nClicks;
    // A click below the last row reports -1, which is also the initial value; m_nClicks tells the
    // two apart.
    m_nLastClickRow = reinterpret_cast<NMITEMACTIVATE*>(hdr)->iItem;
}

void CShowcaseDlg::OnListDoubleClick(NMHDR* hdr, LRESULT*) {
    m_nLastDoubleClickRow = reinterpret_cast<NMITEMACTIVATE*>(hdr)->iItem;
}

void CShowcaseDlg::OnListReturn(NMHDR*, LRESULT*) { ++m_nReturns; }

void CShowcaseDlg::OnColumnClick(NMHDR* hdr, LRESULT*) {
    m_nLastColumnClick = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
}

void CShowcaseDlg::OnComboChange() { ++m_nComboChanges; }

void CShowcaseDlg::OnNameChange() { m_strName = GetDlgItemText(IDC_NAME); }

void CShowcaseDlg::OnLamp() {
    ++m_nLampClicks;
    m_btnLamp.m_nMode = m_btnLamp.m_nMode == CMarrBtn::kModeUnlatched ? 0 : 1;
    // The mode is a plain member, so changing it repaints nothing by itself.
    m_btnLamp.Invalidate();
}

void CShowcaseDlg::OnMessage() {
    CMessageDlg box;
    box.m_pColors = &m_colors;
    box.m_nYesNo = 1;
    box.SetTexts("Sign Caleb Ortiz to a three-year contract?", "Contract Offer");
    m_bMessageOpen = true;
    // DoModal runs its own message loop, during which other code can reach the box through this
    // pointer. The box lives on the stack, so the pointer is cleared as soon as DoModal returns.
    // Until then m_nMessageResult still holds the previous answer.
    m_pOpenMessage = &box;
    box.DoModal();
    m_pOpenMessage = nullptr;
    m_bMessageOpen = false;
    m_nMessageResult = box.m_nResult;
}
