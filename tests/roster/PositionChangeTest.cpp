// Changing a player's position, number and name: the positions offered, the share of his
// ratings he keeps and how he is re-rated, the screens' flow from the report, and the numbers
// and names the other two screens offer and write.
#include <gtest/gtest.h>

#include <memory>

#include "ReportLeague.h"
#include "league/PositionChange.h"
#include "roster/PlayerNameDlg.h"
#include "roster/PlayerPositionDlg.h"
#include "roster/UniformNumberDlg.h"

namespace {

using Position = CPlayerPositionDlg;
// Position codes count up from QB = 1 to LCB = 24; the tests write the rest of the secondary as 25
// to 27. They are not the position groups passed to OnTeam and FreeNumbers: SE is code 6 but
// belongs to group 5.
enum { QB = 1, RB, FB, TE, FL, SE, LT, LG, C, RG, RT, P, K, LDE, LDT, NT, RDT, RDE, SLB, SILB, MLB, WILB, WLB, LCB };

TEST(PositionChoice, KinAndWeightDecideWhatIsOffered) {
    // His own position is left out of the offer. Twenty more pounds cost him LDE and RDE and
    // nothing else, so the weight limit for the ends lies somewhere from 300 to 319.
    EXPECT_EQ(Position::OfferedPositions(NT, 300), (std::vector<int>{LT, LG, C, RG, RT, LDE, LDT, RDT, RDE}));
    EXPECT_EQ(Position::OfferedPositions(NT, 320), (std::vector<int>{LT, LG, C, RG, RT, LDT, RDT}));
    // Skill positions but quarterback and the secondary; fullback and tight end need 215 pounds.
    EXPECT_EQ(Position::OfferedPositions(RB, 200), (std::vector<int>{FL, SE, 24, 25, 26, 27}));
    // At 219 pounds he passes the 215 needed for FB and TE, which the 200-pound back above does
    // not.
    EXPECT_EQ(Position::OfferedPositions(QB, 219), (std::vector<int>{RB, FB, TE, FL, SE, 24, 25, 26, 27}));
    EXPECT_EQ(Position::OfferedPositions(P, 200), (std::vector<int>{K}));
    // A kicker too heavy for punting is offered nothing.
    EXPECT_TRUE(Position::OfferedPositions(K, 270).empty());
}

TEST(PositionChoice, RetentionAndItsMessage) {
    // Retention is a base for the move plus an experience bonus, 13 for the first year and 3 for
    // the years 3 to 5 used here, minus a weight penalty. Integer division drops the remainder: QB
    // to FB at 219 loses 23 x 100 / 242 = 9, which leaves 14 and is raised to 25. The FL to SE
    // move returns the constant instead of a sum.
    const struct {
        int from, to, experience, weight, retention;
    } cases[] = {
        {FL, SE, 6, 197, kRetentionKeepsAll},
        {RB, FB, 4, 217, 100 + 3 - 10},  // 25 x 100 / 242 = 10 points for weight
        {RB, FB, 1, 242, 100 + 13},  // a first-year player of the typical weight
        {QB, FB, 5, 219, 25},  // 20 + 3 - 9, raised to 25
        {LCB, RB, 3, 190, 85 + 3 - 12},
        {K, QB, 3, 200, 25},  // no listed move keeps 0, raised to 25
    };
    for (const auto& c : cases)
        EXPECT_EQ(Position::Retention(c.from, c.to, c.experience, c.weight), c.retention) << c.from << "->" << c.to;

    const std::string same =
        "Position changes are permanent. This change can be made without a change in player "
        "ratings. The player will have roughly the same experience level at the new position.";
    // The first argument picks the sentence about ratings, the second the one about experience.
    // The second is the experience lost, so a negative value is a gain.
    EXPECT_EQ(Position::ConfirmText(kRetentionKeepsAll, 7), same);
    EXPECT_EQ(Position::ConfirmText(113, 50),
              "Position changes are permanent. There's reason to believe this change could increase the player's "
              "ratings level. The player will have a large experience reduction at the new position.");
    EXPECT_EQ(Position::ConfirmText(98, -8),
              "Position changes are permanent. This change can be made with little or no change to the player's "
              "ratings level. The player has significantly more experience at the new position.");
    // Of the retentions tried here, 93 is the one whose figure appears in the text; 98 already
    // counts as little or no change.
    EXPECT_EQ(Position::ConfirmText(93, 25),
              "Position changes are permanent. This change can be made with the player retaining about 93 percent "
              "of his ratings level. The player will have a significant experience reduction at the new position.");
    // 24 lies just below the 25 tested above, which pins the border between a slight and a
    // significant reduction.
    const std::pair<int, const char*> drops[] = {{24, "slight experience reduction"}, {-30, "much more experience"}};
    for (const auto& [d, words] : drops) EXPECT_NE(Position::ConfirmText(90, d).find(words), std::string::npos) << d;
}

class PositionChangeTest : public ::testing::Test {
protected:
    // ApplyPositionChange receives the logic and not the blocks, so the logic must be attached
    // before a test calls it.
    void SetUp() override { L.logic.Attach(L.blocks); }
    ReportLeague L;
};

TEST_F(PositionChangeTest, AMoveBetweenMirrorPositionsKeepsEveryRating) {
    const int p = L.OnTeam(2, 5)[0];
    ASSERT_EQ(L.P(p).Position(), FL);
    // This has to be a copy and not a reference, because the move changes the record in place.
    const PlayerRecord before = L.P(p);
    L.P(p).SetPositionExperience(SE, 33);
    ApplyPositionChange(L.logic, p, SE, kRetentionKeepsAll);
    for (int w = 0; w < PlayerRecord::kWords; ++w) {
        // Word 67 + SE, that is 73, differs because the test wrote the experience at SE after
        // taking the copy. Words 5 and 21 are left out as changed by the move itself, whose
        // results are checked below.
        if (w == 5 || w == 21 || w == 67 + SE) continue;
        EXPECT_EQ(L.P(p)[w], before[w]) << "word " << w;
    }
    EXPECT_EQ(L.P(p).Position(), SE);
    EXPECT_EQ(L.P(p).PositionGroup(), 5);
    // The current experience follows the position, so it now reads the 33 stored for SE.
    EXPECT_EQ(L.P(p).CurrentPositionExperience(), 33);
}

TEST_F(PositionChangeTest, AttributesAreDrawnAroundTheShareKept) {
    // Inside a family every attribute of the new family moves to 98-128 per cent of its value
    // above 375 (retention 113); attributes of other families stay.
    const int back = L.OnTeam(2, 2)[0];
    ASSERT_EQ(L.P(back).Position(), RB);
    // The new values are drawn at random, so the test repeats the move and checks bounds instead
    // of exact results.
    for (int trial = 0; trial < 20; ++trial) {
        const PlayerRecord before = L.P(back);
        // He starts as RB, so even trials move him to FB and odd ones back, and each call is a
        // real change. Ratings carry over from trial to trial, which is why the copy is taken anew
        // each time.
        ApplyPositionChange(L.logic, back, trial % 2 ? RB : FB, 113);
        for (int w : {95, 104, 113, 130, 131}) {
            // r is the height above the bottom of 375. The bounds are the retention of 113 less
            // and plus 15, capped at 250: r = 200 allows 196 up to 250 rather than 256.
            const int r = before[w] - 375;
            EXPECT_GE(L.P(back)[w] - 375, std::min(250, r * 98 / 100)) << w;
            EXPECT_LE(L.P(back)[w] - 375, std::min(250, r * 128 / 100)) << w;
        }
        for (int w : {114, 121, 129}) EXPECT_EQ(L.P(back)[w], before[w]) << w;
    }

    // Across families an attribute of 25 or less above the bottom is drawn from the overall
    // rating he had before; the others from their own value.
    const int corner = L.OnTeam(2, 15)[0];
    for (int trial = 0; trial < 20; ++trial) {
        // The previous trial left him a running back with new ratings, so position, group, overall
        // and both attributes are set again before each draw.
        L.P(corner).SetPosition(LCB);
        L.P(corner).SetPositionGroup(kGroupCB);
        L.P(corner).SetOverall(505);
        // At 5 above the bottom the overall rating is used: 505 - 375 = 130, give or take 100, is
        // 30 to 230, and 76 per cent of that is 22 to 174. His own value would have given 3 to 4,
        // so the two ways cannot be confused.
        L.P(corner)[kAttrBreakawaySpeed] = 380;  // r = 5
        // This one is high enough to be drawn from itself: 76 less and plus 15 per cent of 200 is
        // 122 to 182.
        L.P(corner)[kAttrPowerInside] = 575;  // r = 200
        ApplyPositionChange(L.logic, corner, RB, 76);
        EXPECT_GE(L.P(corner)[kAttrBreakawaySpeed] - 375, 30 * 76 / 100);
        EXPECT_LE(L.P(corner)[kAttrBreakawaySpeed] - 375, 230 * 76 / 100);
        EXPECT_GE(L.P(corner)[kAttrPowerInside] - 375, 200 * 61 / 100);
        EXPECT_LE(L.P(corner)[kAttrPowerInside] - 375, 200 * 91 / 100);
    }
    EXPECT_EQ(L.P(corner).PositionGroup(), 2);
}

TEST_F(PositionChangeTest, TheReportChangesAPositionAtMostThreeTimes) {
    const int p = L.OnTeam(ReportLeague::kUser, 2)[0];
    // Weight 217 is enough for FB to be offered, and with four years of experience the first move
    // keeps 100 + 3 - 10 = 93, the figure expected in the first message.
    L.P(p).SetWeight(217);
    L.P(p).SetExperience(4);
    CPlayerReportDlg report;
    report.FillInputs(L.blocks, L.blocks.colours.get());
    report.m_anPlayers = {p};
    std::string titles[2];
    headless::Driver drive;
    drive.Do([&](CWnd& w) { titles[0] = w.GetDlgItemText(CPlayerReportDlg::IDC_TITLE); });
    for (int change = 0; change < 4; ++change) drive.Click(CPlayerReportDlg::IDC_CHANGE_POSITION);
    drive.Do([&](CWnd& w) { titles[1] = w.GetDlgItemText(CPlayerReportDlg::IDC_TITLE); });
    drive.End(IDOK);
    // Three screens, each taking the first position offered (FB, RB, FB) and answered yes.
    std::vector<std::unique_ptr<headless::Driver>> nested;
    // Each change uses two drivers in turn, one for the position screen and one for its
    // confirmation. They are held by pointer so that none changes its address while the vector
    // grows. The refused fourth click gets none.
    for (int change = 0; change < 3; ++change) {
        nested.push_back(std::make_unique<headless::Driver>());
        nested.back()->End(IDOK);
        nested.push_back(std::make_unique<headless::Driver>());
        nested.back()->End(kMessageYes);
    }
    report.DoModal();

    EXPECT_EQ(L.P(p).Position(), FB);
    EXPECT_EQ(L.P(p).PositionGroup(), 3);
    EXPECT_EQ(L.P(p).PositionChanges(), 103);
    EXPECT_TRUE(report.m_bRosterChanged);
    // The last four characters of the title are two spaces and the two-letter position.
    EXPECT_EQ(titles[0].substr(titles[0].size() - 4), "  RB");
    EXPECT_EQ(titles[1].substr(titles[1].size() - 4), "  FB");
    const auto& messages = headless::Messages();
    // Three confirmations and one refusal make four messages, and the checks below index up to the
    // last of them.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[0].title, "Change Position");
    EXPECT_NE(messages[0].text.find("about 93 percent"), std::string::npos) << messages[0].text;
    EXPECT_EQ(messages[3].title, "Player Not Willing") << "a fourth change is refused before any screen";
    EXPECT_EQ(messages[3].text,
              "This player has already changed positions three times in his career. He is unwilling to make that "
              "sacrifice again.");
}

TEST(UniformNumbers, DecadesInTheGroupsOrder) {
    bool taken[100] = {};
    // With 0 taken, 99 numbers are left. The group changes their order and not their count, so the
    // size is the same in each case.
    taken[0] = true;
    const struct {
        int group;
        int first;
    } starts[] = {{1, 1}, {9, 1}, {2, 20}, {16, 20}, {4, 80}, {5, 80}, {7, 60}, {12, 90}, {13, 50}, {14, 50}};
    for (const auto& s : starts) {
        const std::vector<int> numbers = CUniformNumberDlg::FreeNumbers(s.group, taken);
        ASSERT_EQ(numbers.size(), 99u);
        EXPECT_EQ(numbers.front(), s.first) << "group " << s.group;
    }
    // For group 2 the twenties without 21 fill places 0 to 8, ending with 29, and the list goes on
    // with 30 at place 9. Group 4 starts at 81 because 80 is now taken too.
    taken[21] = taken[80] = true;
    const std::vector<int> back = CUniformNumberDlg::FreeNumbers(2, taken);
    EXPECT_EQ(std::vector<int>(back.begin(), back.begin() + 3), (std::vector<int>{20, 22, 23}));
    EXPECT_EQ(back[8], 29);
    EXPECT_EQ(back[9], 30);
    const std::vector<int> end = CUniformNumberDlg::FreeNumbers(4, taken);
    EXPECT_EQ(end.front(), 81);
    EXPECT_EQ(end.back(), 99);
}

TEST_F(PositionChangeTest, NumbersWornOnTheTeamAreNotOfferedAndNoChoiceKeepsTheOldOne) {
    const int U = ReportLeague::kUser;
    const int p = L.OnTeam(U, 1)[0];
    // Giving the teammates 60 keeps the low numbers free except for the 3 set on the next line. 0
    // is missing from the offer as well, although none of these players wears it.
    for (int q : L.OnTeam(U)) L.P(q).SetUniformNumber(q == p ? 7 : 60);
    L.P(L.OnTeam(U)[5]).SetUniformNumber(3);
    CPlayerReportDlg report;
    report.FillInputs(L.blocks, L.blocks.colours.get());
    report.m_anPlayers = {p};
    headless::Driver drive, numbers;
    drive.Click(CPlayerReportDlg::IDC_CHANGE_NUMBER).End(IDOK);
    std::vector<std::string> offered;
    numbers.Do([&](CWnd& w) {
        auto& combo = *static_cast<CComboBox*>(w.GetDlgItem(CUniformNumberDlg::IDC_NUMBER));
        for (int k = 0; k < 4; ++k) offered.push_back(combo.GetLBText(k));
    });
    // Index 1 is the second entry offered, "2", which is the number he must wear afterwards.
    numbers.SelectCombo(CUniformNumberDlg::IDC_NUMBER, 1).End(IDOK);
    report.DoModal();
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2", "4", "5"})) << "0, his own 7 and 3 are worn";
    EXPECT_EQ(L.P(p).UniformNumber(), 2);
    EXPECT_TRUE(report.m_bRosterChanged);

    // Every number worn: the list is empty and OK keeps his number.
    CUniformNumberDlg dlg;
    // With no free number there is nothing to select, and OK by itself does not confirm:
    // m_bConfirmed stays false although the screen was closed with IDOK.
    for (bool& t : dlg.m_bTaken) t = true;
    headless::Driver ok;
    ok.End(IDOK);
    dlg.DoModal();
    EXPECT_FALSE(dlg.m_bConfirmed);
}

TEST_F(PositionChangeTest, NamesAreWrittenOnlyWhenBothAreGiven) {
    const int p = L.OnTeam(4, 3)[0];
    CPlayerNameDlg dlg;
    dlg.m_pBlocks = &L.blocks;
    dlg.m_nPlayer = p;
    // Each flag starts as the opposite of the expected value, so a step that did not run shows up
    // as a failure.
    bool okAtOpening = true, okEmpty = true, okAgain = false;
    headless::Driver drive;
    drive.Do([&](CWnd& w) { okAtOpening = w.GetDlgItem(IDOK)->IsWindowEnabled(); })
        .Type(CPlayerNameDlg::IDC_LAST_NAME, "")
        .Do([&](CWnd& w) { okEmpty = w.GetDlgItem(IDOK)->IsWindowEnabled(); })
        .Type(CPlayerNameDlg::IDC_FIRST_NAME, "Bartholomew-Jonas")
        .Type(CPlayerNameDlg::IDC_LAST_NAME, "O'Neill-Featherstone")
        .Do([&](CWnd& w) { okAgain = w.GetDlgItem(IDOK)->IsWindowEnabled(); })
        .End(IDOK);
    dlg.DoModal();
    EXPECT_FALSE(okAtOpening);
    EXPECT_FALSE(okEmpty);
    EXPECT_TRUE(okAgain);
    EXPECT_TRUE(dlg.m_bConfirmed);
    // First names are cut to 15 characters and last names to 18. The names typed have 17 and 20,
    // so each loses its last two.
    EXPECT_STREQ(L.blocks.firstNames[static_cast<size_t>(p)].c_str(), "Bartholomew-Jon");
    EXPECT_STREQ(L.blocks.lastNames[static_cast<size_t>(p)].c_str(), "O'Neill-Feathersto");
    // The player's record keeps the lengths apart from the text, so they must be those of the
    // names after the cut.
    EXPECT_EQ(L.P(p).FirstNameLength(), 15);
    EXPECT_EQ(L.P(p).LastNameLength(), 18);
}

}  // namespace
