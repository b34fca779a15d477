// The week scoreboard's links in real windows: with box scores and logs kept for the user's team
// only, one played stage leaves one game with links, on a row the user has not touched yet. One
// click on its Box icon opens the box score, one click on its Log icon the game log, each with
// its whole text. The viewer adds the file to its box a line at a time: the toolkit's box takes
// each line as added text, and is not filled again from the start per line (a log of a few
// hundred lines took seconds to show, so the first click seemed to do nothing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "app/LeagueServices.h"
#include "app/ShellResources.h"
#include "app/SimulationDlg.h"
#include "platform/RichEdit.h"
#include "platform/wx/WxBackend.h"
#include "platform/wx/WxControlParts.h"
#include "season/WeekScoreboardDlg.h"
#include "storage/GameTextViewerDlg.h"
#include "GuiLeague.h"
#include "GuiScript.h"
#include "ScreenCheck.h"
#include "ShellGuiTest.h"
#include "SimulationSteps.h"

#include <wx/textctrl.h>

namespace {

class ScoreboardLinksGui : public ShellGuiTest {
protected:
    static constexpr std::uint32_t kSeed = 20240611;
    // The league of the scoreboard test, with the user at the head of a team that plays in the
    // first stage.
    void BuildLeague() {
        CFootball& view = *View();
        ASSERT_TRUE(BuildLeagueInView(view, 0, kSeed));
        int user = -1;
        for (int t = 0; t < 32 && user < 0; ++t)
            if (view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(t, 0))].HasGame()) user = t;
        ASSERT_GE(user, 0);
        ASSERT_TRUE(BuildLeagueInView(view, user, kSeed));
        ASSERT_TRUE(view.m_blocks.schedule[static_cast<size_t>(ScheduleEntry::Index(user, 0))].HasGame());
        view.m_blocks.settings->SetGameLogs(1);
        view.m_blocks.settings->SetBoxScores(1);
        ShowLeagueLoaded(view);
    }
};

// The item of the list whose game carries the links (the user's game), or -1.
int LinkedItem(CWeekScoreboardDlg& board) {
    const std::vector<CWeekScoreboardDlg::GameRow> rows = board.Rows();
    for (int item = 0; item < board.m_list.GetItemCount(); ++item) {
        const size_t row = static_cast<size_t>(board.m_list.GetItemData(item));
        if (row < rows.size() && rows[row].box == 0 && rows[row].log == 1) return item;
    }
    return -1;
}

// Whether a caret shows at the insertion point of a text box: a thin upright stroke of the text's
// colour where the line begins with blanks on the box's background.
bool CaretDrawn(wxTextCtrl& box) {
    const wxPoint at = box.PositionToCoords(box.GetInsertionPoint());
    if (at == wxDefaultPosition) return false;
    const wxImage shot = wxui::CaptureScreen();
    const wxPoint screen = box.ClientToScreen(at);
    const wxColour back = box.GetBackgroundColour();
    const int line = box.GetCharHeight();
    for (int y = screen.y + line / 4; y < screen.y + line * 3 / 4; ++y)
        for (int x = screen.x - 1; x <= screen.x + 1; ++x) {
            if (x < 0 || y < 0 || x >= shot.GetWidth() || y >= shot.GetHeight()) continue;
            const int away = std::abs(shot.GetRed(x, y) - back.Red()) + std::abs(shot.GetGreen(x, y) - back.Green()) +
                std::abs(shot.GetBlue(x, y) - back.Blue());
            if (away > 200) return true;
        }
    return false;
}

TEST_F(ScoreboardLinksGui, OneClickOnAnIconOpensItsText) {
    BuildLeague();
    ASSERT_FALSE(HasFatalFailure());
    CFootball& view = *View();
    LeagueState& state = *view.m_blocks.state;
    CWnd* stageButton = Frame()->m_wndDlgBar.GetDlgItem(static_cast<int>(IDC_STAGE_BUTTON1));
    CWeekScoreboardDlg* board = nullptr;
    int item = -1;
    bool selectedBefore = true;
    std::string boxTitle, logTitle;
    // What one opening of the viewer showed.
    struct Opened {
        std::string caption;
        int lines = 0;
        int fillings = 0;  // the text box filled from its start
        bool sameText = false;  // the toolkit's box holds the model's text
        int shots = 0, caretShots = 0;  // screenshots of the insertion point, and those with a caret
    } box, log;
    // Opens the viewer with one click on the icon of `column`, and closes it again.
    auto oneClickOpens = [&](GuiScript& script, const char* what, int column, Opened& opened) {
        script
            .Then(
                what,
                [&, column] {
                    opened.fillings = RichTextFillings();
                    Click(CellPoint(board->m_list, item, column));
                },
                [&] {
                    CGameTextDlg* viewer = ShownDialog<CGameTextDlg>();
                    if (!viewer || !wxui::WindowOf(viewer)->IsShownOnScreen()) return false;
                    auto* text = static_cast<CRichEditCtrl*>(viewer->GetDlgItem(CGameTextDlg::kTextId));
                    auto* shown = dynamic_cast<wxTextCtrl*>(wxui::WindowOf(text));
                    if (!text || !shown) return false;
                    std::string model;
                    for (char c : text->GetWindowText())
                        if (c != '\r') model += c;
                    opened.caption = viewer->GetWindowText();
                    opened.lines = text->GetLineCount();
                    opened.fillings = RichTextFillings() - opened.fillings;
                    opened.sameText = shown->GetValue() == wxString::FromUTF8(model);
                    return true;
                })
            .Then("the text box has the keys and shows no caret", nullptr,
                  [&] {
                      auto* shown = dynamic_cast<wxTextCtrl*>(wxui::WindowOf(
                          ShownDialog<CGameTextDlg>()->GetDlgItem(CGameTextDlg::kTextId)));
                      if (!shown || wxWindow::FindFocus() != shown) return false;
                      // A blinking caret is off a part of the time: several looks, apart.
                      ++opened.shots;
                      opened.caretShots += CaretDrawn(*shown);
                      wxMilliSleep(150);
                      return opened.shots >= 6;
                  })
            .Then(
                "Exit closes the viewer",
                [&] { Click(CentreOf(ShownDialog<CGameTextDlg>()->GetDlgItem(IDOK))); },
                [&] { return ShownDialog<CGameTextDlg>() == nullptr; });
    };
    GuiScript script;
    script.onFailure = EscapeEveryDialog;
    OpenScoreboard(OpenSimulationWindow(script, view, stageButton), view, board)
        .Then(
            "Simulate Entire Week plays the stage",
            [&] { Click(CentreOf(board->GetDlgItem(CWeekScoreboardDlg::IDC_SIM_WEEK))); },
            [&] {
                if (state.Stage() != 2) return false;
                item = LinkedItem(*board);
                if (item < 0) return false;
                board->m_list.EnsureVisible(item, FALSE);
                selectedBefore = board->m_list.GetItemState(item, LVIS_SELECTED) != 0;
                const size_t row = static_cast<size_t>(board->m_list.GetItemData(item));
                boxTitle = board->Rows()[row].boxTitle;
                logTitle = board->Rows()[row].logTitle;
                return true;
            });
    oneClickOpens(script, "one click on the Box icon opens the box score", CWeekScoreboardDlg::kColBox, box);
    oneClickOpens(script, "one click on the Log icon opens the game log", CWeekScoreboardDlg::kColLog, log);
    script.Then(
        "Exit closes the scoreboard", [&] { Click(CentreOf(board->GetDlgItem(IDOK))); },
        [&] { return ShownDialog<CWeekScoreboardDlg>() == nullptr; });
    script.Begin();
    wxui::PumpUntil([&] { return script.Finished() || !script.Failure().empty(); }, 30000);
    ASSERT_EQ(script.Failure(), "");
    EXPECT_FALSE(selectedBefore);
    for (const auto& [name, opened, title] : {std::tuple{"box score", box, boxTitle}, std::tuple{"log", log, logTitle}}) {
        EXPECT_EQ(opened.caption, title) << name;
        EXPECT_TRUE(opened.sameText) << name;
        // Made, given its tab stops and its background: a few fillings, whatever the length.
        EXPECT_GT(opened.lines, 50) << name;
        EXPECT_LE(opened.fillings, 4) << name;
        EXPECT_EQ(opened.shots, 6) << name;
        EXPECT_EQ(opened.caretShots, 0) << name;
    }
}

}  // namespace
