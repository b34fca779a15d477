// The pass play driver and the application of a pass to the game: drive counters, player and
// team statistics, the scoreboard message, down and distance, possession, scores and the try.
#include "engine/GameWindowDlg.h"
#include "engine/PlaySpots.h"
#include "engine/ScoringLines.h"

using namespace scoring;

namespace {

// Settles the penalty before the play's own result. By now penaltyCode holds the decision, not the
// foul: 0 leaves the play standing, 1 enforces the foul and voids the play, 2 enforces it and then
// applies the play on top. EnforcePenalty has to come first because ApplyPassResult reads the
// down, distance and spot it leaves behind.
void PassTail(CGameWindowDlg& g) {
    const int w = g.m_passResult.penaltyCode;
    if (w > 0) g.EnforcePenalty();
    if (w == 1) return;
    // AssessPenalty may have raised this flag when the foul was called. After a decline it must
    // drop, or ApplyPassResult would leave the down and distance unchanged.
    if (w == 0) g.m_passResult.firstDownByPenalty = 0;
    // A class 3 foul stops the play from counting even when it was declined.
    if (g.m_pendingPenalty.penaltyClass >= 3) return;
    g.ApplyPassResult();
}

// Builds one scoreboard line from the totals in the player's entry, so it has to run after the
// play has been credited. The shown flag is raised even when text is off and nothing is written.
void MarqueeLine(CGameWindowDlg& g, int side, GameRosterEntry& e, int line) {
    g.m_marqueeShown = 1;
    if (!g.m_showText) return;
    char name[21];
    SET_TEXT(g.m_marqueeHead, g.LastName(e[kPlayer], name));
    SET_TEXT(g.m_marqueeBody, ",");
    APPEND(g.m_marqueeBody, g.m_sideAbbrev[side]);
    switch (line) {
    case 0:  // passer
        APPEND(g.m_marqueeBody, ",");
        APPEND_INT(g.m_marqueeBody, e[kPassCompletions]);
        APPEND(g.m_marqueeBody, "-");
        APPEND_INT(g.m_marqueeBody, e[kPassAttempts]);
        APPEND(g.m_marqueeBody, ",");
        APPEND_INT(g.m_marqueeBody, e[kPassYards]);
        APPEND(g.m_marqueeBody, " yds");
        break;
    case 1:  // receiver
        APPEND(g.m_marqueeBody, ",");
        APPEND_INT(g.m_marqueeBody, e[kReceptions]);
        APPEND(g.m_marqueeBody, "-");
        APPEND_INT(g.m_marqueeBody, e[kReceivingYards]);
        APPEND(g.m_marqueeBody, " yds");
        break;
    case 2:  // sacker
        APPEND(g.m_marqueeBody, ", ");
        // Sacks are stored in tenths so that a shared one can count as half: 15 prints as "1.5".
        APPEND_INT(g.m_marqueeBody, e[kSacksTenths] / 10);
        APPEND(g.m_marqueeBody, ".");
        APPEND_INT(g.m_marqueeBody, e[kSacksTenths] % 10);
        APPEND(g.m_marqueeBody, " sck");
        break;
    default:  // sacked passer
        APPEND(g.m_marqueeBody, ",");
        APPEND_INT(g.m_marqueeBody, e[kTimesSacked]);
        APPEND(g.m_marqueeBody, "skd,");
        APPEND_INT(g.m_marqueeBody, e[kSackYardsLost]);
        APPEND(g.m_marqueeBody, " yds");
        break;
    }
}

}  // namespace

// A false return from PenaltyBranch means the user has yet to choose. The play then stops here,
// and ResumePassAfterPenalty runs the same tail later.
void CGameWindowDlg::ExecutePassPlay() {
    PlayPass();
    if (!PenaltyBranch(6)) return;
    PassTail(*this);
}

// Expects penaltyCode to hold the choice already, as both calls below read it as a decision of 0,
// 1 or 2 and not as a foul code.
void CGameWindowDlg::ResumePassAfterPenalty() {
    PrintPenaltyDecision(m_passResult.penaltyCode);
    PassTail(*this);
    FinishAfterPenaltyChoice();
}

// Steps 1 to 12 credit the play while m_possession and m_down still describe the situation before
// it is applied; steps 13 and 14 then change them, and the scoring steps rely on that change.
// m_ballSpot is read here but not set, so it must already be where the ball lies after the play.
void CGameWindowDlg::ApplyPassResult() {
    PassResult& pr = m_passResult;
    // Both sides are fixed here because m_possession can flip in step 13, while the statistics
    // belong to the side that ran the play.
    const int O = m_possession, D = 1 - O;
    const int type = m_playType;
    const bool spike = type == 8;
    const int qbEntry = m_offenseLineup[0];
    // A target outside 0 to 10 falls back to slot 0, the passer's, which keeps the lineup index in
    // range.
    const int target = pr.target >= 0 && pr.target <= 10 ? pr.target : 0;
    const int rcEntry = m_offenseLineup[target];
    // A play credits a few dozen lines: a dressed player's entry is read in place, an empty
    // slot's through Entry (its scratch record).
    auto roster = [&](int e) -> GameRosterEntry& { return ValidEntry(e) ? m_roster[e] : Entry(e); };
    GameRosterEntry& QB = roster(qbEntry);
    // Defender and blocker slots outside 0 to 10 also fall back to slot 0, so the lineup is not
    // read out of bounds.
    auto offE = [&](int slot) -> GameRosterEntry& { return roster(m_offenseLineup[slot < 0 || slot > 10 ? 0 : slot]); };
    auto defE = [&](int slot) -> GameRosterEntry& { return roster(m_defenseLineup[slot < 0 || slot > 10 ? 0 : slot]); };
    // An interception counts as thrown but not as caught, even if the complete flag is set.
    const bool thrown = !pr.sack && !pr.scramble;
    const bool caught = thrown && pr.complete && !pr.intercepted;
    const bool lost = pr.fumble && pr.fumbleLost;

    // 1-3: usage and drive counters.
    if (!spike && type >= 0 && type < 8) {
        // These usage counts cover sacks and scrambles too, since they record the call and not its
        // outcome. A spike is left out, but it still counts as a drive play and a pass attempt
        // below.
        m_passDistanceUses[O][type] += 1;
        if (target >= 1 && target <= 3) m_backPasses[O] += 1;
        if (m_formation >= 0 && m_formation < 18) m_formationUses[O][m_formation] += 1;
    }
    m_drivePlays += 1;
    m_driveResult = pr.driveResult;
    if (m_firstSnapTaken[O] == 0) {
        m_firstSnapTaken[O] = 1;
        // -1 records that the quarterback slot was empty at the side's first snap.
        m_firstSnapQuarterback[O] = ValidEntry(qbEntry) ? m_roster[qbEntry][kPlayer] : -1;
    }

    // 4: net yards for down and distance.
    int Y = 0;
    if (pr.sack) {
        // Y drives down and distance, while m_driveYards is kept apart. A sack for 7 with no
        // fumble gives Y = -7, so 2nd and 10 becomes 3rd and 17. An incompletion or interception
        // leaves Y at 0.
        Y = pr.fumbleReturnYards - pr.sackYards;
        m_driveYards -= pr.sackYards;
    } else if (pr.scramble) {
        Y = pr.scrambleYards + pr.fumbleReturnYards;
        m_driveYards += pr.scrambleYards;
    } else if (caught) {
        m_driveYards += pr.gain;
        Y = pr.gain;
    }
    if (pr.fumble && !pr.fumbleLost) m_driveYards += pr.fumbleReturnYards;
    // Replaces the plain gain set above: a fumble kept after a 6 yard catch and advanced 3 more
    // gives Y = 9, a lost one gives 0.
    if (pr.fumble && caught) Y = pr.fumbleLost ? 0 : pr.gain + pr.fumbleReturnYards;
    if (pr.safety) {
        defE(pr.sack ? pr.rusher : pr.coverDefender)[kPoints] += 2;
        m_driveResult = 7;
    }

    // 5: team totals. Third- and fourth-down figures use the distance at the snap: an enforced
    // penalty has already changed m_toGo.
    int* T = m_totals[O];
    const int toGoAtSnap = pr.toGoBefore;
    if (pr.scramble) {
        T[kTotRushAttempts] += 1;
        T[kTotRushYards] += pr.scrambleYards;
    }
    // Has to be worked out before step 13 rewrites m_down. On 3rd and 8 a gain of 9 converts,
    // unless the ball was lost or intercepted. The second half covers a first down that the
    // enforced penalty left in m_down.
    const bool converted = (Y >= toGoAtSnap && !lost && !pr.intercepted) || (pr.firstDownByPenalty == 1 && m_down == 1);
    if (pr.downBefore == 3) {
        T[kTotThirdDownPlays] += 1;
        T[kTotThirdDownYardsToGo] += toGoAtSnap;
        if (converted) T[kTotThirdDownConversions] += 1;
    }
    if (pr.downBefore == 4) {
        T[kTotFourthDownPlays] += 1;
        if (converted) T[kTotFourthDownConversions] += 1;
    }
    if (pr.touchdown) T[kTotTouchdowns] += 1;
    if (pr.fumble) {
        T[kTotFumbles] += 1;
        if (pr.fumbleLost) {
            T[kTotFumblesLost] += 1;
            if (pr.fumbleReturnTouchdown) m_totals[D][kTotTouchdowns] += 1;
        } else if (pr.fumbleReturnTouchdown) {
            T[kTotTouchdowns] += 1;
        }
    }
    if (pr.sack) {
        T[kTotTimesSacked] += 1;
        T[kTotSackYardsLost] += pr.sackYards;
    }
    if (thrown) {
        T[kTotPassAttempts] += 1;
        if (caught) {
            T[kTotCompletions] += 1;
            T[kTotPassYards] += pr.gain;
        }
        if (pr.intercepted) {
            T[kTotInterceptionsThrown] += 1;
            // The defence's return touchdown is a touchdown of the defence's side.
            if (pr.interceptReturnTouchdown) m_totals[D][kTotTouchdowns] += 1;
        }
    }

    // 6: the scramble.
    if (pr.scramble) {
        m_rushByDirection[O][1][0] += 1;
        m_rushByDirection[O][1][1] += pr.scrambleYards;
        QB[kRushAttempts] += 1;
        QB[kRushYards] += pr.scrambleYards;
        // The first attempt sets the long figure whatever its sign: an opening run of -3 records
        // -3, where a plain maximum would keep the initial 0.
        if (QB[kRushAttempts] == 1 || pr.scrambleYards > QB[kRushLong]) QB[kRushLong] = pr.scrambleYards;
        if (pr.touchdown) {
            QB[kRushTouchdowns] += 1;
            QB[kPoints] += 6;
        }
        if (pr.fumble) QB[kFumbles] += 1;
    }

    // 7: the sack.
    if (pr.sack) {
        offE(pr.blocker)[kSacksAllowed] += 1;
        QB[kTimesSacked] += 1;
        QB[kSackYardsLost] += pr.sackYards;
        if (pr.fumble) QB[kFumbles] += 1;
        if (pr.sharedSack) {
            // A shared sack gives five tenths to both rushers, but the tackle goes to the first
            // and an assist to the second.
            defE(pr.rusher)[kSacksTenths] += 5;
            defE(pr.secondRusher)[kSacksTenths] += 5;
            defE(pr.secondRusher)[kAssists] += 1;
        } else {
            defE(pr.rusher)[kSacksTenths] += 10;
        }
        defE(pr.rusher)[kTackles] += 1;
    }

    // 8: the throw.
    if (thrown) {
        QB[kPassAttempts] += 1;
        int c = 0;
        if (!spike && type >= 0 && type < 8) {
            GameRosterEntry& RC = roster(rcEntry);
            RC[kTargets] += 1;
            // Folds the eight call types into four distance groups: 0 alone, 1 and 2, 3 and 4,
            // then 5 to 7. The last index of the table holds attempts, completions and yards in
            // that order.
            c = type == 0 ? 0 : type <= 2 ? 1 : type <= 4 ? 2 : 3;
            m_passByDistance[O][c][0] += 1;
            // Every dressed player on the field has a pass play; an empty slot credits nobody's
            // record (the scratch record an empty slot reads is wiped before each read).
            for (int s = 0; s < 11; ++s) {
                const int offence = m_offenseLineup[s], defence = m_defenseLineup[s];
                if (ValidEntry(offence)) m_roster[offence][kPassPlays] += 1;
                if (ValidEntry(defence)) m_roster[defence][kPassPlays] += 1;
            }
        }
        if (caught) {
            GameRosterEntry& RC = roster(rcEntry);
            m_passByDistance[O][c][1] += 1;
            m_passByDistance[O][c][2] += pr.gain;
            defE(pr.coverDefender)[kCompletionsAllowed] += 1;
            QB[kPassCompletions] += 1;
            QB[kPassYards] += pr.gain;
            RC[kReceptions] += 1;
            RC[kReceivingYards] += pr.gain;
            RC[kYardsAfterCatch] += pr.afterCatchYards;
            if (QB[kPassCompletions] == 1 || pr.gain > QB[kPassLong]) QB[kPassLong] = pr.gain;
            if (RC[kReceptions] == 1 || pr.gain > RC[kReceivingLong]) RC[kReceivingLong] = pr.gain;
            if (pr.touchdown) {
                QB[kPassTouchdowns] += 1;
                RC[kReceivingTouchdowns] += 1;
                RC[kPoints] += 6;
            }
            if (pr.fumble) RC[kFumbles] += 1;
        } else if (!pr.intercepted && !spike) {
            // The cause of an incompletion is counted in the passer's entry as well as in that of
            // the receiver or defender involved, so a passer's drops are passes of his that were
            // dropped.
            switch (pr.incompletionKind) {
            case 0:
                roster(rcEntry)[kDrops] += 1;
                QB[kDrops] += 1;
                break;
            // Kind 1 involves no other player, so the passer alone is credited, in the field that
            // holds yards after the catch in a receiver's entry.
            case 1: QB[kYardsAfterCatch] += 1; break;
            case 2:
                defE(pr.coverDefender)[kPassesDefensed] += 1;
                QB[kPassesDefensed] += 1;
                break;
            case 3:
                defE(pr.rusher)[kPassesBlocked] += 1;
                QB[kPassesBlocked] += 1;
                break;
            case 4:
                defE(pr.rusher)[kHurries] += 1;
                QB[kHurries] += 1;
                break;
            default: break;
            }
        }
        if (pr.intercepted) QB[kPassInterceptions] += 1;
    }

    // 9: the fumble.
    if (pr.fumble) {
        defE(pr.coverDefender)[kForcedFumbles] += 1;
        // The recoverer's slot belongs to the defence's lineup when the ball was lost and to the
        // offence's when it was kept; the tackler's slot is read from the opposite lineup. A
        // return of 0 yards credits no tackle.
        GameRosterEntry& rec = pr.fumbleLost ? defE(pr.fumbleRecoverer) : offE(pr.fumbleRecoverer);
        rec[kFumblesRecovered] += 1;
        if (pr.fumbleReturnTouchdown) {
            rec[kMiscTouchdowns] += 1;
            rec[kPoints] += 6;
        } else if (pr.fumbleReturnYards != 0) {
            (pr.fumbleLost ? offE(pr.fumbleTackler) : defE(pr.fumbleTackler))[kTackles] += 1;
        }
        if (pr.fumbleLost) m_seriesMark = 2;
    }

    // 10: the tackle after a catch or scramble.
    if (!pr.fumble && !pr.sack && !pr.touchdown && !pr.intercepted && pr.penaltyCode == 0 && (caught || pr.scramble)) {
        // penaltyCode is the decision here, so a play with a declined foul still earns its tackle,
        // while one that stands together with an enforced foul does not.
        defE(pr.coverDefender)[kTackles] += 1;
        if (pr.assisted) defE(pr.assistDefender)[kAssists] += 1;
    }

    // 11: the interception.
    if (pr.intercepted) {
        GameRosterEntry& ic = defE(pr.ballDefender);
        ic[kInterceptions] += 1;
        ic[kInterceptionReturnYards] += pr.interceptReturnYards;
        if (pr.interceptReturnTouchdown) {
            ic[kInterceptionTouchdowns] += 1;
            ic[kPoints] += 6;
        } else if (!pr.interceptTouchback) {
            offE(pr.interceptTackler)[kTackles] += 1;
        }
    }

    // 12: the scoreboard message.
    m_marqueeHead[0] = m_marqueeBody[0] = 0;
    // A sack or a gain of 15 or more is never quiet. The draw stands first in the condition, so
    // one random number is used whatever the play was; moving it would shift the later draws.
    const bool quiet = m_logic.RandomRange(0, 7) >= 5 && pr.gain <= 14 && !pr.sack;
    if (!quiet) {
        if (!pr.sack && !caught) {
            if (m_logic.RandomRange(0, 8) < 3) MarqueeLine(*this, O, QB, 0);
        } else if (caught) {
            if (m_logic.RandomRange(0, 6) >= 4) MarqueeLine(*this, O, Entry(rcEntry), 1);
            else MarqueeLine(*this, O, QB, 0);
        } else {
            if (m_logic.RandomRange(0, 4) >= 2) MarqueeLine(*this, D, defE(pr.rusher), 2);
            else MarqueeLine(*this, O, QB, 3);
        }
    }

    // 13: down and distance.
    if (Y >= m_toGo || lost || pr.intercepted) {
        // With firstDownByPenalty at 1 the down and distance already include the play, because
        // AssessPenalty built them from the play's result and EnforcePenalty stored them. Counting
        // the play again would advance the down twice.
        if (pr.firstDownByPenalty != 1) {
            m_down = 1;
            m_toGo = 10;
        }
        if (lost || pr.intercepted) {
            m_possession = D;
            m_seriesMark = 2;
        } else {
            T[kTotFirstDowns] += 1;
            m_seriesMark = 1;
        }
        // Side 0 moves towards spot 0 and side 1 towards 100, so close to the goal line the
        // distance is what is left of the field: side 0 at spot 7 needs 7, side 1 at 94 needs 6.
        if (m_possession == 0 && m_ballSpot < 10) m_toGo = m_ballSpot;
        if (m_possession == 1 && m_ballSpot >= 91) m_toGo = 100 - m_ballSpot;
    } else if (pr.firstDownByPenalty != 1) {
        // 2nd and 8 with Y = 5 becomes 3rd and 3. A fourth down that falls short becomes 5, which
        // the next step takes as the ball going over.
        m_toGo -= Y;
        m_down += 1;
    }

    // 14: turnover on downs.
    if (m_down == 5 && !lost && !pr.intercepted && !pr.safety) {
        m_driveResult = 2;
        APPEND(m_playText, "The ball goes over on downs.\r\n");
        if (m_writeLog == 1) {
            SET_TEXT(m_logLine, "The ball goes over on downs.\r\n");
            WriteLogLine();
        }
        // The ball stays where it lies and only the direction of play turns round, so the goal
        // line distance is worked out again for the new side.
        m_possession = D;
        m_down = 1;
        m_toGo = 10;
        m_seriesMark = 2;
        if (m_possession == 0 && m_ballSpot < 10) m_toGo = m_ballSpot;
        if (m_possession == 1 && m_ballSpot > 90) m_toGo = 100 - m_ballSpot;
    }

    // 15: touchdowns.
    const bool passTd = caught && pr.touchdown;
    const bool scrambleTd = pr.scramble && pr.touchdown;
    if (passTd || scrambleTd || pr.fumbleReturnTouchdown || pr.interceptReturnTouchdown) {
        // Step 13 has already handed the ball over on a lost fumble or an interception, so
        // m_possession is the scoring side for returns as well as for the offence's own
        // touchdowns.
        const int scorer = m_possession;
        ScoringPrefix(*this, scorer);
        if (passTd) {
            AppendFullName(*this, rcEntry);
            APPEND(m_logLine, " ");
            APPEND_INT(m_logLine, pr.gain);
            APPEND(m_logLine, " pass from ");
            AppendFullName(*this, qbEntry);
            APPEND(m_logLine, ".\r\n");
        } else if (scrambleTd) {
            AppendFullName(*this, qbEntry);
            APPEND(m_logLine, " ");
            APPEND_INT(m_logLine, pr.scrambleYards);
            APPEND(m_logLine, " run.\r\n");
        } else if (pr.fumbleReturnTouchdown) {
            AppendFullName(*this,
                           pr.fumbleLost ? m_defenseLineup[pr.fumbleRecoverer] : m_offenseLineup[pr.fumbleRecoverer]);
            APPEND(m_logLine, " ");
            APPEND_INT(m_logLine, pr.fumbleReturnYards);
            APPEND(m_logLine, " fumble return.\r\n");
        } else {
            AppendFullName(*this, m_defenseLineup[pr.ballDefender]);
            APPEND(m_logLine, " ");
            APPEND_INT(m_logLine, pr.interceptReturnYards);
            APPEND(m_logLine, " interception return.\r\n");
        }
        WriteScoringLine(*this);
        // The six points go on before the conversion is run. The return then skips the safety
        // step.
        AddPoints(*this, scorer, 6);
        RunConversion();
        return;
    }

    // 16: safety.
    if (pr.safety) {
        // The points go to the side without the ball, and the defender named below is picked by
        // the same test that credited him with two points in step 4.
        const int scorer = 1 - m_possession;
        ScoringPrefix(*this, scorer);
        APPEND(m_logLine, "Safety: ");
        AppendFullName(*this, m_defenseLineup[pr.sack ? pr.rusher : pr.coverDefender]);
        APPEND(m_logLine, pr.sack ? " sacked quarterback in end zone.\r\n" : " tackled ball carrier in end zone.\r\n");
        WriteScoringLine(*this);
        AddPoints(*this, scorer, 2);
        SetUpSafetyKick();
    }
}
