#include "personnel/ExpansionDraft.h"

#include <algorithm>

#include "league/ScoutedRatings.h"

namespace {

constexpr int kPunter = 9, kKicker = 10;

// The computer's pick looks in up to five passes; the first that finds a player decides. The
// early passes keep to the position needs (one short of them first) and to the budget; only
// when they find nobody may a punter or kicker, a position already filled or a salary beyond
// the budget be taken.
enum class NeedRule {
    kWellShort,  // the group has fewer than its need less one
    kShort,  // the group has fewer than its need
    kAny,
};
struct PickPass {
    NeedRule need;
    bool noKickers;
    bool salaryRule;
};
constexpr PickPass kPasses[5] = {
    {NeedRule::kWellShort, false, true},  {NeedRule::kShort, true, true}, {NeedRule::kAny, false, true},
    {NeedRule::kWellShort, false, false}, {NeedRule::kAny, false, false},
};

}  // namespace

CExpansionDraft::CExpansionDraft(CLeagueLogic& logic) : m_logic(logic) { m_bCompleted = !AnyCandidateLeft(); }

bool CExpansionDraft::IsCandidate(int player) const {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    const int team = p.Team(), group = p.PositionGroup();
    return p.IsExposed() && team >= 0 && team < kFirstExpansionTeam && m_anTakenFromTeam[team] < kMaxTakenPerTeam &&
        group >= 1 && group <= kGroups;
}

bool CExpansionDraft::AnyCandidateLeft() const {
    const int players = m_logic.m_pCounts->Players();
    for (int i = 0; i < players; ++i)
        if (IsCandidate(i)) return true;
    return false;
}

long long CExpansionDraft::Budget() const {
    const LeagueState& ls = *m_logic.m_pLeagueState;
    return static_cast<long long>(ls.SalaryCap()) * 10 - m_anSalaryTaken[m_nPick] -
        static_cast<long long>(44 - m_nRound) * 3 * ls.MinimumSalaryUnit();
}

int CExpansionDraft::ChooseComputerPick() const {
    const int team = TeamOnTheClock();
    const int unit = m_logic.m_pLeagueState->MinimumSalaryUnit();
    // Near the end of the budget a player paid above three minimum salaries does not fit.
    const bool budgetSpent = Budget() <= unit;
    const int* taken = m_anTakenByGroup[m_nPick];
    const TeamScoutView scout(m_logic, team);
    const int players = m_logic.m_pCounts->Players();
    for (const PickPass& pass : kPasses) {
        int best = kNoPick, top = 0;  // a score of 0 never wins
        for (int i = 0; i < players; ++i) {
            if (!IsCandidate(i)) continue;
            const PlayerRecord& p = m_logic.m_pPlayers[i];
            const int g = p.PositionGroup();
            if (pass.need == NeedRule::kWellShort && taken[g] >= kPositionNeed[g] - 1) continue;
            if (pass.need == NeedRule::kShort && taken[g] >= kPositionNeed[g]) continue;
            if (pass.noKickers && (g == kPunter || g == kKicker)) continue;
            if (pass.salaryRule && budgetSpent && p.Salary(0) > 3 * unit) continue;
            const int score = (scout.Rating(i) + scout.FutureRating(i)) / 2;
            if (score > top) {
                top = score;
                best = i;
            }
        }
        if (best != kNoPick) return best;
    }
    return kNoPick;
}

int CExpansionDraft::MakeComputerPick() {
    const int player = ChooseComputerPick();
    if (player == kNoPick) {
        m_bCompleted = true;
        return kNoPick;
    }
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    ++m_anTakenByGroup[m_nPick][p.PositionGroup()];
    m_anSalaryTaken[m_nPick] += p.Salary(0);
    ++m_anTakenFromTeam[p.Team()];
    TakePlayerOver(m_logic, player, TeamOnTheClock());
    return player;
}

bool CExpansionDraft::MakeUserPick(int player) {
    const PlayerRecord& p = m_logic.m_pPlayers[player];
    if (m_bCompleted || !p.IsExposed() || p.Team() < 0 || p.Team() >= kFirstExpansionTeam) return false;
    m_anSalaryTaken[m_nPick] += m_logic.m_pPlayers[player].Salary(0);
    TakePlayerOver(m_logic, player, TeamOnTheClock());
    return true;
}

void CExpansionDraft::Advance() {
    if (m_bCompleted) return;
    // The last selection leaves the round and pick where they are: the caption keeps showing
    // the round of the last pick (20 of 20 when the draft ran its course).
    if ((m_nRound == kRounds && m_nPick == kExpansionTeams) || !AnyCandidateLeft()) {
        m_bCompleted = true;
        return;
    }
    if (++m_nPick > kExpansionTeams) {
        m_nPick = 1;
        ++m_nRound;
    }
}

void CExpansionDraft::TakePlayerOver(CLeagueLogic& logic, int player, int team) {
    PlayerRecord& p = logic.m_pPlayers[player];
    // The number is picked before he joins, so that his old number does not block itself.
    const int number = logic.PickUniformNumber(p.PositionGroup(), team);
    p.SetTeam(team);
    p.SetUniformNumber(number);
    p.SetYearJoined(logic.m_pLeagueState->Year());
    p.SetDesignation(kDesignationNone);
    for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) {
        p.SetBonus(k, 0);
        p.SetClause(k, 0);
    }
}

void RunExpansionDraftByComputer(CLeagueLogic& logic) {
    CExpansionDraft draft(logic);
    while (!draft.Completed()) {
        if (draft.MakeComputerPick() == CExpansionDraft::kNoPick) break;
        draft.Advance();
    }
}

std::string ExpansionNameText(const std::string& last, const std::string& first, bool junior) {
    std::string l = last, f = first;
    if (l.size() + f.size() > 20 && l.size() > 10) {
        f = f.substr(0, 10);
        l = l.substr(0, 20 - f.size());
    }
    return l + (junior ? " Jr." : "") + ", " + f;
}

int CompareNamesNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x += 'a' - 'A';
        if (y >= 'A' && y <= 'Z') y += 'a' - 'A';
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
