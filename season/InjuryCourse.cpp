/*
 * Carries injuries from one stage to the next and gives computer clubs chances to sign players.
 * Healing comes first, so an injury struck later in the same call is not shortened by it, while a
 * player just cleared can be hurt again. A new injury has its type drawn by weight and its
 * duration drawn from that type, and both go into the player record, where 0 weeks out means
 * healthy.
 */
#include "season/InjuryCourse.h"

#include <algorithm>

#include "ai/ComputerManager.h"

void CInjuryCourse::Clear(PlayerRecord& p) {
    p.SetWeeksOut(0);
    p.SetInjuryWeeksAtStart(0);
    p.SetInjuryTypeId(0);
}

// The result is the upper bound of the roll for an extra week of healing, so a smaller one
// succeeds more often: a rating of 70 gives 30 / 3 + 15 = 25.
int CInjuryCourse::TrainerFactor(int team) const {
    int medical = 0;
    for (int i = 0; i < m_logic.m_pCounts->Coaches(); ++i)
        if (m_logic.m_pCoaches[i].Team() == team) medical = m_logic.m_pCoaches[i].InjuryAvoidance();
    return (100 - medical) / 3 + 15;
}

void CInjuryCourse::ApplyLastingDamage(int player) {
    PlayerRecord& p = m_logic.m_pPlayers[player];
    for (int a = 95; a <= 131; ++a) {
        if (a == 107 || a == 127 || p[a] <= 400) continue;
        // Only the part above 375 shrinks, so a rating never falls below that: 575 with a roll of
        // 50 becomes 375 + 200 x 50 / 100 = 475.
        p[a] = 375 + (p[a] - 375) * CLeagueLogic::RandomRange(20, 98) / 100;
    }
    const int qb = p.QuarterbackIndex();
    if (p.PositionGroup() == kGroupQB && qb >= 0 && qb < m_logic.m_pCounts->Quarterbacks()) {
        QuarterbackRecord& q = m_logic.m_pQuarterbacks[qb];
        for (int a = 0; a <= 9; ++a)
            if (a != 6) q[a] = 375 + (q[a] - 375) * CLeagueLogic::RandomRange(20, 98) / 100;
    }
}

void CInjuryCourse::HealInjuries() {
    const int teams = std::min(32, static_cast<int>(m_logic.m_pLeagueState->TeamCount()));
    int factor[32];
    for (int t = 0; t < teams; ++t) factor[t] = TrainerFactor(t);
    const int players = m_logic.m_pCounts->Players();
    const int types = m_logic.m_pCounts->InjuryTypes();

    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = m_logic.m_pPlayers[i];
        if (p.WeeksOut() <= 0) continue;
        const int type = p.InjuryTypeId();
        const bool lasting = type >= 1 && type <= types && m_logic.m_pInjuryTypes[type - 1].Severe() == 1;
        // The damage is rolled once, because taking off the 1000 ends this state: 1003 leaves 3
        // ordinary weeks, while 1000 or less clears the injury at once.
        if (p.WeeksOut() > 997 && lasting && m_logic.InjuryStatus(i) < kStatusOut) {
            if (CLeagueLogic::RandomRange(0, 6) < 4) ApplyLastingDamage(i);
            p.SetWeeksOut(p.WeeksOut() - 1000);
            if (p.WeeksOut() < 1) Clear(p);
            continue;
        }
        // 666 is not counted down; only this roll ends it. A recovery rate of 30 makes the upper
        // bound 6, a rate of 0 makes it 11.
        if (p.WeeksOut() == 666) {
            if (CLeagueLogic::RandomRange(0, (30 - p.RecoveryRate()) / 6 + 6) == 1) Clear(p);
            continue;
        }
        // A roll of 0 leaves the injury as it is this time. Otherwise a week comes off, and a
        // second one may for players on a team.
        if (CLeagueLogic::RandomRange(0, p.RecoveryRate()) > 0) {
            const int t = p.Team();
            if (t >= 0 && t < teams && CLeagueLogic::RandomRange(0, factor[t]) == 1) p.SetWeeksOut(p.WeeksOut() - 1);
            p.SetWeeksOut(p.WeeksOut() - 1);
        }
        // The range is needed because two weeks can come off at once: 1001 may drop to 999 without
        // ever standing at 1000.
        if (p.WeeksOut() < 1 || (p.WeeksOut() >= 997 && p.WeeksOut() <= 1000)) Clear(p);
    }

    // Off the field: now and then a single player.
    for (int i = 0; i < players; ++i) {
        PlayerRecord& p = m_logic.m_pPlayers[i];
        if (p.WeeksOut() != 0 || p.Team() < 0 || p.Team() >= teams) continue;
        if (CLeagueLogic::RandomRange(0, 599) == 1) Injure(i, DrawInjuryType(2), 2);
    }
    // Illness: a whole team now and then.
    for (int t = 0; t < teams; ++t) {
        if (CLeagueLogic::RandomRange(0, 249) != 1) continue;
        const int type = DrawInjuryType(3);
        // The larger bound makes a roll of 1 rarer, so fewer players fall ill. They share the
        // type, but each draws his own duration.
        const int spread = type >= 1 && type <= types && m_logic.m_pInjuryTypes[type - 1][5] < 50 ? 8 : 3;
        for (int i = 0; i < players; ++i) {
            PlayerRecord& p = m_logic.m_pPlayers[i];
            if (p.Team() == t && p.WeeksOut() == 0 && CLeagueLogic::RandomRange(0, spread) == 1) Injure(i, type, 3);
        }
    }
}

int CInjuryCourse::DrawInjuryType(int kind) const {
    const int types = m_logic.m_pCounts->InjuryTypes();
    long long total = 0;
    for (int k = 0; k < types; ++k)
        if (m_logic.m_pInjuryTypes[k].Occasion() == kind) total += m_logic.m_pInjuryTypes[k].Frequency();
    const int r = CLeagueLogic::RandomRange(0, static_cast<int>(std::min<long long>(total, 32767)) - 1);
    int chosen = 1;
    long long running = 0;
    for (int k = 0; k < types; ++k) {
        if (m_logic.m_pInjuryTypes[k].Occasion() == kind) running += m_logic.m_pInjuryTypes[k].Frequency();
        // Counts the types whose running weight is still below the draw. With weights 2, 0 and 3
        // for this kind, a draw of 3 passes the sums 2 and 2 but not 5, which gives type 3.
        chosen += running < r;
    }
    return std::min(chosen, std::max(types, 1));
}

// A duration of 0 makes Injure leave the player untouched; that covers a type outside the table,
// as when the table is empty, and one of another occasion.
int CInjuryCourse::DrawDuration(int type, int kind) const {
    if (type < 1 || type > m_logic.m_pCounts->InjuryTypes()) return 0;
    const InjuryType& it = m_logic.m_pInjuryTypes[type - 1];
    if (it.Occasion() != kind) return 0;
    return it.MaxWeeks() < 666 ? CLeagueLogic::RandomRange(it.MinWeeks(), it.MaxWeeks()) : it.MaxWeeks();
}

void CInjuryCourse::Injure(int player, int type, int kind) {
    const int weeks = DrawDuration(type, kind);
    if (weeks <= 0) return;
    PlayerRecord& p = m_logic.m_pPlayers[player];
    p.SetWeeksOut(weeks);
    p.SetInjuryWeeksAtStart(weeks);
    p.SetInjuryTypeId(type);
}

void CInjuryCourse::RandomAiMoves() {
    const int rolls = m_logic.m_pLeagueState->Stage() < kStageFirstRegular ? 40 : 20;
    const int teams = std::min(32, static_cast<int>(m_logic.m_pLeagueState->TeamCount()));
    CComputerManager manager(m_logic);
    for (int k = 0; k < rolls; ++k) {
        if (CLeagueLogic::RandomRange(0, 5) != 2) continue;
        const int team = CLeagueLogic::RandomRange(0, teams - 1);
        // A roll that lands on the user's team is lost, not repeated, and a club may be drawn more
        // than once.
        if (team != m_logic.m_pLeagueState->UserTeam()) manager.AiInSeasonSigning(team);
    }
}
