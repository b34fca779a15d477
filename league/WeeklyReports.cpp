// The three weekly staff reports mailed to the user after his game.
#include "league/LeagueLogic.h"

#include <cstring>
#include <string>

namespace {

// Looks through the user's 26 schedule rows for a played game of the current or the previous stage
// and sends nothing when there is none. Otherwise it marks that stage as reported and builds three
// message bodies one after another, mailing each before the next reuses the same string. The
// injury and locker room reports scan the whole player table for the user's players, while the
// depth chart report walks kStartingSlots, with SlotFor turning a row and the team's front into a
// depth slot. Text from fixed-width name tables passes through Slot.
struct ReportSlot {
    int slot;
    const char* name43;  // team plays the 4-3 front
    const char* name34;  // team plays the 3-4 front
};

constexpr ReportSlot kStartingSlots[24] = {
    {0, "quarterback", "quarterback"},
    {3, "running back", "running back"},
    {6, "fullback", "fullback"},
    {8, "tight end", "tight end"},
    {11, "flanker", "flanker"},
    {13, "split end", "split end"},
    {15, "offensive left tackle", "offensive left tackle"},
    {17, "offensive left guard", "offensive left guard"},
    {19, "center", "center"},
    {21, "offensive right guard", "offensive right guard"},
    {23, "offensive right tackle", "offensive right tackle"},
    {35, "defensive left end", "defensive left end"},
    {41, "defensive right end", "defensive right end"},
    {37, "defensive left tackle", "defensive nose tackle"},
    {-1, "defensive right tackle", "weak-side outside linebacker"},
    {-2, "weak-side linebacker", "weak-side inside linebacker"},
    {-3, "strong-side linebacker", "strong-side inside linebacker"},
    {-4, "middle linebacker", "strong-side outside linebacker"},
    {55, "left cornerback", "left cornerback"},
    {56, "right cornerback", "right cornerback"},
    {59, "strong safety", "strong safety"},
    {61, "free safety", "free safety"},
    {29, "kicker", "kicker"},
    {28, "punter", "punter"},
};

// The linebacker and tackle rows look at different slots by front.
int SlotFor(const ReportSlot& row, bool fourThree) {
    // Negative values are row keys, not depth slots, and must be translated before any lookup. One
    // slot can serve two rows: 53 answers key -2 in a 4-3 but key -1 in a 3-4, and keys -3 and -4
    // swap slots 47 and 49.
    switch (row.slot) {
    case -1: return fourThree ? 39 : 53;
    case -2: return fourThree ? 53 : 51;
    case -3: return fourThree ? 47 : 49;
    case -4: return fourThree ? 49 : 47;
    default: return row.slot;
    }
}

// Clamps the stored length to 0 through width - 1, then stops at an earlier terminator. A length
// of 25 in an 18-wide field reads at most 17 characters. The negative check has to precede the
// cast to size_t, which would turn -1 into a huge count.
std::string Slot(const char* text, int length, int width) {
    if (length < 0) length = 0;
    if (length > width - 1) length = width - 1;
    const size_t n = strnlen(text, static_cast<size_t>(length));
    return std::string(text, n);
}

}  // namespace

// The player index addresses three parallel tables and is not range-checked, so callers must pass
// a valid one.
std::string CLeagueLogic::PlayerDisplayName(int player) const {
    const PlayerRecord& p = m_pPlayers[player];
    std::string name = Slot(m_pFirstNames[player].c, p.FirstNameLength(), 18);
    name += ' ';
    name += Slot(m_pLastNames[player].c, p.LastNameLength(), 20);
    if (p.Junior() == 1) name += " Jr.";
    return name;
}

// PostMail takes no arguments, so the message has to be composed first.
void CLeagueLogic::PostStaffReport(const char* sender, const char* subject, const std::string& body) {
    ComposeMail(sender, subject, body);
    PostMail();
}

void CLeagueLogic::SendWeeklyStaffReports() {
    const int user = m_pLeagueState->UserTeam();
    const int stage = m_pLeagueState->Stage();
    const int year = m_pLeagueState->Year();
    // Must come before the schedule and team lookups below, which use the user's team as an index.
    if (user < 0 || user > 31) return;

    int reported = -1;
    for (int w = 0; w < 26; ++w) {
        const ScheduleEntry& e = m_pSchedule[26 * user + w];
        if (!e.Played()) continue;
        // A game of the current stage wins over one of the previous stage whichever row comes
        // first. At stage 0 the previous stage is -1, which fails the second test, so reported
        // stays -1.
        if (e.Stage() == stage - 1 && reported < stage - 1) reported = stage - 1;
        if (e.Stage() == stage) reported = stage;
    }
    if (reported < 0) return;
    // A stage past the end of the array is not marked, but its reports are still mailed.
    if (reported < static_cast<int>(sizeof m_nWeeklyReportSent / sizeof m_nWeeklyReportSent[0]))
        m_nWeeklyReportSent[reported] = 1;

    const int players = m_pCounts->Players();
    auto positionText = [](const PlayerRecord& p) {
        const int pos = p.Position();
        return std::string(pos >= 1 && pos <= 27 ? PositionAbbrev(pos) : "");
    };

    // Injury report.
    std::string body = "Injury Report:\r\n\r\n";
    bool any = false;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p.Team() != user || p.WeeksOut() <= 0) continue;
        any = true;
        body += PlayerDisplayName(i) + ", " + positionText(p) + " - ";
        // Without an injury type the name is left out and the status follows directly. Type ids
        // count from 1, hence the - 1 into the name table.
        if (const InjuryType* type = InjuryTypeOf(i))
            body += Slot(m_pInjuryNames[p.InjuryTypeId() - 1].c, type->NameLength(), 40);
        static const char* const kStatus[5] = {"", ", Probable", ", Questionable", ", Doubtful", ", Out"};
        body += kStatus[InjuryStatus(i)];
        int left = p.WeeksOut();
        // Values from 1000 up read the same as those 1000 lower: 1003 prints as 3 weeks, and 1666
        // as an unknown return.
        if (left >= 1000) left -= 1000;
        if (left == 666) {
            body += ", return unknown";
        } else {
            body += ", full strength ";
            // The stage of return picks the wording. At stage 10, 3 weeks gives 13 and "in about 3
            // weeks", 20 gives 30 and next year, 40 gives 50 and late next year, 60 gives 70 and
            // the year after that.
            const int back = stage + left;
            if (back < 27) body += "in about " + std::to_string(left) + " week" + (left == 1 ? "" : "s");
            else if (back <= 45) body += "in " + std::to_string(year + 1);
            else if (back <= 60) body += "in late " + std::to_string(year + 1);
            else body += "in " + std::to_string(year + 2);
        }
        body += ".\r\n\r\n";
    }
    if (!any) body += "None.\r\n";
    body += "\r\n";
    PostStaffReport("Personnel Department", "Injury Report", body);

    // Locker room report.
    body = "Playing Time Status:\r\n\r\n";
    any = false;
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int attitude = p.Attitude();
        if (p.Team() != user || attitude <= 0) continue;
        any = true;
        body += PlayerDisplayName(i) + ", " + positionText(p) + " - ";
        // The tests run upward, so the bands are 1-2, 3-5, 6-7, 8-9, and 10 or more.
        if (attitude <= 2) body += "Disgruntled.";
        else if (attitude <= 5) body += "Unhappy.";
        else if (attitude <= 7) body += "Angry.";
        else if (attitude <= 9) body += "Livid.";
        else body += "Demanding Trade.";
        body += "\r\n\r\n";
    }
    body += any ? "Players who are not content need more playing time, or they may be unwilling to sign "
                  "new contracts with your team in the future.\r\n"
                : "All players are content.\r\n";
    PostStaffReport("Personnel Department", "Locker Room Report", body);

    // Depth chart report, judged through the user's own scout.
    body = "Starting Positions Assessment:\r\n\r\n";
    any = false;
    const TeamRecord& team = m_pTeams[user];
    // Any value other than 1 selects the 3-4 names and slots.
    const bool fourThree = team.FourThreeFront() == 1;
    for (const ReportSlot& row : kStartingSlots) {
        const int id = team.DepthSlot(SlotFor(row, fourThree));
        const int rating = ScoutedRatingById(user, id);
        // Ratings of 37 and up are left out; 29-36 is fairly, 22-28 very, and below 22 extremely
        // concerned.
        if (rating >= 37) continue;
        any = true;
        if (rating < 22) body += "Extremely concerned about starting ";
        else if (rating <= 28) body += "Very concerned about starting ";
        else body += "Fairly concerned about starting ";
        body += fourThree ? row.name43 : row.name34;
        body += "\r\n\r\n";
    }
    if (!any) body += "No serious concerns about starting players.\r\n";
    body += "\r\n";
    PostStaffReport("Scouting Department", "Depth Chart Report", body);
}
