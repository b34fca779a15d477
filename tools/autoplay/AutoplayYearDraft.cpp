// The amateur draft, pressed as a user who leaves his team to the computer: Begin Amateur Draft
// (or Continue Draft), the speed slider at its end and his scout picking for him, the clock run
// until the draft is completed, then Exit. Checked once the league has moved on to training
// camp: every pick a team held was used once (a drafted player for each, unless the pool ran
// out first), every drafted player has a rookie contract (or was released by his club in the
// computer's moves after the draft), the pool is empty, and the pick tables moved on a year
// (but for the picks the clubs traded after the draft).
#include "tools/autoplay/AutoplayYear.h"

#include <vector>

#include "personnel/AmateurDraftDlg.h"
#include "platform/Headless.h"

namespace {

constexpr int kRounds = LeagueState::kRounds;
// Enough clock for the whole draft at full speed: one tick at the starting interval, then a
// pick (or a draft-day trade) every 10 ms, and the wait before "Draft Completed".
constexpr DWORD kDraftClock = 60'000;

// The pick trades in the transaction log: each moved one pick from one club to another.
int PickTrades(const LeagueState& s) {
    int trades = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) trades += s.Transaction(i).Kind() == kTxnTradePick;
    return trades;
}

// The releases in the transaction log, by the releasing team.
std::vector<int> Releases(const LeagueState& s) {
    std::vector<int> releases(32, 0);
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = s.Transaction(i);
        if (e.Kind() == kTxnReleased && e.Team() >= 0 && e.Team() < 32) ++releases[e.Team()];
    }
    return releases;
}

struct Before {
    int picks = 0;  // picks held by a team when the draft began
    int pool = 0;
    int pickTrades = 0;
    std::vector<int> releases;
    int owners[3][kRounds][32] = {};
};

Before ReadBefore(const LeagueBlocks& b) {
    Before before;
    const LeagueState& s = *b.state;
    const int teams = s.TeamCount();
    for (int r = 0; r < kRounds; ++r)
        for (int t = 0; t < 32; ++t) {
            for (int ahead = 0; ahead < 3; ++ahead) before.owners[ahead][r][t] = s.PickOwner(ahead, r, t);
            const int owner = s.PickOwner(0, r, t);
            if (t < teams && owner >= 0 && owner < teams) ++before.picks;
        }
    for (const PlayerRecord& p : b.players) before.pool += p.InDraftPool();
    before.pickTrades = PickTrades(s);
    before.releases = Releases(s);
    return before;
}

std::string MovedOnFaults(const LeagueBlocks& b, const Before& before, int year) {
    std::string faults;
    const LeagueState& s = *b.state;
    int drafted = 0, pool = 0;
    // A club may let a rookie go right after the draft (one that signs a starting quarterback
    // releases its weakest): each drafted free agent needs a release of his club in the log. Another
    // club may sign him at once, for a single year or more; one traded keeps his rookie contract.
    std::vector<int> releasedRookies(32, 0);
    for (const PlayerRecord& p : b.players) {
        pool += p.InDraftPool();
        if (p.YearDrafted() != year || p.DraftRound() < 1 || p.DraftRound() > kRounds || p.Experience() != 1) continue;
        ++drafted;
        if (p.DraftingTeam() < 0 || p.DraftingTeam() >= s.TeamCount())
            faults += "a drafted player has no drafting team; ";
        else if (p.IsFreeAgent() && p.ContractYears() == 0) ++releasedRookies[p.DraftingTeam()];
        else if (p.ContractYears() < (p.Team() == p.DraftingTeam() ? 2 : 1) || p.Salary(0) <= 0)
            faults += "a drafted player has no rookie contract; ";
    }
    const std::vector<int> releases = Releases(s);
    for (int t = 0; t < 32; ++t)
        if (releasedRookies[t] > releases[t] - before.releases[t])
            faults += "team " + std::to_string(t) + " has " + std::to_string(releasedRookies[t]) +
                " drafted free agents it never released; ";
    const int expected = std::min(before.picks, before.pool);
    if (drafted != expected)
        faults += std::to_string(drafted) + " players were drafted for " + std::to_string(before.picks) +
            " picks and " + std::to_string(before.pool) + " prospects; ";
    if (pool > 0) faults += std::to_string(pool) + " prospects are still in the pool; ";
    // The computer clubs trade picks once the draft is over: each logged trade moves one pick
    // away from where the move on a year put it.
    int moved = 0;
    for (int r = 0; r < kRounds; ++r)
        for (int t = 0; t < 32; ++t) {
            moved += s.PickOwner(0, r, t) != before.owners[1][r][t];
            moved += s.PickOwner(1, r, t) != before.owners[2][r][t];
            moved += s.PickOwner(2, r, t) != t;
        }
    if (moved > PickTrades(s) - before.pickTrades) faults += "the pick tables did not move on a year; ";
    return faults;
}

}  // namespace

AutoplayStepResult AutoplayAmateurDraft(AutoplayLeague& league, CLeagueYear& year, std::string& error) {
    LeagueBlocks& b = league.blocks;
    const int draftYear = b.state->Year();
    const Before before = ReadBefore(b);
    bool completed = false;
    try {
        headless::Driver draft;
        draft.Slide(CAmateurDraftDlg::IDC_SPEED, 10);
        draft.Click(CAmateurDraftDlg::IDC_SCOUT_FINISH);
        draft.Advance(kDraftClock);
        draft.Do([&](CWnd& wnd) { completed = static_cast<CAmateurDraftDlg&>(wnd).m_bDraftCompleted; }, "read the end");
        draft.End(IDOK);
        year.Press(1);
        if (!draft.Taken() || draft.StepsRun() != draft.StepCount()) {
            error = "the amateur draft screen did not run its steps";
            return AutoplayStepResult::Failed;
        }
    } catch (const headless::DriverError& e) {
        error = std::string("the amateur draft: ") + e.what();
        return AutoplayStepResult::Failed;
    }
    if (!completed || b.state->Phase() != kPhaseBeforeTrainingCamp) {
        error = "the amateur draft did not complete";
        return AutoplayStepResult::Failed;
    }
    error = MovedOnFaults(b, before, draftYear);
    return error.empty() ? AutoplayStepResult::Moved : AutoplayStepResult::Failed;
}
