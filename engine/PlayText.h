#pragma once
// Appends to the log line and the play text that write nothing while nobody reads them. The log
// line carries the play-by-play, read by the log file and the window (m_buildText), and the
// scoring lines, read by the box score alone (m_writeBox); the play text is read by the window
// alone (m_showText). A quick game without files reads none of them, so its plays skip measuring
// and copying their sentences. The text never decides a draw: callers make the same draws
// either way.
#include "engine/GameWindowDlg.h"

namespace playtext {

// Starts the log line afresh with `text`.
inline void StartLog(CGameWindowDlg& g, const char* text) {
    if (g.m_buildText) SET_TEXT(g.m_logLine, text);
}
inline void Log(CGameWindowDlg& g, const char* text) {
    if (g.m_buildText) APPEND(g.m_logLine, text);
}
inline void LogInt(CGameWindowDlg& g, int value) {
    if (g.m_buildText) APPEND_INT(g.m_logLine, value);
}
inline void LogYards(CGameWindowDlg& g, int yards) {
    if (g.m_buildText) g.AppendYards(g.m_logLine, sizeof g.m_logLine, yards);
}
inline void Show(CGameWindowDlg& g, const char* text) {
    if (g.m_showText) APPEND(g.m_playText, text);
}
// A scoring line's words after its opening (scoring::ScoringPrefix).
inline void Box(CGameWindowDlg& g, const char* text) {
    if (g.m_writeBox == 1) APPEND(g.m_logLine, text);
}
inline void BoxInt(CGameWindowDlg& g, int value) {
    if (g.m_writeBox == 1) APPEND_INT(g.m_logLine, value);
}
// The whole log line, as it stands, to the play text.
inline void ShowLog(CGameWindowDlg& g) {
    if (g.m_showText) APPEND(g.m_playText, g.m_logLine);
}

}  // namespace playtext
