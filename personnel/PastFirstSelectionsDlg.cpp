/*
 * Shows a list of the first draft pick recorded for each season. BuildRows turns the season
 * histories into plain rows without needing a window. OnInitDialog then prepares the list and its
 * columns and writes those rows, looking up the city and college names as it goes. The opener must
 * set m_pBlocks first, while m_pColors may stay null. The brushes made during initialisation
 * answer the colour messages until OnDestroy releases them.
 */
#include "personnel/PastFirstSelectionsDlg.h"

#include "controls/SchemeColors.h"
#include "personnel/DraftClass.h"
#include "personnel/PersonnelLists.h"
#include "personnel/StaffNames.h"

namespace {

// The list fills the screen; Exit centred under it.
const DialogTemplate kTemplate = {CFirstSelectionsDlg::IDD,
                                  "Past First Selections in the Amateur Draft",
                                  {0, 0, 360, 206},
                                  {"Arial", 8},
                                  {
                                      {CFirstSelectionsDlg::IDC_SELECTIONS,
                                       Ctl::ReportList,
                                       {7, 7, 346, 170},
                                       "",
                                       LVS_REPORT | LVS_SINGLESEL | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER | WS_TABSTOP,
                                       WS_EX_CLIENTEDGE},
                                      {IDOK, Ctl::Button, {145, 184, 70, 14}, "Exit", BS_OWNERDRAW},
                                  },
                                  DS_CENTER};

struct ColumnSpec {
    const char* heading;
    int share;  // of 620
};
// The order must match the kCol constants, because the index in this table is also the list's
// column number.
const ColumnSpec kColumnSpecs[CFirstSelectionsDlg::kColumns] = {
    {"Year", 80}, {"Team", 130}, {"Player", 180}, {"Pos", 60}, {"College", 170},
};
// The sum of the shares above: 80 + 130 + 180 + 60 + 170. Change it together with them.
constexpr int kShares = 620;

// Characters stored one a word, up to the first 0 word or the field's end.
template <class Get>
std::string WordText(Get get, int chars) {
    std::string text;
    for (int k = 0; k < chars; ++k) {
        const int c = get(k);
        if (c == 0) break;
        text += static_cast<char>(c & 0xFF);
    }
    return text;
}

}  // namespace

const DialogTemplate& CFirstSelectionsDlg::Template() { return kTemplate; }

CFirstSelectionsDlg::CFirstSelectionsDlg() : CDialog(kTemplate) {}

CFirstSelectionsDlg::~CFirstSelectionsDlg() = default;

BEGIN_MESSAGE_MAP(CFirstSelectionsDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

std::vector<CFirstSelectionsDlg::Row> CFirstSelectionsDlg::BuildRows(const LeagueBlocks& blocks) {
    std::vector<Row> rows;
    const int year = blocks.state->Year();
    // The smaller of the stored count and the vector's size keeps the index below within the
    // histories.
    const int seasons = std::min(blocks.counts->SeasonHistories(), static_cast<int>(blocks.histories.size()));
    for (int i = 0; i < seasons; ++i) {
        const SeasonHistoryRecord& h = blocks.histories[static_cast<size_t>(i)];
        // A season without a recorded pick gives no row but still uses up its index, so the years
        // of older seasons stay right: in 2005, index 3 is 2002 even when index 1 was skipped.
        if (h.FirstPickGroup() <= 0) continue;
        Row row;
        row.history = i;
        row.year = year - i;
        row.team = h.FirstPickTeam();
        // A season's record learns the user's team when the season ends; until then the current
        // season's pick is the user's when his team made it.
        const int user = i == 0 ? blocks.state->UserTeam() : h.UserTeam();
        row.user = h.FirstPickTeam() == user;
        // The two fields hold at most 16 and 19 characters. The space between them is added even
        // when one is empty.
        row.player = WordText([&h](int k) { return h.FirstPickFirstNameChar(k); }, 16) + " " +
            WordText([&h](int k) { return h.FirstPickLastNameChar(k); }, 19);
        row.group = h.FirstPickGroup();
        row.college = h.FirstPickCollege();
        rows.push_back(row);
    }
    return rows;
}

std::string CFirstSelectionsDlg::CityName(int team) const {
    // A team outside 0-31 becomes city -1, which the next check turns into an empty name, as it
    // does a city past the end of the list.
    const int city = team >= 0 && team < 32 ? m_anTeamCity[team] : -1;
    return city >= 0 && city < static_cast<int>(m_pBlocks->cityNames.size())
        ? m_pBlocks->cityNames[static_cast<size_t>(city)].c_str()
        : "";
}

BOOL CFirstSelectionsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Default colours stand in when the opener gave no scheme, so the reference below has an
    // object to bind to.
    static const ColorScheme kNone{};
    const ColorScheme& c = m_pColors ? *m_pColors : kNone;
    m_btnExit.SetUp(IDOK, this, c.buttonFace, c.buttonText, c.disabledText, 2);
    m_brushes.Make(c);
    // Attached before the college library is opened, since reporting a failure there goes through
    // m_logic.
    m_logic.Attach(*m_pBlocks);
    m_logic.m_pColors = m_pColors;

    m_list.SubclassDlgItem(IDC_SELECTIONS, this);
    m_list.m_pColors = m_pColors;
    m_list.m_bNoSelection = 1;
    UseIconStrip(m_list, m_images);
    CRect client;
    m_list.GetClientRect(&client);
    for (int k = 0; k < kColumns; ++k) {
        m_list.InsertColumn(k, kColumnSpecs[k].heading, LVCFMT_LEFT,
                            CLeagueLogic::ColumnWidth(kColumnSpecs[k].share, kShares, client, TRUE));
        m_list.StyleColumnHeader(k);
    }

    // A college library that cannot be read leaves the colleges blank; the list is still shown.
    CNameLibrary colleges(m_pBlocks->settings->Path(UniverseSettings::kCollegeLibraryPath));
    if (!colleges) ReportNameLibraryFailure(m_logic);
    for (const Row& r : BuildRows(*m_pBlocks)) {
        const std::string year = (r.user ? "**" : "") + std::to_string(r.year);
        // Inserting at the current count appends, which keeps the newest-first order of BuildRows.
        // The returned index addresses the row's other cells.
        const int row = m_list.InsertItem(m_list.GetItemCount(), year.c_str(), kRowIcon);
        m_list.SetItemText(row, kColTeam, CityName(r.team).c_str());
        m_list.SetItemText(row, kColPlayer, r.player.c_str());
        m_list.SetItemText(row, kColPos, CLeagueLogic::GroupAbbrev(r.group));
        m_list.SetItemText(row, kColCollege, colleges.Text(r.college).c_str());
    }
    // On the last column this style also takes up the width left over by the others.
    m_list.SetColumnWidth(kColCollege, LVSCW_AUTOSIZE_USEHEADER);
    m_list.UpdateStripeBackground();
    return TRUE;
}

HBRUSH CFirstSelectionsDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
    // A null answer means the scheme has no brush for this control, and the base class decides.
    if (HBRUSH b = m_brushes.Answer(dc, ctlColor, m_pColors)) return b;
    return CDialog::OnCtlColor(dc, wnd, ctlColor);
}

void CFirstSelectionsDlg::OnDestroy() {
    CDialog::OnDestroy();
    m_brushes.Release();
}
