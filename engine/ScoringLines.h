#pragma once
// Scoring: the box-score scoring line and the points on the scoreboard, for every play that
// scores.
#include "engine/GameWindowDlg.h"

namespace scoring {

// Opens the scoring line in m_logLine: mark of the scoring side, period clock, abbreviation, " - ".
// The scoring lines are built only for a box score being written (see playtext::Box).
void ScoringPrefix(CGameWindowDlg& g, int side);
// "First Last" of a roster entry on m_logLine.
void AppendFullName(CGameWindowDlg& g, int entry);
// The scoring line to the box score; m_logLine is emptied.
void WriteScoringLine(CGameWindowDlg& g);
// Points to a side's score and to its column of the period the game is in.
void AddPoints(CGameWindowDlg& g, int side, int points);

}  // namespace scoring
