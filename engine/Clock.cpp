// Game clock, time-outs, the two-minute warning and the drive chart.
#include "engine/GameWindowDlg.h"
#include "engine/PlayText.h"
#include "engine/TextFormat.h"

#include <cstring>

using namespace playtext;

// Takes a play's seconds off the game clock, charges time outs and time of possession, keeps the
// drive chart and writes clock and field position as text. RunClock leaves the reason for a stop
// in m_clockEvent; ReportTimeOut turns it into a log line, clears it and then calls CloseDrive.
// TrackDrive and CloseDrive share m_driveResult as the drive's state: 0 while it runs, 1 to 10 for
// an ending, 11 to 13 between drives.
void CGameWindowDlg::RunClock(int t) {
    int w = 60;
    bool warning = false, timeOut = false;
    bool aiMode = !UserCallsPlaysNow();

    // Hurry-up sets play and run-off together to 16 to 22 seconds. The run-off may turn negative:
    // with t = 20 and a draw of 17 it is -3, and adding it later brings the total back to 17.
    if (m_hurryUp == 1 && t + m_pendingRunoff > 15 && m_applyingRunoff == 0)
        m_pendingRunoff = m_logic.RandomRange(16, 22) - t;
    // Without a run-off to save, neither side keeps its wish for a time out. The call that applies
    // the run-off is exempt, as the wishes decide there whether it is cancelled.
    if (m_pendingRunoff < 1 && m_applyingRunoff == 0) m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
    for (int s = 0; s < 2; ++s)
        if (m_timeOuts[s] <= 0) m_timeOutWanted[s] = 0;
    if (m_period == 2 && m_down == 4 && m_applyingRunoff == 0) m_timeOutWanted[m_possession] = 0;
    if (m_userCallsPlays == 1 && m_watched == 1 && m_applyingRunoff == 0) m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
    if (m_applyingRunoff == 1 && m_pendingRunoff == 0 && t == 0) m_timeOutWanted[0] = m_timeOutWanted[1] = 0;
    bool request = m_timeOutWanted[0] || m_timeOutWanted[1];
    // A time out is called only when more than 12 seconds would go, and then falls 7 to 12 seconds
    // in. Otherwise w stays at 60.
    if (request && t + m_pendingRunoff > 12 && m_applyingRunoff == 0) {
        w = m_logic.RandomRange(7, 12);
        timeOut = true;
    }
    if (aiMode) {
        t += m_pendingRunoff;
        m_pendingRunoff = 0;
    }
    if (request && (m_applyingRunoff == 1 || aiMode)) {
        // A time out taken while the run-off is applied saves the whole of it.
        if (m_applyingRunoff == 1) t = 0;
        else if (timeOut) t = w;
    }
    if (m_applyingRunoff == 1) m_pendingRunoff = 0;

    if ((m_period == 2 || m_period == 4) && m_minutes == 2 && m_seconds > 0) {
        int ss = m_seconds;
        // ss is the time left before 2:00. With ss = 12, t = 15 and w = 9 the time out comes
        // first, at 2:03, and the warning is dropped; with w = 12 the warning wins and no time out
        // is charged.
        warning = ss <= t;
        if (ss <= w) timeOut = false;
        if (timeOut && warning) {
            if (w < ss) warning = false;
            else timeOut = false;
        }
        if (warning) {
            m_clockEvent = 3;
            // This close to 2:00 the play may finish past it: ss = 5 and a draw of 8 leave 1:57.
            // From 8 seconds up the clock stops at exactly 2:00.
            if (ss < 8) {
                t = m_logic.RandomRange(6, 9);
                if (t < ss) t = ss;
            } else {
                t = ss;
            }
            m_pendingRunoff = 0;
        }
    }
    if (timeOut) t = w;

    int r = m_seconds - t;
    // There is no minute left to borrow, so t is cut to the seconds that remain. It is charged as
    // possession time below and must match what the clock lost.
    if (m_minutes <= 0 && r < 0) {
        t = m_seconds;
        r = 0;
    }
    if (r < 0) {
        m_minutes -= 1;
        m_seconds = r + 60;
        // One call borrows at most one minute; what could not be run off is not charged.
        if (m_seconds < 0) {
            // At 3:10 with t = 75, r is -65 and m_seconds -5, so t becomes 70 and the clock 2:00.
            t += m_seconds;
            m_seconds = 0;
        }
        if (m_minutes < 0) {
            m_minutes = 0;
            m_seconds = 0;
        }
    } else {
        m_seconds = r;
    }

    // An untimed down is granted only by an accepted defensive foul (see EnforcePenalty).
    m_untimedDown = 0;
    // Once the period has run out a time out would buy nothing, so it is dropped before it is
    // charged.
    if (m_minutes == 0 && m_seconds == 0 && m_applyingRunoff == 0) timeOut = false;
    if ((timeOut || m_applyingRunoff == 1) && (m_minutes > 0 || m_seconds > 0)) {
        for (int s = 0; s < 2; ++s) {
            if (m_timeOutWanted[s] && m_timeOuts[s] > 0) {
                m_clockEvent = s == 0 ? 1 : 2;
                m_timeOuts[s] -= 1;
                m_clockStopped = 1;
            }
        }
    }
    // The second an untimed down put on the clock is not game time: time of possession stays
    // equal to the time the periods lasted.
    int charged = t;
    if (m_untimedSecond == 1 && t > 0) {
        charged -= 1;
        m_untimedSecond = 0;
    }
    m_totals[m_possession][kTotTimeOfPossession] += charged;
    m_applyingRunoff = 0;
}

void CGameWindowDlg::ReportTimeOut() {
    if (m_clockEvent >= 1 && m_clockEvent <= 3) {
        if (m_buildText) {
            const char* line = "Offical time out for the two-minute warning.\r\n";
            char buf[64] = {};
            if (m_clockEvent != 3) {
                SET_TEXT(buf, m_sideAbbrev[m_clockEvent - 1]);
                APPEND(buf, " called time out.\r\n");
                line = buf;
            }
            Show(*this, line);
            SET_TEXT(m_logLine, line);
            WriteLogLine();
            m_logLine[0] = 0;
        }
        m_clockStopped = 1;
        // Clearing the event keeps the same stop from being announced again at the next call.
        m_clockEvent = 0;
    }
    // Called with or without a stop, because a drive can end on any play.
    CloseDrive();
}

void CGameWindowDlg::TrackDrive() {
    auto open = [this](int side) {
        // The count moves on only in CloseDrive, so d is the next free row, and opening again
        // before that overwrites it.
        int d = m_driveCount[side];
        if (d < kMaxDrives) {
            m_drives[d][kDriveStartPeriod][side] = m_period;
            m_drives[d][kDriveStartMinutes][side] = m_minutes;
            m_drives[d][kDriveStartSeconds][side] = m_seconds;
            m_drives[d][kDriveStartSpot][side] = m_ballSpot;
        }
        m_drivePlays = 0;
        m_driveYards = 0;
        m_driveSide = side;
    };
    // The side in possession is the one kicking, so the new drive belongs to the other side.
    if (m_kickoffPending == 1) {
        m_driveResult = 11;
        open(1 - m_possession);
    }
    // Side 0 attacks towards spot 0 and side 1 towards 100. The flag counts one visit a drive,
    // until CloseDrive clears it.
    if (m_driveResult == 0 && m_redZoneVisited == 0 &&
        ((m_possession == 0 && m_ballSpot < 20) || (m_possession == 1 && m_ballSpot > 80))) {
        m_totals[m_possession][kTotRedZoneVisits] += 1;
        m_redZoneVisited = 1;
    }
    // CloseDrive leaves 13 when the next drive starts without a kick-off; by now m_possession
    // names the side that has the ball.
    if (m_driveResult == 12 || m_driveResult == 13) {
        open(m_possession);
        m_driveResult = 0;
    }
}

void CGameWindowDlg::CloseDrive() {
    // A drive still running at 0:00 ends with the half or the game. Periods 1 and 3 are left out,
    // as the drive goes on into the next one.
    if (m_driveResult == 0 && m_minutes == 0 && m_seconds == 0) {
        if (m_period == 2) m_driveResult = kDriveHalf;
        else if (m_period == 4) m_driveResult = m_score[0] == m_score[1] ? kDriveHalf : kDriveGame;
        else if (m_period == 5 && SeasonStage() < 23) m_driveResult = kDriveGame;
    }
    // The kick has been played: the opened row takes the spot where the ball now lies in place of
    // the one noted before the kick, and the drive counts as running.
    if (m_driveResult == 11) {
        m_driveResult = 0;
        int d = m_driveCount[m_driveSide];
        if (d < kMaxDrives) m_drives[d][kDriveStartSpot][m_driveSide] = m_ballSpot;
        return;
    }
    if (m_driveResult < 1 || m_driveResult > 10) return;
    int side = m_driveSide;
    int d = m_driveCount[side];
    // The chart keeps 60 drives a side; later drives still count in the totals.
    if (d < kMaxDrives) {
        m_drives[d][kDriveEndPeriod][side] = m_period;
        m_drives[d][kDriveEndMinutes][side] = m_minutes;
        m_drives[d][kDriveEndSeconds][side] = m_seconds;
        m_drives[d][kDrivePlays][side] = m_drivePlays;
        m_drives[d][kDriveYards][side] = m_driveYards;
        m_drives[d][kDriveResultCode][side] = m_driveResult;
        m_driveCount[side] += 1;
    }
    if (m_redZoneVisited == 1) {
        if (m_driveResult == kDriveTouchdown) m_totals[side][kTotRedZoneTouchdowns] += 1;
        if (m_driveResult == kDriveFieldGoal) m_totals[side][kTotRedZoneFieldGoals] += 1;
    }
    m_redZoneVisited = 0;
    // d was read before the count went up, so it still names the row just written.
    if ((m_driveResult == kDriveFieldGoal || m_driveResult == kDriveTouchdown) && d < kMaxDrives) {
        int sm = m_drives[d][kDriveStartMinutes][side], ss = m_drives[d][kDriveStartSeconds][side];
        int em = m_minutes, es = m_seconds;
        // The clock counts down, so the length is start minus end. From 2:05 to 13:40 of the next
        // period, 2:05 becomes 1:65, then 16:65 with the 15 minutes added, which gives 3:25.
        if (ss < es) {
            ss += 60;
            sm -= 1;
        }
        if (sm < em) sm += 15;
        int mins = sm - em, secs = ss - es;
        if (m_showText) {  // the scoreboard is the marquee's only reader
            SET_TEXT(m_marqueeHead, "DRIVE: ");
            m_marqueeBody[0] = 0;
            APPEND_INT(m_marqueeBody, m_drivePlays);
            APPEND(m_marqueeBody, " PLYS, ");
            APPEND_INT(m_marqueeBody, m_driveYards);
            APPEND(m_marqueeBody, " YDS, ");
            APPEND_INT(m_marqueeBody, mins);
            APPEND(m_marqueeBody, ":");
            if (secs < 10) APPEND(m_marqueeBody, "0");
            APPEND_INT(m_marqueeBody, secs);
        }
        m_marqueeShown = 1;
    }
    // 13 lets TrackDrive open the next drive at once for the side with the ball; 11 is the mark
    // that goes with a kick-off.
    switch (m_driveResult) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 10: m_driveResult = 13; break;
    default: m_driveResult = 11; break;
    }
}

namespace {
// Copies the `length` characters at `text` to `out` and ends them, cut to what fits in `size`
// characters as SetText cuts them; returns the end of the copy. The callers know their lengths,
// so nothing is measured.
char* CopyCut(char* out, size_t size, const char* text, size_t length) {
    // size must be at least 1, since size - 1 would wrap round at 0.
    const size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, text, n);
    out[n] = 0;
    return out + n;
}

// "(mm:ss) " in at most 8 characters.
char* PutGameClock(char* out, int minutes, int seconds) {
    char buf[32];
    char* p = buf;
    *p++ = '(';
    p = PutTwoDigits(p, minutes % 100);
    *p++ = ':';
    p = PutTwoDigits(p, seconds % 100);
    *p++ = ')';
    *p++ = ' ';
    return CopyCut(out, 9, buf, static_cast<size_t>(p - buf));
}

// The side's abbreviation (3 characters at most) and the yard line, in at most 5 characters.
char* PutFieldSpot(char* out, int spot, const char (&abbrev)[2][5]) {
    // Spots below 50 lie in side 1's half: 20 is side 1's 20, 80 is side 0's 20, and midfield goes
    // to side 0. A spot outside 0 to 100 shows yard 0.
    int side = spot < 50 ? 1 : 0;
    int yard = spot < 50 ? spot : 100 - spot;
    if (yard < 0) yard = 0;
    char buf[32];
    char* p = buf;
    for (int i = 0; i < 3 && abbrev[side][i]; ++i) *p++ = abbrev[side][i];
    p = PutTwoDigits(p, yard % 100);
    return CopyCut(out, 6, buf, static_cast<size_t>(p - buf));
}
}  // namespace

void CGameWindowDlg::FormatGameClock(char* out) const { PutGameClock(out, m_minutes, m_seconds); }

void CGameWindowDlg::FormatPeriodClock(char* out) const {
    const char* tag = m_period >= 5 ? "OT" : m_period == 4 ? "4Q" : m_period == 3 ? "3Q" : m_period == 2 ? "2Q" : "1Q";
    char buf[32];
    char* p = buf;
    *p++ = tag[0];
    *p++ = tag[1];
    *p++ = ':';
    *p++ = ' ';
    p = PutTwoDigits(p, m_minutes % 100);
    *p++ = ':';
    p = PutTwoDigits(p, m_seconds % 100);
    *p++ = ' ';
    // The ten characters and the closing zero need 11 places in out.
    CopyCut(out, 11, buf, static_cast<size_t>(p - buf));
}

void CGameWindowDlg::FormatFieldSpot(int spot, char* out) const { PutFieldSpot(out, spot, m_sideAbbrev); }

void CGameWindowDlg::FormatPlayHeader() {
    // "down-to go-spot clock  ", well inside the line: written in place, piece after piece.
    char* p = PutInt(m_logLine, m_down);
    *p++ = '-';
    p = PutTwoDigits(p, m_toGo % 100);
    *p++ = '-';
    // PutFieldSpot and PutGameClock return the place of their closing zero, so the next character
    // overwrites it and the line stays in one piece.
    p = PutFieldSpot(p, m_ballSpot, m_sideAbbrev);
    *p++ = ' ';
    p = PutGameClock(p, m_minutes, m_seconds);
    *p++ = ' ';
    *p++ = ' ';
    *p = 0;
}
