#pragma once
// The two text files of a game, the play-by-play log (.qlg) and the box score (.qbx): created
// when the window starts, headed at once, filled by the engine during the game and finished
// after the final whistle. Every line ends in "\r\n" and may begin with a style character the
// game-text viewer reads: "#" title, "!" heading, "*" the visitor (side 1), "$" the home side
// (side 0).
#include "engine/GameWindowDlg.h"

#include <vector>

namespace GameFiles {

// Builds the two paths and, for each file whose write flag is 1, creates it and writes its
// header lines. A file that cannot be created (or whose number is not eight digits) is
// reported and its flag cleared; the game is played without it.
void Open(CGameWindowDlg& g);
// The weather line ("\r\nWeather: ... degrees, fair") with its ending, to both files.
void WriteWeather(CGameWindowDlg& g, const char* line);
// Flushes and closes the log. A file that could not be written whole has its flag cleared, so
// that the week driver does not index it.
void CloseLog(CGameWindowDlg& g);
// Writes the box-score tables, then flushes and closes the box score (same rule).
void FinishBoxScore(CGameWindowDlg& g);
// The whole post-game order: most valuable player, the league's records, the log closed, the
// box score finished. The period counter stands at the last period played. `sidePlayers`, when
// given, holds every player of both sides in table order (PostGame::UpdateLeague).
void AfterGame(CGameWindowDlg& g, const std::vector<int>* sidePlayers = nullptr);

// The header texts, for tests and the viewer's checks.
void FormatCrowdLine(char* out, size_t size, int sold, int seats, bool shortForm = false);

}  // namespace GameFiles

// Game day's side of the window's hooks: the text files and the post-game work. A watched
// window's hooks derive from it and add the screen steps.
class CGameDayHooks : public CGameWindowHooks {
public:
    void OpenGameFiles(CGameWindowDlg& g) override { GameFiles::Open(g); }
    void WriteWeatherLine(CGameWindowDlg& g, const char* line) override { GameFiles::WriteWeather(g, line); }
    void AfterGame(CGameWindowDlg& g) override { GameFiles::AfterGame(g, sidePlayers); }
    const std::vector<int>* SidePlayers() const override { return sidePlayers; }

    // Every player of both sides in table order, when the caller listed them; the game's
    // start-up and the post-game update then walk them in place of the league.
    const std::vector<int>* sidePlayers = nullptr;
};
