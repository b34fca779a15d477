/*
 * Lays out the About box and draws the picture it shows. The two meet only through the number
 * IDC_ICON: the template's picture control names it, and RegisterUpdaterIcon registers the
 * finished bitmap under it, which the application does before it opens any window.
 */
#include "updater/InstallUpdateAboutDlg.h"

#include <cstdlib>

#include "platform/GdiObjects.h"

namespace {
const DialogTemplate kTemplate = {CInstallUpdateAboutDlg::IDD,
                                  "About the Updater",
                                  {0, 0, 200, 58},
                                  {"Arial", 8},
                                  {
                                      {CInstallUpdateAboutDlg::IDC_ICON,
                                       Ctl::Picture,
                                       {10, 10, 22, 22},
                                       PictureText<CInstallUpdateAboutDlg::IDC_ICON>()},
                                      {IDC_STATIC, Ctl::Static, {44, 16, 150, 8}, "The Vennick Edition Update Program"},
                                      {IDOK, Ctl::DefButton, {75, 38, 50, 14}, "OK", WS_TABSTOP},
                                  },
                                  DS_CENTER};

constexpr int kIconSize = 32;
}  // namespace

CInstallUpdateAboutDlg::CInstallUpdateAboutDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

// A box on a green field with a blue arrow pointing into it.
void RegisterUpdaterIcon() {
    BitmapData icon(kIconSize, kIconSize, RGB(255, 255, 255));
    // Points outside the bitmap are dropped. Pixels lie row by row, so (6, 18) is at 18 * 32 + 6 =
    // 582.
    auto set = [&](int x, int y, COLORREF c) {
        if (icon.Contains(x, y)) icon.pixels[static_cast<size_t>(y) * kIconSize + x] = c;
    };
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) {
            const bool edge = x < 2 || y < 2 || x >= kIconSize - 2 || y >= kIconSize - 2;
            set(x, y, edge ? RGB(15, 95, 31) : RGB(47, 143, 63));
        }
    // The box spans columns 6 to 25 and rows 18 to 27, with an outline one pixel wide.
    for (int y = 18; y < 28; ++y)
        for (int x = 6; x < 26; ++x)
            set(x, y, (y == 18 || y == 27 || x == 6 || x == 25) ? RGB(95, 55, 15) : RGB(191, 143, 79));
    for (int y = 4; y < 16; ++y)
        for (int x = 14; x < 18; ++x) set(x, y, RGB(31, 63, 223));
    // Each row of the arrowhead loses a pixel on both sides: row 14 covers columns 9 to 22, row 20
    // only 15 and 16. Its tip overlaps the box, so it must be drawn after it.
    for (int k = 0; k < 7; ++k)
        for (int x = 9 + k; x < 23 - k; ++x) set(x, 14 + k, RGB(31, 63, 223));
    RegisterPicture(CInstallUpdateAboutDlg::IDC_ICON, icon);
}
