// The kicking plays' units.
#include "engine/GameWindowDlg.h"

// The ordinary offence is staffed first, and then slot 0 is handed to the punter. The depth-chart
// punter is used only if there is one and his condition is strictly above the fatigue limit;
// otherwise PickPunter finds a substitute.
void CGameWindowDlg::AssignPuntUnit() {
    m_formation = 0;
    AssignOffense();
    int e = Depth(m_possession, kPunterRole);
    if (!(e >= 0 && Condition(e) > m_offenseFatigueLimit)) e = PickPunter();
    m_offenseLineup[0] = e;
    SetOnField(e);
}

void CGameWindowDlg::AssignFieldGoalUnit() {
    int keep = m_formation;  // a try's kick keeps its mark 18
    m_formation = 0;
    AssignOffense();
    if (keep == 18) m_formation = 18;
    int e = Depth(m_possession, kPlaceKickerRole);
    if (!(e >= 0 && Condition(e) > m_offenseFatigueLimit)) e = PickKicker();
    m_offenseLineup[0] = e;
    SetOnField(e);
}

// Clears the kicking side's slots and field marks, then fills slots 0 to 10 in order. A pick is
// marked on the field before the next one is made.
void CGameWindowDlg::AssignKickoffUnit() {
    const int side = m_possession;
    for (int& slot : m_offenseLineup) slot = -1;
    ClearOnField(side);
    auto put = [&](int slot, int e) {
        m_offenseLineup[slot] = e;
        SetOnField(e);
    };
    int k = Depth(side, kKickoffKickerRole);
    put(0, (k >= 0 && Condition(k) > m_offenseFatigueLimit) ? k : PickKicker());
    for (int s = 1; s <= 4; ++s) put(s, PickDefensiveBackSubstitute());
    for (int s = 5; s <= 7; ++s) put(s, PickReceiverSubstitute());
    for (int s = 8; s <= 9; ++s) put(s, PickBackSubstitute());
    put(10, PickLinebackerSubstitute());
}

void CGameWindowDlg::AssignKickReturnUnit() {
    const int side = 1 - m_possession;
    for (int& slot : m_defenseLineup) slot = -1;
    ClearOnField(side);
    // The pickers take no side argument and serve the side in m_possession, so the receiving side
    // holds it for the duration. An early return before the last line would leave the possession
    // flipped.
    m_possession = side;
    const int limit = m_defenseFatigueLimit;
    auto put = [&](int slot, int e) {
        m_defenseLineup[slot] = e;
        SetOnField(e);
    };
    int r = m_logic.RandomRange(0, 99);
    int share = m_starterShare + 5;
    int kr1 = Depth(side, kKR1), kr2 = Depth(side, kKR2);
    auto fresh = [&](int e) { return e >= 0 && Condition(e) > limit; };
    // One draw serves both return slots. With shares of 60 and 25, 0-64 calls for the first
    // returner, 65-89 for the second and 90-99 for a substitute; a tired first returner passes his
    // draws on to the second.
    if (r < share && fresh(kr1)) put(10, kr1);
    else if (r < share + m_backupShare && fresh(kr2)) put(10, kr2);
    else put(10, PickReturnerSubstitute());
    // The second returner may just have taken slot 10, hence the OnField test.
    if (r < share && fresh(kr2) && !OnField(kr2)) put(9, kr2);
    else put(9, PickReturnerSubstitute());
    for (int s = 0; s <= 2; ++s) put(s, PickDefensiveBackSubstitute());
    for (int s = 3; s <= 4; ++s) put(s, PickReceiverSubstitute());
    for (int s = 5; s <= 6; ++s) put(s, PickLinebackerSubstitute());
    for (int s = 7; s <= 8; ++s) put(s, PickBackSubstitute());
    m_possession = 1 - side;
}

// The defence is staffed while m_possession still names the kicking side; only then is it flipped
// for the returner, who takes slot 10.
void CGameWindowDlg::AssignPuntReturnUnit() {
    AssignDefenders();
    const int side = 1 - m_possession;
    m_possession = side;
    const int limit = m_defenseFatigueLimit;
    int r = m_logic.RandomRange(0, 99);
    int share = m_starterShare + 5;
    // A returner already placed in the defence is not placed a second time.
    auto ready = [&](int e) { return e >= 0 && Condition(e) > limit && !OnField(e); };
    int pr1 = Depth(side, kPR1), pr2 = Depth(side, kPR2);
    int e;
    if (r < share && ready(pr1)) e = pr1;
    else if (r < share + m_backupShare && ready(pr2)) e = pr2;
    else e = PickReturnerSubstitute();
    m_defenseLineup[10] = e;
    SetOnField(e);
    m_possession = 1 - side;
}
