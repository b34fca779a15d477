/*
 * Puts the user's play call into a running game. Run picks the kickoff, defence or offence path,
 * and the latter two fill a screen from the game, show it, and copy its choices back. Between the
 * screen and the play, time-outs and the seconds still to run off are settled first; if one of
 * them stops the game, the call is dropped and AskAgain hands control back to the step timer. The
 * clock flags, margin and goal distance are taken before the screen opens and read after it
 * closes, so the Prepare step has to come first.
 */
#include "gameday/CallPlay.h"

#include <algorithm>

#include "gameday/GameLeague.h"
#include "gameday/KickChoiceDlg.h"
#include "gameday/SelectDefenseDlg.h"
#include "gameday/SelectOffenseDlg.h"

// Spots below 50 are in side 1's half and spots above 50 in side 0's, counted down from 100: third
// down, 7 to go at spot 65 gives "Third and 7 on the", side 0's name and 35. The down is clamped
// to 1..4 because it indexes the table.
std::string CCallPlay::SituationText(const CGameWindowDlg& g, bool isTry) {
    if (isTry) return "Conversion Attempt";
    static const char* const kDowns[4] = {"First and ", "Second and ", "Third and ", "Fourth and "};
    std::string text = kDowns[std::clamp(g.m_down, 1, 4) - 1] + std::to_string(g.m_toGo) + " on the ";
    if (g.m_ballSpot < 50) return text + g.m_sideName[1] + " " + std::to_string(g.m_ballSpot);
    if (g.m_ballSpot > 50) return text + g.m_sideName[0] + " " + std::to_string(100 - g.m_ballSpot);
    return text + "50";
}

// The flags tell what the pending runoff would do to the clock as it stands. In period 2 at 2:15
// with 20 seconds pending, running and twoMinuteWarning are 1; at 0:18 with 20 pending, expires is
// 1. At exactly 2:00 the warning flag is 0, because it needs seconds above zero.
CCallPlay::ClockFlags CCallPlay::ClockFlagsOf(const CGameWindowDlg& g) {
    ClockFlags f{};
    f.running = g.m_pendingRunoff > 0 ? 1 : 0;
    f.expires = g.m_minutes == 0 && g.m_pendingRunoff >= g.m_seconds ? 1 : 0;
    f.twoMinuteWarning =
        (g.m_period == 2 || g.m_period == 4) && g.m_minutes == 2 && g.m_seconds > 0 && g.m_pendingRunoff >= g.m_seconds
        ? 1
        : 0;
    return f;
}

// Gives -1 when neither side is the user's, which Run handles before a side is used as an index;
// side 0 wins if both flags are set.
int CCallPlay::UserSide() const { return m_g.m_userTeamIsSide0 ? 0 : m_g.m_userTeamIsSide1 ? 1 : -1; }

void CCallPlay::Run() {
    CGameWindowDlg& g = m_g;
    // A second press (or one after the box was unchecked) finds nothing to call.
    if (g.m_userCallPending != 1 || g.m_penaltyPending != 0) return;
    const int user = UserSide();
    // Clearing the last play's call here means a screen closed without a call leaves these at 0.
    g.m_userCalledOffense = g.m_userCallThisPlay = g.m_userCalledDefense = 0;
    g.m_userKickType = g.m_userReturnType = 0;
    // Cleared before a screen opens, so that another press during the modal dialog returns at the
    // check above.
    g.m_userCallPending = 0;
    g.m_waitingForCall = 0;
    if (user < 0) {
        // Nobody of the user's plays here: the coaches call as in any game.
        if (g.m_kickoffPending == 1) g.ContinueKickoffAfterCall();
        else if (g.m_userTryPending == 1) g.ContinueConversionAfterCall();
        else g.ContinueScrimmageAfterCall();
        return;
    }
    // The kickoff is tested first because it has its own screens for both sides; a conversion
    // attempt goes through Defend or Attack like a scrimmage play.
    if (g.m_kickoffPending == 1) Kickoff();
    else if (user == 1 - g.m_possession) Defend();
    else Attack();
}

void CCallPlay::Kickoff() {
    CGameWindowDlg& g = m_g;
    // No screen is shown when the second or fourth period stands at 0:00, or when a period from
    // the fifth on has a leader. The game is still continued below, with no user call set.
    const bool halfOver = (g.m_period == 2 || g.m_period == 4) && g.m_minutes == 0 && g.m_seconds == 0;
    const bool overtimeOver = g.m_score[0] != g.m_score[1] && g.m_period >= 5;
    if (!halfOver && !overtimeOver) {
        if (UserSide() == g.m_possession) {
            CKickoffDlg kick;
            kick.m_pColorScheme = g.m_pColorScheme;
            kick.DoModal();
            if (kick.m_chose == 1) {
                g.m_userKickType = kick.KickType();
                g.m_userCalledOffense = 1;
            }
        } else {
            CKickReturnDlg ret;
            ret.m_pColorScheme = g.m_pColorScheme;
            ret.DoModal();
            if (ret.m_chose == 1) {
                g.m_userReturnType = ret.ReturnType();
                g.m_userCalledDefense = 1;
            }
        }
    }
    g.ContinueKickoffAfterCall();
}

// Ends the press without running a play. The caller must return straight after it and not go on to
// Continue.
void CCallPlay::AskAgain() {
    m_g.Hooks().ShowCallPlay(m_g, false);
    m_g.Hooks().EnablePause(m_g, true);
    m_g.Hooks().StartStepTimer(m_g, m_g.m_timerMs);
}

// The other side's request is withdrawn, so one time-out is reported, not two. RunClock gets 0
// instead of the pending runoff, unlike in RunPendingClock.
void CCallPlay::TakeTimeOut(int side) {
    CGameWindowDlg& g = m_g;
    g.m_applyingRunoff = 1;
    g.m_seriesMark = 0;
    g.m_timeOutWanted[side] = 1;
    g.m_timeOutWanted[1 - side] = 0;
    g.RunClock(0);
    g.ReportTimeOut();
    AskAgain();
}

// True means the time-out was taken and the caller must stop. It needs a request, a time-out left
// and seconds pending; otherwise nothing is changed and the play goes on.
bool CCallPlay::ComputersTimeOut(int side) {
    CGameWindowDlg& g = m_g;
    if (g.m_timeOutWanted[side] != 1 || g.m_timeOuts[side] <= 0 || g.m_pendingRunoff <= 0) return false;
    g.m_applyingRunoff = 1;
    g.m_seriesMark = 0;
    g.RunClock(0);
    g.ReportTimeOut();
    AskAgain();
    return true;
}

// Returns true when the play may be run, at once if no seconds are pending. False means the runoff
// ended the period or reached the two-minute warning, and the user's call is lost.
bool CCallPlay::RunPendingClock() {
    CGameWindowDlg& g = m_g;
    if (g.m_pendingRunoff <= 0) return true;
    g.m_applyingRunoff = 1;
    g.RunClock(g.m_pendingRunoff);
    if (g.m_minutes == 0 && g.m_seconds == 0) {
        g.m_phase = 2;
        AskAgain();
        return false;
    }
    // The flag has to be the one saved before the runoff: worked out now, at 2:00, it would be 0
    // and the stop would be missed.
    if (g.m_minutes == 2 && g.m_seconds == 0 && m_flags.twoMinuteWarning) {
        g.ReportTimeOut();
        g.Hooks().Repaint(g);
        AskAgain();
        return false;
    }
    return true;
}

void CCallPlay::Continue() {
    if (m_g.m_userTryPending == 1) m_g.ContinueConversionAfterCall();
    else m_g.ContinueScrimmageAfterCall();
}

void CCallPlay::PrepareDefense(CSelectDefenseDlg& dlg) {
    CGameWindowDlg& g = m_g;
    const int off = g.m_possession, def = 1 - off;
    const bool isTry = g.m_userTryPending == 1;
    std::string situation;
    if (isTry) {
        g.AssignOffensivePersonnel();
        situation = SituationText(g, true);
        // Side 0 tries from spot 2 and side 1 from spot 98, each two yards from the goal line it
        // attacks.
        g.m_ballSpot = off == 0 ? 2 : 98;
    } else {
        situation = SituationText(g, false);
        // The computer's offence calls first, so that the screen shows its formation.
        g.CallOffensivePlay();
        g.AssignOffensivePersonnel();
    }
    // Kept in the member because RunPendingClock reads it after the screen has closed.
    m_flags = ClockFlagsOf(g);
    BindGameLeague(dlg.m_logic, g);
    dlg.m_possession = off;
    dlg.m_offenseFormation = g.m_formation;
    dlg.m_offenseStrengthRight = g.m_strengthRight;
    dlg.m_playKind = g.m_playKind;
    dlg.m_userTeam = g.m_sideTeam[def];
    dlg.m_timeOutsLeft = g.m_timeOuts[def];
    dlg.m_clockRunning = m_flags.running;
    dlg.m_timeExpires = m_flags.expires;
    dlg.m_twoMinuteWarning = m_flags.twoMinuteWarning;
    dlg.m_situation = situation;
    std::copy(g.m_roster, g.m_roster + 92, dlg.m_roster);
    std::copy(g.m_offenseLineup, g.m_offenseLineup + 11, dlg.m_lineups[0]);
    std::copy(g.m_defenseLineup, g.m_defenseLineup + 11, dlg.m_lineups[1]);
    // The screen opens with the user's last defensive call, which Defend stores again whenever a
    // call goes through.
    dlg.m_coverage = g.m_lastUserCoverage;
    dlg.m_doubleTeam = g.m_lastUserDoubleTeam;
    dlg.m_doubleTeamSlot = g.m_lastUserDoubleTeamSlot;
    dlg.m_personnel = g.m_lastUserPersonnel;
    dlg.m_blitzCount = g.m_lastUserBlitzCount;
    dlg.m_runAggressive = g.m_lastUserRunAggressive;
    dlg.m_passAggressive = g.m_lastUserPassAggressive;
    dlg.m_emphasis = g.m_lastUserEmphasis;
}

void CCallPlay::Defend() {
    CGameWindowDlg& g = m_g;
    const int off = g.m_possession, def = 1 - off;
    CSelectDefenseDlg dlg(m_parent);
    PrepareDefense(dlg);
    dlg.DoModal();

    // The order matters: the user's time-out, then the computer's, then the clock, and the call
    // last. Leaving early keeps the remembered settings as they were.
    if (dlg.m_timeOutCalled == 1) {
        TakeTimeOut(def);
        return;
    }
    if (ComputersTimeOut(off)) return;
    if (!RunPendingClock()) return;
    if (dlg.m_called == 1) {
        g.m_timeOutWanted[def] = 0;
        g.m_userCallThisPlay = 1;
        g.m_userCalledDefense = 1;
        g.m_coverage = g.m_lastUserCoverage = dlg.m_coverage;
        g.m_doubleTeam = g.m_lastUserDoubleTeam = dlg.m_doubleTeam;
        g.m_doubleTeamSlot = g.m_lastUserDoubleTeamSlot = dlg.m_doubleTeamSlot;
        g.m_personnel = g.m_lastUserPersonnel = dlg.m_personnel;
        g.m_blitzCount = g.m_lastUserBlitzCount = dlg.m_blitzCount;
        g.m_runAggressive = g.m_lastUserRunAggressive = dlg.m_runAggressive;
        g.m_passAggressive = g.m_lastUserPassAggressive = dlg.m_passAggressive;
        g.m_defensiveEmphasis = g.m_lastUserEmphasis = dlg.m_emphasis;
    }
    Continue();
}

void CCallPlay::PrepareOffense(CSelectOffenseDlg& dlg) {
    CGameWindowDlg& g = m_g;
    const int off = g.m_possession, def = 1 - off;
    // Positive when the user, who has the ball, leads. Attack uses it to decide on the computer's
    // time-outs.
    m_margin = g.m_score[off] - g.m_score[def];
    m_goal = g.GoalDistance();
    const bool isTry = g.m_userTryPending == 1;
    const std::string situation = SituationText(g, isTry);
    if (isTry) g.m_ballSpot = off == 0 ? 2 : 98;
    // The lineup the screen starts from is that of the remembered formation.
    g.m_formation = g.m_lastUserFormation;
    // Set before AssignOffense, so that the lineup is built for the same formation and play kind
    // the screen is given below.
    g.m_playKind = 0;
    g.AssignOffense();
    m_flags = ClockFlagsOf(g);
    BindGameLeague(dlg.m_logic, g);
    dlg.m_pPlayCalls = g.m_pPlayCalls;
    dlg.m_recommendDepthChart = m_recommendDepthChart;
    dlg.m_possession = off;
    dlg.m_period = g.m_period;
    dlg.m_down = g.m_down;
    dlg.m_toGo = g.m_toGo;
    dlg.m_fatigueLimit = g.m_offenseFatigueLimit;
    dlg.m_seconds = g.m_seconds;
    dlg.m_userTeam = g.m_sideTeam[off];
    dlg.m_timeOutsLeft = g.m_timeOuts[off];
    dlg.m_clockRunning = m_flags.running;
    dlg.m_timeExpires = m_flags.expires;
    dlg.m_twoMinuteWarning = m_flags.twoMinuteWarning;
    dlg.m_isTry = isTry ? 1 : 0;
    dlg.m_situation = situation;
    std::copy(g.m_roster, g.m_roster + 92, dlg.m_roster);
    // Copied as one flat run of 2 * 84 values, covering both first-index halves of the table;
    // Attack copies it back the same way, so both sizes must change together.
    std::copy(&g.m_depth[0][0], &g.m_depth[0][0] + 2 * 84, &dlg.m_depth[0][0]);
    std::copy(&g.m_quarterbackFlags[0][0], &g.m_quarterbackFlags[0][0] + 6, &dlg.m_quarterbackFlags[0][0]);
    std::copy(g.m_offenseLineup, g.m_offenseLineup + 11, dlg.m_lineups[0]);
    std::copy(g.m_defenseLineup, g.m_defenseLineup + 11, dlg.m_lineups[1]);
    dlg.m_formation = g.m_lastUserFormation;
    dlg.m_playKind = 0;
    dlg.m_fakeKick = 0;
    dlg.m_passCall = g.m_lastUserPassCall;
    dlg.m_playType = g.m_lastUserPlayType;
    dlg.m_hurryUp = g.m_lastUserHurryUp;
    dlg.m_strengthRight = g.m_lastUserStrength;
}

void CCallPlay::Attack() {
    CGameWindowDlg& g = m_g;
    const int off = g.m_possession, def = 1 - off;
    CSelectOffenseDlg dlg(m_parent);
    PrepareOffense(dlg);
    dlg.DoModal();

    // The lineups, quarterback changes and depth charts of the screen hold whatever follows:
    // the coach's call, a time-out, or a call the clock overtakes.
    std::copy(dlg.m_lineups[0], dlg.m_lineups[0] + 11, g.m_offenseLineup);
    std::copy(dlg.m_lineups[1], dlg.m_lineups[1] + 11, g.m_defenseLineup);
    std::copy(&dlg.m_quarterbackFlags[0][0], &dlg.m_quarterbackFlags[0][0] + 6, &g.m_quarterbackFlags[0][0]);
    std::copy(&dlg.m_depth[0][0], &dlg.m_depth[0][0] + 2 * 84, &g.m_depth[0][0]);

    if (dlg.m_timeOutCalled == 1) {
        TakeTimeOut(off);
        return;
    }
    // The computer defends here and wants to save time in the fourth period: trailing by 7 at
    // 2:40, it asks for a time-out. ComputersTimeOut below still refuses if none is left or no
    // seconds are pending, so the request must be set before that call.
    if (dlg.m_called == 1 && g.m_period == 4) {
        if (m_margin >= 1 && m_margin <= 23 && g.m_minutes < 3) g.m_timeOutWanted[def] = 1;
        // Leads of 1 to 15 already meet the test above, so what this adds is a tied game on fourth
        // down in the last minute, with more than 50 to the goal.
        if (m_margin >= 0 && m_margin <= 15 && g.m_minutes == 0 && g.m_down == 4 && m_goal > 50)
            g.m_timeOutWanted[def] = 1;
    }
    if (ComputersTimeOut(def)) return;
    if (!RunPendingClock()) return;
    if (dlg.m_called == 1) {
        g.m_timeOutWanted[off] = 0;
        g.m_userCallThisPlay = 1;
        g.m_userCalledOffense = 1;
        g.m_formation = dlg.m_formation;
        g.m_playKind = dlg.m_playKind;
        g.m_fakeKick = dlg.m_fakeKick;
        g.m_passCall = dlg.m_passCall;
        g.m_playType = dlg.m_playType;
        g.m_finesseRun = dlg.m_finesseRun;
        g.m_shotgun = dlg.m_shotgun;
        g.m_hurryUp = dlg.m_hurryUp;
        g.m_callRunner = dlg.m_callRunner;
        g.m_callPrimaryReceiver = dlg.m_callPrimaryReceiver;
        g.m_callPrimaryRoute = dlg.m_callPrimaryRoute;
        g.m_callSecondaryReceiver = dlg.m_callSecondaryReceiver;
        g.m_callSecondaryRoute = dlg.m_callSecondaryRoute;
        g.m_callSecondaryPassType = dlg.m_callSecondaryPassType;
        g.m_strengthRight = dlg.m_strengthRight;
        // A fake kick replaces the receivers and routes taken from the screen with fixed ones, so
        // this must follow the copying above.
        if (g.m_fakeKick > 0) {
            g.m_callPrimaryReceiver = 4;
            g.m_callPrimaryRoute = 1;
            g.m_callSecondaryReceiver = 3;
            g.m_callSecondaryRoute = 1;
            g.m_callSecondaryPassType = 3;
        }
        // Formations from 18 up are not remembered; the next screen then opens with the last one
        // below 18.
        if (g.m_formation < 18) g.m_lastUserFormation = g.m_formation;
        // Other play kinds leave the remembered pass call, play type, tempo and strength alone, so
        // the next screen still offers those of the last play of kind 0.
        if (g.m_playKind == 0) {
            g.m_lastUserPassCall = g.m_passCall;
            g.m_lastUserPlayType = g.m_playType;
            g.m_lastUserHurryUp = g.m_hurryUp;
            g.m_lastUserStrength = g.m_strengthRight;
            std::copy(g.m_offenseLineup, g.m_offenseLineup + 6, g.m_lastUserSkillPlayers);
        }
    }
    // Also reached when the screen was closed without a call; the user flags are then still 0 from
    // Run.
    Continue();
}
