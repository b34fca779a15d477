// The roster's cap summary and its printout. The most a new player may cost is the room the
// cap rules leave for one more signing, less the rookie reserve (the minimum-salary unit times
// the team's draft-pick points) while the draft is still ahead; it may be negative.
#include "roster/RosterSummary.h"

#include "roster/RosterTexts.h"

namespace RosterSummary {

namespace {

constexpr int kPrintedColumns = 8;
struct PrintedView {
    const char* heading;  // after the fixed "Player # Pos" part
    int columns;  // printed columns
    // Views that print 6 columns still fill all eight widths; the last two are not used.
    int width[kPrintedColumns];  // characters per column
};
// Indexed by view number, so the entries must stay in RosterView order. Each begins with widths
// 24, 4 and 5, together the 33 characters of the fixed heading in PrintLines, so the view's own
// heading starts above its fourth column.
constexpr PrintedView kPrinted[kRosterViews] = {
    {"HT   WT   Exp  Birthdate   College", 8, {24, 4, 5, 5, 5, 5, 12, 20}},
    {"Exp  Current Estimate  Future Estimate Cntrct OnTeam", 8, {24, 4, 5, 5, 18, 18, 7, 6}},
    {"OnTm   EndCnt Exp  Cap Cost        Save if Rlse", 8, {24, 4, 5, 7, 7, 5, 16, 16}},
    {"Health       Injury           Full Strn.", 6, {24, 4, 5, 13, 17, 9, 6, 6}},
    {"Leadrsp Intlgnc Loylty  PlayWn  FanPop", 8, {24, 4, 5, 8, 8, 8, 8, 8}},
    {"Playing Time    Sign        Chemistry", 6, {24, 4, 5, 16, 12, 19, 6, 6}},
};
constexpr const char* kFreeAgentContractHeading = "OnTm   EndCnt Exp  Request         Cntrct Lngth";
constexpr const char* kAttitudeAloneHeading = "Playing Time";
// Name, number, position and playing time; the chemistry columns after them are dropped.
constexpr int kAttitudeAloneColumns = 4;
constexpr size_t kSummaryText = 19;
constexpr int kPositionColumn = 2;

}  // namespace

// Phases not listed, including unknown values, hold no reserve.
bool HoldsRookieReserve(int phase) {
    switch (phase) {
    case kPhaseStaffHiring:
    case kPhaseBeforeFreeAgency:
    case kPhaseFreeAgency:
    case kPhaseBeforeAmateurDraft:
    case kPhaseAmateurDraft:
    case kPhaseBeforeExpansionDraft: return true;
    default: return false;
    }
}

RosterCapSummary Summarize(CLeagueLogic& logic, const std::vector<RosterRow>& rows, int team) {
    RosterCapSummary s;
    // The league state is dereferenced unchecked, so the rules object must already be attached to
    // a league.
    const LeagueState& ls = *logic.m_pLeagueState;
    s.salaryCap = logic.FormatMoney(ls.SalaryCap() * 10);
    // For the free agents, or a team number out of range, only the salary cap is filled in and the
    // other fields keep their defaults.
    if (team < 0 || team >= RosterTable::kFreeAgents) return s;
    int underContract = 0, active = 0;
    for (const RosterRow& row : rows) {
        const PlayerRecord& p = logic.m_pPlayers[row.player];
        // Players without contract years count in neither figure, so the active count cannot
        // exceed the number under contract. Three rows with 2, 0 and 1 years, the last not active,
        // give 2 under contract and 1 active.
        if (p.ContractYears() <= 0) continue;
        ++underContract;
        if (p.RosterStatus() == kRosterActive) ++active;
    }
    s.underContract = std::to_string(underContract);
    s.active = std::to_string(active);
    s.room = logic.FormatMoney(logic.CapRoom(team));
    int most = logic.RoomForSigning;
    // The result is not raised to zero: with 500 to spend, a unit of 20 and 30 pick points, the
    // reserve is 600 and the figure shown is -100.
    if (HoldsRookieReserve(ls.Phase())) most -= ls.MinimumSalaryUnit() * logic.DraftPickPoints(team, -1, -1);
    s.maxForNewPlayer = logic.FormatMoney(most);
    s.lostThisYear = logic.FormatMoney(ls.DeadMoney(team, 0));
    s.lostNextYear = logic.FormatMoney(ls.DeadMoney(team, 1));
    s.usedNextYear = logic.FormatMoney(logic.NextYearCapTotal(team));
    return s;
}

std::vector<std::string> PrintLines(const std::vector<RosterRow>& rows, const std::vector<int>& order, int view,
                                    const std::string& teamName, bool freeAgents, bool chemistry,
                                    const RosterCapSummary& summary) {
    if (view < 0 || view >= kRosterViews) return {};
    const PrintedView& printed = kPrinted[view];
    const char* heading = printed.heading;
    int columns = printed.columns;
    // Only the heading changes for free agents; the columns and widths stay those of the contract
    // view.
    if (view == kViewContract && freeAgents) heading = kFreeAgentContractHeading;
    // Without chemistry the heading and the column count must shrink together, or cells would
    // print with no heading above them.
    if (view == kViewAttitudeAdvisory && !chemistry) heading = kAttitudeAloneHeading, columns = kAttitudeAloneColumns;

    std::vector<std::string> lines = {teamName + " Roster, " + RosterTable::ViewName(view), "   ",
                                      std::string("  Player                #   Pos  ") + heading + "\r\n"};
    for (int r : order) {
        if (r < 0 || static_cast<size_t>(r) >= rows.size()) continue;
        const RosterRow& row = rows[static_cast<size_t>(r)];
        std::string line;
        // Stops at the shorter of the view's columns and the row's cells, so a row with fewer
        // cells prints a shorter line.
        for (int c = 0; c < columns && static_cast<size_t>(c) < row.cells.size(); ++c) {
            std::string text = row.cells[static_cast<size_t>(c)];
            // The position prints as its abbreviation, not as the picture's number.
            if (c == kPositionColumn) text = CLeagueLogic::PositionAbbrev(row.key[kPositionColumn]);
            line += PrintedCell(text, printed.width[c]);
        }
        lines.push_back(line + "\r\n");
    }
    lines.push_back("   ");
    lines.push_back("$$ - player is in starting lineup, ## - player is inactive.\r\n");
    lines.push_back("   ");
    // Free agents belong to no team, so their report ends after the legend.
    if (freeAgents) return lines;
    // Cuts each figure to 19 characters; shorter text passes unchanged.
    auto field = [](const std::string& text) { return text.substr(0, kSummaryText); };
    const std::vector<std::string> summaryLines = {
        "Players Under Contract: " + field(summary.underContract),
        "On Active Roster: " + field(summary.active),
        "   ",
        "Salary Cap: " + field(summary.salaryCap),
        "Cap Room: " + field(summary.room),
        "Maximum for New Player: " + field(summary.maxForNewPlayer),
        "Cap Room Lost (to old contracts): " + field(summary.lostThisYear),
        "   ",
        "Cap Room Lost Next Year (to old contracts): " + field(summary.lostNextYear),
        "Cap Room Required Next Year: " + field(summary.usedNextYear)};
    lines.insert(lines.end(), summaryLines.begin(), summaryLines.end());
    return lines;
}

}  // namespace RosterSummary
