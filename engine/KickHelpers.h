#pragma once
// Small helpers shared by the kicking plays (kickoffs, punts, field goals).
#include <cstring>

#include "engine/GameWindowDlg.h"
#include "engine/PlaySpots.h"
#include "engine/PlayText.h"
#include "engine/ScoringLines.h"

namespace kicks {

using scoring::AddPoints;
using scoring::AppendFullName;
using scoring::ScoringPrefix;
using scoring::WriteScoringLine;
using namespace playtext;

// Foul factor of a side on kicks and returns: trunc(team word 1234 / 2.5) + 30.
inline int PenaltyFactor(const CGameWindowDlg& g, int side) { return g.TW(g.m_sideTeam[side], 1234) * 10 / 25 + 30; }

// The text helpers write nothing while no text is wanted (the play text: while no window shows
// it).
inline void LogRef(CGameWindowDlg& g, int side, int entry) {
    if (g.m_buildText) g.AppendTag(g.m_logLine, sizeof g.m_logLine, side, entry);
}
inline void TextRef(CGameWindowDlg& g, int side, int entry) {
    if (g.m_showText) g.AppendTag(g.m_playText, sizeof g.m_playText, side, entry);
}
inline void LogSpot(CGameWindowDlg& g, int spot) {
    if (!g.m_buildText) return;
    char text[8];
    g.FormatFieldSpot(spots::Clamp(spot, 0, 100), text);
    APPEND(g.m_logLine, text);
}
// The log line without its 21-character play header goes to the play text.
inline void LogLineToTextAfterHeader(CGameWindowDlg& g) {
    if (!g.m_showText) return;
    const size_t len = std::strlen(g.m_logLine);
    APPEND(g.m_playText, g.m_logLine + (len < 21 ? len : 21));
}
inline bool LateInHalf(const CGameWindowDlg& g) { return (g.m_period == 2 || g.m_period >= 4) && g.m_minutes < 2; }

// A fake kick: the sentence goes to the play text and straight to the log.
inline void FakeSentence(CGameWindowDlg& g, const char* text) {
    Show(g, text);
    if (g.m_writeLog == 1) g.m_logic.PutString(text, g.m_logFile);
}
// The computer's chance (per cent) of faking a kick; divideWhenAhead applies to punts.
int FakeChance(const CGameWindowDlg& g, bool divideWhenAhead);
// Run or pass for a fake kick (the play choosers set the call): the user's call decides, else
// a run with odds 1 in (n + 1) by the yards to go (under 3, under 8, under 14; 0 = never).
void CallFake(CGameWindowDlg& g, int& fake, int smallOdds, int midOdds, int largeOdds);

// Kick returns (KickReturns.cpp). K is the kicking side, R the returning side.
// A foul marked on a kick or its return, after which the ball belongs to newPossession.
void FlagFoulOnReturn(CGameWindowDlg& g, int side, int code, int newPossession);
// Yards of a return from the landing spot, redrawn while it would end short of the returner's
// reachOwn-yard line; after many draws it ends on that line.
int DrawReturnYards(int mean, int spread, int landing, int R, int reachOwn);
// Where a return ends: a breakaway or a run past the kicking side's goal line is a touchdown
// (yards cut to the goal line); otherwise it stops at the returner's 1 at the deepest.
int ReturnEnd(int landing, int R, bool breakaway, int& yards, bool& touchdown);
// "... returned the ball N yards to the X." on the log line and the play text.
void ReturnSentence(CGameWindowDlg& g, int R, int returnerEntry, int yards, bool touchdown, int end);
// " Tackled by X." on the log line, "Tackled by X." on a line of the play text.
void TackleSentence(CGameWindowDlg& g, int K, int tacklerEntry);
struct ReturnFumbleOdds {
    int yardsMean;  // mean of the fumble return
    int allTheWayBelow;  // a draw (per mille) below this takes it all the way
    bool tackleOnOwnLine;  // the play text gives the tackle a line of its own
};
// A fumble by the returner at `end`: recovery, the runback, its tackler and its sentence.
// Fills the fumble words of a KickoffResult or PuntResult; returns the side holding the ball.
template <class KickResult>
int ReturnFumble(CGameWindowDlg& g, KickResult& r, int end, const ReturnFumbleOdds& odds);
struct ReturnStatWords {
    int returns, yards, touchdowns;
};
// The returner's, tacklers' and recoverers' statistics and the team totals of a return.
template <class KickResult>
void CreditReturn(CGameWindowDlg& g, const KickResult& r, const ReturnStatWords& words);
// A return or fumble-return touchdown: the scoring line (returnWords after the yards), the
// points and the try. Nothing without a touchdown.
template <class KickResult>
void ScoreReturnTouchdown(CGameWindowDlg& g, const KickResult& r, const char* returnWords);

}  // namespace kicks
