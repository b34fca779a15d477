// The offence's and the defence's eleven for a called play.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"

#include <initializer_list>

namespace {
// A set of formations as bits.
constexpr unsigned Bits(std::initializer_list<int> formations) {
    unsigned b = 0;
    for (int x : formations) b |= 1u << x;
    return b;
}
}  // namespace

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
    const int team = m_sideTeam[side];
    const int limit = m_offenseFatigueLimit;
    const int f = (m_formation >= 0 && m_formation <= 17) ? m_formation : 0;
    const int S = m_starterShare, B = m_backupShare;
    for (int& slot : m_offenseLineup) slot = -1;
    ClearOnField(side);

    m_offenseLineup[0] = CurrentPasser();

    auto designated = [&](int k) {
        int word = TW(team, TeamWord::FormationPersonnel(f, k));
        if (word == 15) return PickReceiverSubstitute();
        return Depth(side, word);
    };
    auto in = [f](std::initializer_list<int> list) {
        for (int x : list)
            if (x == f) return true;
        return false;
    };

    if (f != 16) {
        int cand = designated(0);
        if (m_down >= 3 && m_toGo < 3) cand = Depth(side, kShortYardageBack);
        if ((m_down >= 3 && m_toGo >= 5) || (m_down == 2 && m_toGo >= 15)) cand = Depth(side, kPassingDownBack);
        if (m_runPercent < 10) cand = Depth(side, kCertainPassBack);
        int e = cand >= 0 ? (PW(m_roster[cand][kPlayer], kAttrEndurance) - 375) / 7 : (0 - 375) / 7;
        int share;
        if (e <= 20) {
            share = S + 11 - static_cast<int>((20 - e) / 1.5);
            if (share < 40 && S > 40) share = 40;
        } else {
            share = S + 11 - e;
        }
        share += 4 * TW(team, TeamWord::PlayingTime(1)) - 18;
        m_offenseLineup[1] = SlotRule(cand, side, kRB2, kRB3, &CGameWindowDlg::PickBackSubstitute, share, limit, side);
    }

    struct Regular {
        int slot;
        int personnel;
        int word;
        int c;
        int backup;
        int alt;
        bool back;
    };
    static constexpr Regular regular[] = {
        {2, 1, TeamWord::PlayingTime(2), 13, kFB2, kFB1, true},
        {4, 3, TeamWord::PlayingTime(4), 22, kFL2, kFL1, false},
        {5, 4, TeamWord::PlayingTime(5), 22, kSE2, kSE1, false},
        {3, 2, TeamWord::PlayingTime(3), 13, kTE2, kTE3, false},
    };
    for (const Regular& r : regular) {
        bool applies = r.slot == 2 ? (f <= 11 || f == 17)
            : r.slot == 4          ? f != 17
            : r.slot == 5          ? !in({1, 4, 7, 10, 17})
                                   : !in({8, 11, 15, 16});
        if (!applies) continue;
        int d = designated(r.personnel);
        int share = S - 9 + 4 * TW(team, r.word) - r.c + EnduranceBonus(d);
        m_offenseLineup[r.slot] = SlotRule(
            d, side, r.backup, r.alt,
            r.back ? &CGameWindowDlg::PickBackSubstitute : &CGameWindowDlg::PickReceiverSubstitute, share, limit, side);
    }

    // Formations are listed as a bit set.
    struct Extra {
        int slot;
        unsigned formations;
        int personnel;
        int backup;
        int alt;
    };
    static constexpr Extra extra[] = {
        {3, Bits({8, 11, 15, 16}), 2, kSE2, kFL2},
        {5, Bits({1, 4, 7, 10, 17}), 4, kTE3, kTE2},
        {2, Bits({12, 14, 15, 16}), 1, kSE2, kFL2},
        {2, Bits({13}), 1, kTE3, kTE2},
        {4, Bits({17}), 3, kTE3, kTE2},
        {1, Bits({16}), 0, kSE2, kFL2},
    };
    auto freshOff = [&](int e) { return e >= 0 && Condition(e) > limit && !OnField(e); };
    for (const Extra& x : extra) {
        if (!(x.formations & (1u << f))) continue;
        int d = designated(x.personnel);
        int r = m_logic.RandomRange(0, 99);
        int chosen;
        if (freshOff(d)) chosen = d;
        else if (r < S - 9 + B && freshOff(Depth(side, x.backup))) chosen = Depth(side, x.backup);
        else if (freshOff(Depth(side, x.alt))) chosen = Depth(side, x.alt);
        else chosen = PickReceiverSubstitute();
        SetOnField(chosen);
        m_offenseLineup[x.slot] = chosen;
    }

    struct Line {
        int slot;
        int starter;
        int word;
        int backup;
        int alt;
    };
    static constexpr Line line[] = {
        {6, kLT1, TeamWord::PlayingTime(6), kLT2, kRT2}, {10, kRT1, TeamWord::PlayingTime(10), kRT2, kLT2},
        {7, kLG1, TeamWord::PlayingTime(7), kLG2, kRG2}, {9, kRG1, TeamWord::PlayingTime(9), kRG2, kLG2},
        {8, kC1, TeamWord::PlayingTime(8), kC2, kRG2},
    };
    for (const Line& l : line) {
        int st = Depth(side, l.starter);
        int share = S + 5 + 4 * TW(team, l.word) - 18 + EnduranceBonus(st);
        m_offenseLineup[l.slot] =
            SlotRule(st, side, l.backup, l.alt, &CGameWindowDlg::PickLinemanSubstitute, share, limit, side);
    }
}

void CGameWindowDlg::AssignDefenders() {
    m_possession = 1 - m_possession;
    const int side = m_possession;
    const int offense = 1 - side;
    const int team = m_sideTeam[side];
    const int limit = m_defenseFatigueLimit;
    const bool four = m_fourThreeFront == 1;
    const int pk = m_personnel;
    for (int& slot : m_defenseLineup) slot = -1;
    ClearOnField(side);

    bool passing = m_obviousPass || m_toGo >= 11 || (m_down >= 2 && m_toGo > 8) || (m_down >= 3 && m_toGo >= 4);
    auto lineman = [&](int regular, int pass) { return passing ? pass : regular; };
    auto other = [&](int regular, int pass) { return passing ? regular : pass; };

    auto place = [&](int slot, int starter, int backup, int alt, int word, int k, int (CGameWindowDlg::*picker)()) {
        int st = Depth(side, starter);
        int share = m_starterShare + k + 4 * TW(team, word) - 18 + EnduranceBonus(st);
        m_defenseLineup[slot] = SlotRule(st, side, backup, alt, picker, share, limit, offense);
    };
    auto DL = &CGameWindowDlg::PickDefensiveLineSubstitute;
    auto LB = &CGameWindowDlg::PickLinebackerSubstitute;
    auto DB = &CGameWindowDlg::PickDefensiveBackSubstitute;

    place(four ? 3 : 2, lineman(kRDE1, kPassRDE), kRDE2, other(kRDE1, kPassRDE), TeamWord::PlayingTime(14), -4, DL);
    place(0, lineman(kLDE1, kPassLDE), kLDE2, other(kLDE1, kPassLDE), TeamWord::PlayingTime(11), -4, DL);
    place(1, lineman(kLDT1, kPassLDT), kLDT2, other(kLDT1, kPassLDT), TeamWord::PlayingTime(12), -5, DL);
    if (four) place(2, lineman(kRDT1, kPassRDT), kRDT2, other(kRDT1, kPassRDT), TeamWord::PlayingTime(13), -5, DL);
    if (!(four && pk == 3)) place(four ? 4 : 3, kSLB1, kSLB2, kWLB2, TeamWord::PlayingTime(15), -6, LB);
    if (pk == 0 || pk == 4) place(6, kWLB1, kWLB2, kSLB2, TeamWord::PlayingTime(18), -6, LB);
    if (four && (pk == 0 || pk == 1 || pk == 4)) place(5, kSILB1, kSILB2, kWILB1, TeamWord::PlayingTime(16), -6, LB);
    if (!four && pk != 3) place(5, kWILB1, kWILB2, kSILB2, TeamWord::PlayingTime(17), -6, LB);
    if (!four && (pk == 0 || pk == 1 || pk == 4)) place(4, kSILB1, kSILB2, kWILB1, TeamWord::PlayingTime(16), -6, LB);
    place(7, kLCB, kNickelBack, kDimeBack, TeamWord::PlayingTime(19), -7, DB);
    place(8, kRCB, kNickelBack, kDimeBack, TeamWord::PlayingTime(20), -7, DB);
    place(9, kSS1, kSS2, kFS2, TeamWord::PlayingTime(21), -6, DB);
    if (pk != 4) place(10, kFS1, kFS2, kSS2, TeamWord::PlayingTime(22), -6, DB);

    auto package = [&](int slot, int a, int b, int c, int (CGameWindowDlg::*picker)()) {
        int chosen = -1;
        for (int role : {a, b, c}) {
            int e = Depth(side, role);
            if (e >= 0 && Condition(e) > limit && !OnField(e)) {
                chosen = e;
                break;
            }
        }
        if (chosen < 0) chosen = (this->*picker)();
        SetOnField(chosen);
        m_defenseLineup[slot] = chosen;
    };
    if (pk == 4) package(10, kRDE2, kLDE2, kRDE1, DL);
    if (pk >= 1 && pk <= 3) package(6, kNickelBack, kDimeBack, kSS2, DB);
    if (pk == 2 || pk == 3) package(four ? 5 : 4, kDimeBack, kNickelBack, kSS2, DB);
    if (pk == 3) package(four ? 4 : 5, kFS2, kSS2, kDimeBack, DB);

    m_possession = 1 - m_possession;
}
