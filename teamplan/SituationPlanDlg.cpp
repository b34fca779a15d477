/*
 * Builds the controls the two tendencies screens share and carries one situation's plan between
 * the fields and the user's team record. The working copy m_work stands in between: ShowBounds
 * fills the bound fields from it, ReadBounds checks them and writes them back, and StorePlan
 * copies it to the record on OK. OpenSituation has to run first, because PlanWord turns
 * m_nSituation into a word index without checking it.
 */
#include "teamplan/SituationPlanDlg.h"

namespace SituationPlanTemplate {

DlgControl Text(const char* text, DlgRect r, DWORD style, int id) {
    return {id, Ctl::Static, r, text, style | SS_NOPREFIX};
}

DlgControl Field(int id, DlgRect r, DWORD style) { return {id, Ctl::Edit, r, "", style}; }

void AddCircumstances(std::vector<DlgControl>& c, int width, int fromId, int toId, int minutesId, int explanationId) {
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 4, width, 40}, "Use these tendencies under these circumstances"});
    c.push_back(Text("Lead: from", {14, 17, 38, 8}));
    // The lead fields take any text because a lead can be negative. The minutes field has
    // ES_NUMBER, which limits typing only, so a "-" set by the program can still appear there.
    c.push_back(Field(fromId, {54, 15, 24, 12}, kAnyText));
    c.push_back(Text("points to", {82, 17, 34, 8}));
    c.push_back(Field(toId, {118, 15, 24, 12}, kAnyText));
    c.push_back(Text("points.        In fourth quarter, with less than", {146, 17, 156, 8}));
    c.push_back(Field(minutesId, {304, 15, 18, 12}, kDigits));
    c.push_back(Text("minutes to play", {326, 17, 60, 8}));
    c.push_back(Text("", {14, 30, width - 14, 8}, SS_LEFT, explanationId));
}

void AddRunGrid(std::vector<DlgControl>& c, int height, const char* caption, int firstId) {
    static const char* const kDowns[4] = {"First Down", "Second Down", "Third Down", "Fourth Down"};
    static const char* const kDistances[4] = {"1-2", "3-7", "8-10", "11+"};
    c.push_back({IDC_STATIC, Ctl::GroupBox, {7, 48, 200, height}, caption});
    c.push_back(Text("Downs\\Yards to Go", {14, 59, 80, 8}));
    for (int b = 0; b < 4; ++b) c.push_back(Text(kDistances[b], {70 + 32 * b, 70, 26, 8}, SS_CENTER));
    for (int d = 0; d < 4; ++d) {
        c.push_back(Text(kDowns[d], {14, 82 + 14 * d, 52, 8}));
        // Ids run row by row, four to a down: third down with 8-10 to go (d 2, b 2) is firstId +
        // 10.
        for (int b = 0; b < 4; ++b)
            c.push_back(Field(firstId + 4 * d + b, {70 + 32 * b, 80 + 14 * d, 26, 12}, kDigits));
    }
}

void AddButtons(std::vector<DlgControl>& c, int y, int right, int recommendId, int setAllId) {
    c.push_back({recommendId, Ctl::Button, {7, y, 70, 14}, "Recommend", BS_OWNERDRAW});
    c.push_back({IDCANCEL, Ctl::Button, {84, y, 70, 14}, "Cancel", BS_OWNERDRAW});
    c.push_back({IDOK, Ctl::Button, {161, y, 70, 14}, "OK", BS_OWNERDRAW});
    c.push_back({setAllId, Ctl::Button, {right - 150, y, 150, 14}, "Set All Screens to this Default", BS_OWNERDRAW});
}

}  // namespace SituationPlanTemplate

CSituationPlanDlg::CSituationPlanDlg(const DialogTemplate& tmpl, const PlanBoundWords& words, BoundFields fields,
                                     int setAllId, const char* side)
    : CGamePlanDlg(tmpl), m_words(words), m_fields(fields), m_setAllId(setAllId), m_side(side) {}

void CSituationPlanDlg::OpenSituation() {
    // An index out of range would send PlanWord outside the situations' plans.
    if (m_nSituation < 0 || m_nSituation >= kGamePlanSituations) m_nSituation = kSituationNormal;
    if (m_nSituation != kSituationNormal) GetDlgItem(m_setAllId)->ShowWindow(SW_HIDE);
}

void CSituationPlanDlg::ShowBounds() {
    ShowBound(m_fields.from, m_work[PlanWord(m_words.from)], LeadFromRange(m_nSituation).open);
    ShowBound(m_fields.to, m_work[PlanWord(m_words.to)], LeadToRange(m_nSituation).open);
    ShowBound(m_fields.minutes, m_work[PlanWord(m_words.minutes)], MinutesRange(m_nSituation).open);
}

// All three values are checked before any is written, so a failure leaves the working copy's
// bounds as they were. An unused bound is read from the working copy itself, so writing it back
// changes nothing.
std::string CSituationPlanDlg::ReadBounds(size_t readChars) {
    auto read = [&](int id, bool open, int field) {
        return open ? WholeNumber(FieldText(id).substr(0, readChars)) : m_work[PlanWord(field)];
    };
    const int from = read(m_fields.from, LeadFromRange(m_nSituation).open, m_words.from);
    const int to = read(m_fields.to, LeadToRange(m_nSituation).open, m_words.to);
    const int minutes = read(m_fields.minutes, MinutesRange(m_nSituation).open, m_words.minutes);
    const std::string failure = FirstBoundFailure(m_nSituation, from, to, minutes);
    if (!failure.empty()) return failure;
    m_work[PlanWord(m_words.from)] = from;
    m_work[PlanWord(m_words.to)] = to;
    m_work[PlanWord(m_words.minutes)] = minutes;
    return "";
}

void CSituationPlanDlg::OnOK() {
    std::string text;
    const char* title = "";
    if (!ReadFields(text, title)) {
        Refuse(text.c_str(), title);
        return;
    }
    StorePlan();
    CGamePlanDlg::OnOK();
}

void CSituationPlanDlg::StorePlan() {
    TeamRecord& team = UserRecord();
    // Only this situation's words are written. They must be in the record before the steps below,
    // which work from the record and not from m_work.
    for (int k = 0; k < m_words.stride; ++k) team[PlanWord(k)] = m_work[PlanWord(k)];
    AdjoinNeighbourBounds(team, m_nSituation, m_words);
    if (!m_bSetAll || m_nSituation != kSituationNormal) return;
    // Stopping at m_words.from copies 35 offensive or 31 defensive words, so each situation keeps
    // its own bounds. The source is the plan at base, which relies on kSituationNormal being 0.
    for (int s = 1; s < kGamePlanSituations; ++s)
        for (int k = 0; k < m_words.from; ++k) team[m_words.base + m_words.stride * s + k] = team[m_words.base + k];
}

// Only the flag changes here; no other plan is touched until StorePlan runs on OK.
void CSituationPlanDlg::AskSetAll() {
    const std::string text = std::string("Setting this button will cause all your other ") + m_side +
        " game plan screens to be reset to the values indicated on this screen. Do you wish to proceed?";
    m_bSetAll = m_logic.ShowMessage(text.c_str(), "Confirm Selection", 1) == 1;
}
