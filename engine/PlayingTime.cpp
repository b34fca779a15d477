// Playing-time regime, the common slot rule, the substitute pickers and the quarterback rotation.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

void CGameWindowDlg::SetPlayingTimePolicy() {
    int stage = SeasonStage();
    bool preseason = stage < 6;
    int diff = std::abs(m_score[0] - m_score[1]);
    enum { kStandard, kPreseason, kBlowout } regime = kStandard;
    m_starterShare = 82;
    m_backupShare = 35;
    if (preseason) {
        m_starterShare = 59;
        m_backupShare = 20;
        regime = kPreseason;
    }
    if (preseason && m_period > 2) {
        m_starterShare = 44;
        m_backupShare = 20;
        regime = kPreseason;
    }
    if (stage > 22) {
        m_starterShare = 95;
        m_backupShare = 25;
        regime = kStandard;
    }
    if (!preseason && diff >= 35) {
        m_starterShare = 0;
        m_backupShare = 80;
        regime = kBlowout;
    }
    if (!preseason && m_period >= 4 && diff >= 26) {
        m_starterShare = 22;
        m_backupShare = 65;
        regime = kBlowout;
    }
    if (!preseason && m_period >= 4 && m_minutes < 3 && diff >= 17) {
        m_starterShare = 15;
        m_backupShare = 65;
        regime = kBlowout;
    }
    auto limit = [&](int team) {
        int u = TW(team, TeamWord::kInjuredPlayerUse);
        if (regime == kPreseason) return 93 - u / 5;
        if (regime == kBlowout) return 95 - u / 10;
        return 1;
    };
    m_offenseFatigueLimit = limit(m_sideTeam[m_possession]);
    m_defenseFatigueLimit = limit(m_sideTeam[1 - m_possession]);
    if (!preseason) {
        if (m_score[0] < m_score[1]) m_trailed[0] = 1;
        if (m_score[0] > m_score[1]) m_trailed[1] = 1;
    }
}

int CGameWindowDlg::CurrentPasser() {
    int s = m_possession;
    const int* f = m_quarterbackFlags[s];
    if (!f[0]) return Depth(s, kQB1);
    if (f[0] && f[1]) return Depth(s, kQB3);
    return Depth(s, kQB2);
}

void CGameWindowDlg::ApplyQuarterbackPolicy() {
    int side = m_possession;
    int* F = m_quarterbackFlags[side];
    int L = m_offenseFatigueLimit;
    int q1 = Condition(Depth(side, kQB1)), q2 = Condition(Depth(side, kQB2)), q3 = Condition(Depth(side, kQB3));
    int w = TW(m_sideTeam[side], TeamWord::PlayingTime(0));
    int s = m_starterShare;
    if (!F[0] && q1 < L) {
        F[0] = 1;
        return;
    }
    if (!F[1] && q2 < L) {
        F[1] = 1;
        return;
    }
    if (!F[2] && q3 < L) {
        if (q2 > L) {
            F[2] = 1;
            F[1] = 0;
            return;
        }
        if (q1 > L) {
            F[2] = 1;
            F[0] = 0;
            return;
        }
    }
    if (F[0] + F[1] + F[2] == 2) return;
    if (m_seriesMark == 0) return;
    int r = m_logic.RandomRange(0, 99);
    int own = m_score[side];
    int deficit = m_score[1 - side] - own;
    int P = m_period;
    if (!F[0] && q2 > L) {
        bool pull = (s < 10 && r < 100 - 5 * w) || (s == 15 && r < 50 - 6 * w) ||
            (s == 82 && P > 2 && r < 75 - 24 * w) || ((s == 22 || s == 44) && P >= 2 && r < 40 - 5 * w) ||
            (s == 59 && (r % 2) == 1 && P >= 2 && r < 40 - 5 * w) ||
            (s == 95 && P > 2 && own < 10 && deficit >= 21 && r < 29 - 7 * w) ||
            (s == 82 && P > 2 && m_minutes < 8 && own < 13 && deficit >= 16 && r < 29 - 7 * w) ||
            (s == 82 && P >= 4 && own < 10 && deficit >= 21 && r < 28 - 3 * w);
        if (pull) F[0] = 1;
    } else if (!F[0]) {
        F[1] = 1;
        if (q3 > L && ((s < 10 && r < 50) || (s == 15 && r < 20) || (s == 22 && P >= 3 && r < 15))) F[0] = 1;
    } else if (!F[1] && q3 > L) {
        if ((s < 10 && r < 7) || (s == 15 && r < 3) || ((s == 22 || s == 44 || s == 59) && P >= 4 && r < 2)) F[1] = 1;
    }
}

void CGameWindowDlg::TakeLineupFacts() {
    for (int side = 0; side < 2; ++side) {
        std::uint64_t* groups = m_groupEntries[side];
        for (int k = 0; k < 17; ++k) groups[k] = 0;
        for (int i = 0; i < 46; ++i) {
            const GameRosterEntry& r = m_roster[46 * side + i];
            const int group = r[kPositionGroup];
            if (r[kPlayer] >= 0 && group >= 0 && group < 17) groups[group] |= std::uint64_t{1} << i;
        }
        for (LineupRole& role : m_lineupRoles[side]) role = LineupRole{};
        m_startedEntries[side] = 0;
    }
    for (LineupRole& entry : m_entryRoles) entry = LineupRole{};
    for (auto& side : m_keptDefensivePlans)
        for (KeptDefensivePlan& plan : side) plan.starterShare = INT_MIN;
    m_groupEntriesTaken = true;
}

// ---- Substitute pickers ----
// Each picker works on the side in possession and runs its steps in order. "Any condition"
// still excludes a player at condition 0 (ejected or unable to go on); only the named last
// resort may return a tired player or one already placed, and an empty or disabled last
// resort falls back to the side's first usable player.
namespace {
struct PickerScan {
    CGameWindowDlg& g;
    int side;
    int limit;
    const GameRosterEntry* roster = nullptr;  // the side's first entry; null for no side
    std::uint64_t off = 0;  // the side's entries off the field: the marks hold while a picker runs

    PickerScan(CGameWindowDlg& game, int pickingSide, int fatigueLimit)
        : g(game), side(pickingSide), limit(fatigueLimit) {
        if (side < 0 || side > 1) return;
        if (!g.m_groupEntriesTaken) g.TakeLineupFacts();
        roster = g.m_roster + 46 * side;
        off = g.OffFieldBits(side);
    }
    bool Usable(int e) const { return e >= 0 && g.Condition(e) > 0; }
    bool Fresh(int e) const { return e >= 0 && g.Condition(e) > limit; }
    bool Off(int e) const { return !g.OnField(e); }
    // The side's dressed players of the groups, as bits of its entries (none for no side).
    template <class... Groups>
    std::uint64_t In(Groups... groups) const {
        return roster ? (g.m_groupEntries[side][groups] | ...) : 0;
    }
    // Condition as Condition(e) reads it; the bits hold the side's 46 entries only.
    int ConditionAt(int i) const {
        const GameRosterEntry& r = roster[i];
        return r[kPlayer] >= 0 ? r[kCondition] : 0;
    }
    // The steps below walk the men of `bits` in roster order and return the first that passes.
    // "New fresh off": off the field, fresh and not yet started. The men found started are kept,
    // and passed over on later walks of the game.
    int NewFreshOff(std::uint64_t bits) const {
        if (!roster) return -1;
        std::uint64_t& started = g.m_startedEntries[side];
        for (bits &= off & ~started; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if (ConditionAt(i) <= limit) continue;
            if (!roster[i][kStartedFlag]) return 46 * side + i;
            started |= std::uint64_t{1} << i;
        }
        return -1;
    }
    // "Fresh off".
    int FreshOff(std::uint64_t bits) const {
        for (bits &= off; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if (ConditionAt(i) > limit) return 46 * side + i;
        }
        return -1;
    }
    // "Off any": off the field and usable; or any usable man, on the field too (the kicking
    // pickers' last resort).
    int FirstUsable(std::uint64_t bits, bool evenOnField) const {
        for (bits &= evenOnField ? ~std::uint64_t{0} : off; bits; bits &= bits - 1) {
            const int i = __builtin_ctzll(bits);
            if (ConditionAt(i) > 0) return 46 * side + i;
        }
        return -1;
    }
    int RoleFreshOff(int role) const {
        int e = g.Depth(side, role);
        return (Fresh(e) && Off(e)) ? e : -1;
    }
    int RoleOff(int role) const {
        int e = g.Depth(side, role);
        return (Usable(e) && Off(e)) ? e : -1;
    }
    int FirstOff(std::initializer_list<int> roles) const {
        for (int r : roles)
            if (RoleOff(r) >= 0) return RoleOff(r);
        return -1;
    }
    int LastResort(int role) const {
        int e = g.Depth(side, role);
        if (Usable(e)) return e;
        for (int i = 0; i < 46; ++i) {
            int x = side * 46 + i;
            if (g.m_roster[x][kPlayer] >= 0 && Usable(x) && Off(x)) return x;
        }
        for (int i = 0; i < 46; ++i) {
            int x = side * 46 + i;
            if (g.m_roster[x][kPlayer] >= 0 && Usable(x)) return x;
        }
        return -1;
    }
    // The kicking pickers' last resort. When the depth chart names no usable man for the role (a
    // club that dressed no kicker), a dressed kicker or punter kicks, tired or not, before a man
    // of any other place would: one off the field first, else one the unit already placed (a
    // club short of linemen may have put its punter at one), as a last resort may be.
    int KickingLastResort(int role, std::uint64_t primary, std::uint64_t secondary) const {
        if (side < 0 || side > 1) return -1;
        const int named = g.Depth(side, role);
        if (Usable(named)) return named;
        for (int e : {FirstUsable(primary, false), FirstUsable(secondary, false), FirstUsable(primary, true),
                      FirstUsable(secondary, true)})
            if (e >= 0) return e;
        return LastResort(role);
    }
};
#define TRY(expr)                   \
    do {                            \
        int hit_ = (expr);          \
        if (hit_ >= 0) return hit_; \
    } while (0)
}  // namespace

int CGameWindowDlg::PickBackSubstitute() {
    const PickerScan p(*this, m_possession, m_offenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupRB, kGroupFB);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    const std::uint64_t S = p.In(kGroupTE, kGroupWR);
    TRY(p.FreshOff(S));
    TRY(p.RoleFreshOff(kRB3));
    TRY(p.FirstUsable(P, false));
    TRY(p.FirstOff({kRB3, kRB2, kFB2, kFB1, kSE2, kRB1}));
    TRY(p.FirstUsable(S, false));
    return p.LastResort(kRB3);
}

int CGameWindowDlg::PickReceiverSubstitute() {
    const PickerScan p(*this, m_possession, m_offenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupTE, kGroupWR);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    const std::uint64_t S = p.In(kGroupRB, kGroupFB);
    TRY(p.FreshOff(S));
    TRY(p.FirstUsable(P, false));
    TRY(p.RoleFreshOff(kSE2));
    TRY(p.RoleFreshOff(kFL2));
    TRY(p.FirstUsable(S, false));
    TRY(p.RoleOff(kSE2));
    TRY(p.FirstOff({kFL2, kRB3, kRB2, kSE1, kFL1}));
    return p.LastResort(kSE2);
}

int CGameWindowDlg::PickReturnerSubstitute() {
    const PickerScan p(*this, m_possession, m_defenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupWR, kGroupCB);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    TRY(p.FreshOff(p.In(kGroupRB, kGroupS)));
    TRY(p.FirstUsable(P, false));
    TRY(p.RoleFreshOff(kPR1));
    TRY(p.RoleFreshOff(kKR1));
    TRY(p.RoleFreshOff(kKickoffKickerRole));
    TRY(p.RoleFreshOff(kPR2));
    TRY(p.FirstOff({kKickoffKickerRole, kPR2, kSE1, kFL1, kDimeBack}));
    return p.LastResort(kPR1);
}

int CGameWindowDlg::PickLinemanSubstitute() {
    const PickerScan p(*this, m_possession, m_offenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupC, kGroupG, kGroupT);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    TRY(p.RoleFreshOff(kC2));
    TRY(p.RoleFreshOff(kLG2));
    TRY(p.RoleFreshOff(kRG2));
    TRY(p.FirstUsable(P, false));
    TRY(p.RoleOff(kC2));
    TRY(p.FirstOff({kLG2, kRG2, kRT2, kLT2, kC1, kLG1, kRG1, kRT1, kLT1}));
    return p.LastResort(kC2);
}

int CGameWindowDlg::PickPunter() {
    const PickerScan p(*this, m_possession, m_offenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupP), S = p.In(kGroupK);
    TRY(p.FreshOff(P));
    TRY(p.FreshOff(S));
    return p.KickingLastResort(kPunterRole, P, S);
}

int CGameWindowDlg::PickKicker() {
    const PickerScan p(*this, m_possession, m_offenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupK), S = p.In(kGroupP);
    TRY(p.FreshOff(P));
    TRY(p.FreshOff(S));
    return p.KickingLastResort(kKickoffKickerRole, P, S);
}

int CGameWindowDlg::PickDefensiveLineSubstitute() {
    const PickerScan p(*this, m_possession, m_defenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupDE, kGroupDT);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    const std::uint64_t S = p.In(kGroupOLB);
    TRY(p.FreshOff(S));
    TRY(p.RoleFreshOff(kLDE2));
    TRY(p.RoleFreshOff(kRDE2));
    TRY(p.RoleFreshOff(kLDT2));
    TRY(p.RoleFreshOff(kRDT2));
    TRY(p.FirstUsable(P, false));
    TRY(p.FirstUsable(S, false));
    TRY(p.FirstOff({kLDE2, kRDE2, kLDT2, kRDT2, kWLB2}));
    return p.LastResort(kLDE2);
}

int CGameWindowDlg::PickLinebackerSubstitute() {
    const PickerScan p(*this, m_possession, m_defenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupILB, kGroupOLB);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    const std::uint64_t S = p.In(kGroupS);
    TRY(p.FreshOff(S));
    TRY(p.RoleFreshOff(kWILB2));
    TRY(p.RoleFreshOff(kSILB2));
    TRY(p.RoleFreshOff(kWLB2));
    TRY(p.RoleFreshOff(kSLB2));
    TRY(p.FirstUsable(P, false));
    TRY(p.FirstUsable(S, false));
    TRY(p.FirstOff({kWILB2, kSILB2, kWLB2, kSLB2, kSS2}));
    return p.LastResort(kWILB2);
}

int CGameWindowDlg::PickDefensiveBackSubstitute() {
    const PickerScan p(*this, m_possession, m_defenseFatigueLimit);
    const std::uint64_t P = p.In(kGroupCB, kGroupS);
    TRY(p.NewFreshOff(P));
    TRY(p.FreshOff(P));
    TRY(p.RoleFreshOff(kFS2));
    TRY(p.RoleFreshOff(kDimeBack));
    TRY(p.RoleFreshOff(kSS2));
    TRY(p.RoleFreshOff(kNickelBack));
    TRY(p.FirstUsable(P, false));
    TRY(p.RoleOff(kFS2));
    TRY(p.FirstOff({kSS2, kDimeBack, kNickelBack, kSLB2}));
    return p.LastResort(kFS2);
}
