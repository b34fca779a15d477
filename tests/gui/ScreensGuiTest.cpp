// The new-game options and the dispersal draft in real windows over a league built from the
// install folder: what the display shows is what the screens hold (rows, badges, captions,
// the legend, the draft log), and every control lies inside its dialog without overlapping
// another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "controls/MarrList.h"
#include "platform/Gdi.h"
#include "platform/Paths.h"
#include "platform/RangeCtrls.h"
#include "platform/RichEdit.h"
#include "platform/wx/WxBackend.h"
#include "storage/DispersalDraftDlg.h"
#include "storage/DraftValuation.h"
#include "storage/NewGameOptionsDlg.h"
#include "tools/screens/ScreenFixture.h"
#include "tools/screens/ScreenShots.h"
#include "GuiSuite.h"

#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace {

using screens::InkPixels;
using screens::ScreenRectOf;
using screens::ShareOf;

// Places of the template's controls that break the layout: outside the client area, or over
// another control. Group boxes hold controls and are left out of the overlap test; a combo
// box counts with its closed height.
std::vector<std::string> LayoutFaults(const CDialog& dlg) {
    struct Placed {
        CRect r;
        std::string name;
    };
    CRect client;
    dlg.GetClientRect(&client);
    std::vector<Placed> placed;
    std::vector<std::string> faults;
    for (CWnd* c : dlg.GetChildren()) {
        CRect r;
        c->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        const std::string name = std::to_string(c->GetDlgCtrlID()) + " \"" + c->GetWindowText() + "\"";
        if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom)
            faults.push_back(name + " lies outside the dialog");
        if (c->GetKind() == WndKind::Button && (c->GetStyle() & 0xF) == BS_GROUPBOX) continue;
        if (c->GetKind() == WndKind::ComboBox)
            if (wxWindow* w = wxui::WindowOf(c)) r.bottom = r.top + w->GetSize().y;
        for (const Placed& p : placed) {
            if (std::max(p.r.left, r.left) < std::min(p.r.right, r.right) &&
                std::max(p.r.top, r.top) < std::min(p.r.bottom, r.bottom))
                faults.push_back(name + " overlaps " + p.name);
        }
        placed.push_back({r, name});
    }
    return faults;
}

// Controls of the toolkit's own and sliders whose window is not where the model places them.
// Check boxes and radio buttons may grow a little about their middle (the toolkit draws them
// no smaller); combo boxes keep the toolkit's closed height and are left out.
std::vector<std::string> PlacementFaults(const CDialog& dlg) {
    std::vector<std::string> faults;
    for (CWnd* c : dlg.GetChildren()) {
        wxWindow* w = wxui::WindowOf(c);
        const WndKind kind = c->GetKind();
        if (!w ||
            (kind != WndKind::Slider && kind != WndKind::Edit && kind != WndKind::RichEdit && kind != WndKind::Button &&
             kind != WndKind::Progress))
            continue;
        CRect m;
        c->GetWindowRect(&m);
        const wxRect shown = w->GetScreenRect();
        const wxRect model(m.left, m.top, m.Width(), m.Height());
        const bool mayGrow = kind == WndKind::Button && (c->GetStyle() & 0xF) != BS_OWNERDRAW;
        const bool fits = shown == model ||
            (mayGrow && shown.x == model.x && shown.width == model.width && shown.y <= model.y &&
             shown.GetBottom() >= model.GetBottom() && shown.height <= model.height + 6);
        if (!fits)
            faults.push_back(std::to_string(c->GetDlgCtrlID()) + " shown at " + std::to_string(shown.x) + "," +
                             std::to_string(shown.y) + " " + std::to_string(shown.width) + "x" +
                             std::to_string(shown.height) + " instead of " + std::to_string(model.x) + "," +
                             std::to_string(model.y) + " " + std::to_string(model.width) + "x" +
                             std::to_string(model.height));
    }
    return faults;
}

// Pixels within `tolerance` (summed over red, green and blue) of a colour.
int PixelsNear(const wxImage& img, wxRect r, COLORREF c, int tolerance) {
    r.Intersect(wxRect(0, 0, img.GetWidth(), img.GetHeight()));
    int n = 0;
    for (int y = r.y; y <= r.GetBottom(); ++y)
        for (int x = r.x; x <= r.GetRight(); ++x) {
            const unsigned char* p = img.GetData() + 3 * (static_cast<size_t>(y) * img.GetWidth() + x);
            if (std::abs(p[0] - static_cast<int>(GetRValue(c))) + std::abs(p[1] - static_cast<int>(GetGValue(c))) +
                    std::abs(p[2] - static_cast<int>(GetBValue(c))) <=
                tolerance)
                ++n;
        }
    return n;
}

// Share of a picture's part that the screen shows unchanged at a place.
double SameShare(const wxImage& shot, wxPoint at, const wxImage& picture, wxRect part) {
    if (!picture.IsOk()) return 0;
    int same = 0;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            const int sx = at.x + x, sy = at.y + y;
            if (sx < 0 || sy < 0 || sx >= shot.GetWidth() || sy >= shot.GetHeight()) continue;
            const unsigned char* a = shot.GetData() + 3 * (static_cast<size_t>(sy) * shot.GetWidth() + sx);
            const unsigned char* b =
                picture.GetData() + 3 * (static_cast<size_t>(part.y + y) * picture.GetWidth() + part.x + x);
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) ++same;
        }
    return static_cast<double>(same) / (part.width * part.height);
}

wxRect CellOnScreen(CMarrList& list, int row, int column) {
    CRect r;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, r);
    wxWindow* w = wxui::WindowOf(&list);
    const wxPoint at = w ? w->ClientToScreen(wxPoint(r.left, r.top)) : wxPoint(-1, -1);
    return wxRect(at.x, at.y, r.Width(), r.Height());
}

class ScreensGui : public GuiSuite<> {
protected:
    void SetUp() override {
        GuiSuite::SetUp();
        if (IsSkipped()) return;
        install = BuildInstallFolder();
        if (!Paths::FileExists(PathJoin(install, "players.qdt"))) GTEST_SKIP() << "no install folder at " << install;
        SetPictureFolder(PathJoin(install, "pictures"));
        universe = std::string(QRV_SHOT_DIR) + "/screens-universe";
        std::filesystem::remove_all(universe);
        // A dark scheme: light text on dark faces, so that drawn text stands out from the faces.
        ASSERT_TRUE(fixture.StartUp(install, universe, 1)) << fixture.Error();
    }
    void TearDown() override { std::filesystem::remove_all(universe); }

    static std::string Shot(const char* name) { return std::string(QRV_SHOT_DIR) + "/" + name; }

    std::string install, universe;
    ScreenFixture fixture;
};

TEST_F(ScreensGui, NewGameOptionsAndDispersalDraftShowWhatTheyHold) {
    const ColorScheme& c = *fixture.Colors();

    // ---- New game options, a name typed and the preference draft chosen ----
    {
        CNewGameOptionsDlg dlg;
        fixture.Fill(dlg);
        screens::ShotRun run;
        run.png = Shot("screens-options.png");
        run.act = [&] {
            dlg.SetDlgItemText(CNewGameOptionsDlg::kFirstNameId, "Pat");
            dlg.SetDlgItemText(CNewGameOptionsDlg::kLastNameId, "Quill");
            dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CNewGameOptionsDlg::kDraftPreferenceId, BN_CLICKED), 0);
        };
        run.ready = [&] {
            if (!dlg.GetDlgItem(IDOK)->IsWindowEnabled() || dlg.m_nDraftMode != 2) return false;
            // Wait until every button shows as it paints (GUI tests may share the display).
            run.alsoDrawn.clear();
            for (CWnd* child : dlg.GetChildren())
                if (wxui::WindowOf(child) && child->GetKind() == WndKind::Button) run.alsoDrawn.push_back(child);
            return true;
        };
        std::vector<std::string> faults;
        std::string legendText;
        int buttons = 0;
        run.look = [&](const wxImage& shot) {
            faults = LayoutFaults(dlg);
            for (const std::string& f : PlacementFaults(dlg)) faults.push_back(f);
            // The names typed show in the edit colours (the theme's own look must not win).
            const wxRect first = ScreenRectOf(dlg.GetDlgItem(CNewGameOptionsDlg::kFirstNameId));
            EXPECT_GT(ShareOf(shot, first, c.buttonFace), 0.5);
            EXPECT_GT(PixelsNear(shot, first, c.buttonText, 30), 5);
            legendText = dlg.GetDlgItemText(CNewGameOptionsDlg::kLegendId);
            for (CWnd* child : dlg.GetChildren()) {
                if (child->GetKind() != WndKind::Button || (child->GetStyle() & 0xF) != BS_OWNERDRAW) continue;
                ++buttons;
                EXPECT_GT(InkPixels(shot, ScreenRectOf(child), c.buttonFace), 15)
                    << "no caption drawn on \"" << child->GetWindowText() << "\"";
            }
            // OK is enabled: its caption is in the button-text colour.
            EXPECT_GT(PixelsNear(shot, ScreenRectOf(dlg.GetDlgItem(IDOK)), c.buttonText, 30), 5);
            // The chosen team's name is drawn in the closed list.
            EXPECT_GT(InkPixels(shot, ScreenRectOf(dlg.GetDlgItem(CNewGameOptionsDlg::kTeamId)), c.stripe1), 40);
            // The legend (a static the dialog paints) holds three lines of help text.
            CRect legend;
            dlg.GetDlgItem(CNewGameOptionsDlg::kLegendId)->GetWindowRect(&legend);
            const wxRect legendRect(legend.left, legend.top, legend.Width(), legend.Height());
            EXPECT_GT(InkPixels(shot, legendRect, c.background), 600);
            const wxRect thirdLine(legendRect.x, legendRect.y + legendRect.height * 2 / 3, legendRect.width,
                                   legendRect.height / 3);
            EXPECT_GT(InkPixels(shot, thirdLine, c.background), 50) << "the legend's last line is not shown";
        };
        screens::RunAndShoot(dlg, run);
        ASSERT_EQ(run.failure, "") << "match " << run.match;
        EXPECT_EQ(buttons, 17);
        EXPECT_EQ(legendText, CNewGameOptionsDlg::LegendText(CNewGameOptionsDlg::kDraftPreferenceId));
        EXPECT_EQ(faults, std::vector<std::string>{});
    }

    // ---- The dispersal draft over a real league, then run to the user's first turn ----
    ASSERT_TRUE(fixture.BuildLeague(11)) << fixture.Error();
    LeagueBlocks& b = fixture.Blocks();
    CDispersalDraftDlg dlg;
    fixture.Fill(dlg);
    auto* list = dynamic_cast<CMarrList*>(dlg.GetDlgItem(CDispersalDraftDlg::kListId));
    screens::ShotRun opening;
    opening.png = Shot("screens-dispersal.png");
    opening.ready = [&] {
        opening.alsoDrawn.clear();
        for (CWnd* child : dlg.GetChildren())
            if (wxui::WindowOf(child) && (child->GetKind() == WndKind::Button || child->GetKind() == WndKind::ListView))
                opening.alsoDrawn.push_back(child);
        return true;
    };
    // The position badges as the install's picture strip holds them.
    const wxImage badges(PathJoin(install, "pictures/bmp151.bmp"), wxBITMAP_TYPE_BMP);
    ASSERT_TRUE(badges.IsOk());
    int freeQuarterbacks = 0, rows = 0, shownRows = 0, speedTicks = 0;
    double listMatch = 0;
    std::vector<std::string> faults;
    opening.look = [&](const wxImage& shot) {
        list = dynamic_cast<CMarrList*>(dlg.GetDlgItem(CDispersalDraftDlg::kListId));
        ASSERT_NE(list, nullptr);
        faults = LayoutFaults(dlg);
        for (const std::string& f : PlacementFaults(dlg)) faults.push_back(f);
        // The speed slider (0..10, ticks asked for) has a tick at every position, below its channel.
        const wxRect speed = ScreenRectOf(dlg.GetDlgItem(CDispersalDraftDlg::kSpeedId));
        speedTicks = 0;
        for (int x = speed.x; x <= speed.GetRight(); ++x)
            if (PixelsNear(shot, wxRect(x, speed.GetBottom() - 2, 1, 3), c.buttonText, 30) == 3) ++speedTicks;
        for (const PlayerRecord& p : b.players)
            if (p.IsFreeAgent() && PreferenceGroup(p.PositionGroup()) == 0) ++freeQuarterbacks;
        rows = list->GetItemCount();
        listMatch = screens::MatchWithModel(shot, list);
        // Every row the list has room for is striped and carries the name, the position badge
        // and the three numbers.
        CRect client;
        list->GetClientRect(&client);
        for (int row = 0; row < rows; ++row) {
            const wxRect name = CellOnScreen(*list, row, 0);
            const wxRect listRect = ScreenRectOf(list);
            if (name.GetBottom() > listRect.GetBottom()) break;
            ++shownRows;
            const COLORREF stripe = row % 2 == 0 ? c.stripe2 : c.stripe1;
            EXPECT_GT(ShareOf(shot, name, stripe), 0.4) << "row " << row;
            EXPECT_GT(InkPixels(shot, name, stripe), 30) << "row " << row << " shows no name";
            // The row's picture of the player's position group, and his position's badge.
            CRect icon;
            list->GetItemRect(row, &icon, LVIR_ICON);
            const wxPoint iconAt = wxui::WindowOf(list)->ClientToScreen(wxPoint(icon.left, icon.top));
            EXPECT_LT(ShareOf(shot, wxRect(iconAt.x, iconAt.y, 12, 12), stripe), 0.9)
                << "row " << row << " has no picture";
            const int position = std::atoi(list->GetItemText(row, 1).c_str());
            const wxRect badgeCell = CellOnScreen(*list, row, 1);
            EXPECT_GT(SameShare(shot, wxPoint(badgeCell.x + 6, badgeCell.y + 1), badges,
                                wxRect(position % 7 * 37, 48 + position / 7 * 12, 37, 12)),
                      0.95)
                << "row " << row << " does not show the badge of position " << position + 1;
            for (int col = 2; col <= 4; ++col)
                EXPECT_GT(InkPixels(shot, CellOnScreen(*list, row, col), stripe), 5) << "row " << row << " col " << col;
        }
        // Captions of the enabled buttons, and the next-choice text.
        for (CWnd* child : dlg.GetChildren()) {
            if (child->GetKind() == WndKind::Button && (child->GetStyle() & 0xF) == BS_OWNERDRAW &&
                child->IsWindowEnabled()) {
                EXPECT_GT(InkPixels(shot, ScreenRectOf(child), c.buttonFace), 15)
                    << "no caption drawn on \"" << child->GetWindowText() << "\"";
            }
        }
        CRect next;
        dlg.GetDlgItem(CDispersalDraftDlg::kNextChoiceId)->GetWindowRect(&next);
        EXPECT_GT(InkPixels(shot, wxRect(next.left, next.top, next.Width(), next.Height()), c.background), 40);

        // Full speed until the clock stops for the user's turn.
        if (auto* speed = dynamic_cast<CSliderCtrl*>(dlg.GetDlgItem(CDispersalDraftDlg::kSpeedId))) speed->SetPos(10);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CDispersalDraftDlg::kBeginId, BN_CLICKED), 0);
    };
    // The second stage, on the same open dialog: the log after the first picks.
    screens::ShotRun picks;
    picks.png = Shot("screens-dispersal-picks.png");
    picks.ready = [&] { return dlg.Draft() && dlg.Draft()->Pick() > 1 && !dlg.m_bRunning; };
    picks.limitMs = 15000;
    int logLines = 0, logInk = 0, bottomLine = -1;
    double logBackground = 0;
    picks.look = [&](const wxImage& shot) {
        auto* log = dynamic_cast<CRichEditCtrl*>(dlg.GetDlgItem(CDispersalDraftDlg::kLogId));
        ASSERT_NE(log, nullptr);
        logLines = log->GetLineCount();
        logInk = PixelsNear(shot, ScreenRectOf(log), dlg.m_crComputerPick, 60);
        // The log keeps its own background (not the dialog's answer) ...
        wxRect inside = ScreenRectOf(log);
        inside.Deflate(4);
        logBackground = ShareOf(shot, inside, log->GetBackgroundColor());
        // ... and shows the newest picks at its bottom.
        if (auto* text = dynamic_cast<wxTextCtrl*>(wxui::WindowOf(log))) {
            long at = -1, column = 0, line = 0;
            text->HitTest(wxPoint(8, text->GetClientSize().y - 10), &at);
            if (at >= 0 && text->PositionToXY(at, &column, &line)) bottomLine = static_cast<int>(line);
        }
    };
    screens::RunAndShoot(dlg, {&opening, &picks});
    ASSERT_EQ(opening.failure, "") << "match " << opening.match;
    ASSERT_EQ(picks.failure, "") << "match " << picks.match;

    EXPECT_EQ(rows, freeQuarterbacks);
    EXPECT_GT(shownRows, 10);
    EXPECT_GT(listMatch, 0.99);
    EXPECT_EQ(faults, std::vector<std::string>{});
    // One log line a pick made before the user's turn, drawn in the computer-pick colour.
    const int made = dlg.Draft()->Pick() - 1 + 32 * (dlg.Draft()->Round() - 1);
    EXPECT_GE(logLines, made);
    EXPECT_GT(logInk, 40 * made);
    EXPECT_GT(logBackground, 0.6);
    EXPECT_GE(bottomLine, logLines - 3) << "the log does not show its newest lines";
    EXPECT_EQ(speedTicks, 11);
}

}  // namespace
