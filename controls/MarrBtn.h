#pragma once
// CMarrBtn: the owner-drawn push button of every screen. A flat face in the button colour,
// a bevelled frame of grey lines, and either the caption or a coloured lamp; mode 2 shows it
// held down (the chosen member of a row of option buttons); style 99 paints a round light.
#include "platform/Button.h"

class CDC;

class CMarrBtn : public CButton {
public:
    CMarrBtn();
    ~CMarrBtn() override;

    // 0 caption button; 1-4 lamp button (lamp colour by style); other positive values a lamp
    // with a black lamp; 99 round light.
    int m_nStyle = 0;
    // How the button shows its state (m_nMode).
    enum Mode {
        kModeNormal = 0,  // a push button with its focus rectangle
        kModeUnlatched = 1,  // an option not chosen; a lamp button's lamp lit
        kModeLatched = 2,  // the chosen option of a row: drawn held down
    };
    int m_nMode = kModeNormal;
    // A member of a row of options: latched when chosen, else shown unlatched.
    void SetLatched(bool chosen) { m_nMode = chosen ? kModeLatched : kModeUnlatched; }
    // Base colour of the round light (style 99); black until the screen sets it.
    int m_nLightRed = 0;
    int m_nLightGreen = 0;
    int m_nLightBlue = 0;

    // Takes over the parent's button with the id and keeps the colours and bevel depth;
    // FALSE (nothing stored) when the parent has no such child.
    BOOL SetUp(UINT id, CWnd* parent, COLORREF face, COLORREF text, COLORREF disabled, int bevel);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetFaceColor() const { return m_crFace; }
    COLORREF GetDisabledColor() const { return m_crDisabled; }
    int GetBevelDepth() const { return m_nBevel; }

    void DrawItem(LPDRAWITEMSTRUCT dis) override;

    void FillFace(CDC* dc, CRect rect, COLORREF color);
    void DrawBevel(CDC* dc, CRect rect, int depth);
    void DrawContent(CDC* dc, CRect rect, const char* text, COLORREF color);
    void DrawRoundLight(CDC* dc, CRect rect, BOOL pressed);
    void DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color);

protected:
    COLORREF m_crText = 0;
    COLORREF m_crFace = 0;
    COLORREF m_crDisabled = 0;
    int m_nBevel = 0;
};
