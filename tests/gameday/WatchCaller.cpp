/*
 * Plays a watched game to its end by working its real screens. The loop answers the stop the
 * window waits at or, when there is none, moves the clock one step. An answer is scripted first
 * and then set off by the click that opens its screen, so the script has run when that click
 * returns. Choices come from one seeded generator, so adding or moving a Roll changes the rest of
 * a seeded game.
 */
#include "WatchCaller.h"

#include "gameday/InGameDepthChartDlg.h"
#include "gameday/KickChoiceDlg.h"
#include "gameday/OffensivePlayDlg.h"
#include "gameday/PenaltyDlg.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SelectOffenseDlg.h"
#include "platform/Headless.h"

// The flag is set when phase 2 is first seen and cleared once the phase is left, so repeated calls
// add a period once. A period that stops with 4:10 on the clock adds 900 - 250 = 650 seconds.
void WatchCaller::CountPeriod(const CGameWindowDlg& g) {
    if (g.m_phase == 2 && !m_periodCounted) {
        gameTime += 15 * 60 - (g.m_minutes * 60 + g.m_seconds);
        m_periodCounted = true;
    }
    if (g.m_phase != 2) m_periodCounted = false;
}

void WatchCaller::Tick(CWatchedGameDlg& w) {
    headless::AdvanceClock(static_cast<DWORD>(w.Game().m_timerMs));
    ++ticks;
    CountPeriod(w.Game());
}

bool WatchCaller::Answer(CWatchedGameDlg& w) {
    CGameWindowDlg& g = w.Game();
    // A penalty choice goes first and does not count as a stop. Rolls 0 to 4 accept, 5 to 8
    // decline, and 9 leaves the script empty.
    if (g.m_penaltyPending >= 1) {
        headless::Driver choice;
        const int r = Roll(10);
        if (r < 5) {
            choice.Click(CPenaltyDlg::IDC_ACCEPT);
            ++accepted;
        } else if (r < 9) {
            choice.Click(CPenaltyDlg::IDC_DECLINE);
            ++declined;
        } else {
            ++closedPenalties;  // the close box: the computer decides
        }
        headless::Click(w, CWatchedGameDlg::IDC_PENALTY_CHOICE);
        // The answer itself can bring a period to its end, before the next tick would see it.
        CountPeriod(g);
        return true;
    }
    if (g.m_userCallPending != 1) return false;
    ++stops;
    const int userSide = g.m_userTeamIsSide0 ? 0 : 1;
    const bool attack = userSide == g.m_possession;
    headless::Driver screen;
    const int r = Roll(20);
    if (g.m_kickoffPending == 1) {
        if (r == 0) {
            screen.End(IDOK);
            ++coachCalls;
        } else {
            screen.Click(r == 1 ? CKickChoiceDlg::IDC_SECOND_CHOICE : CKickChoiceDlg::IDC_FIRST_CHOICE);
            ++kickCalls;
        }
    } else if (r == 0) {
        screen.End(IDOK);
        ++coachCalls;
    } else if (r == 1) {
        screen.End(IDCANCEL);
        ++coachCalls;
    } else if (!attack) {
        screen.Do([this](CWnd& s) {
            auto& dlg = static_cast<CSelectDefenseDlg&>(s);
            if (Roll(15) == 0 && dlg.GetDlgItem(CSelectDefenseDlg::IDC_CALL_TIME_OUT)->IsWindowEnabled()) {
                headless::Click(s, CSelectDefenseDlg::IDC_CALL_TIME_OUT);
                ++timeOuts;
                return;
            }
            if (dlg.m_playKind == 0) {
                // The random offsets need consecutive control ids: five from IDC_REGULAR, four in
                // each of the other two groups.
                headless::Click(s, CSelectDefenseDlg::IDC_REGULAR + Roll(5));
                headless::Click(s, CSelectDefenseDlg::IDC_AGGRESSIVE_RUN + Roll(4));
                headless::Click(s, CSelectDefenseDlg::IDC_NO_BLITZ + Roll(4));
            }
            // Counted after the clicks above, so the row fits the list as it then stands. Roll
            // divides by this number, so it must not be 0.
            const int rows = dlg.m_list.GetItemCount();
            headless::ClickRow(s, CSelectDefenseDlg::IDC_COVERAGES, Roll(rows), 1);
            ++defenseCalls;
        });
    } else {
        const int goal = g.GoalDistance();
        const bool isTry = g.m_userTryPending == 1;
        const int down = g.m_down;
        screen.Do([this, goal, isTry, down](CWnd& s) {
            auto& dlg = static_cast<CSelectOffenseDlg&>(s);
            if (!isTry && Roll(20) == 0 && dlg.GetDlgItem(CSelectOffenseDlg::IDC_CALL_TIME_OUT)->IsWindowEnabled()) {
                headless::Click(s, CSelectOffenseDlg::IDC_CALL_TIME_OUT);
                ++timeOuts;
                return;
            }
            // Three tries in four are kicked, and so is every fourth down: at a goal distance of
            // 32 by the field goal unit, at 33 by the punt unit.
            if ((isTry && Roll(4) != 0) || (!isTry && down == 4)) {
                const bool kick = isTry || goal <= 32;
                headless::Click(s, kick ? CSelectOffenseDlg::IDC_FIELD_GOAL_UNIT : CSelectOffenseDlg::IDC_PUNT_UNIT);
                // Row 0 is the usual pick; one time in eight row 1 or 2 is taken, but not on a
                // try, whose list has a single row.
                headless::ClickRow(s, CSelectOffenseDlg::IDC_PLAYS, Roll(8) == 0 && !isTry ? 1 + Roll(2) : 0,
                                   CSelectOffenseDlg::kColCallPlay);
                ++offenseCalls;
                return;
            }
            // Draws again until the formation is enabled, so at least one of the 18 must be.
            for (;;) {
                const int f = Roll(18);
                if (!s.GetDlgItem(CSelectOffenseDlg::IDC_FIRST_FORMATION + f)->IsWindowEnabled()) continue;
                headless::Click(s, CSelectOffenseDlg::IDC_FIRST_FORMATION + f);
                break;
            }
            headless::Click(s, Roll(2) ? CSelectOffenseDlg::IDC_STRENGTH_RIGHT : CSelectOffenseDlg::IDC_STRENGTH_LEFT);
            headless::Click(s, CSelectOffenseDlg::IDC_RUN_PLAY + Roll(3));
            if (Roll(6) == 0) headless::Click(s, CSelectOffenseDlg::IDC_NO_HUDDLE);
            const int rows = dlg.m_list.GetItemCount();
            // The last row is the kneel-down or the spike, rarely wanted.
            const int row = rows > 1 ? Roll(rows - 1) : 0;
            if (Roll(8) == 0 && rows > 1) {
                // The nested script has to stand ready before the row click opens its screen.
                headless::Driver play;
                play.SelectCombo(COffensivePlayDlg::IDC_FIRST_SLOT + Roll(5), Roll(6)).End(IDOK);
                headless::ClickRow(s, CSelectOffenseDlg::IDC_PLAYS, row, CSelectOffenseDlg::kColDescribe);
                ++described;
            }
            if (Roll(25) == 0) {
                headless::Driver chart;
                chart.End(IDOK);
                headless::Click(s, CSelectOffenseDlg::IDC_DEPTH_CHART);
                ++depthCharts;
            }
            headless::ClickRow(s, CSelectOffenseDlg::IDC_PLAYS, row, CSelectOffenseDlg::kColCallPlay);
            ++offenseCalls;
        });
    }
    headless::Click(w, CWatchedGameDlg::IDC_CALL_PLAY);
    if (!screen.Taken()) everyStopAnswered = false;
    CountPeriod(g);
    return true;
}

// The limit counts answers and ticks together, so a stalled game gives false instead of looping
// forever.
bool WatchCaller::PlayToTheEnd(CWatchedGameDlg& w, int maxActions) {
    for (int k = 0; k < maxActions && w.Game().m_gameFinished == 0; ++k)
        if (!Answer(w)) Tick(w);
    return w.Game().m_gameFinished == 1;
}
