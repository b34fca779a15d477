// The owner's threshold, warnings and dismissal.
#include "season/OwnerWarnings.h"

#include <algorithm>

namespace {

constexpr int kBaseThreshold[3] = {25, 37, 50};
// Each entry is the difficulty's base less 37, so a move to a team of prestige 50 gives the same
// 25, 37 or 50 as kBaseThreshold.
constexpr int kMoveAdjust[3] = {-12, 0, 13};
constexpr int kFirstWarningSeasons = 7;  // warnings need more seasons of history than this

// Indexed by warning level. Slot 0 is a filler, and level 4 must not reach these arrays:
// OwnerMailBody answers it with a text of its own.
const char* const kOpenings[kFiredLevel] = {
    "",
    "The owner of your franchise is starting to grumble ",
    "The owner of your franchise is seriously concerned ",
    "The owner of your franchise is absolutely livid ",
};
const char* const kClosings[kFiredLevel] = {
    "",
    "\r\nYou should address these concerns within the next couple of seasons if you want to remain in "
    "charge.\r\n\r\n",
    "\r\nYou need to improve your performance as general manager of this team, or look for other work.\r\n\r\n",
    "\r\nIf you're not able to put together a much more successful season this coming year, you will definitely be "
    "out of a job this time next year.\r\n\r\n",
};
const char* const kConcerns[4] = {
    "",
    "about the overall value of the franchise.\r\n",
    "about the poor profits the team has been posting.\r\n",
    "about the performance of your team.",
};

int Difficulty(int d) { return std::clamp(d, 0, 2); }

// A season is held against the threshold in its own record, so a later change of threshold does
// not rejudge older seasons.
bool BelowThreshold(const SeasonHistoryRecord& h, int team) { return h.Evaluation(team) < h.OwnerThreshold(); }

}  // namespace

int BaseOwnerThreshold(int difficulty) { return kBaseThreshold[Difficulty(difficulty)]; }

int MovedOwnerThreshold(int prestige, int difficulty) {
    // Five points of prestige move the threshold by one, rounded toward 37: prestige 54 still
    // gives 37, 80 gives 43 and 20 gives 31.
    const int base = prestige > 50 ? 37 + (prestige - 50) / 5 : 37 - (50 - prestige) / 5;
    return base + kMoveAdjust[Difficulty(difficulty)];
}

void SetOwnerThreshold(CLeagueLogic& logic, const TeamPrestige& prestige) {
    const LeagueState& state = *logic.m_pLeagueState;
    const int count = logic.m_pCounts->SeasonHistories();
    SeasonHistoryRecord* h = logic.m_pSeasonHistories;
    const int difficulty = state.Difficulty();
    int threshold = BaseOwnerThreshold(difficulty);
    if (state.Year() != logic.m_pSettings->FirstSeason(0) && count > 1) {
        threshold = h[1].OwnerThreshold();
        const int team = h[0].UserTeam();
        // A team number outside 0-31 must not index the prestige table; the threshold carried over
        // from h[1] then stays.
        if (h[0].UserTeam() != h[1].UserTeam() && team >= 0 && team < 32)
            threshold = MovedOwnerThreshold(prestige.value[team], difficulty);
        // Reads back to h[4], so it needs five records. A threshold set by a move is thus carried
        // along until the fifth season with the team, when the base returns.
        bool sameTeam = count > 4;
        for (int k = 1; sameTeam && k <= 4; ++k) sameTeam = h[k].UserTeam() == h[0].UserTeam();
        if (sameTeam) threshold = BaseOwnerThreshold(difficulty);
    }
    h[0].SetOwnerThreshold(threshold);
}

OwnerWarning OwnerWarningLevel(const SeasonHistoryRecord* h, int count, int team) {
    OwnerWarning w;
    if (count <= kFirstWarningSeasons || !BelowThreshold(h[0], team) || !BelowThreshold(h[1], team) ||
        !BelowThreshold(h[2], team))
        return w;
    w.level = 1;
    // A longer streak also needs a longer history. With ten records and six bad seasons, k = 3
    // gives level 2 and k = 4 level 3, but k = 5 needs an eleventh record, so nobody is fired yet.
    for (int k = 3; k <= 5 && count > k + 5 && BelowThreshold(h[k], team); ++k) w.level = k - 1;

    const int value = h[0].FranchiseValueScore(team), profit = h[0].ProfitScore(team);
    const int performance = h[0].PerformanceScore(team);
    // The comparisons are strict, so a tie for the lowest score leaves the default concern,
    // performance.
    if (value < profit && value < performance) w.concern = kConcernFranchiseValue;
    else if (profit < value && profit < performance) w.concern = kConcernProfit;

    // Only seasons with the same team count: a recent move forgives everything, an older one
    // part of it.
    const int own = h[0].UserTeam();
    if (h[1].UserTeam() != own || h[2].UserTeam() != own) w.level = 0;
    // Level 4 with another team in h[4] and h[5] drops to 2. The history test above ensures that
    // these records exist.
    for (int k = 3; k <= 5 && w.level > 0; ++k)
        if (h[k].UserTeam() != own) --w.level;
    return w;
}

std::string OwnerMailSubject(int level) { return level >= kFiredLevel ? "Ahem" : "Poor Performance"; }

std::string OwnerMailBody(const OwnerWarning& w) {
    if (w.level >= kFiredLevel) return "YOU'RE FIRED!!!!\r\n";
    if (w.level <= 0) return "";
    return std::string(kOpenings[w.level]) + kConcerns[std::clamp(w.concern, 1, 3)] + kClosings[w.level];
}

bool SendOwnerMail(CLeagueLogic& logic, const OwnerWarning& w) {
    if (logic.m_pSettings->ManagerMovement() != 1 || w.level <= 0) return false;
    const bool fired = w.level >= kFiredLevel;
    // The dismissal takes effect through the phase; the mail only reports it.
    if (fired) logic.m_pLeagueState->SetPhase(kPhaseCareerOver);
    logic.ComposeMail("Team Owner", OwnerMailSubject(w.level), OwnerMailBody(w));
    logic.PostMail();
    return fired;
}
