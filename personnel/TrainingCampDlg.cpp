/*
 * Lays out the camp schedule screen and turns what the user types into changes of m_day, the
 * working copy of the day. Leaving an hour or minute field, or pressing Enter in it, runs
 * EnterField, which asks m_day to accept the value, explains a refusal and redraws the rows. The
 * team record is read when the screen opens and written once, in OnOK. Three flags keep the focus
 * changes caused by message boxes and by closing from being taken for entries.
 */
#include "personnel/TrainingCampDlg.h"

#include <cstdlib>

#include "controls/SchemeColors.h"
#include "platform/Edit.h"

namespace {

constexpr int kRows = CTrainingCampDay::kRows;

// The rows sit on one grid inside the group box: the start (hour, ":", minute), am/pm, the
// section's name, its duration and its Details button, 15 units a row under the headings.
constexpr int kFirstRowY = 31;
// Row 9, the last, starts at 31 + 15 * 9 = 166 and its fields end at 178, inside the group box
// that ends at 187.
constexpr int kRowStep = 15;
constexpr int kFieldHeight = 12;

DialogTemplate MakeTemplate() {
    DialogTemplate t{CTrainingCampDlg::IDD, "Training Camp", {0, 0, 300, 254}, {"Arial", 8}, {}, DS_CENTER};
    auto& c = t.controls;
    c.push_back({IDC_STATIC,
                 Ctl::GroupBox,
                 {7, 7, 286, 180},
                 "Set your team's daily schedule by altering the start time of each section of the day"});
    c.push_back({IDC_STATIC, Ctl::Static, {14, 20, 48, 8}, "Time", SS_CENTER});
    c.push_back({IDC_STATIC, Ctl::Static, {66, 20, 26, 8}, "am/pm", SS_CENTER});
    c.push_back({IDC_STATIC, Ctl::Static, {196, 20, 36, 8}, "Duration", SS_CENTER});
    for (int row = 0; row < kRows; ++row) {
        const int y = kFirstRowY + kRowStep * row;
        // Editable rows accept digits and are tab stops; the others are read-only and Tab passes
        // over them.
        const DWORD editable = CTrainingCampDay::Editable(row) ? ES_NUMBER | WS_TABSTOP : ES_READONLY;
        c.push_back({CTrainingCampDlg::kHourIds[row], Ctl::Edit, {14, y, 22, kFieldHeight}, "", ES_CENTER | editable});
        c.push_back({IDC_STATIC, Ctl::Static, {36, y + 2, 4, 8}, ":", SS_CENTER});
        c.push_back(
            {CTrainingCampDlg::kMinuteIds[row], Ctl::Edit, {40, y, 22, kFieldHeight}, "", ES_CENTER | editable});
        c.push_back(
            {CTrainingCampDlg::kAmPmIds[row], Ctl::Edit, {66, y, 26, kFieldHeight}, "", ES_CENTER | ES_READONLY});
        c.push_back({IDC_STATIC, Ctl::Static, {98, y + 2, 96, 8}, CTrainingCampDay::Label(row)});
        c.push_back(
            {CTrainingCampDlg::kDurationIds[row], Ctl::Edit, {198, y, 30, kFieldHeight}, "", ES_CENTER | ES_READONLY});
        c.push_back({CTrainingCampDlg::kDetailsIds[row],
                     Ctl::Button,
                     {236, y, 48, kFieldHeight},
                     "Details",
                     BS_OWNERDRAW | WS_TABSTOP});
    }
    c.push_back(
        {CTrainingCampDlg::IDC_TEXT, Ctl::Static, {7, 193, 286, 32}, CTrainingCampDlg::kIntroduction, SS_SUNKEN});
    c.push_back({IDOK, Ctl::Button, {100, 232, 100, 15}, "&Run Training Camp", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}
const DialogTemplate kTemplate = MakeTemplate();

// The row and the kind of an hour or minute field.
struct Field {
    int row = -1;
    bool hour = false;
};
// Maps a control id back to its row: 1500 gives row 2 and hour, 1490 row 2 and minute. An id that
// is neither, such as the am/pm box 1478, gives row -1, which OnOK tests for.
Field FindField(int id) {
    for (int row = 0; row < kRows; ++row) {
        if (id == CTrainingCampDlg::kHourIds[row]) return {row, true};
        if (id == CTrainingCampDlg::kMinuteIds[row]) return {row, false};
    }
    return {};
}

// Indexed by CTrainingCampDay::Entry, so the order must match that enum: kInvalidHour is 2 and
// picks "Invalid Hour". The first slot stands for kAccepted, which shows no message.
constexpr const char* kTitles[] = {"", "Invalid Time", "Invalid Hour", "Invalid Minute"};

constexpr UINT WM_REFUSAL_SEEN = WM_APP + 1;

}  // namespace

const DialogTemplate& CTrainingCampDlg::Template() { return kTemplate; }

CTrainingCampDlg::CTrainingCampDlg() : CDialog(kTemplate) {}

// The ranges repeat the id arrays of the header as plain numbers and must change with them.
// 1488-1507 spans the minute and hour fields; 1468-1507 adds the duration and am/pm boxes. The
// Details ids of rows 1 and 2 (1361 and 1357) lie outside 1107-1114 and need their own entries.
BEGIN_MESSAGE_MAP(CTrainingCampDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_CONTROL_RANGE(EN_KILLFOCUS, 1488, 1507, &CTrainingCampDlg::OnLeaveField)
    ON_CONTROL_RANGE(EN_SETFOCUS, 1468, 1507, &CTrainingCampDlg::OnFieldFocus)
    ON_MESSAGE(WM_REFUSAL_SEEN, &CTrainingCampDlg::OnRefusalSeen)
    ON_CONTROL_RANGE(BN_CLICKED, 1107, 1114, &CTrainingCampDlg::OnDetails)
    ON_CONTROL_RANGE(BN_CLICKED, 1357, 1357, &CTrainingCampDlg::OnDetails)
    ON_CONTROL_RANGE(BN_CLICKED, 1361, 1361, &CTrainingCampDlg::OnDetails)
END_MESSAGE_MAP()

TeamRecord* CTrainingCampDlg::UserTeam() const {
    // Null without a loaded league or when the user's team number is not an index into teams; both
    // callers test for it.
    if (m_pBlocks == nullptr || !m_pBlocks->LeagueLoaded()) return nullptr;
    const int user = m_pBlocks->state->UserTeam();
    if (user < 0 || user >= static_cast<int>(m_pBlocks->teams.size())) return nullptr;
    return &m_pBlocks->teams[static_cast<size_t>(user)];
}

BOOL CTrainingCampDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    for (int row = 0; row < kRows; ++row)
        m_btnDetails[row].SetUp(kDetailsIds[row], this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_btnRun.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);

    // Cleared on each opening, so an earlier run of the same object cannot report a camp for this
    // one.
    m_bCampRun = 0;
    m_logic.m_pColors = m_pColors;
    const TeamRecord* team = UserTeam();
    if (team == nullptr) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_day.Build(*team);
    for (int row = 0; row < kRows; ++row)
        if (CTrainingCampDay::Editable(row)) {
            static_cast<CEdit*>(GetDlgItem(kHourIds[row]))->SetLimitText(2);
            static_cast<CEdit*>(GetDlgItem(kMinuteIds[row]))->SetLimitText(2);
        }
    ShowDay();
    SetDlgItemText(IDC_TEXT, kIntroduction);
    // FALSE tells the framework that the focus was set here; TRUE would let it move the focus to
    // the first tab stop.
    GetDlgItem(kHourIds[CTrainingCampDay::kPassPlays])->SetFocus();
    return FALSE;
}

// Rewrites all ten rows, not just the edited one, because one accepted start can move its
// neighbours and change their lengths.
void CTrainingCampDlg::ShowDay() {
    for (int row = 0; row < kRows; ++row) {
        SetDlgItemText(kHourIds[row], m_day.HourText(row).c_str());
        SetDlgItemText(kMinuteIds[row], m_day.MinuteText(row).c_str());
        SetDlgItemText(kAmPmIds[row], m_day.AmPmText(row).c_str());
        SetDlgItemText(kDurationIds[row], m_day.DurationText(row).c_str());
    }
}

bool CTrainingCampDlg::EnterField(int id) {
    const Field field = FindField(id);
    // Leaving a read-only hour or minute field has nothing to check and counts as accepted.
    if (!CTrainingCampDay::Editable(field.row)) return true;
    // An emptied field reads as 0, which is a possible minute but not a possible hour.
    const int value = std::atoi(GetDlgItemText(id).c_str());
    const CTrainingCampDay::Entry entry =
        field.hour ? m_day.EnterHour(field.row, value) : m_day.EnterMinute(field.row, value);
    if (entry != CTrainingCampDay::kAccepted) {
        const char* text = entry == CTrainingCampDay::kInvalidTime ? CTrainingCampDay::RangeMessage(field.row)
            : entry == CTrainingCampDay::kInvalidHour              ? "Hours must be from 1 to 12"
                                                                   : "Minutes must be from 0 to 59";
        m_logic.ShowMessage(text, kTitles[entry], 0);
    }
    // Every field shows the day as it stands: a refused entry gets its stored value back.
    ShowDay();
    return entry == CTrainingCampDay::kAccepted;
}

void CTrainingCampDlg::OnLeaveField(UINT id) {
    // The message box of a refused entry takes the focus from the field; that is no new entry.
    if (m_bChecking || m_bClosing) return;
    m_bChecking = true;
    const bool accepted = EnterField(static_cast<int>(id));
    m_bChecking = false;
    if (!accepted) {
        // The flag outlives this call on purpose: a click on Run that took the focus away reaches
        // OnOK while it is still set. The posted message clears it afterwards, so a later press
        // works normally.
        m_bRefused = true;
        PostMessage(WM_REFUSAL_SEEN);
    }
}

LRESULT CTrainingCampDlg::OnRefusalSeen(WPARAM, LPARAM) {
    m_bRefused = false;
    return 0;
}

// A field the user cannot type in shows no caret.
void CTrainingCampDlg::OnFieldFocus(UINT id) {
    CWnd* field = GetDlgItem(static_cast<int>(id));
    // Testing the style instead of the row covers the am/pm and duration boxes too, which are
    // read-only in every row.
    if (field != nullptr && (field->GetStyle() & ES_READONLY)) field->HideCaret();
}

void CTrainingCampDlg::OnDetails(UINT id) {
    for (int row = 0; row < kRows; ++row)
        if (static_cast<int>(id) == kDetailsIds[row]) SetDlgItemText(IDC_TEXT, CTrainingCampDay::Details(row));
}

// Passes a pending refusal, the field that has the focus and the team lookup, in that order,
// before anything is stored. Each of them can return with the screen still open and the team
// record unchanged.
void CTrainingCampDlg::OnOK() {
    // The user pressed Run while leaving a field he had typed a wrong start into: he reads why
    // and sees the start put back before anything runs.
    if (m_bRefused) {
        m_bRefused = false;
        return;
    }
    // Enter pressed in a field the user was typing in counts as leaving it: its entry is checked
    // first, and a refused one keeps the screen open.
    CWnd* focus = GetFocus();
    if (focus != nullptr && FindField(focus->GetDlgCtrlID()).row >= 0) {
        // Set as in OnLeaveField: a refusal's message box takes the focus from this field, and the
        // same entry would otherwise be checked a second time.
        m_bChecking = true;
        const bool accepted = EnterField(focus->GetDlgCtrlID());
        m_bChecking = false;
        if (!accepted) return;
    }
    TeamRecord* team = UserTeam();
    if (team == nullptr) return;
    // Must precede CDialog::OnOK, since closing can take the focus from a field and would start
    // another check after the day was stored.
    m_bClosing = true;
    m_day.Store(*team);
    m_bCampRun = 1;
    CDialog::OnOK();
}

void CTrainingCampDlg::OnCancel() {
    // Leaving the screen with a half-typed start in a field must not bring up a refusal.
    m_bClosing = true;
    CDialog::OnCancel();
}

HBRUSH CTrainingCampDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    HBRUSH brush = m_brushes.Answer(dc, ctlColor);
    return brush ? brush : CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CTrainingCampDlg::OnDestroy() {
    // Also covers an end that passes through neither OnOK nor OnCancel, such as the EndDialog in
    // OnInitDialog.
    m_bClosing = true;
    m_brushes.Release();
    CDialog::OnDestroy();
}
