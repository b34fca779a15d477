// Where the options command window keeps each global option: its word of the universe
// settings, and the copy in the league state that a loaded league reads.
#include "ShellFixture.h"
#include "app/GameOptionsDlg.h"
#include "app/GameOptionsListDlg.h"

namespace {

using D = CGameOptionsDlg;

TEST_F(ShellTest, EachGlobalOptionIsKeptInItsWordAndCopiedToTheLeague) {
    Register();
    ASSERT_EQ(Start(), -1);
    LoadSmallLeague();
    CFootball& view = *View();
    view.OnGameCommands();
    UniverseSettings& s = *view.m_blocks.settings;
    LeagueState& state = *view.m_blocks.state;
    // Words 0-5: game logs, box scores, autosave, coach's depth chart, scouts sign, coach's game plan.
    const struct {
        int button;
        const char* words;
    } cases[] = {
        {D::IDC_LOGS_TEAM, "100000"},       {D::IDC_BOX_ALL, "020000"},          {D::IDC_AUTOSAVE_YES, "001000"},
        {D::IDC_DEPTH_CHART_YES, "000100"}, {D::IDC_SCOUTS_SIGN_YES, "000010"}, {D::IDC_GAME_PLAN_YES, "000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("button " + std::to_string(c.button));
        headless::Reset();
        for (int w = 0; w < 6; ++w) s.SetOption(w, 0), state.SetGlobalOption(w, 0);
        headless::Driver d;
        d.Click(c.button).End(IDOK);
        headless::ClickRow(*view.m_pGameOptionsList, CGameOptionsListDlg::IDC_LIST,
                           CGameOptionsListDlg::kGlobalOptions);
        std::string words, league;
        for (int w = 0; w < 6; ++w) words += std::to_string(s.Option(w)), league += std::to_string(state.GlobalOption(w));
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(league, c.words);
    }
}

}  // namespace
