#pragma once
// The stadium scoreboard of a watched game, 538 x 222 pixels: both teams' names, scores and
// possession, the clock and period, down, distance and ball position, first downs, rushing and
// net passing yards, the time-outs used, a ball marker along the field and a 30-character
// message line. Everything is a cell copied out of one of two glyph sheets onto one of four
// stadium backgrounds; CScoreboard works out those cells from the game state (no window
// needed), CScoreboardView paints them.
#include <vector>

#include "engine/GameWindowDlg.h"
#include "platform/GdiObjects.h"
#include "platform/Wnd.h"

enum ScoreboardSheet : int { kBackgroundSheet, kLargeSheet, kSmallSheet };

// One copy: a piece of a sheet to a place on the scoreboard.
struct ScoreboardCell {
    int sheet;
    int srcX, srcY, width, height;
    int x, y;
};

class CScoreboard {
public:
    static constexpr int kWidth = 538, kHeight = 222;
    // Pictures: the four stadium backgrounds (219 + stadium), the large sheet (digits, markers,
    // arrows, the colon and the ball marker) and the small sheet (letters, digits, the
    // time-out dot and the team-name font).
    static constexpr UINT kFirstBackground = 219, kLargeSheetId = 223, kSmallSheetId = 224;
    static constexpr int kBlankGlyph = 99;

    // Letters 0-25 (either case), digits 26-35, ":" 36, "-" 37, "," 38, "'" 39, "." 40, else 99.
    static int Glyph(char c);
    // The colour words of the scoreboard elements for the game's stadium picture (two stadiums
    // draw the name styles with a coin flip).
    static void SetColors(CGameWindowDlg& g);
    // In the first period, while no game message holds the line, now and then a welcome: the
    // location, the attendance or the weather.
    static void PickWelcomeMessage(CGameWindowDlg& g);
    // m_marqueeLine: head and body (the body cut so both fit) centred in 30 characters.
    static void CenterMarqueeText(CGameWindowDlg& g);
    // Every cell of the picture but the background, in drawing order; the marquee in colour
    // row marqueeColor (0-3).
    static void Cells(const CGameWindowDlg& g, int marqueeColor, std::vector<ScoreboardCell>& out);
};

// The scoreboard control of the game window (a child window it paints itself).
class CScoreboardView : public CWnd {
public:
    CGameWindowDlg* m_pGame = nullptr;
    int m_nMarqueeColor = 0;
    // Loads the pictures of the game's stadium once; painting without them draws a plain panel.
    void LoadPictures();

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_background, m_large, m_small;
    bool m_bPictures = false;
    std::vector<ScoreboardCell> m_cells;
};
