#pragma once
// Which game-plan situation applies to the offence and to the defence. The calls classify the
// snap on every play: inline, the plans' word offsets are constants where they are read.
#include "engine/GameWindowDlg.h"

namespace situations {
// Words of one situation plan: lead-from, lead-to and minutes at the given offsets.
struct PlanView {
    const std::int32_t* plan;  // the team's first situation's words; a team of zeros without a team
    int stride, leadFrom, leadTo, minutes;
    PlanView(const CGameWindowDlg& g, int team, int base, int stride_, int from, int to, int mins)
        : plan(g.TeamWords(team) + base),
          stride(stride_),
          leadFrom(from),
          leadTo(to),
          minutes(mins) {}
    int From(int s) const { return plan[stride * s + leadFrom]; }
    int To(int s) const { return plan[stride * s + leadTo]; }
    int Minutes(int s) const { return plan[stride * s + minutes]; }
};

inline int Classify(const PlanView& p, int margin, int dist, int period, int minutes) {
    // Near either goal line the distance decides; elsewhere the margin does, the later of the
    // rules that hold taking precedence.
    int r;
    if (dist > 93) r = 9;
    else if (dist < 4) r = 8;
    else if (dist < 21) r = 7;
    else if (margin <= p.To(5)) r = 5;
    else if (margin >= p.From(4) && margin <= p.To(4)) r = 4;
    else if (margin >= p.From(0) && margin <= p.To(0)) r = 0;
    else r = margin >= p.From(1) ? 1 : 0;
    if (period < 4) return r;
    auto late = [&](int s) { return minutes < p.Minutes(s) || period >= 5; };
    if (margin <= p.To(6) && late(6)) return 6;
    if (margin >= p.From(3) && margin <= p.To(3) && late(3)) return 3;
    if (margin >= p.From(2) && late(2)) return 2;
    return r;
}

// The offence's situation, by its plan's margins and minutes.
inline int OffensiveSituation(const CGameWindowDlg& g) {
    const PlanView p{g, g.m_sideTeam[g.m_possession], 0, 38, 35, 36, 37};
    return Classify(p, g.m_score[g.m_possession] - g.m_score[1 - g.m_possession], g.GoalDistance(), g.m_period,
                    g.m_minutes);
}

// The defence's situation, by its own plan, from its side of the score.
inline int DefensiveSituation(const CGameWindowDlg& g) {
    const PlanView p{g, g.m_sideTeam[1 - g.m_possession], 524, 34, 31, 32, 33};
    return Classify(p, g.m_score[1 - g.m_possession] - g.m_score[g.m_possession], g.GoalDistance(), g.m_period,
                    g.m_minutes);
}

// The offence's tendencies in situation s: its go-for-it, fullback and reverse odds, and the run
// odds for the down and distance, with the draw of run (0) or pass (1) against them.
inline int LookUpOffensiveTendency(CGameWindowDlg& g, int s) {
    // The situation's plan, found once (a side without a team reads the zero record).
    const std::int32_t* const plan = g.TeamWords(g.m_sideTeam[g.m_possession]) + 38 * s;
    g.m_goForItPercent = plan[32];
    g.m_fullbackRunPercent = plan[33];
    g.m_reversePercent = plan[34];
    const int down = g.m_down < 1 ? 1 : g.m_down > 4 ? 4 : g.m_down;
    g.m_runPercent = plan[4 * (down - 1) + CGameWindowDlg::DistanceBucket(g.m_toGo)];
    const int r = g.m_logic.RandomRange(0, 99);
    return r >= g.m_runPercent ? 1 : 0;
}
}  // namespace situations
