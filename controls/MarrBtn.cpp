#include "controls/MarrBtn.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Gdi.h"

CMarrBtn::CMarrBtn() = default;
CMarrBtn::~CMarrBtn() = default;

BOOL CMarrBtn::SetUp(UINT id, CWnd* parent, COLORREF face, COLORREF text, COLORREF disabled, int bevel) {
    if (!SubclassDlgItem(id, parent)) return FALSE;
    m_crFace = face;
    m_crText = text;
    m_crDisabled = disabled;
    m_nBevel = bevel;
    return TRUE;
}

// Drawing. Every step selects its own pen or brush and puts the previous one back, so the
// device context leaves the button as it came in.

namespace {
// Lamp colours by style 1-4: lit (mode 1) and dark (any other mode).
const COLORREF kLampLit[] = {RGB(63, 63, 63), RGB(191, 0, 0), RGB(47, 47, 255), RGB(15, 175, 15)};
const COLORREF kLampDark[] = {RGB(15, 15, 15), RGB(143, 0, 0), RGB(47, 47, 127), RGB(15, 143, 15)};

void FilledEllipse(CDC* dc, const CRect& rect, COLORREF color) {
    CPen pen(PS_SOLID, 1, color);
    CBrush brush(color);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(&rect);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}
}  // namespace

void CMarrBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    const UINT state = dis->itemState;
    const CRect rect = dis->rcItem;
    CRect focus = rect;
    focus.DeflateRect(4, 4);

    // At most 511 characters of the caption are shown.
    char text[512] = "";
    if (GetSafeHwnd()) GetWindowText(text, sizeof text);

    if (m_nStyle == 99) {
        FillFace(dc, rect, m_crFace);
        DrawRoundLight(dc, rect, (state & ODS_SELECTED) ? TRUE : FALSE);
        return;
    }

    FillFace(dc, rect, m_crFace);
    DrawBevel(dc, rect, m_nBevel);
    DrawContent(dc, rect, text, m_crText);

    const bool pressed = m_nMode == kModeLatched || (state & ODS_SELECTED);
    // A button disabled while it has the focus keeps it, but takes no keys: it is drawn as a
    // disabled one, or it would look as if it answered them.
    if ((state & ODS_FOCUS) && !(state & ODS_DISABLED)) {
        if (m_nMode == kModeNormal) dc->DrawFocusRect(&focus);
        if (pressed) {
            // The pressed look paints over the first focus frame, so it is drawn once more.
            FillFace(dc, rect, m_crFace);
            DrawBevel(dc, rect, -1);
            DrawContent(dc, rect, text, m_crText);
            if (m_nMode == kModeNormal) dc->DrawFocusRect(&focus);
        }
        // The buttons of a row of options take the focus and Space presses them: the focus
        // frame shows which one the keys reach, drawn once over the look it ends with.
        if (m_nMode != kModeNormal) dc->DrawFocusRect(&focus);
    } else {
        if (state & ODS_DISABLED) DrawContent(dc, rect, text, m_crDisabled);
        if (pressed) {
            FillFace(dc, rect, m_crFace);
            DrawBevel(dc, rect, -1);
            DrawContent(dc, rect, text, m_crText);
        }
    }
}

void CMarrBtn::FillFace(CDC* dc, CRect rect, COLORREF color) {
    CBrush brush(color);
    dc->FillRect(&rect, &brush);
}

void CMarrBtn::DrawBevel(CDC* dc, CRect rect, int depth) {
    const int rings = std::abs(depth);
    for (int i = 0; i < rings; ++i) {
        COLORREF light, dark;
        if (rings == 1) {
            light = RGB(255, 255, 255);
            dark = RGB(128, 128, 128);
        } else {
            const int d = 255 / (i + 2);
            const int l = 63 / (i + 1) + 192;
            light = PALETTERGB(l, l, l);
            dark = PALETTERGB(d, d, d);
        }
        COLORREF topLeft = depth > 0 ? light : dark;
        COLORREF bottomRight = depth > 0 ? dark : light;
        // A deep sunken frame ends in a near-black inner edge.
        if (depth < 0 && rings >= 2 && i == rings - 1) bottomRight = RGB(1, 1, 1);
        DrawLine(dc, rect.left, rect.top, rect.right, rect.top, topLeft);
        DrawLine(dc, rect.left, rect.top, rect.left, rect.bottom, topLeft);
        DrawLine(dc, rect.left + 1, rect.bottom - 1, rect.right, rect.bottom - 1, bottomRight);
        DrawLine(dc, rect.right - 1, rect.top + 1, rect.right - 1, rect.bottom, bottomRight);
        rect.DeflateRect(1, 1);
    }
}

void CMarrBtn::DrawContent(CDC* dc, CRect rect, const char* text, COLORREF color) {
    const COLORREF oldColor = dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    if (m_nStyle == 0) {
        dc->DrawText(text ? text : "", &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->SetTextColor(oldColor);
        return;
    }
    dc->SetTextColor(oldColor);

    // A lamp: a rim in the given colour around the lamp colour; no caption.
    COLORREF lamp = RGB(0, 0, 0);
    if (m_nStyle >= 1 && m_nStyle <= 4)
        lamp = m_nMode == kModeUnlatched ? kLampLit[m_nStyle - 1] : kLampDark[m_nStyle - 1];
    rect.DeflateRect(4, 4);
    FilledEllipse(dc, rect, color);
    rect.DeflateRect(2, 2);
    FilledEllipse(dc, rect, lamp);
}

void CMarrBtn::DrawRoundLight(CDC* dc, CRect rect, BOOL pressed) {
    constexpr int kSteps = 40;
    int start[3] = {m_nLightRed, m_nLightGreen, m_nLightBlue};
    if (pressed)
        for (int& c : start) c = static_cast<int>(c * 0.73);

    // Forty shades from the base colour toward white.
    COLORREF shades[kSteps];
    int cur[3] = {start[0], start[1], start[2]};
    int step[3];
    for (int c = 0; c < 3; ++c) step[c] = (255 - start[c]) / kSteps;
    for (int k = 0; k < kSteps; ++k) {
        shades[k] = RGB(cur[0], cur[1], cur[2]);
        for (int c = 0; c < 3; ++c) cur[c] = std::min(cur[c] + step[c], 255);
    }

    rect.DeflateRect(2, 2);
    const int w = rect.Width();
    const int h = rect.Height();
    const int offX = static_cast<int>(w * 0.5);
    const int offY = static_cast<int>(h * 0.5);
    const int innerW = static_cast<int>(w * 0.95);
    const int innerH = static_cast<int>(h * 0.95);

    // Each ellipse is smaller and lighter than the one before, all centred alike.
    CRect ellipse = rect;
    for (int k = 1; k <= kSteps; ++k) {
        FilledEllipse(dc, ellipse, shades[k - 1]);
        const int ew = (kSteps + 1 - k) * (innerW - 3) / kSteps + 3;
        const int eh = std::max((kSteps + 1 - k) * (innerH - 3) / kSteps + 3, 1);
        ellipse.left = rect.left + offX - ew / 2;
        ellipse.top = rect.top + offY - eh / 2;
        ellipse.right = ellipse.left + ew;
        ellipse.bottom = ellipse.top + eh;
    }
}

void CMarrBtn::DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color) {
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SelectObject(old);
}
