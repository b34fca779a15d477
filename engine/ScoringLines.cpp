// Scoring lines and points, shared by every play that scores.
#include "engine/ScoringLines.h"

namespace scoring {

namespace {
// Periods past the eighth share its column.
int PeriodSlot(int period) { return period > 8 ? 8 : period < 0 ? 0 : period; }
}  // namespace

// Only the box score reads the lines: a game that writes none builds none.
void ScoringPrefix(CGameWindowDlg& g, int side) {
    if (g.m_writeBox != 1) return;
    char clock[16];
    g.FormatPeriodClock(clock);
    SET_TEXT(g.m_logLine, side == 1 ? "*" : "$");
    APPEND(g.m_logLine, clock);
    APPEND(g.m_logLine, g.m_sideAbbrev[side]);
    APPEND(g.m_logLine, " - ");
}

void AppendFullName(CGameWindowDlg& g, int entry) {
    if (g.m_writeBox != 1) return;
    char first[19], last[21];
    const int p = g.Entry(entry)[kPlayer];
    APPEND(g.m_logLine, g.FirstName(p, first));
    APPEND(g.m_logLine, " ");
    APPEND(g.m_logLine, g.LastName(p, last));
}

void WriteScoringLine(CGameWindowDlg& g) {
    g.WriteBoxLine(g.m_logLine);
    g.m_logLine[0] = 0;
}

void AddPoints(CGameWindowDlg& g, int side, int points) {
    g.m_score[side] += points;
    g.m_periodPoints[side][PeriodSlot(g.m_period)] += points;
}

}  // namespace scoring
