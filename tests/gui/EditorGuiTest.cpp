// The editor in real windows: its main window and screens show what the model draws (the list
// tiles from the editor's own pictures among it), the keyboard reaches the commands, and a
// player typed into Player Information lands in the file.
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "editor/program/ChoosePlayerDlg.h"
#include "editor/program/MiscDataDlg.h"
#include "editor/program/PlayerEditorDlg.h"
#include "editor/program/PlayerFileStatsDlg.h"
#include "editor/program/PlayerInfoDlg.h"
#include "editor/program/PlayerRatingsDlg.h"
#include "platform/ComboBox.h"
#include "platform/DC.h"
#include "platform/wx/WxBackend.h"
#include "GuiScript.h"
#include "GuiSuite.h"
#include "ScreenCheck.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace {

class EditorGui : public GuiSuite<EditorTest> {
protected:
    void SetUp() override {
        GuiSuite::SetUp();
        if (IsSkipped()) return;
        // The editor's own pictures, which it finds in the installation.
        ClearRegisteredPictures();
        std::filesystem::create_directories(PathJoin(install, "pictures"));
        std::filesystem::copy(QRV_PICTURE_DIR "/editor", PathJoin({install, "pictures", "editor"}));
    }
};

// The dialog of type T once it is on the screen (the picture waits for that: taking pictures
// of a dialog still being mapped keeps it from coming up).
template <class T>
bool OnScreen(T*& dlg) {
    dlg = ShownDialog<T>();
    return dlg && wxui::WindowOf(dlg) && wxui::WindowOf(dlg)->IsShownOnScreen();
}

// The window has the keyboard again (keys typed before the window manager gave it back go
// nowhere).
bool Active(const CWnd* wnd) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxui::WindowOf(wnd));
    return top && top->IsActive();
}

// Drawn on the screen as the model draws it, and the picture saved.
bool DrawnAndShot(const CWnd* dlg, const std::string& png, double* match = nullptr) {
    const wxImage shot = wxui::CaptureScreen();
    const double m = MatchWithModel(shot, dlg);
    if (match) *match = m;
    if (m < 0.99) return false;
    wxRect r = wxui::WindowOf(dlg)->GetScreenRect().Intersect(wxRect(0, 0, shot.GetWidth(), shot.GetHeight()));
    shot.GetSubImage(r).SaveFile(ShotPath(png), wxBITMAP_TYPE_PNG);
    return true;
}

// The grounds of the position and pick-number tiles.
const COLORREF kPositionGround = RGB(127, 223, 231);
const COLORREF kPickGround = RGB(31, 47, 143);

TEST_F(EditorGui, EveryScreenShowsAsTheModelDrawsItAndTheKeysReachTheCommands) {
    CPlayerEditorDlg main;
    CPlayerInfoDlg* info = nullptr;
    CChoosePlayerDlg* choose = nullptr;
    CMiscDataDlg* misc = nullptr;
    CPlayerFileStatsDlg* stats = nullptr;
    bool focusOnAdd = false;
    double positionsMatch = 0, pickMatch = 0, positionTile = 0, pickTile = 0;
    std::string count;
    GuiScript script;
    script.onFailure = [&] {
        wxui::CaptureScreen().SaveFile(ShotPath("editor-failure.png"), wxBITMAP_TYPE_PNG);
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<CDialog*>(wxui::ModelOf(w))) d->EndDialog(IDCANCEL);
    };
    script
        .Then("the main window shows as it draws", nullptr,
              [&] {
                  focusOnAdd = CWnd::GetFocus() == main.GetDlgItem(CPlayerEditorDlg::IDC_ADD_TO_PLAYER_POOL);
                  return wxui::WindowOf(&main) && DrawnAndShot(&main, "editor-main.png");
              })
        .Then(
            "Alt+A opens Player Information for a new player", [&] { AltKey(&main, 'A'); },
            [&] { return OnScreen(info); })
        .Then("it shows as it draws", nullptr, [&] { return DrawnAndShot(info, "editor-info.png"); })
        .Then(
            "a first name typed into its field",
            [&] {
                // Keys typed reach the field once the toolkit has them: one field at a time, each
                // chosen without a click.
                info->GetDlgItem(CPlayerInfoDlg::IDC_FIRST_NAME)->SetFocus();
                wxUIActionSimulator().Text("Dee");
            },
            [&] { return info->GetDlgItemText(CPlayerInfoDlg::IDC_FIRST_NAME) == "Dee"; })
        .Then(
            "and a last name",
            [&] {
                info->GetDlgItem(CPlayerInfoDlg::IDC_LAST_NAME)->SetFocus();
                wxUIActionSimulator().Text("Prospect");
            },
            [&] { return info->GetDlgItemText(CPlayerInfoDlg::IDC_LAST_NAME) == "Prospect"; })
        .Then(
            "Return stores the player", [&] { SendKey(info, WXK_RETURN, wxEVT_CHAR_HOOK); },
            [&] {
                count = main.GetDlgItemText(CPlayerEditorDlg::IDC_PLAYER_COUNT);
                return ShownDialog<CPlayerInfoDlg>() == nullptr && count == "1" && Active(&main);
            })
        .Then(
            "Alt+E opens Choose Player", [&] { AltKey(&main, 'E'); }, [&] { return OnScreen(choose); })
        .Then("it shows as it draws, the position tiles too", nullptr,
              [&] {
                  if (!DrawnAndShot(choose, "editor-choose.png")) return false;
                  const wxImage shot = wxui::CaptureScreen();
                  const CWnd* positions = choose->GetDlgItem(CChoosePlayerDlg::IDC_POSITIONS);
                  positionsMatch = MatchWithModel(shot, positions);
                  positionTile = ShareOf(shot, wxui::WindowOf(positions)->GetScreenRect(), kPositionGround);
                  return positionsMatch > 0.99;
              })
        .Then(
            "Escape closes it", [&] { SendKey(choose, WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CChoosePlayerDlg>() == nullptr && Active(&main); })
        .Then(
            "Alt+M opens the league settings", [&] { AltKey(&main, 'M'); }, [&] { return OnScreen(misc); })
        .Then("they show as they draw, the pick tiles too", nullptr,
              [&] {
                  if (!DrawnAndShot(misc, "editor-settings.png")) return false;
                  const wxImage shot = wxui::CaptureScreen();
                  const CWnd* pick = misc->GetDlgItem(CMiscDataDlg::PickListId(12));
                  pickMatch = MatchWithModel(shot, pick);
                  pickTile = ShareOf(shot, wxui::WindowOf(pick)->GetScreenRect(), kPickGround);
                  return pickMatch > 0.99;
              })
        .Then(
            "Escape closes them", [&] { SendKey(misc, WXK_ESCAPE, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CMiscDataDlg>() == nullptr && Active(&main); })
        .Then(
            "Alt+P opens the statistics", [&] { AltKey(&main, 'P'); }, [&] { return OnScreen(stats); })
        .Then("they show as they draw, their one button in its place", nullptr,
              [&] { return DrawnAndShot(stats, "editor-statistics.png"); })
        .Then(
            "Return closes them", [&] { SendKey(stats, WXK_RETURN, wxEVT_CHAR_HOOK); },
            [&] { return ShownDialog<CPlayerFileStatsDlg>() == nullptr; })
        .Then(
            "the window closes", [&] { main.EndDialog(IDCANCEL); }, [&] { return !main.GetSafeHwnd(); });
    script.Begin();
    main.DoModal();
    ASSERT_EQ(script.Failure(), "");
    EXPECT_TRUE(focusOnAdd);
    EXPECT_EQ(count, "1");
    const CPlayerFile& file = main.Session().m_file;
    EXPECT_EQ(file.FirstName(0), "Dee");
    EXPECT_EQ(file.LastName(0), "Prospect");
    EXPECT_EQ(file.m_players[0].Id(), 1);
    EXPECT_GT(positionsMatch, 0.99);
    EXPECT_GT(pickMatch, 0.99);
    // The tiles came from the editor's pictures: a position label in the closed position list,
    // a pick number in the pick's list.
    EXPECT_GT(positionTile, 0.02);
    EXPECT_GT(pickTile, 0.02);
}

// A closed list draws its entry beside its 16-pixel arrow, inside a 2-pixel frame and 2 pixels
// of margin each side: in the toolkit's own font every entry of the ratings lists, the play
// styles among them, shows whole, and so does each list's caption.
TEST_F(EditorGui, TheRatingsListsShowEveryEntryWhole) {
    CPlayerRatingsDlg qb;
    qb.m_nPosition = 1;
    std::vector<std::string> cut;
    int lists = 0;
    GuiScript script;
    script.onFailure = [&] { qb.EndDialog(IDCANCEL); };
    script
        .Then("the quarterback's ratings are on the screen", nullptr,
              [&] { return wxui::WindowOf(&qb) && wxui::WindowOf(&qb)->IsShownOnScreen(); })
        .Then(
            "each list's entries measured, and the screen closed",
            [&] {
                for (int r = 0; r < CPlayerRatingsDlg::kRows; ++r) {
                    auto* list = static_cast<CComboBox*>(qb.GetDlgItem(CPlayerRatingsDlg::RowListId(r)));
                    if (!list->IsWindowVisible()) continue;
                    ++lists;
                    CClientDC dc(list);
                    if (CFont* font = list->GetFont()) dc.SelectObject(font);
                    CRect box;
                    list->GetClientRect(&box);
                    for (int i = 0; i < list->GetCount(); ++i) {
                        const std::string text = list->GetLBText(i);
                        if (dc.GetTextExtent(text).cx > box.Width() - 24) cut.push_back(text);
                    }
                    // The captions beside them keep their one line.
                    CWnd* caption = qb.GetDlgItem(CPlayerRatingsDlg::RowCaptionId(r));
                    CRect label;
                    caption->GetClientRect(&label);
                    if (dc.GetTextExtent(caption->GetWindowText()).cx > label.Width())
                        cut.push_back(caption->GetWindowText());
                }
                qb.EndDialog(IDCANCEL);
            },
            [&] { return !qb.GetSafeHwnd(); });
    script.Begin();
    qb.DoModal();
    ASSERT_EQ(script.Failure(), "");
    EXPECT_EQ(lists, 21);
    EXPECT_TRUE(cut.empty()) << '"' << (cut.empty() ? "" : cut.front()) << "\" is cut short";
}

}  // namespace
