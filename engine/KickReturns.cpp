// Kick returns, shared by kickoffs and punts: the return's length and end, its sentences, a
// fumble on the return, and the credits and scoring line of a return.
#include "engine/KickHelpers.h"

using namespace spots;

namespace {

// A redrawn return gives up after this many tries and ends at the line it had to reach.
const int kMaxReturnDraws = 200;

}  // namespace

namespace kicks {

// ApplyKickoffResult reads these two fields later: while changeOfPossession is 1 on a foul, it
// gives the ball to newPossession rather than to the result's possessionAfter.
void FlagFoulOnReturn(CGameWindowDlg& g, int side, int code, int newPossession) {
    g.AssessPenalty(side, code);
    g.m_pendingPenalty.changeOfPossession = 1;
    g.m_pendingPenalty.newPossession = newPossession;
}

int DrawReturnYards(int mean, int spread, int landing, int R, int reachOwn) {
    int yards = CLeagueLogic::RandomLongUpperTail(mean, spread);
    for (int tries = 1; ToOwnGoal(Forward(landing, R, yards), R) < reachOwn; ++tries) {
        // The first draw counts as try 1, so the loop ends after 200 short draws. The fallback is
        // the exact distance to the line: a ball 3 yards deep with reachOwn 11 gives 11 - (-3) =
        // 14 yards.
        if (tries >= kMaxReturnDraws) return reachOwn - ToOwnGoal(landing, R);
        yards = CLeagueLogic::RandomLongUpperTail(mean, spread);
    }
    return yards;
}

int ReturnEnd(int landing, int R, bool breakaway, int& yards, bool& touchdown) {
    const int toKickersGoal = ToGoal(landing, R);
    touchdown = false;
    // A breakaway replaces whatever length was drawn, so the caller's yards always match the end
    // spot, which is then the goal line.
    if (breakaway || yards >= toKickersGoal) {
        touchdown = true;
        yards = toKickersGoal;
    }
    int end = Forward(landing, R, yards);
    // A drawn loss may carry the returner behind his own goal line. The end moves to his 1 and the
    // yards are worked out again: from his 5, a draw of -8 becomes 1 - 5 = -4.
    if (ToOwnGoal(end, R) < 1) {
        end = R == 1 ? 1 : 99;
        yards = ToOwnGoal(end, R) - ToOwnGoal(landing, R);
    }
    return end;
}

void ReturnSentence(CGameWindowDlg& g, int R, int returnerEntry, int yards, bool touchdown, int end) {
    if (!g.m_buildText) return;
    // The line starts afresh here and is not written out, because TackleSentence appends to the
    // same line afterwards. The caller ends the line and writes it.
    SET_TEXT(g.m_logLine, "");
    LogRef(g, R, returnerEntry);
    APPEND(g.m_logLine, " returned the ball ");
    g.AppendYards(g.m_logLine, sizeof g.m_logLine, yards);
    if (touchdown) {
        APPEND(g.m_logLine, " for a touchdown!");
    } else {
        APPEND(g.m_logLine, " to the ");
        LogSpot(g, end);
        APPEND(g.m_logLine, ".");
    }
    if (!g.m_showText) return;
    APPEND(g.m_playText, g.m_logLine);
    APPEND(g.m_playText, "\r\n");
}

void TackleSentence(CGameWindowDlg& g, int K, int tacklerEntry) {
    if (!g.m_buildText) return;
    APPEND(g.m_logLine, " Tackled by ");
    LogRef(g, K, tacklerEntry);
    APPEND(g.m_logLine, ".");
    if (!g.m_showText) return;
    APPEND(g.m_playText, "Tackled by ");
    TextRef(g, K, tacklerEntry);
    APPEND(g.m_playText, ".\r\n");
}

template <class KickResult>
int ReturnFumble(CGameWindowDlg& g, KickResult& r, int end, const ReturnFumbleOdds& odds) {
    CLeagueLogic& L = g.m_logic;
    const int K = r.kickingSide, R = 1 - K;
    r.fumble = 1;
    // The kicking side recovers on 0 to 456, so 457 times in 1000.
    const bool kickers = L.RandomRange(0, 999) < 457;
    r.kickersRecovered = kickers ? 1 : 0;
    int y = L.RandomLongUpperTail(odds.yardsMean, 5);
    int h = L.RandomRange(0, 999);
    // Late in a half the returning side just falls on the ball. With the kickoff's limit of 31, an
    // h of 100 is no runback to the goal, and the test for 51 to 699 below sets the yards to 0.
    if (!kickers && LateInHalf(g)) h = 100;
    const bool allTheWay = h < odds.allTheWayBelow;
    if (h > 50 && h < 700) y = 0;
    if (y < 0) y = 0;
    const int holder = kickers ? K : R;
    // The slot range leaves out slot 0 when the kicking side recovers. The slot belongs to the
    // offence row or the defence row depending on kickersRecovered, so later readers must check
    // that flag before using it.
    r.fumbleRecoverer = kickers ? L.RandomRange(1, 10) : L.RandomRange(0, 10);
    const int recEntry = kickers ? g.m_offenseLineup[r.fumbleRecoverer] : g.m_defenseLineup[r.fumbleRecoverer];
    const int dist = ToGoal(end, holder);
    // A long draw counts as a touchdown just as the all-the-way draw does. In both cases the yards
    // become the distance to the goal, so spotAfter lands on the goal line.
    if (allTheWay || y >= dist) {
        y = dist;
        r.fumbleReturnTouchdown = 1;
    }
    r.fumbleReturnYards = y;
    r.spotAfter = Forward(end, holder, y);
    // Slot 0 is a valid tackler, so -1 marks that nobody made a tackle. It stays after a touchdown
    // or a recovery without a runback, and CreditReturn tests for it.
    r.fumbleTackler = -1;

    StartLog(g, "Ball was fumbled and recovered by ");
    LogRef(g, holder, recEntry);
    Log(g, " for ");
    LogYards(g, y);
    if (r.fumbleReturnTouchdown) {
        Log(g, " and a touchdown!");
    } else {
        Log(g, " to the ");
        LogSpot(g, r.spotAfter);
        // The play text takes the log line as it stands now, before the tackle is added to it, and
        // then gets its own tackle sentence. The log keeps both in one line.
        if (odds.tackleOnOwnLine) {
            ShowLog(g);
            Show(g, ".\r\n");
        }
        if (y != 0) {
            r.fumbleTackler = L.RandomRange(0, 10);
            const int tackEntry = kickers ? g.m_defenseLineup[r.fumbleTackler] : g.m_offenseLineup[r.fumbleTackler];
            Log(g, ".  Tackled by ");
            LogRef(g, 1 - holder, tackEntry);
            if (odds.tackleOnOwnLine) {
                Show(g, "Tackled by ");
                TextRef(g, 1 - holder, tackEntry);
                Show(g, ".\r\n");
            }
        }
        Log(g, ".");
    }
    Log(g, "\r\n");
    // With a separate tackle line the sentence has already been shown above, except after a
    // touchdown, which skips that branch.
    if (!odds.tackleOnOwnLine || r.fumbleReturnTouchdown) ShowLog(g);
    g.WriteLogLine();
    return holder;
}

template <class KickResult>
void CreditReturn(CGameWindowDlg& g, const KickResult& r, const ReturnStatWords& words) {
    const int K = r.kickingSide, R = 1 - K;
    // The kicking unit is offence row 0, the return unit row 1, as they stood on the kick.
    auto kickE = [&](int slot) -> GameRosterEntry& {
        // A slot outside 0 to 10 falls back to slot 0, which keeps the lineup index within the
        // row.
        return g.Entry(g.m_offenseLineup[slot < 0 || slot > 10 ? 0 : slot]);
    };
    auto retE = [&](int slot) -> GameRosterEntry& {
        return g.Entry(g.m_defenseLineup[slot < 0 || slot > 10 ? 0 : slot]);
    };
    // Slot 0 means there is no return to credit. PlayKickoff resets the returner to 0 for a foul
    // by the returning side.
    if (r.returner > 0) {
        GameRosterEntry& ret = retE(r.returner);
        ret[words.returns] += 1;
        ret[words.yards] += r.returnYards;
        if (r.returnTouchdown) {
            ret[words.touchdowns] += 1;
            ret[kPoints] += 6;
        } else {
            // The man who stopped the return keeps his tackle even when the ball came loose, and
            // gets the forced fumble as well. A tackle on the fumble's runback is credited
            // separately below.
            kickE(r.tackler)[kTackles] += 1;
            if (r.fumble) kickE(r.tackler)[kForcedFumbles] += 1;
        }
    }
    // Only a returner fumbles: a foul on the return takes him off the play, and no foul
    // stands on a return with a fumble.
    if (r.fumble) {
        retE(r.returner)[kFumbles] += 1;
        GameRosterEntry& rec = r.kickersRecovered ? kickE(r.fumbleRecoverer) : retE(r.fumbleRecoverer);
        rec[kFumblesRecovered] += 1;
        if (r.fumbleReturnTouchdown) {
            rec[kMiscTouchdowns] += 1;
            rec[kPoints] += 6;
        } else if (r.fumbleTackler != -1) {
            (r.kickersRecovered ? retE(r.fumbleTackler) : kickE(r.fumbleTackler))[kTackles] += 1;
        }
        // The fumble counts against the returning side whoever recovers; it is a lost one only
        // when the kickers did. A touchdown goes to the side that picked the ball up.
        g.m_totals[R][kTotFumbles] += 1;
        if (r.kickersRecovered) {
            g.m_totals[R][kTotFumblesLost] += 1;
            if (r.fumbleReturnTouchdown) g.m_totals[K][kTotTouchdowns] += 1;
        } else if (r.fumbleReturnTouchdown) {
            g.m_totals[R][kTotTouchdowns] += 1;
        }
    }
    if (r.returnTouchdown) g.m_totals[R][kTotTouchdowns] += 1;
}

template <class KickResult>
void ScoreReturnTouchdown(CGameWindowDlg& g, const KickResult& r, const char* returnWords) {
    if (!r.returnTouchdown && !r.fumbleReturnTouchdown) return;
    const int R = 1 - r.kickingSide;
    // After a fumble either side may have scored, so the scorer is the side holding the ball at
    // the end.
    const int scorer = r.returnTouchdown ? R : r.possessionAfter;
    ScoringPrefix(g, scorer);
    if (r.returnTouchdown) {
        AppendFullName(g, g.m_defenseLineup[r.returner]);
        Box(g, " ");
        BoxInt(g, r.returnYards);
        Box(g, returnWords);
    } else {
        AppendFullName(
            g, r.kickersRecovered ? g.m_offenseLineup[r.fumbleRecoverer] : g.m_defenseLineup[r.fumbleRecoverer]);
        Box(g, " ");
        BoxInt(g, r.fumbleReturnYards);
        Box(g, " fumble return.\r\n");
    }
    WriteScoringLine(g);
    AddPoints(g, scorer, 6);
    // The scorer must have possession before the try is run, since the kicking side may still be
    // on record as having the ball.
    g.m_possession = scorer;
    g.RunConversion();
}

// The template bodies are in this source file and the header only declares them, so other files
// can link only to the versions instantiated here. Another result type needs its own three lines.
template int ReturnFumble(CGameWindowDlg&, KickoffResult&, int, const ReturnFumbleOdds&);
template int ReturnFumble(CGameWindowDlg&, PuntResult&, int, const ReturnFumbleOdds&);
template void CreditReturn(CGameWindowDlg&, const KickoffResult&, const ReturnStatWords&);
template void CreditReturn(CGameWindowDlg&, const PuntResult&, const ReturnStatWords&);
template void ScoreReturnTouchdown(CGameWindowDlg&, const KickoffResult&, const char*);
template void ScoreReturnTouchdown(CGameWindowDlg&, const PuntResult&, const char*);

}  // namespace kicks
