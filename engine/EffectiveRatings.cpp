// Effective ratings, team-level play modifiers and the unit chemistry of a game.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"
#include "league/ListedPlayers.h"

#include <cstring>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Works out what each player is worth in the current game and condenses it into edges for whole
// units. TakeFacts gathers a roster entry's unchanging figures once; RateLineup hands them out
// slot by slot with the terms of the moment, such as home edge, coaching and unit chemistry, and
// EntryFacts keeps ratings for two sets of terms. ForgetFacts drops all of this and must run when
// the roster or the records behind it change. The last methods mark in the roster who appeared and
// who started.
int UnitOf(int group) {
    switch (group) {
    case 1: return 0;
    case 2:
    case 3: return 1;
    case 4:
    case 5: return 2;
    case 6:
    case 7:
    case 8: return 3;
    case 11:
    case 12:
    case 13:
    case 14: return 4;
    case 15:
    case 16: return 5;
    // Groups 9 and 10 land here as well. They belong to no unit and so get no chemistry.
    default: return -1;
    }
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// Bit s set where slot s of the two lineups holds different entries: three compares of four
// slots (the last overlapping the middle one) in place of eleven.
unsigned ChangedSlots(const int* a, const int* b) {
#if defined(__SSE2__)
    auto differ = [a, b](int at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        // The compare sets a bit for equal slots and the exclusive-or turns it round: slots 0 and
        // 2 equal gives 5, which becomes 10, so 1 and 3 differ.
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y)))) ^ 15u;
    };
    // The last load starts at slot 7, so it ends at slot 10 and reads nothing past the lineup.
    // Slot 7 is compared twice and yields the same bit.
    return differ(0) | differ(4) << 4 | differ(7) << 7;
#else
    unsigned changed = 0;
    for (int s = 0; s < 11; ++s)
        if (a[s] != b[s]) changed |= 1u << s;
    return changed;
#endif
}

// The same over 22 slots (the offence's row and the defence's after it): six compares.
unsigned ChangedSlots22(const int* a, const int* b) {
#if defined(__SSE2__)
    auto differ = [a, b](int at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + at));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, y)))) ^ 15u;
    };
    // Both pointers must lead to 22 integers in a row; the load at 18 ends on the last of them.
    return differ(0) | differ(4) << 4 | differ(8) << 8 | differ(12) << 12 | differ(16) << 16 | differ(18) << 18;
#else
    return ChangedSlots(a, b) | ChangedSlots(a + 11, b + 11) << 11;
#endif
}
}  // namespace

const EntryFacts& CGameWindowDlg::TakeFacts(int e) const {
    // An entry that is not valid gets the shared empty record, so callers can read the result
    // without a test.
    if (!ValidEntry(e)) return EntryFacts::Nobody();
    EntryFacts& f = m_facts[e];
    if (f.taken) return f;
    static const EntryFacts kFresh = [] {
        EntryFacts fresh;
        fresh.Clear();
        return fresh;
    }();
    f = kFresh;  // one copy, cheaper than clearing field by field
    f.taken = true;
    const int player = m_roster[e][kPlayer];
    if (player >= 0) {
        // A rating of 500 gives 125 / 8.3, cut to 15; the bonus stays between 0 and 30.
        const int v = static_cast<int>((PW(player, kAttrEndurance) - 375) / 8.3);
        f.enduranceBonus = v < 0 ? 0 : v > 30 ? 30 : v;
    }
    if (!ValidPlayer(player)) return f;
    const std::int32_t* w = m_pPlayers[player].w;
    f.player = w;
    const int group = w[6];
    if (group == 1 && HasQuarterbackRecord(player)) {
        f.quarterback = m_pQuarterbacks[w[237]].w;
        f.comebacks = f.quarterback[13];
    }
    const int pos = w[5];
    // The fit is stored by position, 1 to 27; outside that range it is 0.
    f.fullFit = (pos >= 1 && pos <= 27) ? w[67 + pos] : 0;
    // Only a third of the missing fit counts: a fit of 40 becomes 80 and a fit of 0 becomes 67.
    f.partialFit = 100 - (100 - f.fullFit) / 3;
    f.unit = UnitOf(group);
    f.condition = PlayingCondition(player);
    // Ratings count from 375 up. An overall of 575 at condition 90 gives 180.
    f.talent = Clamp((w[PlayerRecord::kOverall] - 375) * f.condition / 100, 0, 250);
    // The same scale with the softened fit: 575 at a partial fit of 80 and condition 90 goes from
    // 200 to 160 to 144.
    f.specialTeams = Clamp((w[kAttrSpecialTeams] - 375) * f.partialFit / 100 * f.condition / 100, 0, 250);
    f.careerInjuries = w[PlayerRecord::kCareerInjuries];
    const int type = w[PlayerRecord::kInjuryTypeId];
    f.injuryTypeOdds = type != 0 ? IW(type, 8) : 0;
    return f;
}

void EntryFacts::SwitchTerms(int terms) {
    // Two tables are kept because terms tend to alternate. Going from 8 to 12 and back to 8 swaps
    // the first table in again without rating anything anew; a third value pushes out the older
    // table.
    if (terms == asideTerms) {
        std::int16_t before[kAttributes];
        std::memcpy(before, rated, sizeof rated);
        std::memcpy(rated, aside, sizeof rated);
        std::memcpy(aside, before, sizeof rated);
        std::swap(ratedTerms, asideTerms);
        return;
    }
    std::memcpy(aside, rated, sizeof rated);
    asideTerms = ratedTerms;
    ratedTerms = terms;
    // The new terms make the old ratings useless, so they are blanked. The fitted values stay, as
    // they do not depend on the terms.
    for (std::int16_t& v : rated) v = kNotRated;
}

int EntryFacts::RateAfresh(int index, int attribute) {
    int& fit = fitted[index];
    // Fit and condition are worked out once and kept for whatever terms follow. index and
    // attribute must name the same attribute, or the value is filed under another one.
    if (fit == kNotWorkedOut) fit = FitAndCondition(attribute);  // a value equal to the mark is only worked out again
    const int v = Effective(fit);
    rated[index] = static_cast<std::int16_t>(v);
    return v;
}

int EntryFacts::RateOutsideTables(int attribute) const {
    return player ? Effective(FitAndCondition(attribute)) : 0;  // nobody rates 0
}

void CGameWindowDlg::ForgetFacts() {
    for (EntryFacts& f : m_facts) f.taken = false;
    // The pointers must go together with the flags: RateLineup trusts a pointer it finds and would
    // not call TakeFacts again.
    for (EntryFacts*& f : m_takenFacts) f = nullptr;
    m_lineupsMarked = false;
}

int CGameWindowDlg::RateLineup(int row, EntryFacts* out[11]) const {
    const int* lineup = row == 0 ? m_offenseLineup : m_defenseLineup;
    // Row 0 is the offence and row 1 the defence, so the side is 0 when row equals m_possession
    // and 1 otherwise.
    const int side = m_possession == row ? 0 : 1;
    // The side's terms by unit, from entry 1 (entry 0: no unit), and whether a comeback counts
    // (twice the quarterback's word).
    const int base = (side == 0 ? m_homeEdge : -m_homeEdge) + m_coachingEdge[side];
    int termsOfUnit[7] = {base};
    for (int u = 0; u < 6; ++u) termsOfUnit[u + 1] = base + m_unitChemistry[side][u];
    const int* termsAt = termsOfUnit + 1;  // by unit, -1 to 5
    const bool comeback = m_period == 4 && m_score[side] < m_score[1 - side];
    EntryFacts* const nobody = &EntryFacts::Nobody();
    int talent = 0;
    for (int s = 0; s < 11; ++s) {
        const int e = lineup[s];
        EntryFacts* f = nobody;
        if (ValidEntry(e)) {
            f = m_takenFacts[e];
            // Entries without a player record are remembered as nobody, so they are not looked up
            // again. They add no talent and are given no terms, since that record is shared.
            if (!f) {
                f = TakeFacts(e).player ? &m_facts[e] : nobody;
                m_takenFacts[e] = f;
            }
            if (f != nobody) {
                f->UseTerms(comeback ? termsAt[f->unit] + 2 * f->comebacks : termsAt[f->unit]);
                talent += f->talent;
            }
        }
        out[s] = f;
    }
    return talent;
}

int CGameWindowDlg::TalentEdge(int offenceTalent, int defenceTalent) {
    // A lead of 500 in talent gives 75. Up to 60 either way every 6 points count 1, beyond that
    // every 9, so 75 becomes 11 and the result stays within -25 and 25.
    int e = Clamp((15 * offenceTalent - 15 * defenceTalent) / 100, -200, 200);
    if (e >= -60 && e <= 60) return e / 6;
    if (e < -60) return (e + 60) / 9 - 10;
    return (e - 60) / 9 + 10;
}

int CGameWindowDlg::ComputeCoverageEdge() {
    int weight[11] = {};
    int C = 0, R = 0, W = 0;
    auto st = [this](int e) { return Facts(e).specialTeams; };  // no record: rated 0
    for (int s = 1; s <= 10; ++s) {
        int e = m_offenseLineup[s];
        if (!ValidEntry(e) || m_roster[e][kPlayer] < 0) continue;
        int v = st(e);
        C += v;
        // The 125 gives even a man rated 0 a share in the tackle; the best, at 250, weighs three
        // times as much.
        weight[s] = v + 125;
        W += weight[s];
    }
    for (int s = 0; s <= 10; ++s) {
        int e = m_defenseLineup[s];
        if (!ValidEntry(e) || m_roster[e][kPlayer] < 0) continue;
        R += st(e);
    }
    // Ten men are summed on the covering side and eleven on the returning one. The factors even
    // that out: 25 times 10 and 22.73 times 11 are both about 250.
    int edge = Clamp(static_cast<int>((25.0 * C - 22.73 * R) / 100.0), -200, 200);
    weight[0] = 90;
    int r = m_logic.RandomRange(0, W - 1);
    int total = 0;
    // Slot 10 stands when the draw falls into no slot's share.
    m_likelyTackler = 10;
    for (int s = 0; s <= 10; ++s) {
        if (r >= total && r < total + weight[s]) {
            m_likelyTackler = s;
            break;
        }
        total += weight[s];
    }
    return edge;
}

int CGameWindowDlg::ComputeSpecialTeamsEdge(int row) {
    int e[2];
    for (int s = 0; s < 2; ++s) {
        int x = static_cast<int>(TW(m_sideTeam[s], TeamWord::kCampSpecialTeams) / 0.6);
        // A camp word of 48 gives x = 80 and v = 97, and 90 gives 150 and 108. Only a sixth of the
        // distance from 100 counts.
        int v = x <= 100 ? 100 - (100 - x) / 6 : 100 + (x - 100) / 6;
        e[s] = Clamp(v, 85, 115);
    }
    // Both rows see the same gap with opposite signs: 97 against 108 gives 89 for one and 111 for
    // the other.
    return m_possession == row ? 100 + e[0] - e[1] : 100 + e[1] - e[0];
}

void CGameWindowDlg::ComputeUnitChemistry() {
    // Cleared before the option is tested, so with chemistry switched off RateLineup adds 0.
    for (auto& side : m_unitChemistry)
        for (int& u : side) u = 0;
    if (ChemistryOption() != 1) return;
    int sum[2][6] = {};
    // Each side's leaders of every group are found in one walk; nothing here changes who leads.
    // When the caller listed both sides' players, they are walked in place of the league, in the
    // same table order, so that the leaders and the sums come out the same.
    const std::vector<int>* listed = Hooks().SidePlayers();
    int leaderOf[2][17];
    for (int s = 0; s < 2; ++s) m_logic.FindUnitLeaders(m_sideTeam[s], leaderOf[s], listed);
    auto leaderFor = [&](int s, int group) {
        return group >= 0 && group <= 16 ? leaderOf[s][group] : FindUnitLeader(m_sideTeam[s], group);
    };
    auto add = [&](int p) {
        int team = PW(p, PlayerRecord::kTeam);
        int s = team == m_sideTeam[0] ? 0 : team == m_sideTeam[1] ? 1 : -1;
        if (s < 0) return;
        int group = PW(p, PlayerRecord::kPositionGroup);
        if (group == 1) {
            // The quarterback is measured against the leaders of three other groups, and the
            // result goes to unit 0.
            const int leaders[3] = {leaderFor(s, 2), leaderFor(s, 5), leaderFor(s, 7)};
            for (int l : leaders)
                if (l >= 0) sum[s][0] += PlayerCompatibility(p, l);
        } else if (group == 9 || group == 10) {
            return;
        } else {
            int unit = UnitOf(group);
            if (unit < 0) return;
            int leader = leaderFor(s, group);
            // A leader is not compared with himself, and a group without a leader adds nothing.
            if (leader < 0 || leader == p) return;
            int c = PlayerCompatibility(p, leader);
            // Outside the quarterback's unit a bad match weighs double: -1 counts as -2.
            if (c < 0) c *= 2;
            sum[s][unit] += c;
        }
    };
    ForEachListedPlayer(listed, PlayerCount(), add);
    for (int s = 0; s < 2; ++s) {
        int x = static_cast<int>(TW(m_sideTeam[s], TeamWord::kCampTeam) / 1.6);
        // A camp word of 120 gives x = 75 and e = 96, hence a = -3.
        int e = x <= 100 ? 100 - (100 - x) / 6 : 100 + (x - 100) / 6;
        int a = e > 114 ? 5
            : e >= 110  ? 3
            : e >= 105  ? 1
            : e >= 97   ? 0
            : e >= 93   ? -3
            : e >= 88   ? -5
            : e >= 81   ? -7
                        : -10;
        for (int u = 0; u < 6; ++u) {
            int v = sum[s][u];
            int base = v < -5 ? -60 : v <= -3 ? -30 : v <= -1 ? -12 : v == 0 ? 0 : v <= 2 ? 2 : v <= 4 ? 5 : 9;
            // A good camp only softens bad chemistry, a poor one lowers everything. A sum of -2
            // gives -12, which a = 3 makes -9 and a = -3 makes -15; a sum of 3 gives 5, which a =
            // 3 leaves alone and a = -3 makes 2.
            if (base < 0 || a < 0) base += a;
            m_unitChemistry[s][u] = base;
        }
    }
}

inline void CGameWindowDlg::MarkChanged(const int* lineup, int* marked, unsigned changed) {
    // Each round handles the lowest set bit and clears it: 5 marks slot 0, then slot 2. The test
    // for 0 is needed because __builtin_ctz has no defined result there.
    for (; changed != 0; changed &= changed - 1) {
        const int s = __builtin_ctz(changed);
        const int e = lineup[s];
        // Noted even when the entry is not valid, so that an empty slot is not taken for a change
        // at the next call.
        marked[s] = e;
        if (ValidEntry(e)) m_roster[e][kAppearedFlag] = 1;
    }
}

void CGameWindowDlg::MarkGameParticipants() {
    // Only a slot whose entry is not the one last marked there is marked: the marks are asked
    // for several times a play and only ever set, and from play to play most slots keep their
    // player.
    if (!m_lineupsMarked) {
        // Starting from -1 makes each filled slot count as changed. If the appeared flags are
        // cleared elsewhere, m_lineupsMarked must be reset too, as ForgetFacts does, or unchanged
        // slots would stay unmarked.
        for (auto& row : m_markedLineups)
            for (int& e : row) e = -1;
        m_lineupsMarked = true;
    }
    int* marked = m_markedLineups[0];  // both rows, one after the other
    if (m_defenseLineup != m_offenseLineup + 11) {  // the two lineups are not one run of 22
        const int* lineups[2] = {m_offenseLineup, m_defenseLineup};
        for (int r = 0; r < 2; ++r)
            MarkChanged(lineups[r], marked + 11 * r, ChangedSlots(lineups[r], marked + 11 * r));
        return;
    }
    MarkChanged(m_offenseLineup, marked, ChangedSlots22(m_offenseLineup, marked));
}

void CGameWindowDlg::MarkScrimmageParticipants() {
    for (int s = 0; s < 11; ++s) {
        // Started is a flag of its own, apart from appeared, and it is written for all 22 slots
        // without the comparison used above.
        if (ValidEntry(m_offenseLineup[s])) m_roster[m_offenseLineup[s]][kStartedFlag] = 1;
        if (ValidEntry(m_defenseLineup[s])) m_roster[m_defenseLineup[s]][kStartedFlag] = 1;
    }
}
