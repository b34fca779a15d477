// Hall of Fame elections and inductions.
#include "season/HallOfFameVote.h"

#include "season/Retirements.h"
#include "storage/CareerTotals.h"

namespace {
constexpr int kElected = 10000;  // hall-of-fame points of an elected retiree: 10000 + vote
// Counted from the league year at the election: a retiree elected with the year at 2010 gets an
// entry for 2014, and the welcome mail looks for that year exactly.
constexpr int kYearsToInduction = 4;
}  // namespace

int MostGamesTeam(CLeagueLogic& logic, int player) {
    CCareerTotals totals;
    totals.Load(logic, player, CCareerTotals::kAllTeams);
    int best = 0;
    for (int t = 1; t < 32; ++t)
        if (totals.m_gamesByTeam[t] > totals.m_gamesByTeam[best]) best = t;
    return best;
}

int ElectHallOfFame(LeagueBlocks& blocks, CLeagueLogic& logic) {
    const int year = logic.m_pLeagueState->Year();
    std::vector<HallOfFameEntry> elected;
    for (int i = 0; i < static_cast<int>(blocks.players.size()); ++i) {
        PlayerRecord& p = blocks.players[i];
        // The vote has to be above zero: exactly 10000 points are passed over, while 10085 elect
        // him with a vote of 85.
        if (p.Team() != kRetired || p.HallOfFamePoints() <= kElected) continue;
        HallOfFameEntry e{};
        e.Clear();
        e.SetPlayerId(p.Id());
        e.SetJunior(p.Junior());
        e.SetGroup(p.PositionGroup());
        e.SetYear(year + kYearsToInduction);
        e.SetVote(p.HallOfFamePoints() - kElected);
        e.SetTeam(MostGamesTeam(logic, i));
        elected.push_back(e);
        // Leaving kRetired keeps him from being elected again at a later season's end, since the
        // loop takes only players with that team word.
        p.SetTeam(kTeamHallOfFame);
    }
    // The entries are gathered first and appended in one go; the rules object works through
    // pointers into the blocks, so it is attached again afterwards.
    if (!elected.empty()) {
        blocks.AppendHallOfFame(elected);
        logic.Attach(blocks);
    }
    return static_cast<int>(elected.size());
}

std::string HallOfFameMailBody(const CLeagueLogic& logic, const HallOfFameEntry* entries, int count, int year) {
    std::string names;
    int inducted = 0;
    for (int k = 0; k < count; ++k) {
        if (entries[k].Year() != year) continue;
        ++inducted;
        const int player = logic.PlayerIndexById(entries[k].PlayerId());
        names += "     ";
        // An id that gives no player index still counts as an inductee and gets a line, only
        // without the name.
        if (player >= 0) {
            names += logic.m_pFirstNames[player].c_str();
            names += " ";
            names += logic.m_pLastNames[player].c_str();
        }
        if (entries[k].Junior() == 1) names += " Jr.";
        names += "\r\n";
    }
    if (inducted == 0) return "";
    return std::string("Please welcome the following player") + (inducted >= 2 ? "s" : "") +
        " for induction into the Hall of Fame this season:\r\n" + names + "\r\n";
}

void SendHallOfFameMail(CLeagueLogic& logic, const HallOfFameEntry* entries, int count) {
    const std::string body = HallOfFameMailBody(logic, entries, count, logic.m_pLeagueState->Year());
    if (body.empty()) return;
    logic.ComposeMail("Quorvane Football", "Hall of Fame", body);
    logic.PostMail();
}
