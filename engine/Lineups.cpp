// The offence's and the defence's eleven for a called play.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"

#include "league/Random.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {
// A set of formations as bits.
constexpr unsigned Bits(std::initializer_list<int> formations) {
    unsigned b = 0;
    for (int x : formations) b |= 1u << x;
    return b;
}

using Picker = int (CGameWindowDlg::*)();

// Who takes a slot its starter does not: the backup's role, the alternate's, and the picker.
struct Fallbacks {
    int backup;
    int alt;
    Picker picker;
};

// A draw of RandomRange(0, 99), the same draw worked out by one multiply.
inline int PercentDraw() { return CGameWindowDlg::PercentOfDraw(RandomDraw()); }

using Role = CGameWindowDlg::LineupRole;

// One side choosing its unit for a play (the side is in possession while it chooses, so that
// the pickers work on it): what every slot of the unit reads, looked up once for the unit.
struct UnitChoice {
    CGameWindowDlg& g;
    int side;
    int limit;  // the side's fatigue limit
    int backupShare;
    int firstSnap;  // -1 on the offence's first snap of the game, else 0: or-ed into each draw, so
                    // that every draw of that snap reads -1 and the starters take it
    const std::int32_t* teamWords;  // every word 0 without a team record
    Role* roles;  // the side's reading of its depth chart
    const int* depth;  // the side's chart

    UnitChoice(CGameWindowDlg& game, int choosingSide, int fatigueLimit, int offenseSide)
        : g(game),
          side(choosingSide),
          limit(fatigueLimit),
          backupShare(game.m_backupShare),
          firstSnap(game.m_firstSnapPending[offenseSide] != 0 ? -1 : 0),
          teamWords(game.TeamWords(game.m_sideTeam[choosingSide])),
          roles(game.m_lineupRoles[choosingSide]),
          depth(game.m_depth[choosingSide]) {
        if (!game.m_groupEntriesTaken) game.TakeLineupFacts();
    }

    int TeamWord(int word) const { return teamWords[word]; }
    // A role of the depth chart (0-83) as the slots read it, read again when its word changed.
    const Role& RoleOf(int role) const {
        Role& r = roles[role];
        const int word = depth[role];
        if (r.depth != word) Read(r, role, word);
        return r;
    }
    // Out of line: a role is read about once a game.
    [[gnu::noinline]] void Read(Role& r, int role, int word) const {
        r = g.LineupEntry(g.Depth(side, role));
        r.depth = word;
    }
    // Fresh and not yet placed: a role's player, or a starter as a kept plan holds him (any
    // reading with his condition, on-field mark and entry).
    template <class Starter>
    bool Free(const Starter& r) const {
        return *r.condition > limit && !*r.onField;
    }
    // Places a free role's player, or the picker's choice.
    template <class Starter>
    static int Place(const Starter& r) {
        *r.onField = 1;
        return r.entry;
    }
    int PlaceChoice(Picker picker) const {
        const int e = (g.*picker)();
        g.SetOnField(e);
        return e;
    }

    // The slot rule: one draw; the starter when it falls in his share and he is fresh and not
    // yet placed, else the backup when it falls in the backup's share too, else the alternate,
    // else the picker's choice. The backup and the alternate are looked up only when asked.
    // Inlined: a play takes some twenty of them, and the call costs a third of the rule.
    template <class Starter>
    [[gnu::always_inline]] int Rule(const Starter& starter, const Fallbacks& then, int share) const {
        const int r = PercentDraw() | firstSnap;
        if (r < share && Free(starter)) return Place(starter);
        return Fallback(r < share + backupShare, then);
    }
    // Out of line: the starter takes some nine slots in ten.
    [[gnu::noinline]] int Fallback(bool backupsShare, const Fallbacks& then) const {
        if (backupsShare) {
            const Role& b = RoleOf(then.backup);
            if (Free(b)) return Place(b);
        }
        const Role& a = RoleOf(then.alt);
        if (Free(a)) return Place(a);
        return PlaceChoice(then.picker);
    }
};

// The receivers' and the fullback's slots: a formation's personnel kind fills each by the slot
// rule (regular) or, where the formation swaps the kind, by the extra rule. Formations are
// listed as a bit set.
struct Regular {
    int slot;
    unsigned formations;
    int personnel;
    int word;
    int c;
    Fallbacks then;
};
constexpr unsigned kAllFormations = (1u << 18) - 1;
constexpr Regular kRegular[] = {
    {2, Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17}), 1, TeamWord::PlayingTime(2), 13,
     {kFB2, kFB1, &CGameWindowDlg::PickBackSubstitute}},
    {4, kAllFormations & ~Bits({17}), 3, TeamWord::PlayingTime(4), 22,
     {kFL2, kFL1, &CGameWindowDlg::PickReceiverSubstitute}},
    {5, kAllFormations & ~Bits({1, 4, 7, 10, 17}), 4, TeamWord::PlayingTime(5), 22,
     {kSE2, kSE1, &CGameWindowDlg::PickReceiverSubstitute}},
    {3, kAllFormations & ~Bits({8, 11, 15, 16}), 2, TeamWord::PlayingTime(3), 13,
     {kTE2, kTE3, &CGameWindowDlg::PickReceiverSubstitute}},
};
struct Extra {
    int slot;
    unsigned formations;
    int personnel;
    int backup;
    int alt;
};
constexpr Extra kExtra[] = {
    {3, Bits({8, 11, 15, 16}), 2, kSE2, kFL2},
    {5, Bits({1, 4, 7, 10, 17}), 4, kTE3, kTE2},
    {2, Bits({12, 14, 15, 16}), 1, kSE2, kFL2},
    {2, Bits({13}), 1, kTE3, kTE2},
    {4, Bits({17}), 3, kTE3, kTE2},
    {1, Bits({16}), 0, kSE2, kFL2},
};
constexpr int kRegulars = sizeof kRegular / sizeof kRegular[0];
constexpr int kExtras = sizeof kExtra / sizeof kExtra[0];

// The rows a formation fills, in table order (the order of their draws).
struct FormationSlots {
    const Regular* regular[kRegulars] = {};
    int regulars = 0;
    const Extra* extra[kExtras] = {};
    int extras = 0;
};
// Every formation's rows, worked out by the compiler.
struct AllFormationSlots {
    FormationSlots formation[18] = {};
    constexpr AllFormationSlots() {
        for (int f = 0; f < 18; ++f) {
            FormationSlots& slots = formation[f];
            for (const Regular& r : kRegular)
                if (r.formations & (1u << f)) slots.regular[slots.regulars++] = &r;
            for (const Extra& x : kExtra)
                if (x.formations & (1u << f)) slots.extra[slots.extras++] = &x;
        }
    }
};
constexpr AllFormationSlots kFormationSlots;
}  // namespace

const CGameWindowDlg::LineupRole& CGameWindowDlg::LineupEntry(int e) {
    static const LineupRole kNobody{};
    if (!ValidEntry(e)) return kNobody;
    LineupRole& r = m_entryRoles[e];
    if (r.entry == e) return r;
    r = LineupRole{};
    r.entry = e;
    r.bonus = EnduranceBonus(e);
    r.backEndurance = (PW(m_roster[e][kPlayer], kAttrEndurance) - 375) / 7;
    r.condition = m_roster[e].w + kCondition;
    r.onField = &m_onField[e];
    return r;
}

void CGameWindowDlg::AssignOffensivePersonnel() {
    switch (m_playKind) {
    case 1: AssignPuntUnit(); break;
    case 2: AssignFieldGoalUnit(); break;
    case 3: AssignKickoffUnit(); break;
    default: AssignOffense(); break;
    }
}

void CGameWindowDlg::AssignOffense() {
    const int side = m_possession;
    const int f = (m_formation >= 0 && m_formation <= 17) ? m_formation : 0;
    const int S = m_starterShare, B = m_backupShare;
    const UnitChoice c(*this, side, m_offenseFatigueLimit, side);
    for (int& slot : m_offenseLineup) slot = -1;
    ClearOnField(side);

    m_offenseLineup[0] = CurrentPasser();

    // The formation's player of a personnel kind, by the role the team names for it; a receiver
    // picked for the play when it names none.
    static const LineupRole kNobody{};
    const std::int32_t* personnel = c.teamWords + TeamWord::FormationPersonnel(f, 0);
    auto designated = [&](int k) -> const LineupRole& {
        const int word = personnel[k];
        if (word == 15) return LineupEntry(PickReceiverSubstitute());
        if (static_cast<unsigned>(word) >= 84u) return kNobody;
        return c.RoleOf(word);
    };

    if (f != 16) {
        // The down's own back replaces the formation's, and the certain-pass back both.
        // The down's role is chosen by selects, not a chain of tests on down and distance.
        const bool passingDown = ((m_down >= 3) & (m_toGo >= 5)) | ((m_down == 2) & (m_toGo >= 15));
        const bool shortYardage = (m_down >= 3) & (m_toGo < 3);
        int downRole = shortYardage ? kShortYardageBack : -1;
        downRole = passingDown ? kPassingDownBack : downRole;
        downRole = m_runPercent < 10 ? kCertainPassBack : downRole;
        const LineupRole& cand = downRole >= 0 ? c.RoleOf(downRole) : designated(0);
        const int e = cand.backEndurance;
        int share;
        if (e <= 20) {
            share = S + 11 - static_cast<int>((20 - e) / 1.5);
            if (share < 40 && S > 40) share = 40;
        } else {
            share = S + 11 - e;
        }
        share += 4 * c.TeamWord(TeamWord::PlayingTime(1)) - 18;
        static constexpr Fallbacks kBackFallbacks = {kRB2, kRB3, &CGameWindowDlg::PickBackSubstitute};
        m_offenseLineup[1] = c.Rule(cand, kBackFallbacks, share);
    }

    const FormationSlots& slots = kFormationSlots.formation[f];
    for (const Regular* const* p = slots.regular, *const* end = p + slots.regulars; p != end; ++p) {
        const Regular& r = **p;
        const LineupRole& d = designated(r.personnel);
        const int share = S - 9 + 4 * c.TeamWord(r.word) - r.c + d.bonus;
        m_offenseLineup[r.slot] = c.Rule(d, r.then, share);
    }

    for (const Extra* const* p = slots.extra, *const* end = p + slots.extras; p != end; ++p) {
        const Extra& x = **p;
        const LineupRole& d = designated(x.personnel);
        const int r = PercentDraw();
        int chosen;
        if (c.Free(d)) {
            chosen = UnitChoice::Place(d);
        } else {
            const LineupRole* pick = nullptr;
            if (r < S - 9 + B && c.Free(c.RoleOf(x.backup))) pick = &c.RoleOf(x.backup);
            else if (c.Free(c.RoleOf(x.alt))) pick = &c.RoleOf(x.alt);
            chosen = pick ? UnitChoice::Place(*pick) : c.PlaceChoice(&CGameWindowDlg::PickReceiverSubstitute);
        }
        m_offenseLineup[x.slot] = chosen;
    }

    struct Line {
        int slot;
        int starter;
        int word;
        Fallbacks then;
    };
    static constexpr Picker OL = &CGameWindowDlg::PickLinemanSubstitute;
    static constexpr Line line[] = {
        {6, kLT1, TeamWord::PlayingTime(6), {kLT2, kRT2, OL}}, {10, kRT1, TeamWord::PlayingTime(10), {kRT2, kLT2, OL}},
        {7, kLG1, TeamWord::PlayingTime(7), {kLG2, kRG2, OL}}, {9, kRG1, TeamWord::PlayingTime(9), {kRG2, kLG2, OL}},
        {8, kC1, TeamWord::PlayingTime(8), {kC2, kRG2, OL}},
    };
    for (const Line& l : line) {
        const LineupRole& st = c.RoleOf(l.starter);
        const int share = S + 5 + 4 * c.TeamWord(l.word) - 18 + st.bonus;
        m_offenseLineup[l.slot] = c.Rule(st, l.then, share);
    }
}

namespace {
// One slot the defence fills by the slot rule: its starter's role, the team's playing-time word
// and the share's own term, and who takes the slot when the starter does not.
struct DefensiveSlot {
    int slot = 0, starter = 0, word = 0, k = 0;
    Fallbacks then = {};
};

// The slots of a front (4-3 or 3-4) and personnel package, in the order of their draws; on a
// passing down the pass-rush linemen start. Personnel 5 stands for any code without a package.
struct DefensivePlan {
    DefensiveSlot slots[11] = {};
    int count = 0;

    constexpr DefensivePlan() = default;
    constexpr DefensivePlan(bool four, int pk, bool passing) {
        auto lineman = [&](int regular, int pass) { return passing ? pass : regular; };
        auto other = [&](int regular, int pass) { return passing ? regular : pass; };
        auto place = [&](int slot, int starter, int backup, int alt, int word, int k, Picker picker) {
            DefensiveSlot& d = slots[count++];
            d.slot = slot;
            d.starter = starter;
            d.then = {backup, alt, picker};
            d.word = word;
            d.k = k;
        };
        const Picker DL = &CGameWindowDlg::PickDefensiveLineSubstitute;
        const Picker LB = &CGameWindowDlg::PickLinebackerSubstitute;
        const Picker DB = &CGameWindowDlg::PickDefensiveBackSubstitute;

        place(four ? 3 : 2, lineman(kRDE1, kPassRDE), kRDE2, other(kRDE1, kPassRDE), TeamWord::PlayingTime(14), -4, DL);
        place(0, lineman(kLDE1, kPassLDE), kLDE2, other(kLDE1, kPassLDE), TeamWord::PlayingTime(11), -4, DL);
        place(1, lineman(kLDT1, kPassLDT), kLDT2, other(kLDT1, kPassLDT), TeamWord::PlayingTime(12), -5, DL);
        if (four) place(2, lineman(kRDT1, kPassRDT), kRDT2, other(kRDT1, kPassRDT), TeamWord::PlayingTime(13), -5, DL);
        if (!(four && pk == 3)) place(four ? 4 : 3, kSLB1, kSLB2, kWLB2, TeamWord::PlayingTime(15), -6, LB);
        if (pk == 0 || pk == 4) place(6, kWLB1, kWLB2, kSLB2, TeamWord::PlayingTime(18), -6, LB);
        if (four && (pk == 0 || pk == 1 || pk == 4))
            place(5, kSILB1, kSILB2, kWILB1, TeamWord::PlayingTime(16), -6, LB);
        if (!four && pk != 3) place(5, kWILB1, kWILB2, kSILB2, TeamWord::PlayingTime(17), -6, LB);
        if (!four && (pk == 0 || pk == 1 || pk == 4))
            place(4, kSILB1, kSILB2, kWILB1, TeamWord::PlayingTime(16), -6, LB);
        place(7, kLCB, kNickelBack, kDimeBack, TeamWord::PlayingTime(19), -7, DB);
        place(8, kRCB, kNickelBack, kDimeBack, TeamWord::PlayingTime(20), -7, DB);
        place(9, kSS1, kSS2, kFS2, TeamWord::PlayingTime(21), -6, DB);
        if (pk != 4) place(10, kFS1, kFS2, kSS2, TeamWord::PlayingTime(22), -6, DB);
    }
};

// Every plan, worked out by the compiler: by 12 x [4-3 front] + 2 x [personnel 0-4, 5 any
// other] + [passing down].
constexpr int kDefensivePlanCount = 24;
struct DefensivePlans {
    DefensivePlan plan[kDefensivePlanCount] = {};
    constexpr DefensivePlans() {
        for (int f = 0; f < 2; ++f)
            for (int p = 0; p < 6; ++p)
                for (int d = 0; d < 2; ++d) plan[12 * f + 2 * p + d] = DefensivePlan(f == 1, p, d == 1);
    }
};
constexpr DefensivePlans kDefensivePlans;

using KeptPlan = CGameWindowDlg::KeptDefensivePlan;
using KeptSlot = CGameWindowDlg::KeptDefensiveSlot;
constexpr int kDefensiveWords = TeamWord::PlayingTime(11);  // the first of the plans' twelve words

// Whether the team's twelve words still read as kept.
bool SameDefensiveWords(const std::int32_t* kept, const std::int32_t* words) {
    return std::memcmp(kept, words, 12 * sizeof(std::int32_t)) == 0;
}

// A slot's kept part, worked out from its starter's role as the slot rule reads it.
void KeepSlot(KeptSlot& k, const DefensiveSlot& d, const UnitChoice& c, int starterShare) {
    const Role& st = c.RoleOf(d.starter);
    k.condition = st.condition;
    k.onField = st.onField;
    k.share = starterShare + d.k + 4 * c.TeamWord(d.word) - 18 + st.bonus;
    k.word = st.depth;
    k.entry = st.entry;
}

// Out of line: a side works a plan out a few times a game.
[[gnu::noinline]] void KeepPlan(KeptPlan& kept, const DefensivePlan& plan, const UnitChoice& c, int starterShare) {
    kept.starterShare = starterShare;
    kept.teamWords = c.teamWords;
    for (int k = 0; k < 12; ++k) kept.playingTime[k] = c.teamWords[kDefensiveWords + k];
    for (int s = 0; s < plan.count; ++s) KeepSlot(kept.slots[s], plan.slots[s], c, starterShare);
}
// Out of line: the chart changes between plays only on the watched game's screens.
[[gnu::noinline]] void KeepChangedSlot(KeptSlot& k, const DefensiveSlot& d, const UnitChoice& c, int starterShare) {
    KeepSlot(k, d, c, starterShare);
}
}  // namespace

void CGameWindowDlg::AssignDefenders() {
    m_possession = 1 - m_possession;
    const int side = m_possession;
    const bool four = m_fourThreeFront == 1;
    const int pk = m_personnel;
    const int S = m_starterShare;
    const UnitChoice c(*this, side, m_defenseFatigueLimit, 1 - side);
    for (int& slot : m_defenseLineup) slot = -1;
    ClearOnField(side);

    // Or-ed, not tested one by one: down and distance change from play to play.
    const bool passing =
        (m_obviousPass != 0) | (m_toGo >= 11) | ((m_down >= 2) & (m_toGo > 8)) | ((m_down >= 3) & (m_toGo >= 4));
    const int planIndex = 12 * (four ? 1 : 0) + 2 * (pk >= 0 && pk <= 4 ? pk : 5) + (passing ? 1 : 0);
    const DefensivePlan& plan = kDefensivePlans.plan[planIndex];
    // The slot rule of each slot on the starter's kept share and marks.
    KeptPlan& kept = m_keptDefensivePlans[side][planIndex];
    if (kept.starterShare != S || kept.teamWords != c.teamWords ||
        !SameDefensiveWords(kept.playingTime, c.teamWords + kDefensiveWords))
        KeepPlan(kept, plan, c, S);
    KeptSlot* k = kept.slots;
    for (const DefensiveSlot *p = plan.slots, *end = plan.slots + plan.count; p != end; ++p, ++k) {
        if (c.depth[p->starter] != k->word) KeepChangedSlot(*k, *p, c, S);
        m_defenseLineup[p->slot] = c.Rule(*k, p->then, k->share);
    }

    const Picker DL = &CGameWindowDlg::PickDefensiveLineSubstitute;
    const Picker DB = &CGameWindowDlg::PickDefensiveBackSubstitute;
    auto package = [&](int slot, int a, int b, int d, Picker picker) {
        int chosen = -1;
        for (int role : {a, b, d}) {
            const LineupRole& r = c.RoleOf(role);
            if (c.Free(r)) {
                chosen = UnitChoice::Place(r);
                break;
            }
        }
        if (chosen < 0) chosen = c.PlaceChoice(picker);
        m_defenseLineup[slot] = chosen;
    };
    if (pk == 4) package(10, kRDE2, kLDE2, kRDE1, DL);
    if (pk >= 1 && pk <= 3) package(6, kNickelBack, kDimeBack, kSS2, DB);
    if (pk == 2 || pk == 3) package(four ? 5 : 4, kDimeBack, kNickelBack, kSS2, DB);
    if (pk == 3) package(four ? 4 : 5, kFS2, kSS2, kDimeBack, DB);

    m_possession = 1 - m_possession;
}
