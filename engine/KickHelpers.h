#pragma once
// Small helpers shared by the kicking plays (kickoffs, punts, field goals).
#include <cstring>

#include "engine/GameWindowDlg.h"
#include "engine/PlaySpots.h"

namespace kicks {

// Foul factor of a side on kicks and returns: trunc(team word 1234 / 2.5) + 30.
inline int PenaltyFactor(const CGameWindowDlg& g, int side) { return g.TW(g.m_sideTeam[side], 1234) * 10 / 25 + 30; }

inline void LogRef(CGameWindowDlg& g, int side, int entry) { g.AppendTag(g.m_logLine, sizeof g.m_logLine, side, entry); }
inline void TextRef(CGameWindowDlg& g, int side, int entry) { g.AppendTag(g.m_playText, sizeof g.m_playText, side, entry); }
inline void LogSpot(CGameWindowDlg& g, int spot) {
    char text[8];
    g.FormatFieldSpot(spots::Clamp(spot, 0, 100), text);
    APPEND(g.m_logLine, text);
}
// The log line without its 21-character play header goes to the play text.
inline void LogLineToTextAfterHeader(CGameWindowDlg& g) {
    const size_t len = std::strlen(g.m_logLine);
    APPEND(g.m_playText, g.m_logLine + (len < 21 ? len : 21));
}
inline int PeriodSlot(int period) { return period > 8 ? 8 : period < 0 ? 0 : period; }
inline bool LateInHalf(const CGameWindowDlg& g) { return (g.m_period == 2 || g.m_period >= 4) && g.m_minutes < 2; }

// Box-score scoring line: mark of the scoring side, period clock, abbreviation and " - ".
inline void ScoringPrefix(CGameWindowDlg& g, int side) {
    char clock[16];
    g.FormatPeriodClock(clock);
    SET_TEXT(g.m_logLine, side == 1 ? "*" : "$");
    APPEND(g.m_logLine, clock);
    APPEND(g.m_logLine, g.m_sideAbbrev[side]);
    APPEND(g.m_logLine, " - ");
}
inline void AppendFullName(CGameWindowDlg& g, int entry) {
    char first[19], last[21];
    const int p = g.Entry(entry)[kPlayer];
    APPEND(g.m_logLine, g.FirstName(p, first));
    APPEND(g.m_logLine, " ");
    APPEND(g.m_logLine, g.LastName(p, last));
}
inline void WriteScoringLine(CGameWindowDlg& g) {
    g.WriteBoxLine(g.m_logLine);
    g.m_logLine[0] = 0;
}
inline void AddPoints(CGameWindowDlg& g, int side, int points) {
    g.m_score[side] += points;
    g.m_periodPoints[side][PeriodSlot(g.m_period)] += points;
}
// A fake kick: the sentence goes to the play text and straight to the log.
inline void FakeSentence(CGameWindowDlg& g, const char* text) {
    APPEND(g.m_playText, text);
    if (g.m_writeLog == 1) g.m_logic.PutString(text, g.m_logFile);
}
// The computer's chance (per cent) of faking a kick; divideWhenAhead applies to punts.
int FakeChance(const CGameWindowDlg& g, bool divideWhenAhead);
// Run or pass for a fake kick (the play choosers set the call): the user's call decides, else
// a run with odds 1 in (n + 1) by the yards to go (under 3, under 8, under 14; 0 = never).
void CallFake(CGameWindowDlg& g, int& fake, int smallOdds, int midOdds, int largeOdds);

}  // namespace kicks
