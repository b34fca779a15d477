/*
 * Shows the past winners of an award, one row for each earlier season. The four small subclasses
 * differ only in the award and the ready-made template they pass to CAwardWinnersDlg, which does
 * the rest. On opening, the dialog prepares its list, picks the columns that suit the award and
 * fills them with the rows BuildRows makes from the season histories.
 */
#include "history/AwardWinnersDlg.h"

#include <algorithm>

#include "platform/DataExchange.h"

namespace {

const char* const kLegendNote =
    "The Legend of the Game is awarded to a retiring player who has served his team loyally over a distinguished "
    "career of significant duration.";

const DialogTemplate kBowlTemplate =
    CAwardWinnersDlg::MakeTemplate(CBowlListDlg::IDD, AwardFamily::KindOf(AwardFamily::kBowl).listCaption, nullptr);
const DialogTemplate kCoachTemplate = CAwardWinnersDlg::MakeTemplate(
    CCoachesOfYearDlg::IDD, AwardFamily::KindOf(AwardFamily::kCoach).listCaption, nullptr);
const DialogTemplate kLegendTemplate = CAwardWinnersDlg::MakeTemplate(
    CLegendsOfGameDlg::IDD, AwardFamily::KindOf(AwardFamily::kLegend).listCaption, kLegendNote);
const DialogTemplate kPlayerTemplate = CAwardWinnersDlg::MakeTemplate(
    CPlayersOfYearDlg::IDD, AwardFamily::KindOf(AwardFamily::kPlayer).listCaption, nullptr);

// Shares of kColumnTotal: 15 + 85 and 18 + 41 + 41 both make 100. The headings are blank because
// the list has no column header. The number of columns must match the cells BuildRows puts in a
// row.
const std::vector<ReportColumn> kBowlColumns = {{"", 15, LVCFMT_LEFT}, {"", 85, LVCFMT_LEFT}};
const std::vector<ReportColumn> kPersonColumns = {{"", 18, LVCFMT_LEFT}, {"", 41, LVCFMT_LEFT}, {"", 41, LVCFMT_LEFT}};
constexpr int kColumnTotal = 100;

}  // namespace

// The list fills the screen; the note (the legends' list only) and Exit stand under it.
DialogTemplate CAwardWinnersDlg::MakeTemplate(UINT idd, const char* caption, const char* note) {
    DialogTemplate t{idd, caption, {0, 0, 300, 220}, {"Arial", 8}, {}, DS_CENTER};
    // Without a note the list ends at 7 + 184 = 191, just above Exit at 199. With one it ends at
    // 171, which leaves room for the note from 175 to 193.
    const int listHeight = note ? 164 : 184;
    t.controls.push_back({IDC_WINNERS,
                          Ctl::ReportList,
                          {7, 7, 286, listHeight},
                          "",
                          LVS_REPORT | LVS_SINGLESEL | LVS_NOCOLUMNHEADER | LVS_OWNERDRAWFIXED | WS_TABSTOP,
                          WS_EX_CLIENTEDGE});
    if (note) t.controls.push_back({IDC_STATIC, Ctl::Static, {7, 175, 286, 18}, note});
    t.controls.push_back({IDOK, Ctl::Button, {115, 199, 70, 14}, "E&xit", BS_OWNERDRAW | WS_TABSTOP});
    return t;
}

CAwardWinnersDlg::CAwardWinnersDlg(AwardFamily::Award award, const DialogTemplate& tmpl)
    : CHistoryScreenDlg(tmpl), m_award(award) {}

CBowlListDlg::CBowlListDlg() : CAwardWinnersDlg(AwardFamily::kBowl, kBowlTemplate) {}
CCoachesOfYearDlg::CCoachesOfYearDlg() : CAwardWinnersDlg(AwardFamily::kCoach, kCoachTemplate) {}
CLegendsOfGameDlg::CLegendsOfGameDlg() : CAwardWinnersDlg(AwardFamily::kLegend, kLegendTemplate) {}
CPlayersOfYearDlg::CPlayersOfYearDlg() : CAwardWinnersDlg(AwardFamily::kPlayer, kPlayerTemplate) {}

std::vector<ReportRow> CAwardWinnersDlg::BuildRows() const {
    using namespace AwardFamily;
    std::vector<ReportRow> rows;
    // The stored count and the records actually present may differ, so the smaller one bounds the
    // loop. Record 0 is skipped, so a count of 0 or 1 gives an empty list.
    const int histories =
        std::min(static_cast<int>(m_pBlocks->counts->SeasonHistories()), static_cast<int>(m_pBlocks->histories.size()));
    const int year = m_pBlocks->state->Year();
    const int icon = KindOf(m_award).rowIcon;
    for (int r = 1; r < histories; ++r) {
        const SeasonHistoryRecord& season = m_pBlocks->histories[static_cast<size_t>(r)];
        const int row = static_cast<int>(rows.size());
        // Record r lies r years back: in year 2030, record 1 is headed 2029.
        const std::string when = std::to_string(year - r);
        if (m_award == kBowl) {
            const BowlGame game = BowlGameOf(season);
            // A season whose final isn't found keeps its row, with the year alone and no marker.
            const char* marker = !game.found       ? ""
                : game.winner == season.UserTeam() ? "**"
                : game.loser == season.UserTeam()  ? "$$"
                                                   : "";
            std::string result;
            if (game.found)
                result = TeamFullName(game.winner) + " " + std::to_string(game.winnerPoints) + ", " +
                    TeamFullName(game.loser) + " " + std::to_string(game.loserPoints);
            rows.push_back({{marker + when, result}, icon, row});
            continue;
        }
        const Winner w = WinnerOf(season, m_award);
        // The parentheses matter: without them the year would join only the empty string, and the
        // user's own rows would show just "**".
        rows.push_back(
            {{(w.team == season.UserTeam() ? "**" : "") + when, w.first + " " + w.last, TeamFullName(w.team)},
             icon,
             row});
    }
    return rows;
}

void CAwardWinnersDlg::DoDataExchange(CDataExchange* dx) {
    CHistoryScreenDlg::DoDataExchange(dx);
    DDX_Control(dx, IDC_WINNERS, m_list);
}

BOOL CAwardWinnersDlg::OnInitDialog() {
    CHistoryScreenDlg::OnInitDialog();
    // BuildRows uses m_pBlocks unchecked, so the list is filled only after InitCommon succeeds.
    if (!InitCommon({{m_btnExit, IDOK}})) return TRUE;
    PrepareList(m_list);
    m_list.m_bNoSelection = 1;
    InsertReportColumns(m_list, m_award == AwardFamily::kBowl ? kBowlColumns : kPersonColumns, kColumnTotal);
    FillReportRows(m_list, BuildRows());
    return TRUE;
}
