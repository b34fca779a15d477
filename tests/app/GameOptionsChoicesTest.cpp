// The global options dialog: which value each option button chooses, which buttons are then
// drawn latched, the help text it puts in the legend, and when the custom-colour buttons work.
#include "ShellFixture.h"
#include "app/GameOptionsDlg.h"
#include "controls/MarrBtn.h"

namespace {

using D = CGameOptionsDlg;

// The option buttons row by row: game logs, box scores, then the four yes/no rows.
constexpr int kButtons[14] = {D::IDC_LOGS_NONE,       D::IDC_LOGS_TEAM,     D::IDC_LOGS_ALL,
                              D::IDC_BOX_NONE,        D::IDC_BOX_TEAM,      D::IDC_BOX_ALL,
                              D::IDC_AUTOSAVE_YES,    D::IDC_AUTOSAVE_NO,   D::IDC_DEPTH_CHART_YES,
                              D::IDC_DEPTH_CHART_NO,  D::IDC_GAME_PLAN_YES, D::IDC_GAME_PLAN_NO,
                              D::IDC_SCOUTS_SIGN_YES, D::IDC_SCOUTS_SIGN_NO};

// The buttons' modes in that order, rows apart: 2 latched, 1 not.
std::string Modes(CWnd& w) {
    std::string s;
    for (int k = 0; k < 14; ++k) {
        if (k == 3 || k == 6 || k == 8 || k == 10 || k == 12) s += ' ';
        s += std::to_string(static_cast<CMarrBtn*>(w.GetDlgItem(kButtons[k]))->m_nMode);
    }
    return s;
}

// logs, box scores, autosave, coach depth chart, coach game plan, scouts sign.
std::string Values(const D& d) {
    return std::to_string(d.m_nGameLogs) + std::to_string(d.m_nBoxScores) + std::to_string(d.m_bAutosave) +
        std::to_string(d.m_bCoachDepthChart) + std::to_string(d.m_bCoachGamePlan) + std::to_string(d.m_bScoutsSign);
}

TEST_F(ShellTest, EachOptionButtonChoosesItsValueLatchesItselfAndExplainsItself) {
    // Every option opens on a value no button stands for: 5 latches no log or box-score button,
    // and a yes/no row latches "No" for anything but 1.
    const struct {
        int button;
        const char* values;
        const char* modes;
        const char* help;  // a part of the legend's text that only this button shows
    } cases[] = {
        {0, "555555", "111 111 12 12 12 12", "options that apply every time you run a game"},
        {D::IDC_LOGS_NONE, "055555", "211 111 12 12 12 12", "not saving the play-by-play descriptions"},
        {D::IDC_LOGS_TEAM, "155555", "121 111 12 12 12 12", "play-by-play description for every simulated game played by the team"},
        {D::IDC_LOGS_ALL, "255555", "112 111 12 12 12 12", "play-by-play description for every simulated game played by every team"},
        {D::IDC_BOX_NONE, "505555", "111 211 12 12 12 12", "not saving the box scores"},
        {D::IDC_BOX_TEAM, "515555", "111 121 12 12 12 12", "box score for every simulated game played by the team"},
        {D::IDC_BOX_ALL, "525555", "111 112 12 12 12 12", "box score for every simulated game played by every team"},
        {D::IDC_AUTOSAVE_YES, "551555", "111 111 21 12 12 12", "you want the game to automatically save"},
        {D::IDC_AUTOSAVE_NO, "550555", "111 111 12 12 12 12", "you do not want the game to automatically save"},
        {D::IDC_DEPTH_CHART_YES, "555155", "111 111 12 21 12 12", "you want your coach to set your team's depth chart"},
        {D::IDC_DEPTH_CHART_NO, "555055", "111 111 12 12 12 12", "You will not be able to simulate"},
        {D::IDC_GAME_PLAN_YES, "555515", "111 111 12 12 21 12", "you want your coach to set your team's game plan"},
        {D::IDC_GAME_PLAN_NO, "555505", "111 111 12 12 12 12", "you do not want your coach to set your team's game plan"},
        {D::IDC_SCOUTS_SIGN_YES, "555551", "111 111 12 12 12 21", "field 46 active players"},
        {D::IDC_SCOUTS_SIGN_NO, "555550", "111 111 12 12 12 12", "you do not want to allow your scouts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        headless::Reset();
        D dlg;
        dlg.m_nGameLogs = dlg.m_nBoxScores = 5;
        dlg.m_bAutosave = dlg.m_bCoachDepthChart = dlg.m_bCoachGamePlan = dlg.m_bScoutsSign = 5;
        std::string modes, legend;
        headless::Driver d;
        if (c.button) d.Click(c.button);
        d.Do([&](CWnd& w) {
            modes = Modes(w);
            legend = w.GetDlgItemText(D::IDC_LEGEND);
        });
        d.End(IDCANCEL);
        dlg.DoModal();
        EXPECT_EQ(Values(dlg), c.values);
        EXPECT_EQ(modes, c.modes);
        EXPECT_NE(legend.find(c.help), std::string::npos) << legend;
        EXPECT_EQ(dlg.m_bAccepted, 0) << "Cancel";
    }
}

TEST_F(ShellTest, OnlyTheCustomSchemeOpensTheColourButtons) {
    const struct {
        int opening, chosen;
        bool enabled;
    } cases[] = {
        {14, -1, true}, {13, -1, false}, {0, 14, true}, {14, 13, false}, {14, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scheme " + std::to_string(c.opening) + " then " + std::to_string(c.chosen));
        headless::Reset();
        D dlg;
        dlg.m_nSchemeIndex = c.opening;
        std::string enabled;
        headless::Driver d;
        if (c.chosen >= 0) d.SelectCombo(D::IDC_SCHEME, c.chosen);
        d.Do([&](CWnd& w) {
            for (int id = D::IDC_LIST_COLOR_ONE; id <= D::IDC_DROP_DOWN_TEXT_COLOR; ++id)
                enabled += w.GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
        });
        d.End(IDOK);
        dlg.DoModal();
        EXPECT_EQ(enabled, c.enabled ? "1111111" : "0000000");
        EXPECT_EQ(dlg.m_nSchemeIndex, c.chosen >= 0 ? c.chosen : c.opening);
        EXPECT_EQ(dlg.m_bAccepted, 1);
    }
}

}  // namespace
