// The formation-use and miscellaneous-tendencies screens: normalised groups, what OK stores and
// leaves alone, the defensive front's latched buttons, and Recommend.
#include "TeamPlanFixture.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/MiscTendenciesDlg.h"

namespace {

using Use = CFormationUseDlg;
using Misc = CMiscTendenciesDlg;

// Words run formation by formation with the bands side by side inside each, so the same band of
// the next formation lies kFormationPlanSize words further on.
int WeightWord(int formation, int band) {
    return TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * formation + band;
}

// GoogleTest builds a new fixture for each test, so a plan changed in one test does not reach the
// next; within one test, successive Store calls keep writing to the same league.
class FormationUseTest : public ::testing::Test {
protected:
    // Types the 18 fields ("" where none is given) and presses OK on the band's screen.
    int Store(int band, const std::vector<std::pair<int, const char*>>& fields) {
        headless::Reset();
        headless::Driver d;
        // Every field starts at "0", so one the case leaves out counts as zero instead of keeping
        // the weight loaded from the team. A listed field is then typed again, and the later text
        // is the one OK reads.
        for (int f = 0; f < TeamRecord::kFormations; ++f) d.Type(Use::IDC_FORMATION + f, "0");
        for (const auto& [f, text] : fields) d.Type(Use::IDC_FORMATION + f, text);
        d.End(IDOK);
        Use dlg;
        dlg.m_nBand = band;
        L.Run(dlg);
        return dlg.GetModalResult();
    }
    TeamPlanLeague L;
};

// Each weight is scaled to a total of 1000 and rounded down, and what is left over goes to
// formation 0. For "100.9" and "0.9" the tenths are 1009 and 9 of 1018, which give 991 and 8; the
// missing 1 lands on formation 0 although its field was "0". With no weights at all, formation 0
// takes the whole 1000.
TEST_F(FormationUseTest, TheBandsWeightsAreNormalisedAndStoredAlone) {
    const struct {
        std::vector<std::pair<int, const char*>> fields;
        std::vector<std::pair<int, int>> stored;  // formation, weight; the others 0
    } cases[] = {
        {{}, {{0, 1000}}},
        {{{3, "50.0"}, {12, "50.0"}}, {{3, 500}, {12, 500}}},
        {{{0, "1.0"}, {1, "1.0"}, {2, "1.0"}}, {{0, 334}, {1, 333}, {2, 333}}},
        {{{17, "100.9"}, {16, "0.9"}}, {{16, 8}, {17, 991}, {0, 1}}},
    };
    TeamRecord& team = L.User();
    for (const auto& c : cases) {
        // The snapshot is taken again for each case because the league still holds what the
        // previous case stored.
        const TeamRecord before = team;
        ASSERT_EQ(Store(kBandSlightRunning, c.fields), IDOK) << LastMessage();
        for (int f = 0; f < TeamRecord::kFormations; ++f) {
            int expected = 0;
            for (const auto& [formation, weight] : c.stored)
                if (formation == f) expected = weight;
            EXPECT_EQ(team[WeightWord(f, kBandSlightRunning)], expected) << "formation " << f;
        }
        // The remainder after dividing by the plan size is the word's place within its formation,
        // so a changed word must sit at the band's own place.
        for (int w : TeamPlanLeague::Changed(before, team))
            EXPECT_EQ((w - TeamRecord::kFormationPlan) % TeamRecord::kFormationPlanSize, kBandSlightRunning)
                << "word " << w << ": another band or a finesse share";
    }
}

TEST_F(FormationUseTest, AnInvalidLastFieldStoresNothingAndTheCaptionFollowsTheBand) {
    const TeamRecord before = L.User();
    headless::Driver d;
    // These checks are queued as a step because the caption and explanation can only be read while
    // the dialog is open.
    d.Do([](CWnd& w) {
        EXPECT_EQ(w.GetWindowText(), "Formation Usage - Running Situations");
        EXPECT_EQ(w.GetDlgItemText(Use::IDC_EXPLANATION),
                  "This screen controls the percentage of plays you run the following formations, when the run "
                  "percentage specified in your game plan ranges from 61% to 85%.");
    });
    // The first field is valid and only the last is not, since a comma is no decimal point;
    // nothing may be stored even so. The refused OK leaves the dialog open, and the IDCANCEL after
    // it closes it.
    d.Type(Use::IDC_FORMATION, "90.0").Type(Use::IDC_FORMATION + 17, "1,5").End(IDOK).End(IDCANCEL);
    Use dlg;
    dlg.m_nBand = kBandRunning;
    L.Run(dlg);
    EXPECT_EQ(LastMessage(), "Invalid Percentage: Formation Percentages must range from 0.0 to 100.0");
    EXPECT_TRUE(TeamPlanLeague::Changed(before, L.User()).empty());
}

TEST_F(FormationUseTest, RecommendShowsTheCoachsWeightsOfTheBand) {
    TeamRecord& team = L.User();
    // All the weight goes on formation 5, a plan that already adds up to 1000, so that the coach's
    // weights show up as a difference.
    for (int f = 0; f < TeamRecord::kFormations; ++f) team[WeightWord(f, kBandPassing)] = f == 5 ? 1000 : 0;
    const TeamRecord before = team;
    std::string shown;
    headless::Driver d;
    d.Click(Use::IDC_RECOMMEND).Do([&](CWnd& w) {
        // Recommend writes to the dialog's working record, not to the league's team, which is why
        // the two can be compared here and the team is still unchanged after Cancel.
        const TeamRecord& work = static_cast<Use&>(w).Working();
        shown = w.GetDlgItemText(Use::IDC_FORMATION + 5);
        EXPECT_EQ(shown, CGamePlanDlg::TenthsText(work[WeightWord(5, kBandPassing)]));
        EXPECT_FALSE(TeamPlanLeague::Changed(before, work).empty());
    });
    d.End(IDCANCEL);
    Use dlg;
    dlg.m_nBand = kBandPassing;
    L.Run(dlg);
    // An empty string would mean the step above never ran and its expectations were never tested.
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());
}

class MiscTendenciesTest : public ::testing::Test {
protected:
    // Gives the modes of the 3-4 and 4-3 buttons as two digits: "21" when 3-4 is latched, "12"
    // when 4-3 is.
    static std::string Front(CWnd& w) {
        return std::to_string(static_cast<CMarrBtn*>(w.GetDlgItem(Misc::IDC_THREE_FOUR))->m_nMode) +
            std::to_string(static_cast<CMarrBtn*>(w.GetDlgItem(Misc::IDC_FOUR_THREE))->m_nMode);
    }
    TeamPlanLeague L;
};

TEST_F(MiscTendenciesTest, TheFrontButtonsLatchAndRecommendReturnsToTheStoredFront) {
    TeamRecord& team = L.User();
    team.SetFourThreeFront(0);
    std::vector<std::string> fronts;
    headless::Driver d;
    auto look = [&](CWnd& w) { fronts.push_back(Front(w)); };
    // Clicking the latched button again must not release it, so 3-4 is clicked while already down
    // and 4-3 is clicked twice.
    d.Do(look).Click(Misc::IDC_THREE_FOUR).Do(look).Click(Misc::IDC_FOUR_THREE).Click(Misc::IDC_FOUR_THREE).Do(look);
    // Recommend brings back "21", the stored front. The last click then picks 4-3, so that OK has
    // a value other than the initial 0 to store.
    d.Click(Misc::IDC_RECOMMEND).Do(look).Click(Misc::IDC_FOUR_THREE).End(IDOK);
    Misc dlg;
    L.Run(dlg);
    EXPECT_EQ(fronts, (std::vector<std::string>{"21", "21", "12", "21"}));
    ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
    EXPECT_EQ(team.FourThreeFront(), 1);
}

// Five blitzers at "10.0" are 100 tenths each out of 500, so each is stored as 200; ten zeros give
// the first blitzer all 1000.
TEST_F(MiscTendenciesTest, OkNormalisesTheBlitzersAndStoresTheThirteenWords) {
    const struct {
        std::vector<const char*> blitz;
        std::vector<int> stored;
    } cases[] = {
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, {1000, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{"10.0", "0", "10.0", "10.0", "0", "10.0", "0", "10.0", "0", "0"}, {200, 0, 200, 200, 0, 200, 0, 200, 0, 0}},
    };
    TeamRecord& team = L.User();
    for (const auto& c : cases) {
        headless::Reset();
        const TeamRecord before = team;
        headless::Driver d;
        d.Type(Misc::IDC_FAKE_KICKS, "").Type(Misc::IDC_INJURED_PLAYERS, "73");
        for (int k = 0; k < 10; ++k) d.Type(Misc::IDC_BLITZ + k, c.blitz[static_cast<size_t>(k)]);
        d.End(IDOK);
        Misc dlg;
        L.Run(dlg);
        ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
        EXPECT_EQ(team.FakeKicks(), 0) << "an empty field is 0";
        EXPECT_EQ(team.InjuredPlayerUse(), 73);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(team.BlitzShare(k), c.stored[static_cast<size_t>(k)]) << k;
        for (int w : TeamPlanLeague::Changed(before, team))
            EXPECT_TRUE(w >= TeamRecord::kInjuredPlayerUse && w <= TeamRecord::kBlitzShare + 9) << "word " << w;
    }
}

TEST_F(MiscTendenciesTest, SettingsAreCheckedBeforeTheBlitzers) {
    const TeamRecord before = L.User();
    headless::Driver d;
    // The bad blitz field is typed first and stays bad throughout, so the first message shows the
    // order of the checks and not the order of typing. Once fake kicks is 100, the highest value
    // allowed, the second OK gets as far as the blitzers.
    d.Type(Misc::IDC_BLITZ + 3, "-5").Type(Misc::IDC_FAKE_KICKS, "101").End(IDOK);
    d.Type(Misc::IDC_FAKE_KICKS, "100").End(IDOK).End(IDCANCEL);
    Misc dlg;
    L.Run(dlg);
    // An assertion, because the next lines index both messages.
    ASSERT_EQ(headless::Messages().size(), 2u);
    EXPECT_EQ(headless::Messages()[0].text, "Miscellaneous Settings must range from 0 to 100");
    EXPECT_EQ(headless::Messages()[1].text, "Blitz Percentages must range from 0.0 to 100.0");
    EXPECT_TRUE(TeamPlanLeague::Changed(before, L.User()).empty());
}

}  // namespace
