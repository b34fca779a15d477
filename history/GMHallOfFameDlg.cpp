/*
 * Shows the best single seasons and the best careers of general managers in two lists.
 * FillFromSettings copies both groups out of the settings, sorted, into m_records, and
 * OnInitDialog only displays what is there, so the records must be filled before the dialog opens.
 * The erase button doesn't delete anything itself: it leaves a flag in m_bErase for the caller to
 * act on.
 */
#include "history/GMHallOfFameDlg.h"

#include <algorithm>

#include "history/StatText.h"
#include "platform/DataExchange.h"

namespace {

constexpr DWORD kListStyle = LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP;
constexpr DWORD kButton = BS_OWNERDRAW | WS_TABSTOP;

// The single seasons above the careers, the buttons under both.
const DialogTemplate kTemplate = {
    CGMHallOfFameDlg::IDD,
    "General Manager Hall of Fame",
    {0, 0, 460, 250},
    {"Arial", 8},
    {
        {CGMHallOfFameDlg::IDC_SINGLE_SEASON, Ctl::ReportList, {7, 7, 446, 108}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CGMHallOfFameDlg::IDC_CAREER, Ctl::ReportList, {7, 120, 446, 108}, "", kListStyle, WS_EX_CLIENTEDGE},
        {CGMHallOfFameDlg::IDC_ERASE, Ctl::Button, {7, 232, 90, 14}, "&Erase All Records", kButton},
        {IDOK, Ctl::Button, {383, 232, 70, 14}, "E&xit", kButton},
    },
    DS_CENTER};

// The two tables differ only in their first two headings; both must keep the cell order of
// BuildRows.
const std::vector<ReportColumn> kSeasonColumns = {{"Single Season", 120, LVCFMT_LEFT}, {"Team", 100, LVCFMT_LEFT},
                                                  {"Rating", 40, LVCFMT_LEFT},         {"Season", 50, LVCFMT_LEFT},
                                                  {"Record", 90, LVCFMT_LEFT},         {"Date", 170, LVCFMT_LEFT}};
const std::vector<ReportColumn> kCareerColumns = {{"Career", 120, LVCFMT_LEFT}, {"Last Team", 100, LVCFMT_LEFT},
                                                  {"Rating", 40, LVCFMT_LEFT},  {"Season", 50, LVCFMT_LEFT},
                                                  {"Record", 90, LVCFMT_LEFT},  {"Date", 170, LVCFMT_LEFT}};
constexpr int kColumnTotal = 570;

}  // namespace

const DialogTemplate& CGMHallOfFameDlg::Template() { return kTemplate; }

CGMHallOfFameDlg::CGMHallOfFameDlg() : CHistoryScreenDlg(kTemplate) {}

// ---- rules -----------------------------------------------------------------------------------

void CGMHallOfFameDlg::FillFromSettings(const UniverseSettings& settings) {
    // Handles one group of kCareerSlot consecutive records and returns how many are in use. A
    // rating of 0 or less marks an unused record and is dropped.
    auto group = [&settings](int first, GMRecordEntry* out) {
        std::vector<GMRecordEntry> kept;
        for (int i = first; i < first + kCareerSlot; ++i)
            if (settings.GMRating(i) > 0) kept.push_back(settings.GMRecord(i));
        // A stable sort keeps equal ratings in their stored order: 70, 0, 85, 70 becomes 85, then
        // the first 70, then the second.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const GMRecordEntry& a, const GMRecordEntry& b) { return a.rating > b.rating; });
        // The slots left over are blanked, so a second call leaves nothing behind from the first.
        for (int k = 0; k < kCareerSlot; ++k) out[k] = k < static_cast<int>(kept.size()) ? kept[k] : GMRecordEntry{};
        return static_cast<int>(kept.size());
    };
    // Single seasons take the first kCareerSlot places and careers the next, both in the settings
    // and in m_records.
    m_nSingleSeasons = group(0, m_records);
    m_nCareers = group(kCareerSlot, m_records + kCareerSlot);
}

std::vector<ReportRow> CGMHallOfFameDlg::BuildRows(bool careers) const {
    std::vector<ReportRow> rows;
    // The clamp keeps a wrong count from reading outside the chosen group.
    const int count = std::clamp(careers ? m_nCareers : m_nSingleSeasons, 0, kCareerSlot);
    for (int k = 0; k < count; ++k) {
        const GMRecordEntry& e = m_records[(careers ? kCareerSlot : 0) + k];
        rows.push_back({{e.name, e.team, std::to_string(e.rating), std::to_string(e.season),
                         StatText::Record(e.wins, e.losses, e.ties), e.date},
                        careers ? kIconCareer : kIconSeason,
                        k});
    }
    return rows;
}

// ---- the screen ------------------------------------------------------------------------------

void CGMHallOfFameDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_SINGLE_SEASON, m_lstSingleSeason);
    DDX_Control(dx, IDC_CAREER, m_lstCareer);
}

BOOL CGMHallOfFameDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    SetUpColors();
    SetUpButton(m_btnExit, IDOK);
    SetUpButton(m_btnErase, IDC_ERASE);
    if (m_pColors) m_logic.m_pColors = m_pColors;
    // Cleared on each opening, so an earlier request to erase isn't taken for a new one.
    m_bErase = 0;
    for (bool careers : {false, true}) {
        CMarrList& list = careers ? m_lstCareer : m_lstSingleSeason;
        PrepareList(list);
        // These lists are only for reading, so their rows can't be selected.
        list.m_bNoSelection = 1;
        InsertReportColumns(list, careers ? kCareerColumns : kSeasonColumns, kColumnTotal, false);
        FillReportRows(list, BuildRows(careers));
    }
    return TRUE;
}

// Here the dialog's cancel command means a request to erase, not to close. Unless the reply is 1
// the method returns without calling the base class, and the screen stays open.
void CGMHallOfFameDlg::OnCancel() {
    if (m_logic.ShowMessage("Erasing the general manager records is a permanent action. Are you sure you want to "
                            "erase these records?",
                            "Erase GM Records", 1) != 1)
        return;
    m_bErase = 1;
    // Closes with IDOK, the same identifier the Exit button carries, so only m_bErase tells the
    // caller that erasing was confirmed.
    EndDialog(IDOK);
}
