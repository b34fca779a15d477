// The computer coach's offensive call: clock management, fourth downs, formation and play.
#include <climits>

#include "engine/GameWindowDlg.h"
#include "engine/RunningTotals.h"
#include "engine/Situations.h"
#include "engine/TeamWords.h"
#include "league/LeagueLogic.h"

namespace {

int PassTypeForYards(int t, bool mustPass) {
    if (t <= (mustPass ? 4 : 3)) return 1;
    if (t <= 7) return 2;
    if (t <= 10) return 3;
    if (t <= 16) return 4;
    if (t <= 24) return 5;
    if (t <= 36) return 6;
    return 7;
}

// A play type drawn from the team's eight per-mille odds for the situation, starting at word
// `first` of the situation's block; `fallback` when the odds do not add up to the draw.
int DrawPlayType(CGameWindowDlg& g, int situation, int first, int fallback) {
    const int base = 38 * situation;
    const int team = g.m_sideTeam[g.m_possession];
    const int r = g.m_logic.RandomRange(0, 999);
    return FirstTotalAbove<8>(g.TeamWords(team) + base + first, r, fallback);
}
}  // namespace

// The formation and play-type pickers are flattened into the call, which takes them on every
// computer's snap, in place of a call and a frame each (tries and fakes still call them).
__attribute__((flatten)) void CGameWindowDlg::CallOffensivePlay() {
    const int off = m_possession, def = 1 - m_possession;
    const int M = m_score[off] - m_score[def];
    const int D = GoalDistance();
    const int P = m_period, m = m_minutes, s = m_seconds, d = m_down, t = m_toGo;
    const int TOo = m_timeOuts[off], TOd = m_timeOuts[def];
    const bool regOT = P == 5 && SeasonStage() < 23;

    m_hurryUp = 0;
    m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
    m_obviousPass = 0;
    int late = 0, clock = 0;
    bool spike = false, forced = false;
    int A = D;

    // Most snaps fall under none of the late-half, fourth-quarter, overtime or rout rules below:
    // then no tactic, clock plan or time-out is set and the call goes straight to the down's
    // play, without working through every rule's tests.
    const bool rout = (P >= 3 && M < -31) || (P == 4 && M < -24);
    const bool quiet = !rout && (P == 1 || P == 3 || (P == 2 && m >= 2) || (P == 4 && m >= 7));
    if (!quiet) {
        // Late-game tactic and time-outs: each of these fourth-quarter rules needs under 7 minutes
        // left, so most plays of the game pass them by on one test.
        if (P == 4 && m < 7) {
            if (M >= 8 && d < 4 && m < 2) late = 5;
            if (M >= 1 && d < 4 && m < 1 && TOd == 0) late = 3;
            if (M >= 1 && d < 4 && m < 1 && s < 11) late = 3;
            if (M >= 1 && m < 1 && s < 4) late = 3;
            if (M >= 1 && M <= 23 && m < 3) m_timeOutWanted[def] = 1;
            if (M >= -15 && M <= -1 && (m < 1 || (m == 1 && s < 21))) m_timeOutWanted[off] = 1;
            if (M == 0 && m < 1 && d < 3) m_timeOutWanted[off] = 1;
            if (M == 0 && m < 1 && s < 50 && D < 50) m_timeOutWanted[off] = 1;
            if (M >= 0 && M <= 15 && m < 1 && d == 4 && D > 50) m_timeOutWanted[def] = 1;
            if ((M >= -23 && M <= -7) || (M >= -23 && M <= -1 && (m < 2 || (m == 2 && s < 40))) ||
                (M == 0 && m < 2 && D < 80))
                m_hurryUp = 1;
            if (D >= 9 && late == 0 && d < 4 && m < 2 && M >= 1) late = 2;
        }
        if (P == 2 && m < 2 && ((M < 14 && D < 55) || (M < 0 && D < 77))) m_hurryUp = 1;
        if (m_hurryUp && m < 1 && m_timeOutWanted[off] && TOo == 0 && s > 9 && m_clockStopped == 0 && d < 4)
            spike = true;

        // Clock tactic.
        if (P == 4 && m < 2 && M < -3) clock = 4;
        if (P == 4 && m < 2 && M >= -3 && M <= 0) {
            A -= 25;
            clock = M == 0 ? 8 : 1;
        }
        if (d == 4 && (P >= 5 || (P == 4 && m >= 2 && m < 6)) && ((M >= -3 && M <= 0) || (M >= 6 && M <= 8))) {
            if (M <= 0 && m < 3 && TOo < 3) {
                clock = 1;
            } else {
                clock = 8;
                A -= 25;
            }
        }
        if (rout) {
            clock = 0;
            late = 9;
        }
        if (P == 2 && D >= 65 && m < 1) {
            if (TOd == 0) late = 3;
            if (M < 10 && d > 1) m_timeOutWanted[def] = 1;
        }
        if ((P == 2 || regOT) && D < 63 && m < 2 && d < 3) {
            m_hurryUp = 1;
            clock = 8;
        }
        if ((P == 2 || regOT) && D < 63 && m < 1) {
            m_timeOutWanted[off] = 1;
            m_hurryUp = 1;
            clock = 8;
            A -= 25;
            if (M < 0 && s < 22) clock = 1;
        }
        if (regOT && m < 4 && D < 84 && !m_hurryUp) clock = 8;
    }

    // Nothing below moves the score, the ball or the clock: the situation holds for the call.
    const int situation = situations::OffensiveSituation(*this);
    situations::LookUpOffensiveTendency(*this, situation);

    // The passer is set on every play, so that a kicker left in slot 0 by the last kick is
    // never read as the quarterback; the rotation itself moves only after scrimmage plays.
    if (m_playKind == 0) {
        ApplyQuarterbackPolicy();
        m_seriesMark = 0;
    }
    m_offenseLineup[0] = CurrentPasser();

    ChooseFormation();

    if (!quiet && late == 3 && D < 97) {
        m_playType = 8;
        m_passCall = 0;
        m_playKind = 0;
        return;
    }
    int R = m_logic.RandomRange(0, 999);

    auto pass = [&](int type, bool obvious) {
        m_passCall = 1;
        m_playKind = 0;
        m_playType = type;
        if (obvious) m_obviousPass = 1;
    };
    auto fieldGoal = [&]() {
        m_playKind = 2;
        m_passCall = 0;
        m_playType = 0;
    };
    if (!quiet) {
        if (A > 15 && (clock == 1 || clock == 8)) {
            if ((P == 4 || d < 4) && M != 0 && clock == 1) clock = 4;
            else clock = d == 4 ? 0 : M < 0 ? 3 : clock == 1 ? 2 : 9;
            if (d == 4 && m == 0 && (s < 10 || (s < 28 && TOo == 0)) && (P == 2 || M <= 0))
                clock = (M == 0 && D > 40) ? 0 : 2;
        }
        if (spike) {
            pass(8, true);
            return;
        }
        if (clock == 1 || clock == 8 || clock == 2 || clock == 9) {
            if ((D < 46 && m == 0 && (s < 10 || (s < 28 && TOo == 0)) && (P == 2 || P == 4 || regOT)) ||
                (D < 46 && d == 4)) {
                fieldGoal();
                return;
            }
            if (clock == 1 || clock == 8) {
                if (A < 10 && P < 5) forced = true;
                clock = M <= 0 ? 4 : 0;
            }
        }
        if (M < 0 && clock == 2 && P == 4 && m == 0 && !forced && (s < 15 || (s < 30 && TOo == 0))) clock = 3;
        if ((clock == 3 && !forced) || (clock == 2 && d < 4)) {
            if (R < 250 && A >= 36) pass(7, true);
            else if (R < 375 && A >= 25) pass(6, true);
            else if (R < 650 && A >= 17) pass(5, true);
            else if (R < 725 && A >= 11) pass(4, true);
            else if (R < 800 && A >= 7) pass(3, true);
            else if ((R < 875 || clock == 3) && A >= 5) pass(2, true);
            else if (R < 925 && A >= 21 && clock != 3) pass(0, false);
            else pass(1, true);
            return;
        }
        if (clock == 2 && d == 4 && !forced && P == 4 && (m < 2 || (m < 6 && M <= -14))) {
            pass(PassTypeForYards(t, false), true);
            return;
        }
        if (clock == 4 && d == 4 && !forced) {
            pass(PassTypeForYards(t, true), true);
            return;
        }
        if (clock == 9 && M >= 4 && P == 2 && s > 9) clock = 0;
        if ((clock == 4 || clock == 9) && d < 4 && !forced) {
            if (m < 2) R -= 200;
            if (clock == 9) R += 400;
            // The first row whose draw bound and distance the play meets gives its pass; a
            // screen (type 0) is not an obvious pass.
            static constexpr struct {
                int below, atLeast, type;
            } kClockPasses[] = {{150, 37, 7}, {300, 26, 6}, {400, 19, 5}, {600, 12, 4},
                                {725, 8, 3},  {800, 5, 2},  {875, 21, 0}, {940, INT_MIN, 1}};
            for (const auto& row : kClockPasses)
                if (R < row.below && A >= row.atLeast) {
                    pass(row.type, row.type != 0);
                    return;
                }
        }
        if (late == 2 || (late == 5 && R < 70 && d < 4) || (late == 9 && R < 45 && d < 4)) forced = true;
    }

    if (d == 4 && !forced) {
        int v = t <= 2 ? 3 : 8;
        if (M > 8) v = 20;
        if (M >= -24 && M <= -9) v /= 2;
        if (M >= -3 && M <= 0 && D < 43) v = 20;
        bool go = m_logic.RandomRange(0, 99) < m_goForItPercent / v && (late == 0 || late == 2 || late == 3);
        int kicker = Depth(off, kPlaceKickerRole);
        int b = (PW(kicker >= 0 ? m_roster[kicker][kPlayer] : -1, kAttrPlaceKickingPower) - 400) / 26;
        if (b < 0) b = 0;
        bool punt = (t >= 4 && D >= 43) || D >= 66;
        if (!punt) {
            bool kick = !go || (P == 4 && M >= -3);
            int base = 34;
            if ((M >= 8 && P < 4) || (P >= 4 && M >= 1)) base = b < 4 ? 28 + b / 2 : 31;
            int range = base + b;
            if (D > range && t < 8) {
                if (t >= 3 && R < 400) kick = true;
            } else if ((t >= 3 && R < 900) || (t <= 2 && R < 600)) {
                kick = true;
            }
            if (kick) {
                if (D < range) {
                    fieldGoal();
                    return;
                }
                if (!(D < 38 && t < 5 && (M <= 0 || P < 4))) punt = true;
            }
        }
        if (punt) {
            m_playKind = 1;
            m_passCall = 0;
            m_playType = 0;
            m_timeOutWanted[off] = 0;
            return;
        }
    }
    if (D > 97 && m_logic.RandomRange(0, 9) > 0) {
        m_playType = m_logic.RandomRange(2, 5);
        m_passCall = 0;
        m_playKind = 0;
        return;
    }
    if (forced) m_runPercent = 100;
    if (m_formation == 16) m_runPercent = 0;
    m_finesseRun = m_logic.RandomRange(0, 199) < m_finesseRunPercent ? 1 : 0;
    if (R >= 10 * m_runPercent + 6) ChoosePassType(situation);
    else ChooseRunType(situation);
}

void CGameWindowDlg::ChooseFormation() {
    int band = m_runPercent <= 9 ? 0
        : m_runPercent <= 29     ? 1
        : m_runPercent <= 45     ? 2
        : m_runPercent <= 60     ? 3
        : m_runPercent <= 85     ? 4
                                 : 5;
    int passer = ValidEntry(m_offenseLineup[0]) ? m_roster[m_offenseLineup[0]][kPlayer] : -1;
    int team = m_sideTeam[m_possession];
    FormationOdds& odds = m_formationOdds[m_possession == 1 ? 1 : 0][band];
    if (odds.passer != passer || odds.team != team) {
        bool qb = passer >= 0 && HasQuarterbackRecord(passer);
        // The passer's formation words and the team's formation odds, looked up once.
        const std::int32_t* formations = qb ? m_pQuarterbacks[m_pPlayers[passer].w[237]].w + 19 : nullptr;
        const std::int32_t* words = m_pTeams && team >= 0 ? m_pTeams[team].w + 380 + band : nullptr;
        int total = 0;
        for (int f = 0; f < 18; ++f) {
            bool allowed = qb ? (f == 17 || formations[f] >= 1)
                              : (f == 0 || f == 3 || f == 6 || f == 9 || f == 12 || f == 15 || f == 17);
            int weight = allowed && words ? words[8 * f] : 0;
            if (weight > 0) total += weight;
            odds.runningTotal[f] = total;
        }
        odds.total = total;
        odds.passer = passer;
        odds.team = team;
    }
    int r = m_logic.RandomRange(0, odds.total - 1);
    int chosen = 0;
    if (odds.total > 0) {
        // The running totals never fall, so the first one past the draw is the count of those at
        // or below it: counted over all eighteen with no branch on the draw, which a search
        // would mispredict at every step.
        int below = 0;
        for (const int total : odds.runningTotal) below += total <= r ? 1 : 0;
        if (below < 18) chosen = below;
    }
    m_strengthRight = m_logic.RandomRange(0, 1) == 0 ? 1 : 0;
    m_formation = chosen;
    m_finesseRunPercent = TW(team, TeamWord::FormationPlan(chosen, TeamWord::kFinesseRunField));
}

void CGameWindowDlg::ChooseRunType() { ChooseRunType(GetOffensiveSituation()); }

void CGameWindowDlg::ChooseRunType(int situation) {
    const int type = DrawPlayType(*this, situation, 16, 3);
    m_passCall = 0;
    m_playKind = 0;
    m_playType = type;
}

void CGameWindowDlg::ChoosePassType() { ChoosePassType(GetOffensiveSituation()); }

void CGameWindowDlg::ChoosePassType(int situation) {
    int type = DrawPlayType(*this, situation, 24, 1);
    int D = GoalDistance();
    int cap = D < 7 ? 2 : D < 11 ? 3 : D < 15 ? 4 : D < 21 ? 5 : D < 29 ? 6 : 7;
    if (type > cap) type = cap;
    if (m_down >= 3) {
        int t = m_toGo;
        if (t < 30 && type >= 7) --type;
        if (t < 24 && type >= 6) --type;
        if (t < 16 && type >= 5) --type;
        if (t < 10 && type >= 4) --type;
        if (t < 6 && type >= 3) --type;
        if (t < 2 && type >= 2) --type;
    }
    m_passCall = 1;
    m_playKind = 0;
    m_playType = type;
}

char* CGameWindowDlg::LogOffensiveCall() {
    SET_TEXT(m_logLine, "Offense: ");
    if (m_playKind == 1) {
        APPEND(m_logLine, "Punt Formation.\r\n");
    } else if (m_playKind == 2) {
        APPEND(m_logLine, "Field Goal Formation.\r\n");
    } else {
        APPEND(m_logLine, CLeagueLogic::FormationName((m_formation >= 0 && m_formation < 18) ? m_formation : 0));
        APPEND(m_logLine, ", Strength = ");
        APPEND(m_logLine, m_strengthRight ? "Right.\r\n" : "Left.\r\n");
    }
    if (m_showText) SET_TEXT(m_playText, m_logLine);
    return m_playText;
}
