// League suspensions after the amateur draft.
#include "ai/LeagueSuspensions.h"

#include "ai/TransactionLog.h"

namespace {

// The draw takes both ends, 0 to 3,200, and a player is suspended only when it falls below his
// risk. A risk of 2 therefore needs a 0 or a 1.
constexpr int kRiskRange = 3200;  // a risk of r suspends with r chances in 3,201
// Serves both as the size of the common table and as the top of the first draw, so the highest
// draw lies one past the table and leads to the second draw. Adding a common reason changes the
// odds of every reason.
constexpr int kReasonDraws = 5;  // 0-4 the common reasons, 5 the second draw
constexpr int kOddReasonDraws = 50;  // 0-7 the odd reasons, 8-50 assault

// Each text follows the player's last name directly, so it has to begin with a space.
const char* const kCommonReasons[kReasonDraws] = {
    " tested positive for alcohol use, in violation of the league's strict anti-drug policy.\r\n\r\n",
    " tested positive for drug use, in violation of the league's strict anti-substance abuse policy.\r\n\r\n",
    " tested positive for tobacco use, in violation of the league's strict anti-smoking policy.\r\n\r\n",
    " was arrested for a weapons violation, in violation of the league's strict anti-violence policy.\r\n\r\n",
    (" was arrested for instigating a brawl during a party, in violation of the league's strict anti-violence "
     "policy.\r\n\r\n"),
};
const char* const kAssault =
    " was arrested for assault, in violation of the league's strict anti-violence policy.\r\n\r\n";
const char* const kOddReasons[8] = {
    " was arrested for creating an R-rated rap album, in violation of the league's strict anti-explicit lyrics "
    "policy.\r\n\r\n",
    " was arrested for appearing on American Idol, in violation of the league's strict anti-teen trend "
    "policy.\r\n\r\n",
    " was spotted driving a 70-foot SUV, in violation of the league's strict anti-gas guzzling/terrorism support "
    "policy.\r\n\r\n",
    " was arrested for acting in a bad Hollywood film, in violation of the league's strict anti-negative image "
    "policy.\r\n\r\n",
    " was accused of designing computer football simulations, in violation of the league's strict anti-trust "
    "policy.\r\n\r\n",
    " was observed three-putting the 17th green, in violation of the league's strict anti-bad golf policy.\r\n\r\n",
    " was arrested for purchasing a 1,700-square foot ranch home, in violation of the league's strict rule against "
    "living in relative poverty.\r\n",
    " was arrested for having an affair with a White House intern, in violation of the league's strict "
    "anti-presidential scandal policy.\r\n\r\n",
};

}  // namespace

// The team test guards later code as well as the rating: a risk above 0 proves that the player's
// team is a valid index, which SuspensionMailBody relies on.
int SuspensionRisk(const CLeagueLogic& logic, int player) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    if (p.Team() < 0 || p.Team() >= logic.m_pLeagueState->TeamCount()) return 0;
    // Whole-number division: personality 80, intelligence 40 and attitude 3 give 80 + 100 - 40 +
    // 60 = 200, and 200 / 85 = 2. Any sum below 85 ends at 0 or less, which no draw can fall
    // below, so such a player is never suspended.
    return (p.PersonalityStrength() + 100 - p.Intelligence() + 20 * p.Attitude()) / 85;
}

// The second draw counts only when the first is outside the common table. A kind of 5 with detail
// 3 gives the fourth odd reason, while 5 with detail 20 falls through to assault.
const char* SuspensionReason(int kind, int detail) {
    if (kind >= 0 && kind < kReasonDraws) return kCommonReasons[kind];
    if (detail >= 0 && detail < 8) return kOddReasons[detail];
    return kAssault;
}

// The player must belong to a club, because his team indexes the team table without a check here.
std::string SuspensionMailBody(const CLeagueLogic& logic, int player, const char* reason) {
    const PlayerRecord& p = logic.m_pPlayers[player];
    const char* last = logic.m_pLastNames[player].c_str();
    std::string body = "The league office has decided to suspend ";
    body += logic.m_pFirstNames[player].c_str();
    body += " ";
    body += last;
    if (p.Junior() == 1) body += " Jr.";
    body += " of ";
    const int city = logic.m_pTeams[p.Team()].City();
    // The city name is optional: without a name table, or with a city outside the settings' count,
    // the sentence goes on without it.
    if (logic.m_pCityNames && city >= 0 && city < logic.m_pSettings->CityCount())
        body += logic.m_pCityNames[city].c_str();
    body += " for the " + std::to_string(logic.m_pLeagueState->Year()) + " season.\r\n\r\n";
    body += last;
    body += reason;
    return body;
}

// Walks the whole player table once. A suspended player gets his new status first, then the mail,
// then the log entry.
void LeagueSuspensions(CLeagueLogic& logic) {
    const int players = logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i) {
        const int risk = SuspensionRisk(logic, i);
        // The draw is made for every player, even one with risk 0, so the number of random draws
        // spent here does not depend on who is on a club.
        if (risk <= CLeagueLogic::RandomRange(0, kRiskRange)) continue;
        PlayerRecord& p = logic.m_pPlayers[i];
        p.SetRosterStatus(kRosterSuspended);
        const int kind = CLeagueLogic::RandomRange(0, kReasonDraws);
        // The second draw is made only after a 5. The -1 otherwise is a filler that
        // SuspensionReason does not look at, since the kind already picks a common reason.
        const int detail = kind == kReasonDraws ? CLeagueLogic::RandomRange(0, kOddReasonDraws) : -1;
        logic.ComposeMail("The League Office", "Player Suspension",
                          SuspensionMailBody(logic, i, SuspensionReason(kind, detail)));
        logic.PostMail();
        TransactionFields f;
        f.kind = kTxnSuspended;
        f.team = p.Team();
        f.group = p.PositionGroup();
        RecordPlayerTransaction(logic, i, f);
    }
}
