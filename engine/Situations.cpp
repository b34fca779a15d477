// Which game-plan situation applies to the offence and to the defence.
#include "engine/GameWindowDlg.h"

namespace {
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

int Classify(const PlanView& p, int margin, int dist, int period, int minutes) {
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
}  // namespace

int CGameWindowDlg::GetOffensiveSituation() {
    PlanView p{*this, m_sideTeam[m_possession], 0, 38, 35, 36, 37};
    return Classify(p, m_score[m_possession] - m_score[1 - m_possession], GoalDistance(), m_period, m_minutes);
}

int CGameWindowDlg::GetDefensiveSituation() {
    PlanView p{*this, m_sideTeam[1 - m_possession], 524, 34, 31, 32, 33};
    return Classify(p, m_score[1 - m_possession] - m_score[m_possession], GoalDistance(), m_period, m_minutes);
}

int CGameWindowDlg::LookUpOffensiveTendency(int s) {
    // The situation's plan, found once (a side without a team reads the zero record).
    const std::int32_t* const plan = TeamWords(m_sideTeam[m_possession]) + 38 * s;
    m_goForItPercent = plan[32];
    m_fullbackRunPercent = plan[33];
    m_reversePercent = plan[34];
    int down = m_down < 1 ? 1 : m_down > 4 ? 4 : m_down;
    m_runPercent = plan[4 * (down - 1) + DistanceBucket(m_toGo)];
    int r = m_logic.RandomRange(0, 99);
    return r >= m_runPercent ? 1 : 0;
}
