// One run from scrimmage told as play-by-play, with its clock and its after-play situation.
#include "engine/GameWindowDlg.h"

#include <cstring>

namespace {
// Indexed by run type, with entry 8 for the kneel-down. That entry starts with a space because no
// verb is written before it, while the others follow words that end in one. kFinesse has no entry
// 8, so its use is guarded by type < 8.
const char* const kDirection[9] = {
    "around left end for ",          "around the left tackle for ", "inside the left tackle for ",
    "inside the left guard for ",    "inside the right guard for ", "inside the right tackle for ",
    "outside the right tackle for ", "around right end for ",       " dropped to one knee for "};
const char* const kFinesse[8] = {"around left end for ",
                                 "a trap outside the left tackle for ",
                                 "a counterplay inside the left tackle for ",
                                 "a draw inside the left guard for ",
                                 "a draw inside the right guard for ",
                                 "a counterplay inside the right tackle for ",
                                 "a trap outside the right tackle for ",
                                 "around right end for "};

// Picks the fouls that, late in a half, make PlayRun charge no time for the play. Any code not
// listed, 0 included, gives false.
bool ClockStoppingFoul(int code) {
    switch (code) {
    case 1:
    case 2:
    case 9:
    case 10:
    case 11:
    case 17:
    case 20:
    case 21:
    case 32:
    case 33:
    case 34:
    case 36: return true;
    default: return false;
    }
}
}  // namespace

// Resolves one run and prepares it for ApplyRunResult. The clock comes first, then fouls of class
// 0 and 3, the narration, the ball spot and the situation after the play, with fouls of class 1
// and 2 last. It moves m_ballSpot itself, but writes the new down, distance and possession to the
// After fields of m_runResult; ApplyRunResult works out the live ones on its own.
void CGameWindowDlg::PlayRun() {
    ResolveRun();
    RunResult& rr = m_runResult;
    const int off = m_possession, def = 1 - m_possession;
    const bool kneel = m_playType == 8;
    const int type = kneel ? 8 : m_playType;
    auto RR = [this](int lo, int hi) { return m_logic.RandomRange(lo, hi); };
    // The play text, while a window shows it.
    auto show = [this](const char* text) {
        if (m_showText) APPEND(m_playText, text);
    };
    auto showTag = [this](int side, int entry) {
        if (m_showText) AppendTag(m_playText, sizeof m_playText, side, entry);
    };

    if (m_firstSnapPending[off] == 1) {
        MarkScrimmageParticipants();
        m_firstSnapPending[off] = 0;
    }
    // Must be set before the clock section, which treats a turnover on downs as a stoppage. On
    // fourth and 3 a gain of 2 sets it and a gain of 3 does not.
    if (m_down == 4 && rr.fumbleLost == 0 && rr.yards + rr.fumbleReturnYards < m_toGo) rr.turnoverOnDowns = 1;

    // Clock.
    bool ordinary = !rr.touchdown && !rr.fumbleLost && rr.penaltyCode == 0 && !rr.safety && !rr.turnoverOnDowns;
    if (ordinary) {
        // secs is the time the play itself takes, and the pending runoff is a longer interval less
        // those seconds. With secs at 7, an in-bounds run draws from 20 to 47 and leaves 13 to 40
        // pending.
        int secs = rr.yards >= 20 ? RR(12, 18) : RR(6, 9);
        // Near the end of the second and fourth periods a run out of bounds leaves no runoff.
        // Earlier it still leaves one, although the clock is marked stopped.
        if (rr.outOfBounds && ((m_period == 2 && m_minutes < 2) || (m_period == 4 && m_minutes < 5))) {
            m_pendingRunoff = 0;
            RunClock(secs);
            m_clockStopped = 1;
        } else if (rr.outOfBounds) {
            m_pendingRunoff = RR(secs + 12, 45) - secs;
            RunClock(secs);
            m_clockStopped = 1;
        } else {
            m_pendingRunoff = RR(secs + 13, 47) - secs;
            RunClock(secs);
            m_clockStopped = 0;
        }
    } else {
        m_pendingRunoff = 0;
        int secs = rr.yards >= 20 ? RR(12, 18) : RR(6, 10);
        // The seconds are drawn before they are replaced by 0, so this rule does not shift the
        // later random draws.
        if (ClockStoppingFoul(rr.penaltyCode) && m_minutes < 3 && (m_period == 2 || m_period >= 4)) secs = 0;
        RunClock(secs);
        m_clockStopped = 1;
    }

    if (rr.penaltyCode > 0) {
        int cls = GetPenaltyClass(rr.penaltyCode);
        // Classes 0 and 3 are assessed before the run is told. Class 3 then leaves at once, so the
        // run is neither narrated nor added to the ball spot here.
        if (cls == 0 || cls == 3) AssessPenalty(rr.penaltySide, rr.penaltyCode);
        if (cls == 3) return;
    }

    // Copied before the next tests can clear keyBlocker, because ApplyRunResult counts the
    // blocker's opportunity from this field.
    rr.keyBlockerDrawn = rr.keyBlocker;
    // The block stays credited for a gain that reaches the line to make, for 13 yards or more, for
    // 8 or more with less than 13 to go, or for 5 or more on first down. On second and 10, 5 yards
    // clear it and 8 keep it.
    if (rr.yards < m_toGo && rr.yards < 13 && !((rr.yards >= 8 && m_toGo < 13) || (m_down == 1 && rr.yards >= 5)))
        rr.keyBlocker = 0;
    if (rr.fumble) rr.keyBlocker = 0;

    // The words of the narration are drawn whether or not it is written, in the order it uses
    // them: the carrier's move, the key block, the defender shedding his blocker.
    const int moveWord = rr.moveLevel > 0 ? (rr.moveLevel == 1 ? RR(0, 3) : RR(0, 4)) : 0;
    int blockWord = 0;
    if (rr.keyBlocker > 0 && rr.keyBlockLevel != 0) blockWord = rr.keyBlockLevel == 1 ? RR(0, 1) : RR(0, 3);
    // The shed sentence below is guarded by the same condition. The two must stay in step, or the
    // sentence would fall back on word 0 without a draw.
    const int shedWord = rr.shedLevel >= 1 && !rr.touchdown && rr.keyBlocker == 0 ? RR(0, 3) : 0;
    if (rr.touchdown) rr.driveResult = kDriveTouchdown;
    else if (rr.safety) rr.driveResult = kDriveSafety;
    if (m_buildText) {
        const int carrierEntry = m_offenseLineup[rr.carrier];
        char last[21] = {};  // for the play text
        if (m_showText) LastName(ValidEntry(carrierEntry) ? m_roster[carrierEntry][kPlayer] : -1, last);
        AppendTag(m_logLine, sizeof m_logLine, off, carrierEntry);
        if (rr.carrier == 0) {
            if (!kneel) APPEND(m_logLine, " kept the ball, running ");
        } else {
            APPEND(m_logLine, " ran ");
        }
        if ((type == 0 || type == 7) && (rr.carrier == 4 || rr.carrier == 5)) APPEND(m_logLine, "a reverse ");
        APPEND(m_logLine, (m_finesseRun == 1 && type < 8) ? kFinesse[type] : kDirection[type]);
        AppendYards(m_logLine, sizeof m_logLine, rr.yards);
        if (m_showText) {
            // The play text leaves out the first 21 characters of the log line. A line no longer
            // than that gives an empty string instead of a pointer beyond its end.
            size_t len = std::strlen(m_logLine);
            show(len > 21 ? m_logLine + 21 : "");
        }

        if (rr.touchdown) {
            APPEND(m_logLine, " and a touchdown");
            show(" and a touchdown!\r\n");
        } else {
            if (rr.safety) {
                APPEND(m_logLine, " and a safety");
                show(" and a safety");
            } else if (rr.outOfBounds) {
                APPEND(m_logLine, " (OOB)");
                show(" (OOB)");
            }
            APPEND(m_logLine, ".\r\n");
            WriteLogLine();
            show(".\r\n");
            if (!kneel) {
                // Starts a fresh line, since the sentence on the run has just been written out. A
                // touchdown skips this part and leaves its line open.
                SET_TEXT(m_logLine, "Tackled by ");
                AppendTag(m_logLine, sizeof m_logLine, def, m_defenseLineup[rr.tackler]);
                show("Tackled by ");
                showTag(def, m_defenseLineup[rr.tackler]);
                if (rr.assisted == 1) {
                    APPEND(m_logLine, ", assisted by ");
                    AppendTag(m_logLine, sizeof m_logLine, def, m_defenseLineup[rr.assistDefender]);
                    show(", assisted by ");
                    showTag(def, m_defenseLineup[rr.assistDefender]);
                }
                show(".\r\n");
            }
        }
        // Closes the line still open, which is either the touchdown or the tackle sentence. A
        // kneel-down that did not score has already written its line, so nothing is left to close.
        if (!kneel || rr.touchdown) {
            APPEND(m_logLine, ".\r\n");
            WriteLogLine();
        }

        if (rr.moveLevel > 0) {
            static const char* const pre1[4] = {" made a terrific move on ", " juked ", " executed a great move on ",
                                                " ran right past "};
            static const char* const post1[4] = {"", " to set up the run", "", ""};
            static const char* const pre2[5] = {" left ", " juked ", " executed a fantastic fake on ",
                                                " exploded past ", " made a beautiful move on "};
            static const char* const post2[5] = {" standing in his wake", " perfectly to set up the run", "", "", ""};
            const int k = moveWord;
            show(last);
            show(rr.moveLevel == 1 ? pre1[k] : pre2[k]);
            // RunContests swaps the two defenders when the carrier wins his move, so
            // engagedDefender is now the man who was beaten and tackler the one who made the stop.
            showTag(def, m_defenseLineup[rr.engagedDefender]);
            show(rr.moveLevel == 1 ? post1[k] : post2[k]);
            show(".\r\n");
        }

        if (rr.keyBlocker > 0) {
            int kb = m_offenseLineup[rr.keyBlocker];
            SET_TEXT(m_logLine, "Key block delivered by ");
            AppendTag(m_logLine, sizeof m_logLine, off, kb);
            APPEND(m_logLine, ".\r\n");
            if (rr.keyBlockLevel == 0) {
                show("Key block delivered by ");
                showTag(off, kb);
            } else {
                showTag(off, kb);
                show(" ");
                const char* pre;
                const char* post;
                if (rr.keyBlockLevel == 1) {
                    const int k = blockWord;
                    pre = k == 0 ? "knocked " : "ran over ";
                    post = k == 0 ? " flat to create the hole" : " to open up the hole";
                } else {
                    const int k = blockWord;
                    // Words 0 and 1 share a phrase, so two of the four draws give the first
                    // wording and one each gives the others.
                    pre = k <= 1 ? "flattened " : k == 2 ? "crushed " : "annihilated ";
                    post = k <= 1 ? " to create the hole" : k == 2 ? " to open up the hole" : " to set up the play";
                }
                show(pre);
                showTag(def, m_defenseLineup[rr.blockedDefender]);
                show(post);
            }
            show(".\r\n");
            WriteLogLine();
        }

        if (rr.shedLevel >= 1 && !rr.touchdown && rr.keyBlocker == 0) {
            static const char* const pre1[4] = {" ran right past ", " knocked down ", " drove through ", " eluded "};
            static const char* const pre2[4] = {" cruised past ", " crushed ", " smashed through ", " evaded "};
            static const char* const post1[4] = {" to break up the play", " to wreck the play", " to dissolve the play",
                                                 " to break up the play"};
            static const char* const post2[4] = {" to break up the play", " to wreck the play", " to dissolve the play",
                                                 " completely to trip up the play"};
            const int k = shedWord;
            // RunContests copied the blocker into beatenBlocker, so he can still be named here
            // although keyBlocker is 0.
            showTag(def, m_defenseLineup[rr.engagedDefender]);
            show(rr.shedLevel == 1 ? pre1[k] : pre2[k]);
            showTag(off, m_offenseLineup[rr.beatenBlocker]);
            show(rr.shedLevel == 1 ? post1[k] : post2[k]);
            show(".\r\n");
        }

        if (!rr.touchdown && !rr.fumbleLost && !rr.outOfBounds) {
            bool outsideRun = type == 0 || type == 1 || type == 6 || type == 7;
            if (rr.yards >= 3 && outsideRun && m_coldEffect) {
                show("The defense looked a little sluggish on this cold day.\r\n");
            } else if (rr.yards < 3) {
                auto line = [&](const char* text) {
                    show(last);
                    show(text);
                };
                // These tests are independent, so several weather effects can each add a line to
                // one short run.
                if (type >= 2 && type <= 5 && m_coldEffect) line(" looked a little sluggish on this cold day.\r\n");
                if (m_heatEffect) line(" seems to be a little slow on this hot day.\r\n");
                if (m_rainEffect) line(" slipped a little on the wet field.\r\n");
                if (m_snowEffect) line(" slipped on the snowy field.\r\n");
                if (m_windEffect)
                    line(rr.yards < 1 ? " couldn't find any footing on the soaked field.\r\n"
                                      : " lost his footing on the wet field.\r\n");
            }
        }
        if (!rr.touchdown && !rr.outOfBounds && rr.yards < 2) {
            if (m_defensePrepared == 1) show("The defense looked very familiar with that play.\r\n");
            if (m_defensePrepared == 2) show("The defense looked extremely familiar with that play.\r\n");
        }
    }

    int gain;
    if (!rr.fumble) {
        // Side 1 gains upward and side 0 downward: 4 yards from spot 60 put side 0 at 56. On a
        // fumble DrawRunFumble has already stored the spot after the return, so adding the yards
        // there would count the run twice.
        m_ballSpot += off == 1 ? rr.yards : -rr.yards;
        gain = rr.yards;
    } else {
        gain = rr.fumbleLost == 0 ? rr.yards + rr.fumbleReturnYards : 0;
        if (rr.fumbleLost) rr.driveResult = kDriveFumble;
        else if (rr.fumbleReturnTouchdown) rr.driveResult = kDriveTouchdown;
        int recSide = rr.fumbleLost ? def : off;
        int recEntry = rr.fumbleLost ? m_defenseLineup[rr.fumbleRecoverer] : m_offenseLineup[rr.fumbleRecoverer];
        if (m_buildText) {
            SET_TEXT(m_logLine, "Ball was fumbled and recovered by ");
            AppendTag(m_logLine, sizeof m_logLine, recSide, recEntry);
            APPEND(m_logLine, " for ");
            AppendYards(m_logLine, sizeof m_logLine, rr.fumbleReturnYards);
            if (!rr.fumbleReturnTouchdown) {
                char spot[8];
                FormatFieldSpot(m_ballSpot, spot);
                APPEND(m_logLine, " to the ");
                APPEND(m_logLine, spot);
                show(m_logLine);
                show(".\r\n");
                APPEND(m_logLine, ".");
            } else {
                APPEND(m_logLine, " and a touchdown!");
                show(m_logLine);
                show("\r\n");
            }
            APPEND(m_logLine, "\r\n");
            WriteLogLine();
            if (m_rainEffect || m_snowEffect || m_windEffect)
                show("The weather has definitely created a very slippery ball today.\r\n");
        }
    }

    rr.spotAfter = m_ballSpot;
    auto goalToGo = [&]() {
        if (rr.possessionAfter == 0 && m_ballSpot < 10) rr.toGoAfter = m_ballSpot;
        if (rr.possessionAfter == 1 && m_ballSpot > 90) rr.toGoAfter = 100 - m_ballSpot;
    };
    // toGoAfter starts as the distance at the snap, so second and 10 with a loss of 2 becomes
    // third and 12. A lost fumble has a gain of 0 and needs its own test to reach the first-down
    // branch.
    if (gain < m_toGo && !rr.fumbleLost) {
        rr.toGoAfter -= gain;
        rr.downAfter = m_down + 1;
    } else {
        rr.downAfter = 1;
        rr.toGoAfter = 10;
        // goalToGo reads possessionAfter and may shorten the 10 yards, so both must be set before
        // it is called.
        rr.possessionAfter = rr.fumbleLost ? def : off;
        goalToGo();
    }
    if (rr.downAfter == 5 && !rr.fumbleLost && !rr.safety) {
        rr.possessionAfter = def;
        rr.downAfter = 1;
        rr.toGoAfter = 10;
        goalToGo();
    }

    if (rr.penaltyCode > 0) {
        int cls = GetPenaltyClass(rr.penaltyCode);
        // Classes 1 and 2 wait until the ball spot and the After fields are settled, so the foul
        // is assessed with the outcome of the run in place.
        if (cls == 1 || cls == 2) AssessPenalty(rr.penaltySide, rr.penaltyCode);
    }
}
