// The run play driver and the application of a run to the game.
#include "engine/GameWindowDlg.h"
#include "engine/PlayText.h"
#include "engine/ScoringLines.h"

using namespace playtext;
using namespace scoring;

namespace {
// Settles a run once its penalty question is closed, on both the direct and the resumed path. The
// penalty code is copied before EnforcePenalty, so the later tests judge the code the run came in
// with. Code 1 and a pending penalty of class 3 or more end here, and no carry, yards or down are
// booked for them.
void RunTail(CGameWindowDlg& g) {
    int w = g.m_runResult.penaltyCode;
    if (w > 0) g.EnforcePenalty();
    if (w == 1) return;
    // ApplyRunResult skips its usual down and distance update while this mark is 1, so a run
    // without a foul must enter with it at 0.
    if (w == 0) g.m_runResult.firstDownByPenalty = 0;
    if (g.m_pendingPenalty.penaltyClass >= 3) return;
    g.ApplyRunResult();
}
}  // namespace

// Plays a run in two stages: PlayRun resolves and tells it, then RunTail books it. When
// PenaltyBranch returns false the result stays unbooked in m_runResult, and ResumeRunAfterPenalty
// takes it through the same tail.
void CGameWindowDlg::ExecuteRunPlay() {
    PlayRun();
    if (!PenaltyBranch(5)) return;
    RunTail(*this);
}

// Relies on the m_runResult left by PlayRun, so no other run may be resolved in between:
// ResolveRun clears that record.
void CGameWindowDlg::ResumeRunAfterPenalty() {
    PrintPenaltyDecision(m_runResult.penaltyCode);
    RunTail(*this);
    FinishAfterPenaltyChoice();
}

// Books statistics first, then the scoreboard message, then down, distance and possession, and
// scoring last. The order matters: the message quotes totals that already include this run, and
// the scoring lines need possession to have changed after a lost fumble.
void CGameWindowDlg::ApplyRunResult() {
    RunResult& rr = m_runResult;
    // Both sides are fixed here because m_possession can flip further down; O stays the side that
    // ran the ball.
    const int O = m_possession, D = 1 - m_possession;
    const bool kneel = m_playType == 8;
    const int carrier = m_offenseLineup[rr.carrier];
    const int tackler = m_defenseLineup[rr.tackler];
    // A dressed player's entry is read in place, an empty slot's through Entry (its scratch
    // record).
    auto roster = [&](int e) -> GameRosterEntry& { return ValidEntry(e) ? m_roster[e] : Entry(e); };
    GameRosterEntry& C = roster(carrier);
    const bool defRecovered = rr.fumble && rr.fumbleLost;

    if (!kneel && m_playType >= 0 && m_playType < 8) {
        m_runDirectionUses[O][m_playType] += 1;
        if (m_finesseRun == 1) {
            if (m_playType == 0 || m_playType == 7) m_finesseOutsideRuns[O] += 1;
            else m_finesseInsideRuns[O] += 1;
        }
        if (m_formation >= 0 && m_formation < 18) m_formationUses[O][m_formation] += 1;
    }
    if (m_firstSnapTaken[O] == 0) {
        m_firstSnapTaken[O] = 1;
        m_firstSnapQuarterback[O] = ValidEntry(m_offenseLineup[0]) ? m_roster[m_offenseLineup[0]][kPlayer] : -1;
    }
    m_drivePlays += 1;
    m_driveYards += rr.yards;
    int G = rr.yards;
    // A fumble the offence recovers adds its return to the drive and to G, but not to the rushing
    // yards. On third and 8, a 5-yard run with a 4-yard return gives G = 9 and converts, while the
    // rusher is credited with 5.
    if (rr.fumble && !rr.fumbleLost) {
        m_driveYards += rr.fumbleReturnYards;
        G += rr.fumbleReturnYards;
    }

    int* T = m_totals[O];
    T[kTotRushAttempts] += 1;
    T[kTotRushYards] += rr.yards;
    // Third- and fourth-down figures use the distance at the snap: a foul enforced on top of
    // the run has already changed m_toGo.
    const int toGoAtSnap = rr.toGoBefore;
    bool converted = (G >= toGoAtSnap && !defRecovered) || (rr.firstDownByPenalty == 1 && m_down == 1);
    if (rr.downBefore == 3) {
        T[kTotThirdDownYardsToGo] += toGoAtSnap;
        T[kTotThirdDownPlays] += 1;
        if (converted) T[kTotThirdDownConversions] += 1;
    }
    if (rr.downBefore == 4) {
        T[kTotFourthDownPlays] += 1;
        if (converted) T[kTotFourthDownConversions] += 1;
    }
    if (rr.touchdown) T[kTotTouchdowns] += 1;
    if (rr.fumble) {
        T[kTotFumbles] += 1;
        if (rr.fumbleLost) {
            T[kTotFumblesLost] += 1;
            if (rr.fumbleReturnTouchdown) m_totals[D][kTotTouchdowns] += 1;
        } else if (rr.fumbleReturnTouchdown) {
            T[kTotTouchdowns] += 1;
        }
    }

    C[kRushAttempts] += 1;
    C[kRushYards] += rr.yards;
    // The first carry sets the long run even when it loses ground; a run of -2 would fail a
    // comparison with 0.
    if (C[kRushAttempts] == 1 || rr.yards > C[kRushLong]) C[kRushLong] = rr.yards;
    if (rr.safety) roster(tackler)[kPoints] += 2;
    if (rr.touchdown) {
        C[kRushTouchdowns] += 1;
        C[kPoints] += 6;
    } else {
        if (!kneel) {
            roster(tackler)[kTackles] += 1;
            if (rr.assisted == 1) roster(m_defenseLineup[rr.assistDefender])[kAssists] += 1;
        }
        if (rr.fumble) {
            C[kFumbles] += 1;
            roster(tackler)[kForcedFumbles] += 1;
            // The recovering side's lineup, and the other side's for the tackle on the runback.
            const int* recLineup = rr.fumbleLost ? m_defenseLineup : m_offenseLineup;
            const int* tackLineup = rr.fumbleLost ? m_offenseLineup : m_defenseLineup;
            GameRosterEntry& rec = roster(recLineup[rr.fumbleRecoverer]);
            rec[kFumblesRecovered] += 1;
            if (rr.fumbleReturnTouchdown) {
                rec[kMiscTouchdowns] += 1;
                rec[kPoints] += 6;
            } else if (rr.fumbleReturnYards != 0) {
                // DrawRunFumble draws fumbleTackler for a return of at least one yard that does
                // not score, so without the yardage test a tackle would go to a slot that was not
                // drawn.
                roster(tackLineup[rr.fumbleTackler])[kTackles] += 1;
            }
            if (rr.fumbleLost) m_seriesMark = 2;
        }
    }

    // Scoreboard message.
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    if (!kneel) {
        bool show = true;
        // The draws are made whether or not text is shown, so the display setting does not alter
        // the random sequence. A draw of 5 or more hides a run of up to 9 yards; a longer run
        // skips this draw.
        if (rr.yards <= 9 && m_logic.RandomRange(0, 7) >= 5) show = false;
        if (show) {
            bool carrierLine;
            // A run without gain features the tackler and a touchdown the carrier, neither using a
            // draw. Other gains draw before the yards are tested: at 12 yards the draw is still
            // used up, though the carrier is shown whatever it gives.
            if (rr.yards <= 0) carrierLine = false;
            else if (rr.touchdown) carrierLine = true;
            else carrierLine = m_logic.RandomRange(0, 10) < 7 || rr.yards > 9;
            if (m_showText) {
                char name[21];
                if (carrierLine) {
                    SET_TEXT(m_marqueeHead, LastName(C[kPlayer], name));
                    SET_TEXT(m_marqueeBody, ",");
                    APPEND(m_marqueeBody, m_sideAbbrev[O]);
                    APPEND(m_marqueeBody, ",");
                    APPEND_INT(m_marqueeBody, C[kRushAttempts]);
                    APPEND(m_marqueeBody, "-");
                    APPEND_INT(m_marqueeBody, C[kRushYards]);
                    APPEND(m_marqueeBody, " yds");
                } else {
                    GameRosterEntry& t = roster(tackler);
                    SET_TEXT(m_marqueeHead, LastName(t[kPlayer], name));
                    SET_TEXT(m_marqueeBody, ",");
                    APPEND(m_marqueeBody, m_sideAbbrev[D]);
                    APPEND(m_marqueeBody, ",");
                    APPEND_INT(m_marqueeBody, t[kTackles]);
                    APPEND(m_marqueeBody, " tck");
                    if (t[kTacklesForLoss] > 0) {
                        APPEND(m_marqueeBody, ",");
                        APPEND_INT(m_marqueeBody, t[kTacklesForLoss]);
                        APPEND(m_marqueeBody, " tfl");
                    }
                }
            }
            m_marqueeShown = 1;
        }
    }

    if (!kneel) {
        // PlayRun clears keyBlocker when the gain was too small but keeps the slot in
        // keyBlockerDrawn, so such a run counts as an opportunity without a key block.
        if (rr.keyBlocker > 0) roster(m_offenseLineup[rr.keyBlocker])[kKeyRunBlocks] += 1;
        if (rr.keyBlockerDrawn > 0) roster(m_offenseLineup[rr.keyBlockerDrawn])[kRunBlockOpportunities] += 1;
    }
    for (int s = 0; s < 11; ++s) {
        if (ValidEntry(m_offenseLineup[s])) m_roster[m_offenseLineup[s]][kRunPlays] += 1;
        if (ValidEntry(m_defenseLineup[s])) m_roster[m_defenseLineup[s]][kRunPlays] += 1;
    }
    int dir = kneel ? 3 : (m_playType <= 1 ? 0 : m_playType <= 5 ? 1 : 2);
    m_rushByDirection[O][dir][0] += 1;
    m_rushByDirection[O][dir][1] += rr.yards;

    m_driveResult = rr.driveResult;
    // Side 0 advances toward spot 0 and side 1 toward 100, so side 1 at 94 has 6 to go.
    // m_possession is read at the call, so a change of possession must come first.
    auto goalToGo = [this]() {
        if (m_possession == 0 && m_ballSpot < 10) m_toGo = m_ballSpot;
        if (m_possession == 1 && m_ballSpot > 90) m_toGo = 100 - m_ballSpot;
    };
    // Unlike the third-down figures, this test uses m_toGo as it stands after any enforcement.
    // Second and 10 with a gain of 4 becomes third and 6; a loss of 3 makes it third and 13.
    if (G >= m_toGo || defRecovered) {
        if (rr.firstDownByPenalty != 1) {
            m_down = 1;
            m_toGo = 10;
        }
        if (defRecovered) {
            m_possession = D;
            m_seriesMark = 2;
        } else {
            T[kTotFirstDowns] += 1;
            m_seriesMark = 1;
        }
        if (rr.firstDownByPenalty != 1 || defRecovered) goalToGo();
    } else if (rr.firstDownByPenalty != 1) {
        m_toGo -= G;
        m_down += 1;
    }
    // A down of 5 means that fourth down fell short. A safety is kept out because its points and
    // kick are handled below with possession unchanged.
    if (m_down == 5 && !defRecovered && !rr.safety) {
        StartLog(*this, "The ball goes over on downs.\r\n");
        WriteLogLine();
        Show(*this, "The ball goes over on downs.\r\n");
        m_possession = D;
        m_down = 1;
        m_toGo = 10;
        m_seriesMark = 2;
        goalToGo();
        m_driveResult = kDriveDowns;
    }

    // Written with WriteBoxLine: the line stays in m_logLine afterwards.
    if (rr.touchdown) {
        ScoringPrefix(*this, O);
        AppendFullName(*this, carrier);
        Box(*this, " ");
        BoxInt(*this, rr.yards);
        Box(*this, " run.\r\n");
        WriteBoxLine(m_logLine);
    } else if (rr.fumbleReturnTouchdown) {
        // A lost fumble has already switched m_possession, so it names the scoring side here and
        // for the six points below.
        ScoringPrefix(*this, m_possession);
        AppendFullName(*this,
                       rr.fumbleLost ? m_defenseLineup[rr.fumbleRecoverer] : m_offenseLineup[rr.fumbleRecoverer]);
        Box(*this, " ");
        BoxInt(*this, rr.fumbleReturnYards);
        Box(*this, " fumble return.\r\n");
        WriteBoxLine(m_logLine);
    }
    if (rr.touchdown || rr.fumbleReturnTouchdown) {
        AddPoints(*this, m_possession, 6);
        RunConversion();
    }
    if (rr.safety) {
        ScoringPrefix(*this, D);
        Box(*this, "Safety: ");
        AppendFullName(*this, tackler);
        Box(*this, " tackled ball carrier in end zone.\r\n");
        WriteBoxLine(m_logLine);
        AddPoints(*this, D, 2);
        SetUpSafetyKick();
    }
}
