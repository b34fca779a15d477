/*
 * Builds the ratings dialog in code and fits one fixed grid of rows to whichever position is being
 * edited. The position code selects a rating group, and kRowWords then says which record word each
 * row of that group shows. OnInitDialog fills the lists from m_nValues; the selection handlers
 * write each choice straight back to it, while the potential percentage is stored only by OnOK.
 * Cancel therefore leaves changed values behind, and the caller must look at m_nResult before
 * taking them. m_nPosition and m_nValues have to be set before the dialog opens.
 */
#include "editor/program/PlayerRatingsDlg.h"

#include <string>

#include "league/PlayerFileCodes.h"
#include "platform/DataExchange.h"
#include "platform/Edit.h"

namespace {
// Rating group of each position code 0-27.
constexpr int kGroupOfPosition[28] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4,
                                      5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7};

// The record word each row shows, by group, in row order (0 ends a group's rows).
constexpr int kRowWords[CPlayerRatingsDlg::kGroups][CPlayerRatingsDlg::kRows] = {
    {31, 32, 33, 34, 35, 36, 26, 37, 38, 39, 40, 41, 42, 27, 28, 43, 44, 45, 46, 47, 56},  // quarterbacks
    {28, 43, 44, 45, 46, 47, 48, 49, 50, 51, 29, 52, 53, 54, 55, 56, 57, 58, 59, 75},  // running backs, fullbacks
    {48, 49, 50, 51, 29, 52, 53, 54, 55, 56, 57, 58, 59, 75},  // tight ends and receivers
    {57, 58, 59, 75},  // offensive linemen
    {60, 61, 62, 63, 64, 65, 66},  // punters and kickers
    {67, 68, 30, 72, 73, 75},  // defensive linemen
    {67, 68, 69, 70, 71, 30, 72, 73, 74, 75},  // linebackers
    {69, 70, 71, 72, 73, 74, 75, 54, 55, 56},  // cornerbacks and safeties
};

// In order of stored value: place 0 is value 1, place 2 is value 3.
constexpr const char* kPlayStyles[] = {"Roll-Outs", "Short Passes", "Long Passes"};
constexpr int kLevels = 10;  // "Overall" and 1-9

// Three columns of rows on a grid of 15 units: rows 0-10 on the left, 11-21 on the right.
DialogTemplate MakeTemplate() {
    DialogTemplate t{CPlayerRatingsDlg::IDD, "Edit Player Ratings", {0, 0, 372, 290}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({CPlayerRatingsDlg::IDC_OVERALL_CAPTION, Ctl::Static, {14, 10, 120, 8}, "Overall Player Rating"});
    c.push_back({CPlayerRatingsDlg::IDC_OVERALL,
                 Ctl::ComboBox,
                 {136, 8, 100, 140},
                 "",
                 CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP});
    c.push_back(
        {CPlayerRatingsDlg::IDC_POTENTIAL_CAPTION, Ctl::Static, {14, 26, 120, 8}, "Percentage of Potential Reached"});
    c.push_back({CPlayerRatingsDlg::IDC_POTENTIAL, Ctl::Edit, {136, 24, 30, 12}, "", ES_NUMBER | WS_TABSTOP});
    c.push_back({IDC_STATIC,
                 Ctl::GroupBox,
                 {7, 42, 358, 182},
                 "Individual Ratings (set a rating to Overall to base it on the overall player rating)"});
    // Row 13, for example, is the third on the right: x = 188, y = 56 + 15 * 2 = 86. Controls are
    // made for all rows because the template is built once, before a position is known;
    // OnInitDialog hides those the group does not use.
    for (int r = 0; r < CPlayerRatingsDlg::kRows; ++r) {
        // The lists are wide enough to show a play style whole beside their arrow.
        const int x = r < 11 ? 14 : 188, y = 56 + 15 * (r % 11);
        c.push_back({CPlayerRatingsDlg::RowCaptionId(r), Ctl::Static, {x, y + 2, 104, 8}, ""});
        // The list style has no CBS_SORT: a list place is converted directly to a stored value, so
        // the entries must stay in the order they were added.
        c.push_back({CPlayerRatingsDlg::RowListId(r),
                     Ctl::ComboBox,
                     {x + 105, y, 65, 140},
                     "",
                     CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP});
    }
    c.push_back(
        {IDC_STATIC,
         Ctl::Static,
         {7, 230, 358, 24},
         "Player ratings are based on a player's overall potential. When a new game begins, ratings are roughly "
         "based on the values set in the player file. This is why the default player file sets very few "
         "specific ratings."});
    c.push_back({IDC_STATIC,
                 Ctl::Static,
                 {7, 254, 358, 8},
                 "Use the F1 key to view more information about how the ratings are used in Quorvane Football."});
    c.push_back({IDOK, Ctl::Button, {110, 268, 70, 15}, "OK", BS_OWNERDRAW | WS_TABSTOP});
    c.push_back({IDCANCEL, Ctl::Button, {192, 268, 70, 15}, "Cancel", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();
}  // namespace

// Captions take the even ids and lists the odd id after them. Rows 0-4 use 1030-1039 and rows 5-21
// use 1052-1085, so row 7 has caption 1056 and list 1057. The range in the message map has to
// cover the same list ids.
int CPlayerRatingsDlg::RowCaptionId(int row) {
    if (row < 5) return 1030 + 2 * row;
    return 1052 + 2 * (row - 5);  // rows 5-21 continue from 1052 without a gap
}
int CPlayerRatingsDlg::RowListId(int row) { return RowCaptionId(row) + 1; }

int CPlayerRatingsDlg::RowOfList(int id) {
    for (int r = 0; r < kRows; ++r)
        if (RowListId(r) == id) return r;
    return -1;
}

// Anything outside the table falls back to group 0. The table has 28 entries, so kPositions may
// not exceed 27 without extending it.
int CPlayerRatingsDlg::GroupOf(int position) {
    return position >= 0 && position <= PlayerFileCodes::kPositions ? kGroupOfPosition[position] : 0;
}

int CPlayerRatingsDlg::RowWord(int group, int row) {
    // A row of -1 from RowOfList ends here as word 0, which callers treat as nothing to show or
    // store.
    if (group < 0 || group >= kGroups || row < 0 || row >= kRows) return 0;
    return kRowWords[group][row];
}

// Word 27 occurs only in group 0, at row 13, so that is the single row with its own texts and
// value offset.
bool CPlayerRatingsDlg::IsPlayStyleRow(int group, int row) {
    return group == 0 && RowWord(group, row) == kPlayStyleWord;
}

// Ordinary rows use the value itself as the place, 0 being "Overall"; play styles start at 1, so
// value 3 is place 2. A value with no entry, such as play style 0, gives -1, which leaves the list
// without a selection.
int CPlayerRatingsDlg::PlaceOfValue(int group, int row, int value) {
    const int place = IsPlayStyleRow(group, row) ? value - 1 : value;
    const int count = IsPlayStyleRow(group, row) ? 3 : kLevels;
    return place >= 0 && place < count ? place : -1;
}

int CPlayerRatingsDlg::ValueOfPlace(int group, int row, int place) {
    return IsPlayStyleRow(group, row) ? place + 1 : place;
}

CPlayerRatingsDlg::CPlayerRatingsDlg(CWnd* parent) : CEditorDialog(kTemplate, parent) {}

BEGIN_MESSAGE_MAP(CPlayerRatingsDlg, CEditorDialog)
    ON_CBN_SELCHANGE(IDC_OVERALL, &CPlayerRatingsDlg::OnSelChangeOverall)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 1031, 1085, &CPlayerRatingsDlg::OnSelChangeRow)
END_MESSAGE_MAP()

void CPlayerRatingsDlg::DoDataExchange(CDataExchange* dx) {
    CEditorDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OVERALL, m_cboOverall);
    for (int r = 0; r < kRows; ++r) DDX_Control(dx, RowListId(r), m_cboRows[r]);
}

BOOL CPlayerRatingsDlg::OnInitDialog() {
    // The base call comes first because the code below needs the lists that DoDataExchange
    // attaches.
    CEditorDialog::OnInitDialog();
    SetUpLook({{&m_btnOK, IDOK}, {&m_btnCancel, IDCANCEL}});
    m_nResult = 0;
    static_cast<CEdit*>(GetDlgItem(IDC_POTENTIAL))->SetLimitText(3);
    SetDlgItemInt(IDC_POTENTIAL, static_cast<UINT>(Value(25)));

    const int group = GroupOf(m_nPosition);
    for (int r = 0; r < kRows; ++r) {
        const int word = RowWord(group, r);
        CWnd* caption = GetDlgItem(RowCaptionId(r));
        CTileCombo& list = m_cboRows[r];
        // Entries missing at the end of a group's initializer are 0, so its unused rows land here.
        // The words they might stand for in other groups keep their values. Row 21 is empty in all
        // eight groups.
        if (word == 0) {
            caption->ShowWindow(SW_HIDE);
            list.ShowWindow(SW_HIDE);
            continue;
        }
        caption->SetWindowText(PlayerFileCodes::AttributeCaption(word));
        if (IsPlayStyleRow(group, r)) {
            for (const char* style : kPlayStyles) list.AddString(style);
        } else {
            list.AddString("Overall");
            for (int level = 1; level < kLevels; ++level) list.AddString(std::to_string(level));
        }
        list.SetCurSel(PlaceOfValue(group, r, Value(word)));
    }
    // Tiers are added in numeric order, so the list place is the value of word 24.
    for (int tier = 0; tier < PlayerFileCodes::kTiers; ++tier) m_cboOverall.AddString(PlayerFileCodes::TierName(tier));
    m_cboOverall.SetCurSel(Value(24));
    return TRUE;
}

void CPlayerRatingsDlg::OnSelChangeOverall() {
    const int place = m_cboOverall.GetCurSel();
    if (place >= 0) SetValue(24, place);
}

// One handler serves all rows and finds its row from the control id. For a quarterback, picking
// "Long Passes" in row 13 gives place 2, and 3 is stored in word 27.
void CPlayerRatingsDlg::OnSelChangeRow(UINT id) {
    const int row = RowOfList(static_cast<int>(id));
    const int group = GroupOf(m_nPosition);
    const int word = RowWord(group, row);
    const int place = row >= 0 ? m_cboRows[row].GetCurSel() : -1;
    if (word != 0 && place >= 0) SetValue(word, ValueOfPlace(group, row, place));
}

void CPlayerRatingsDlg::OnOK() {
    const int potential = EditNumber(IDC_POTENTIAL);
    // The edit accepts three digits, so numbers up to 999 can be typed. Returning before the base
    // OnOK keeps the dialog open with m_nResult still 0.
    if (potential < 0 || potential > 100) {
        Message(kPotentialText, kPotentialTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SetValue(25, potential);
    m_nResult = 1;
    CEditorDialog::OnOK();
}
