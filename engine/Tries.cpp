// The try after a touchdown: extra point or two-point play, then the kickoff set-up.
#include "engine/GameWindowDlg.h"
#include "engine/TeamWords.h"
#include "engine/PlayText.h"
#include "engine/ScoringLines.h"

#include <initializer_list>

namespace {
bool In(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}
}  // namespace

using namespace playtext;
using namespace scoring;

// Decides from the margin, seen from the scoring side, and the period: 1 means go for two, 0 means
// kick. Margins in none of the lists always kick and use up no random draw.
int CGameWindowDlg::ComputerGoesForTwo() {
    const int m = m_score[m_possession] - m_score[1 - m_possession];
    const int P = m_period;
    int go = 0;
    // Two points turn these margins into 7, 14, 0 and 3. The two draws are independent chances to
    // kick after all: in periods 1 and 2 the try survives 2/3 of the time and then 7/8, about 58%;
    // in period 3 only the 7/8 applies; from period 4 it is certain.
    if (In(m, {5, 12, -2, 1})) {
        go = 1;
        if (P <= 2 && m_logic.RandomRange(0, 2) == 1) go = 0;
        if (P <= 3 && m_logic.RandomRange(0, 7) == 0) go = 0;
    }
    // Trailing margins that matter only from the third period on, where one draw in four still
    // kicks; from the fourth there is no draw.
    if (In(m, {-18, -26, -25, -17, -12}) && P >= 3) {
        go = 1;
        if (P == 3 && m_logic.RandomRange(0, 3) == 1) go = 0;
    }
    if (In(m, {-10, -13, -5}) && P >= 4) go = 1;
    return go;
}

// A two-point pass called by the computer: its type is drawn.
static void CallTryPass(CGameWindowDlg& g) {
    g.m_playKind = 0;
    g.m_passCall = 1;
    const int r = g.m_logic.RandomRange(0, 99);
    // Draws 0-22 give type 0, 23-76 type 1 and 77-99 type 2, that is 23, 54 and 23 percent.
    g.m_playType = r < 23 ? 0 : r < 77 ? 1 : 2;
}

// Extra point by the scoring side; texts and credits included.
static void KickExtraPoint(CGameWindowDlg& g) {
    // The mark 18 has to be set before the unit is assigned, because AssignFieldGoalUnit resets
    // any other formation to 0.
    g.m_formation = 18;
    g.m_playKind = 2;
    g.AssignFieldGoalUnit();
    int r = g.GetEffectiveRating(0, 0, kAttrKickingAccuracy);
    // The rating's shortfall from 250 costs one chance in a thousand per 11 points, in whole
    // steps. A rating of 140 gives -10, so the kick is good on draws 0-978, or 97.9%.
    int a = -((250 - r) / 11);
    g.MarkGameParticipants();
    const int side = g.m_possession;
    const int k = g.m_offenseLineup[0];
    GameRosterEntry& K = g.Entry(k);
    K[kExtraPointsAttempted] += 1;
    int d = g.m_logic.RandomRange(0, 999);
    bool good = d < 989 + a;
    // The top two draws of the thousand are blocks, and what lies between them and the good range
    // is a plain miss. With a = -10, 979-997 miss and 998-999 are blocked.
    bool blocked = d >= 998;
    if (good) {
        AddPoints(g, side, 1);
        K[kExtraPointsMade] += 1;
        K[kPoints] += 1;
    }
    if (g.m_buildText) {
        char last[21];
        int p = K[kPlayer];
        SET_TEXT(g.m_logLine, "Extra point by ");
        APPEND(g.m_logLine, g.m_sideAbbrev[side]);
        APPEND(g.m_logLine, " ");
        APPEND_INT(g.m_logLine, K[kUniform]);
        APPEND(g.m_logLine, " ");
        APPEND(g.m_logLine, g.LastName(p, last));
        APPEND(g.m_logLine, good ? " was good.\r\n" : blocked ? " was blocked.\r\n" : " was missed.\r\n");
        ShowLog(g);
        g.WriteLogLine();
    }
    // The box line is built in the same m_logLine buffer, so the play-by-play line must have been
    // written out by now. This part does not depend on m_buildText.
    ScoringPrefix(g, side);
    AppendFullName(g, k);
    Box(g, good ? " extra point.\r\n" : " extra point failed.\r\n");
    g.WriteBoxLine(g.m_logLine);
}

// A two-point play already called and staffed: resolve it and judge it by its yards.
static void PlayTwoPoint(CGameWindowDlg& g) {
    const int side = g.m_possession, def = 1 - side;
    // The clock of the box line is read before the play.
    char last[21], clock[16] = "";
    if (g.m_writeBox == 1) g.FormatPeriodClock(clock);
    auto boxOpening = [&](int entry) {
        if (g.m_writeBox != 1) return;
        SET_TEXT(g.m_logLine, side == 1 ? "*" : "$");
        APPEND(g.m_logLine, clock);
        APPEND(g.m_logLine, g.m_sideAbbrev[side]);
        APPEND(g.m_logLine, " - ");
        AppendFullName(g, entry);
    };
    auto pbpOpening = [&](int entry) {
        StartLog(g, "Conversion Attempt: ");
        if (g.m_buildText) g.AppendTag(g.m_logLine, sizeof g.m_logLine, side, entry);
    };
    // Credits the side and one player with the two points: the carrier on a run, the receiver on a
    // catch, the passer on a scramble.
    auto book = [&](int entry) {
        AddPoints(g, side, 2);
        g.Entry(entry)[kPoints] += 2;
    };
    if (g.m_passCall == 0) {
        g.ResolveRun();
        g.MarkGameParticipants();
        int carrier = g.m_offenseLineup[g.m_runResult.carrier];
        // The callers spot the ball two yards from the goal line, so two yards gained are a score.
        bool ok = g.m_runResult.yards >= 2;
        if (ok) book(carrier);
        pbpOpening(carrier);
        if (ok) {
            Log(g, " run succeeded.\r\n");
        } else {
            Log(g, " run failed. Tackled by ");
            if (g.m_buildText)
                g.AppendTag(g.m_logLine, sizeof g.m_logLine, def, g.m_defenseLineup[g.m_runResult.tackler]);
            Log(g, ".\r\n");
        }
        ShowLog(g);
        g.WriteLogLine();
        boxOpening(carrier);
        Box(g, ok ? " run for conversion.\r\n" : " run for conversion failed.\r\n");
        g.WriteBoxLine(g.m_logLine);
        return;
    }
    g.ResolvePass();
    g.MarkGameParticipants();
    const PassResult& pr = g.m_passResult;
    int passer = g.m_offenseLineup[0];
    // A target outside the lineup's slots 0-10 falls back to the passer's slot, which keeps the
    // index valid. The receiver is used only when the pass was caught.
    int receiver = g.m_offenseLineup[pr.target >= 0 && pr.target <= 10 ? pr.target : 0];
    // A completion short of two yards fails, as do an interception and a sack. A scramble counts
    // only when there was no successful catch, and needs the same two yards.
    bool caught = pr.complete && pr.gain >= 2 && !pr.intercepted && !pr.sack;
    bool scramble = !caught && pr.scramble && pr.scrambleYards > 1;
    pbpOpening(passer);
    if (caught) {
        book(receiver);
        Log(g, " pass completed to ");
        LogInt(g, g.Entry(receiver)[kUniform]);
        Log(g, " ");
        if (g.m_buildText) Log(g, g.LastName(g.Entry(receiver)[kPlayer], last));
        Log(g, ".\r\n");
    } else if (scramble) {
        book(passer);
        Log(g, " run succeeded.\r\n");
    } else {
        Log(g, " pass failed.\r\n");
    }
    ShowLog(g);
    g.WriteLogLine();
    boxOpening(passer);
    if (caught) {
        Box(g, " pass to ");
        AppendFullName(g, receiver);
        Box(g, " for conversion\r\n");
    } else {
        Box(g, scramble ? " run for conversion.\r\n" : " pass for conversion failed.\r\n");
    }
    g.WriteBoxLine(g.m_logLine);
}

// The scoring side keeps the possession, since it kicks off. Side 0 attacks towards spot 0 and
// side 1 towards 100, so 70 and 30 are both the kicker's own 30-yard line.
static void SetUpTryKickoff(CGameWindowDlg& g) {
    g.m_down = 1;
    g.m_toGo = 10;
    g.m_ballSpot = g.m_possession == 0 ? 70 : 30;
    g.m_kickoffPending = 1;
}

// Takes one of three ways: from period 5 on there is no try, only the kickoff set-up; in a watched
// game where the user calls plays it opens the call screen and returns, leaving the rest to
// ContinueConversionAfterCall; otherwise the try is played out at once.
void CGameWindowDlg::RunConversion() {
    if (m_period >= 5) {
        SetUpTryKickoff(*this);
        return;
    }
    const int team = m_sideTeam[m_possession];
    if (m_userCallsPlays == 1 && m_watched == 1) {
        // -1 stands for a user who has neither side. It can equal neither 0 nor 1, so the branch
        // for a defending user is then skipped.
        int userSide = m_userTeamIsSide0 ? 0 : m_userTeamIsSide1 ? 1 : -1;
        if (userSide == 1 - m_possession) {
            // With the user defending, the computer's choice is made before the call screen opens
            // and is left in m_playKind: 2 for a kick, 0 for a two-point play.
            if (ComputerGoesForTwo() == 0) {
                m_formation = 18;
                m_playKind = 2;
            } else {
                m_runPercent = 50;
                ChooseFormation();
                // Field 2 of the plan for situation 7 is the run percentage: a value of 40 makes
                // draws 0-39 runs. A missing team reads 0 and so always passes.
                if (m_logic.RandomRange(0, 99) < TW(team, TeamWord::OffensivePlan(7, 2))) {
                    m_playKind = 0;
                    ChooseRunType();
                } else {
                    CallTryPass(*this);
                }
            }
        }
        // These flags mark the try as waiting for the user. Stopping the step timer keeps the game
        // from moving on until the call is in.
        m_userTryPending = 1;
        m_pendingRunoff = 0;
        Hooks().ShowCallPlay(*this, true);
        Hooks().Repaint(*this);
        m_userCallPending = 1;
        Hooks().EnablePause(*this, false);
        Hooks().KillStepTimer(*this);
        return;
    }
    m_ballSpot = m_possession == 0 ? 2 : 98;
    if (ComputerGoesForTwo() == 0) {
        KickExtraPoint(*this);
    } else {
        if (m_logic.RandomRange(0, 99) < TW(team, TeamWord::OffensivePlan(7, 2))) ChooseRunType();
        else CallTryPass(*this);
        // Both lineups must be filled before PlayTwoPoint, which looks up the carrier, passer,
        // receiver and tackler in them.
        AssignOffensivePersonnel();
        AssignDefensivePersonnel();
        PlayTwoPoint(*this);
    }
    SetUpTryKickoff(*this);
}

// Second half of a try that RunConversion suspended: it settles between kick and two-point play,
// resolves it, sets up the kickoff, and then gives back the pause button and the step timer.
void CGameWindowDlg::ContinueConversionAfterCall() {
    m_userTryPending = 0;
    Hooks().ShowCallPlay(*this, false);
    const int team = m_sideTeam[m_possession];
    const int userSide = m_userTeamIsSide0 ? 0 : m_userTeamIsSide1 ? 1 : -1;
    m_ballSpot = m_possession == 0 ? 2 : 98;
    bool two;
    // True when the two-point play has already been called, so that its m_passCall is kept instead
    // of a new one being drawn.
    bool decided = false;
    if (m_userCalledOffense == 0) {
        two = ComputerGoesForTwo() == 1;
    } else {
        two = m_playKind == 0;
        decided = two;
    }
    // When the user defends, a play kind of 0 means a two-point play has been called, and that
    // overrules the fresh answer taken above.
    if (userSide == 1 - m_possession && m_playKind == 0) {
        two = true;
        decided = true;
    }
    if (!two) {
        KickExtraPoint(*this);
    } else {
        // The draw is made even for a decided play, whose own m_passCall then settles the matter
        // in the next line.
        bool run = m_logic.RandomRange(0, 99) < TW(team, TeamWord::OffensivePlan(7, 2)) || (decided && m_passCall == 0);
        if (decided) run = m_passCall == 0;
        if (!decided) {
            // The computer decided this try: it plays it with its own call and its own lineup.
            if (run) ChooseRunType();
            else CallTryPass(*this);
            AssignOffensivePersonnel();
        }
        AssignDefensivePersonnel();
        PlayTwoPoint(*this);
    }
    SetUpTryKickoff(*this);
    Hooks().EnablePause(*this, true);
    Hooks().StartStepTimer(*this, m_timerMs);
}
