// The amateur draft: the pick on the clock, the prospects' grades, the computer's choice and
// what a pick writes.
#include "personnel/AmateurDraft.h"

#include <algorithm>
#include <memory>

#include "ai/ComputerManager.h"
#include "league/ScoutedRatings.h"
#include "personnel/AmateurDraftContract.h"
#include "personnel/AmateurDraftNeeds.h"
#include "personnel/DraftDayTrade.h"
#include "storage/RookieContracts.h"

namespace {

constexpr int kGroups = 16;

// What a computer team wants of each position group 1-16 (QB, RB, FB, TE, WR, C, G, T, P, K, DE,
// DT, ILB, OLB, CB, S), and how it weighs a prospect of the group.
struct GroupWants {
    int threshold;  // a scouted rating above it is a useful player
    int experienceLimit;  // a player this experienced no longer counts as useful
    int startersWanted;
    int prospectsWanted;
    int weightAbove;  // weight of a score above the threshold
    int weightAtOrBelow;
    int weightEarly;  // weight in round 1 at slots 1-5
};
constexpr GroupWants kWants[kGroups + 1] = {
    {0, 0, 0, 0, 0, 0, 0},      {45, 13, 1, 2, 94, 62, 90}, {35, 7, 1, 3, 90, 67, 83},  {30, 9, 1, 1, 69, 66, 20},
    {30, 10, 1, 2, 71, 66, 20}, {35, 10, 2, 5, 80, 71, 76}, {30, 12, 1, 1, 73, 67, 20}, {35, 12, 2, 3, 83, 71, 70},
    {40, 12, 2, 3, 90, 74, 82}, {23, 14, 1, 1, 12, 4, 2},   {23, 16, 1, 1, 13, 4, 2},   {40, 10, 2, 3, 91, 74, 85},
    {40, 10, 2, 3, 89, 74, 80}, {32, 10, 1, 2, 80, 72, 25}, {32, 10, 2, 3, 78, 72, 23}, {35, 11, 2, 3, 82, 76, 78},
    {30, 11, 2, 3, 75, 70, 20},
};
// What the team's first, second and third need add to the group's weights: a need for starters
// to the early and the above-threshold weights, a need for depth to the at-or-below weight.
constexpr int kNeedEarly[3] = {15, 10, 8};
constexpr int kNeedAbove[3] = {10, 8, 6};
constexpr int kNeedDepth[3] = {9, 7, 6};

constexpr int kEarlySlots = 5;  // round 1 picks weighed by the early weights
constexpr int kFirstRoundForSpecialists = 4;  // fullbacks, punters, kickers in the first pass
constexpr int kLastRound = 7;

bool Specialist(int g) { return g == 3 || g == 9 || g == 10; }

// The team's players under contract by group, as its scouts see them.
struct Tallies {
    int useful[kGroups + 1] = {};
    int young[kGroups + 1] = {};
    int promising[kGroups + 1] = {};
    int developing[kGroups + 1] = {};
};

Tallies CountRoster(const CLeagueLogic& logic, const std::vector<DraftTeamNeeds::Member>& members) {
    Tallies t;
    for (const DraftTeamNeeds::Member& m : members) {
        const PlayerRecord& p = logic.m_pPlayers[m.player];
        const int g = p.PositionGroup();
        if (p.ContractYears() < 1) continue;
        const int c = m.current, f = m.future, e = p.Experience();
        const GroupWants& w = kWants[g];
        t.useful[g] += (c > w.threshold || f >= 50) && e < w.experienceLimit;
        t.young[g] += e < 2;
        t.promising[g] += (e < 6 && f > w.threshold - 15) || e < 2;
        t.developing[g] += e < 3 && f > 30 && c < 45;
    }
    return t;
}

// Whether pass 1-4 looks at a prospect of group g.
bool Admits(int pass, int g, int round, const Tallies& t) {
    const GroupWants& w = kWants[g];
    switch (pass) {
    case 1:
        if (t.useful[g] >= w.startersWanted || t.developing[g] >= w.startersWanted ||
            t.promising[g] >= w.prospectsWanted || t.young[g] >= w.startersWanted)
            return false;
        if (Specialist(g)) return round >= kFirstRoundForSpecialists && (round >= kLastRound || t.promising[g] == 0);
        return true;
    case 2: return t.promising[g] < w.startersWanted;
    case 3: return t.promising[g] <= w.startersWanted;
    default: return true;
    }
}

int PassScore(int pass, int grade, int c, int f) {
    switch (pass) {
    case 1: return ((grade + 10) * 5 + 2 * c + 2 * f) / 9;
    case 2: return ((grade + 10) * 5 + 2 * c + 3 * f) / 10;
    case 3: return ((grade + 10) * 5 + c + 3 * f) / 9;
    default: return ((grade + 10) * 5 + c + 4 * f) / 10;
    }
}

}  // namespace

CAmateurDraft::CAmateurDraft(CLeagueLogic& logic) : m_logic(logic) {}

CAmateurDraft::~CAmateurDraft() = default;

int CAmateurDraft::TeamCount() const { return std::clamp(m_logic.m_pLeagueState->TeamCount(), 1, 32); }

int CAmateurDraft::TeamInSlot(int slot) const {
    return m_logic.m_pLeagueState->DraftOrder(0, std::clamp(slot, 1, TeamCount()) - 1);
}

int CAmateurDraft::Owner(int round, int slot) const {
    const int team = TeamInSlot(slot);
    if (team < 0 || team >= 32 || round < 1 || round > kRounds) return LeagueState::kPickForfeited;
    return m_logic.m_pLeagueState->PickOwner(0, round - 1, team);
}

void CAmateurDraft::SetOwner(int round, int slot, int owner) {
    const int team = TeamInSlot(slot);
    if (team >= 0 && team < 32 && round >= 1 && round <= kRounds)
        m_logic.m_pLeagueState->SetPickOwner(0, round - 1, team, owner);
}

int CAmateurDraft::TeamOnTheClock() const { return Over() ? -1 : Owner(m_nRound, m_nSlot); }

void CAmateurDraft::Advance() {
    if (++m_nSlot > TeamCount()) {
        m_nSlot = 1;
        ++m_nRound;
    }
}

// A pick whose owner is no team of the league (forfeited, or a value no team has) is never on
// the clock.
bool CAmateurDraft::SkipPickOfNoTeam() {
    const int owner = Owner(m_nRound, m_nSlot);
    return owner < 0 || owner >= TeamCount();
}

bool CAmateurDraft::SkipEmptyPicks() {
    while (!Over() && SkipPickOfNoTeam()) Advance();
    return Over();
}

void CAmateurDraft::Resume() {
    int lastRound = 0, lastSlot = 0;
    for (int r = 1; r <= kRounds; ++r)
        for (int s = 1; s <= TeamCount(); ++s)
            if (Owner(r, s) == kPickUsed) lastRound = r, lastSlot = s;
    m_nRound = 1;
    m_nSlot = 1;
    if (lastRound > 0) {
        m_nRound = lastRound;
        m_nSlot = lastSlot;
        Advance();
    }
    SkipEmptyPicks();
}

int CAmateurDraft::DraftGrade(int current, int future) {
    const int c = std::clamp(current, kGradeLow, kGradeHigh);
    const int f = std::clamp(future, kGradeLow, kGradeHigh);
    int g = (5 * f + 2 * c) / 7;
    if (g > 39) g = 40 + (g - 40) * 118 / 100;
    return std::min(g, kGradeHigh);
}

int CAmateurDraft::GraderOf(int player) const {
    const int teams = TeamCount();
    const long long v = static_cast<long long>(m_logic.m_pPlayers[player].Hidden(0)) * 53 + 99;
    return static_cast<int>(((v % teams) + teams) % teams);
}

void CAmateurDraft::GradeProspects() {
    const int players = m_logic.m_pCounts->Players();
    m_grade.assign(static_cast<size_t>(players), 0);
    std::vector<std::unique_ptr<TeamScoutView>> scouts(static_cast<size_t>(TeamCount()));
    for (int i = 0; i < players; ++i) {
        if (!m_logic.m_pPlayers[i].InDraftPool()) continue;
        const int t = GraderOf(i);
        if (!scouts[static_cast<size_t>(t)])
            scouts[static_cast<size_t>(t)] = std::make_unique<TeamScoutView>(m_logic, t);
        const TeamScoutView& scout = *scouts[static_cast<size_t>(t)];
        m_grade[static_cast<size_t>(i)] = DraftGrade(scout.Rating(i), scout.FutureRating(i));
    }
}

int CAmateurDraft::Grade(int player) const {
    return player >= 0 && player < static_cast<int>(m_grade.size()) ? m_grade[static_cast<size_t>(player)] : 0;
}

bool CAmateurDraft::PoolEmpty() const {
    for (int i = m_logic.m_pCounts->Players() - 1; i >= 0; --i)
        if (m_logic.m_pPlayers[i].InDraftPool()) return false;
    return true;
}

int CAmateurDraft::ProspectsLeft() const {
    int n = 0;
    for (int i = 0; i < m_logic.m_pCounts->Players(); ++i) n += m_logic.m_pPlayers[i].InDraftPool();
    return n;
}

void CAmateurDraft::ForgetJudgements() {
    m_judged.clear();
    m_poolListed = false;
    if (m_pNeeds) m_pNeeds->ForgetAll();
}

void CAmateurDraft::ForgetPlayer(int player) {
    for (std::vector<Judged>& byPlayer : m_judged)
        if (player >= 0 && player < static_cast<int>(byPlayer.size())) byPlayer[static_cast<size_t>(player)] = Judged();
}

// A prospect's record does not change while he waits in the pool, so each team's scouts judge
// him once a draft.
CAmateurDraft::Judged CAmateurDraft::JudgeProspect(const TeamScoutView& scout, int team, int player) const {
    const int players = m_logic.m_pCounts->Players();
    if (team < 0 || team >= 32 || player < 0 || player >= players)
        return {scout.Rating(player), scout.FutureRating(player), true};
    if (m_judged.size() < 32) m_judged.resize(32);
    std::vector<Judged>& byPlayer = m_judged[static_cast<size_t>(team)];
    if (byPlayer.size() != static_cast<size_t>(players)) byPlayer.assign(static_cast<size_t>(players), Judged());
    Judged& j = byPlayer[static_cast<size_t>(player)];
    if (!j.known) j = {scout.Rating(player), scout.FutureRating(player), true};
    return j;
}

int CAmateurDraft::ChooseProspect(int team) const {
    // The team's three greatest needs (a lower score is a greater need; the first entry on
    // equal scores), each raising its group's weights for this pick.
    if (!m_pNeeds) m_pNeeds = std::make_unique<DraftTeamNeeds>(m_logic);
    int needs[TeamNeedsTable::kScores];
    m_pNeeds->Row(team, needs);
    GroupWants wants[kGroups + 1];
    std::copy(std::begin(kWants), std::end(kWants), wants);
    bool taken[TeamNeedsTable::kScores] = {};
    for (int rank = 0; rank < 3; ++rank) {
        int best = -1;
        for (int e = 0; e < TeamNeedsTable::kScores; ++e)
            if (!taken[e] && (best < 0 || needs[e] < needs[best])) best = e;
        taken[best] = true;
        const bool starters = best < TeamNeedsTable::kUnits;
        GroupWants& w = wants[TeamNeedsTable::GroupOfUnit(best % TeamNeedsTable::kUnits)];
        if (starters) {
            w.weightEarly += kNeedEarly[rank];
            w.weightAbove += kNeedAbove[rank];
        } else {
            w.weightAtOrBelow += kNeedDepth[rank];
        }
    }

    const TeamScoutView scout(m_logic, team);
    const Tallies tallies = CountRoster(m_logic, m_pNeeds->Members(team));
    // A prospect is judged only once a pass looks at his group.
    struct Prospect {
        int player, group;
    };
    // Nobody joins the pool during the draft: it is listed once, and each pick drops the players
    // who have left it.
    const int players = m_logic.m_pCounts->Players();
    auto inPool = [&](int i) {
        if (i >= players) return false;
        const PlayerRecord& p = m_logic.m_pPlayers[i];
        return p.InDraftPool() && p.PositionGroup() >= kGroupQB && p.PositionGroup() <= kGroups;
    };
    if (!m_poolListed) {
        m_pool.clear();
        for (int i = 0; i < players; ++i)
            if (inPool(i)) m_pool.push_back(i);
        m_poolListed = true;
    }
    m_pool.erase(std::remove_if(m_pool.begin(), m_pool.end(), [&](int i) { return !inPool(i); }), m_pool.end());
    std::vector<Prospect> prospects;
    prospects.reserve(m_pool.size());
    for (int i : m_pool) prospects.push_back({i, m_logic.m_pPlayers[i].PositionGroup()});
    const bool early = m_nRound == 1 && m_nSlot <= kEarlySlots;
    for (int pass = 1; pass <= 4; ++pass) {
        int best = -1;
        long long bestScore = 0;
        for (const Prospect& p : prospects) {
            if (!Admits(pass, p.group, m_nRound, tallies)) continue;
            const GroupWants& w = wants[p.group];
            const Judged j = JudgeProspect(scout, team, p.player);
            const long long s = PassScore(pass, Grade(p.player), j.c, j.f);
            const long long weighted = s *
                (early                 ? w.weightEarly
                     : s > w.threshold ? w.weightAbove
                                       : w.weightAtOrBelow);
            if (best < 0 || weighted > bestScore) best = p.player, bestScore = weighted;
        }
        if (best >= 0) return best;
    }
    return -1;
}

CAmateurDraft::Outcome CAmateurDraft::MakeComputerPick() {
    Outcome o;
    o.round = m_nRound;
    o.slot = m_nSlot;
    o.team = TeamOnTheClock();
    if (o.team < 0) return o;
    o.player = ChooseProspect(o.team);
    if (o.player < 0) {
        UseRemainingPicks();
        o.kind = Outcome::kPoolEmpty;
        return o;
    }
    // The chance of a trade falls after the first two rounds.
    const int odds = m_nRound == 1 ? 6 : m_nRound == 2 ? 10 : 16;
    if (CLeagueLogic::RandomRange(0, odds) == 1 && o.team != m_logic.m_pLeagueState->UserTeam()) {
        o.partner = TradePickForVeteran(m_logic, m_nRound, m_nSlot, o.team, o.player);
        if (o.partner >= 0) {
            // A veteran moved from the partner to the team.
            if (m_pNeeds) {
                m_pNeeds->Forget(o.team);
                m_pNeeds->Forget(o.partner);
            }
            o.kind = Outcome::kTraded;
            return o;
        }
    }
    RecordPick(o.player);
    return o;
}

void CAmateurDraft::RecordPick(int player) {
    const int team = TeamOnTheClock();
    if (team < 0 || player < 0 || player >= m_logic.m_pCounts->Players()) return;
    PlayerRecord& p = m_logic.m_pPlayers[player];
    const int year = m_logic.m_pLeagueState->Year();
    ForgetPlayer(player);
    if (m_pNeeds) m_pNeeds->Forget(team);
    p.SetTeam(team);
    p.SetUniformNumber(m_logic.PickUniformNumber(p.PositionGroup(), team));
    p.SetDraftRound(m_nRound);
    p.SetDraftingTeam(team);
    p.SetYearDrafted(year);
    p.SetYearJoined(year);
    p.SetYearLastContract(year);
    SignRookieContract(m_logic, m_nRound, m_nSlot, player, team);
    SetOwner(m_nRound, m_nSlot, kPickUsed);
    if (AtFirstPick() && m_logic.m_pSeasonHistories)
        RecordFirstOverallPick(m_logic.m_pSeasonHistories[0], p, m_logic.m_pLastNames[player],
                               m_logic.m_pFirstNames[player], team);
    Advance();
    SkipEmptyPicks();
}

void CAmateurDraft::UseRemainingPicks() {
    for (; !Over(); Advance())
        if (!SkipPickOfNoTeam()) SetOwner(m_nRound, m_nSlot, kPickUsed);
}

void RunAmateurDraftByComputer(CLeagueLogic& logic) {
    CAmateurDraft draft(logic);
    draft.Resume();
    draft.GradeProspects();
    while (!draft.Over()) draft.MakeComputerPick();
}
