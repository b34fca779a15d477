#include "controls/MarrBtn.h"

#include <cstdlib>

#include "platform/Gdi.h"

CMarrBtn::CMarrBtn() = default;
CMarrBtn::~CMarrBtn() = default;

BOOL CMarrBtn::SetUp(UINT id, CWnd* parent, COLORREF face, COLORREF text, COLORREF disabled,
                     int bevel) {
    if (!SubclassDlgItem(id, parent)) return FALSE;
    m_crFace = face;
    m_crText = text;
    m_crDisabled = disabled;
    m_nBevel = bevel;
    return TRUE;
}

// A plain drawing: face, frame and caption (or lamp); the pressed look when latched or held.
void CMarrBtn::DrawItem(LPDRAWITEMSTRUCT dis) {
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect rect = dis->rcItem;
    UINT state = dis->itemState;
    char text[512];
    GetWindowText(text, sizeof text);
    if (m_nStyle == 99) {
        FillFace(dc, rect, m_crFace);
        DrawRoundLight(dc, rect, (state & ODS_SELECTED) ? TRUE : FALSE);
        return;
    }
    bool pressed = m_nMode == 2 || (state & ODS_SELECTED);
    COLORREF caption = (state & ODS_DISABLED) ? m_crDisabled : m_crText;
    FillFace(dc, rect, m_crFace);
    DrawBevel(dc, rect, pressed ? -1 : m_nBevel);
    DrawContent(dc, rect, text, pressed ? m_crText : caption);
    if ((state & ODS_FOCUS) && m_nMode == 0) {
        CRect focus = rect;
        focus.DeflateRect(4, 4);
        dc->DrawFocusRect(&focus);
    }
}

void CMarrBtn::FillFace(CDC* dc, CRect rect, COLORREF color) {
    CBrush brush(color);
    dc->FillRect(&rect, &brush);
}

void CMarrBtn::DrawBevel(CDC* dc, CRect rect, int depth) {
    int rings = std::abs(depth);
    for (int i = 0; i < rings; ++i) {
        COLORREF light, dark;
        if (rings == 1) {
            light = RGB(255, 255, 255);
            dark = RGB(128, 128, 128);
        } else {
            int d = 255 / (i + 2), l = 63 / (i + 1) + 192;
            light = RGB(l, l, l) | 0x02000000;
            dark = RGB(d, d, d) | 0x02000000;
        }
        COLORREF topLeft = depth > 0 ? light : dark;
        COLORREF bottomRight = depth > 0 ? dark : light;
        if (depth < 0 && rings >= 2 && i == rings - 1) bottomRight = RGB(1, 1, 1);
        DrawLine(dc, rect.left, rect.top, rect.right, rect.top, topLeft);
        DrawLine(dc, rect.left, rect.top, rect.left, rect.bottom, topLeft);
        DrawLine(dc, rect.left + 1, rect.bottom - 1, rect.right, rect.bottom - 1, bottomRight);
        DrawLine(dc, rect.right - 1, rect.top + 1, rect.right - 1, rect.bottom, bottomRight);
        rect.DeflateRect(1, 1);
    }
}

void CMarrBtn::DrawContent(CDC* dc, CRect rect, const char* text, COLORREF color) {
    COLORREF old = dc->SetTextColor(color);
    dc->SetBkMode(TRANSPARENT);
    if (m_nStyle == 0) {
        dc->DrawText(text ? text : "", &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc->SetTextColor(old);
        return;
    }
    dc->SetTextColor(old);
    static const COLORREF lit[] = {RGB(63, 63, 63), RGB(191, 0, 0), RGB(47, 47, 255), RGB(15, 175, 15)};
    static const COLORREF dark[] = {RGB(15, 15, 15), RGB(143, 0, 0), RGB(47, 47, 127), RGB(15, 143, 15)};
    COLORREF lamp = RGB(0, 0, 0);
    if (m_nStyle >= 1 && m_nStyle <= 4) lamp = m_nMode == 1 ? lit[m_nStyle - 1] : dark[m_nStyle - 1];
    rect.DeflateRect(4, 4);
    {
        CPen pen(PS_SOLID, 1, color);
        CBrush brush(color);
        CPen* oldPen = dc->SelectObject(&pen);
        CBrush* oldBrush = dc->SelectObject(&brush);
        dc->Ellipse(&rect);
        dc->SelectObject(oldPen);
        dc->SelectObject(oldBrush);
    }
    rect.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, lamp);
    CBrush brush(lamp);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(&rect);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CMarrBtn::DrawRoundLight(CDC* dc, CRect rect, BOOL pressed) {
    int r = m_nLightRed, g = m_nLightGreen, b = m_nLightBlue;
    if (pressed) {
        r = static_cast<int>(r * 0.73);
        g = static_cast<int>(g * 0.73);
        b = static_cast<int>(b * 0.73);
    }
    rect.DeflateRect(2, 2);
    CPen pen(PS_SOLID, 1, RGB(r, g, b));
    CBrush brush(RGB(r, g, b));
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(&rect);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
}

void CMarrBtn::DrawLine(CDC* dc, int x1, int y1, int x2, int y2, COLORREF color) {
    CPen pen(PS_SOLID, 1, color);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SelectObject(old);
}
