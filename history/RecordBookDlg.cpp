/*
 * Turns the stored words of the record book into list rows for whichever layout the dialog was
 * given. The two combos set m_nScope and m_nCategory, and a change of either rebuilds the list
 * through FillList, BuildRows and RankCells. Reads of the book go through Stored, which answers 0
 * for anything out of range, and the code above it takes a 0 as an empty rank. m_nScope is both
 * the book's scope index and the team combo's position, so ScopeTexts must list the scopes in the
 * book's order.
 */
#include "history/RecordBookDlg.h"

#include <algorithm>

#include "history/RecordText.h"
#include "history/StatText.h"
#include "platform/DataExchange.h"

namespace {

// Rows of a rank on the individual planes: the name's characters, then the value and the rows
// after it.
constexpr int kLastNameRow = 0, kLastNameChars = 19;
// Last name in rows 0-18, first name in rows 19-34.
constexpr int kFirstNameRow = 19, kFirstNameChars = 16;
// Follows directly from the name lengths: 19 + 16 = 35.
constexpr int kPlayerValueRow = 35;
// On the team planes: value, year, team, opponent.
constexpr int kTeamValueRow = 0, kTeamYearRow = 1, kTeamTeamRow = 2, kTeamOpponentRow = 3;
// The team planes keep 20000 less the value in their "allowed" categories (odd, below 8).
constexpr int kAllowedBase = 20000;
const char* const kNone = "---";

}  // namespace

// The category combo at the left, the team combo at the right, the list under them, the note
// (if any) and Exit under the list.
DialogTemplate CRecordBookDlg::MakeTemplate(const RecordBookLayout& layout) {
    // CBS_HASSTRINGS makes the owner-drawn combos keep their texts, which OnSelChangeTeam reads
    // back; CBS_DROPDOWNLIST rules out typed text.
    constexpr DWORD kCombo = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;
    DialogTemplate t{layout.idd, layout.caption, {0, 0, 380, 238}, {"Arial", 8}, {}, DS_CENTER};
    t.controls.push_back({IDC_CATEGORY, Ctl::ComboBox, {20, 5, 140, 160}, "", kCombo});
    t.controls.push_back({IDC_TEAM, Ctl::ComboBox, {220, 5, 140, 160}, "", kCombo});
    t.controls.push_back({IDC_RECORDS,
                          Ctl::ReportList,
                          {7, 22, 366, layout.listHeight},
                          "",
                          LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                          WS_EX_CLIENTEDGE});
    // Without a note this control is left out, and Exit keeps its place.
    if (layout.note) t.controls.push_back({IDC_STATIC, Ctl::Static, {14, 211, 254, 8}, layout.note});
    t.controls.push_back({IDOK, Ctl::Button, {155, 219, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}

CRecordBookDlg::CRecordBookDlg(const RecordBookLayout& layout, const DialogTemplate& tmpl)
    : CHistoryScreenDlg(tmpl), m_layout(layout) {}

BEGIN_MESSAGE_MAP(CRecordBookDlg, CHistoryScreenDlg)
    ON_CBN_SELCHANGE(IDC_CATEGORY, &CRecordBookDlg::OnSelChangeCategory)
    ON_CBN_SELCHANGE(IDC_TEAM, &CRecordBookDlg::OnSelChangeTeam)
END_MESSAGE_MAP()

// ---- rules -----------------------------------------------------------------------------------

bool CRecordBookDlg::IsTeamPlane() const {
    return m_layout.kind == RecordBookLayout::kTeamSeason || m_layout.kind == RecordBookLayout::kTeamGame;
}

// The index of a text is its scope number. The league's text lands at kTeams, which has to equal
// kLeagueScope because the combo is preselected with that constant.
std::vector<std::string> CRecordBookDlg::ScopeTexts() const {
    std::vector<std::string> texts;
    for (int t = 0; t < kTeams; ++t) texts.push_back(TeamFullName(t));
    texts.push_back(kAllTeams);
    return texts;
}

int CRecordBookDlg::Stored(int category, int row, int rank) const {
    const RecordBook* book = m_pBlocks ? m_pBlocks->recordBook.get() : nullptr;
    // Layouts number the planes from 1, the book from 0.
    const int p = m_layout.plane - 1;
    // The order of these tests matters: p must be known to be in range before it indexes
    // kCategories and kRows.
    if (!book || p < 0 || p >= RecordBook::kPlanes || category < 0 || category >= RecordBook::kCategories[p] ||
        row < 0 || row >= RecordBook::kRows[p] || rank < 0 || rank >= kRanks || m_nScope < 0 ||
        m_nScope >= RecordBook::kScopes)
        return 0;
    return book->At(p, m_nScope, category, row, rank);
}

int CRecordBookDlg::Value(int category, int rank) const {
    if (!IsTeamPlane()) return Stored(category, kPlayerValueRow, rank);
    const int stored = Stored(category, kTeamValueRow, rank);
    // Picks categories 1, 3, 5 and 7. A stored 19750 there becomes 250, while a stored 0 stays 0
    // instead of turning into 20000, so an empty rank remains recognisable.
    const bool allowed = category % 2 == 1 && category < 8;
    return allowed && stored != 0 ? kAllowedBase - stored : stored;
}

std::string CRecordBookDlg::ValueText(int category, int value) const {
    const std::vector<int>& tenths = m_layout.tenthsCategories;
    // A team season shows tenths in every category, so its layout needs no list of them.
    if (m_layout.kind == RecordBookLayout::kTeamSeason ||
        std::find(tenths.begin(), tenths.end(), category) != tenths.end())
        return StatText::Tenths(value);
    return RecordText::Thousands(value);
}

// The cells must match the layout's columns in number and order, for empty ranks too: four for
// careers and team seasons, five for player seasons and team games, six for player games.
std::vector<std::string> CRecordBookDlg::RankCells(int category, int rank) const {
    const char* name = category >= 0 && static_cast<size_t>(category) < m_layout.categories.size()
        ? m_layout.categories[static_cast<size_t>(category)]
        : "";
    std::vector<std::string> cells = {name};
    if (IsTeamPlane()) {
        // Tests the stored word and not the shown value: 0 points allowed is stored as 20000 and
        // is a real record that shows as zero.
        if (Stored(category, kTeamValueRow, rank) == 0) {
            cells.insert(cells.end(), {kNoQualifiers, kNone, kNone});
            if (m_layout.kind == RecordBookLayout::kTeamGame) cells.push_back(kNone);
            return cells;
        }
        cells.push_back(TeamFullName(Stored(category, kTeamTeamRow, rank)));
        cells.push_back(ValueText(category, Value(category, rank)));
        // The opponent goes before the year to suit the columns, although the book stores the year
        // first.
        if (m_layout.kind == RecordBookLayout::kTeamGame)
            cells.push_back(TeamCityAbbrev(Stored(category, kTeamOpponentRow, rank)));
        cells.push_back(std::to_string(Stored(category, kTeamYearRow, rank)));
        return cells;
    }
    const int value = Value(category, rank);
    const std::string record = ValueText(category, value);
    const int after = kPlayerValueRow + 1;  // the rows after the value: year, team, opponent
    if (value == 0) {
        cells.insert(cells.end(), {kNoQualifiers, record, kNone});
        if (m_layout.kind == RecordBookLayout::kPlayerGame) cells.insert(cells.end(), {kNone, kNone});
        if (m_layout.kind == RecordBookLayout::kPlayerSeason) cells.push_back(kNone);
        return cells;
    }
    // A name is stored one character per row, last name first, and is put together here in reading
    // order.
    int32_t last[kLastNameChars], first[kFirstNameChars];
    for (int k = 0; k < kLastNameChars; ++k) last[k] = Stored(category, kLastNameRow + k, rank);
    for (int k = 0; k < kFirstNameChars; ++k) first[k] = Stored(category, kFirstNameRow + k, rank);
    cells.push_back(RecordText::WordsText(first, kFirstNameChars) + " " + RecordText::WordsText(last, kLastNameChars));
    cells.push_back(record);
    switch (m_layout.kind) {
    case RecordBookLayout::kCareer: cells.push_back(std::to_string(Stored(category, after, rank))); break;
    case RecordBookLayout::kPlayerGame:
        cells.push_back(std::to_string(Stored(category, after, rank)));
        cells.push_back(TeamCityAbbrev(Stored(category, after + 1, rank)));
        cells.push_back(TeamCityAbbrev(Stored(category, after + 2, rank)));
        break;
    // Here row 36 is the team and row 37 the year, while the single-game planes have the year in
    // row 36 and the team in row 37.
    case RecordBookLayout::kPlayerSeason:
        cells.push_back(TeamCityAbbrev(Stored(category, after, rank)));
        cells.push_back(std::to_string(Stored(category, after + 1, rank)));
        break;
    default: break;
    }
    return cells;
}

std::vector<ReportRow> CRecordBookDlg::BuildRows() const {
    std::vector<ReportRow> rows;
    auto add = [&](int category, int rank) {
        rows.push_back({RankCells(category, rank), m_layout.icon, static_cast<int>(rows.size())});
    };
    const int categories = static_cast<int>(m_layout.categories.size());
    // Choice 0, and any choice out of range, lists rank 0 of every category, even where that rank
    // is empty.
    if (m_nCategory <= 0 || m_nCategory > categories) {
        for (int c = 0; c < categories; ++c) add(c, 0);
        return rows;
    }
    const int c = m_nCategory - 1;
    // Goes through all ranks without stopping at a gap; an empty team category therefore gives an
    // empty list.
    for (int rank = 0; rank < kRanks; ++rank) {
        const int stored = IsTeamPlane() ? Stored(c, kTeamValueRow, rank) : Stored(c, kPlayerValueRow, rank);
        // A player's list always has its first rank, "No Qualifiers" while it is empty.
        if (stored > 0 || (rank == 0 && !IsTeamPlane())) add(c, rank);
    }
    return rows;
}

// ---- the screen ------------------------------------------------------------------------------

void CRecordBookDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEAM, m_cboTeam);
    DDX_Control(dx, IDC_RECORDS, m_list);
    DDX_Control(dx, IDC_CATEGORY, m_cboCategory);
}

BOOL CRecordBookDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    InsertReportColumns(m_list, m_layout.columns, m_layout.columnTotal);
    m_nScope = kLeagueScope;
    m_nCategory = 0;
    m_cboCategory.m_pColors = m_pColors;
    // This first item shifts the categories by one, so combo position 3 means category 2;
    // BuildRows takes the 1 off again.
    m_cboCategory.AddString(m_layout.allRecords);
    for (const char* name : m_layout.categories) m_cboCategory.AddString(name);
    m_cboCategory.SetCurSel(0);
    m_cboTeam.m_pColors = m_pColors;
    for (const std::string& text : ScopeTexts()) m_cboTeam.AddString(text);
    m_cboTeam.SetCurSel(kLeagueScope);
    // Needed because SetCurSel sends no CBN_SELCHANGE, so the two handlers have not run. Scope and
    // category must be set by now.
    FillList();
    return TRUE;
}

void CRecordBookDlg::FillList() { FillReportRows(m_list, BuildRows()); }

void CRecordBookDlg::OnSelChangeCategory() {
    const int sel = m_cboCategory.GetCurSel();
    // Without a selection the index is negative, and the list stays as it was.
    if (sel < 0) return;
    m_nCategory = sel;
    FillList();
}

void CRecordBookDlg::OnSelChangeTeam() {
    const int sel = m_cboTeam.GetCurSel();
    if (sel < 0) return;
    // Found by its text, the last entry that matches (two teams may share a name).
    const std::string text = m_cboTeam.GetLBText(sel);
    // The loop has no break, so if teams 4 and 9 had the same text, choosing either would show
    // scope 9.
    const std::vector<std::string> texts = ScopeTexts();
    for (int s = 0; s < static_cast<int>(texts.size()); ++s)
        if (texts[static_cast<size_t>(s)] == text) m_nScope = s;
    FillList();
}
