// The game-plan screens by situation: the tenths rules, the bounds' checks and how a stored
// situation moves its neighbours' bounds, the offensive and defensive screens' check order,
// what OK stores, Set All, and Recommend.
#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"
#include "teamplan/SituationBounds.h"

namespace {

using Off = COffensiveTendenciesDlg;
using Def = CDefensiveTendenciesDlg;
namespace OF = OffensePlanField;
namespace DF = DefensePlanField;

// Percentages are held as whole tenths, so 12.5% is 125 and a full group is 1000. The three tables
// cover the way out to a field, the way back from it, and the scaling of a group.
TEST(TenthsRules, DisplayParseAndNormalise) {
    const struct {
        int value;
        const char* text;
    } shown[] = {{125, "12.5"}, {1000, "100.0"}, {0, "0.0"}, {7, "0.7"}, {-15, "-1.5"}};
    // The digit before the point is kept even when it is zero, so 7 shows as "0.7", and a negative
    // value keeps its sign.
    for (const auto& c : shown) EXPECT_EQ(CGamePlanDlg::TenthsText(c.value), c.text) << c.value;

    // Digits after the first decimal are dropped, not rounded: "12.34" gives 123. "100.9" is
    // accepted as 1009 while "101" is refused, so a field can hold slightly more than 1000 until
    // its group is normalised. Signs, spaces, exponents and a second point are refused; an empty
    // field is 0.
    const struct {
        const char* text;
        bool valid;
        int value;
    } parsed[] = {
        {"12.5", true, 125},   {"12.34", true, 123}, {"", true, 0},     {".5", true, 5},     {"7.", true, 70},
        {"100.9", true, 1009}, {"100", true, 1000},  {"101", false, 0}, {"-1", false, 0},    {"5%", false, 0},
        {"1.2.3", false, 0},   {" 5", false, 0},     {"1e2", false, 0}, {"0099", true, 990},
    };
    for (const auto& c : parsed) {
        // No accepted text yields -1, so a parse that reports success without setting the value
        // fails the comparison below.
        int value = -1;
        EXPECT_EQ(CGamePlanDlg::ParseTenths(c.text, value), c.valid) << "\"" << c.text << "\"";
        // After a refusal the value is not looked at, so callers may not count on what it holds.
        if (c.valid) {
            EXPECT_EQ(value, c.value) << "\"" << c.text << "\"";
        }
    }

    // Each entry becomes its share of 1000, rounded down, and the remainder is added to the first
    // entry: 10 and 20 of 30 give 333 and 666, and the missing 1 makes the first 334. A group of
    // zeros becomes 1000 in the first entry, which also avoids dividing by zero. Two entries of
    // 1009 are brought back to 500 each.
    const struct {
        std::vector<int> in, out;
    } groups[] = {
        {{10, 20, 0, 0, 0, 0, 0, 0}, {334, 666, 0, 0, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 0, 0, 0, 0}, {1000, 0, 0, 0, 0, 0, 0, 0}},
        {{10, 10, 10}, {334, 333, 333}},
        {{0, 0, 0, 500, 500}, {0, 0, 0, 500, 500}},
        {{1009, 1009}, {500, 500}},
    };
    for (const auto& g : groups) {
        // Normalising works in place, so the constant table entry is copied first.
        std::vector<int> v = g.in;
        CGamePlanDlg::NormaliseTenths(v.data(), static_cast<int>(v.size()));
        EXPECT_EQ(v, g.out);
    }
}

// The result is the text of the first rule broken, or an empty string. With 5 and -1 in the normal
// situation both points are out of range, and only the first is reported; for trailing with 0 and
// -5 the range of the first point is checked before the order of the two.
TEST(SituationBoundsRules, ChecksInOrder) {
    // Only the bounds a situation uses are checked. Trailing significantly ignores its first point
    // and its minutes, leading in the fourth quarter ignores a second point of 500, and the red
    // zone ignores all three. Equal points such as -10 and -10 pass.
    const struct {
        int situation, from, to, minutes;
        const char* text;
    } cases[] = {
        {kSituationNormal, -99, 99, 0, ""},
        {kSituationNormal, 5, -1, 0, "The first point value must range from -99 to 0"},
        {kSituationNormal, -5, -1, 0, "The second point value must range from 0 to 99"},
        {kSituationLead, 0, 0, 0, "The first point value must range from 1 to 99"},
        {kSituationDeficit, 0, -5, 0, "The first point value must range from -99 to -1"},
        {kSituationDeficit, -5, -10, 0, "The first point value must be lower than the second point value"},
        {kSituationDeficit, -10, -10, 0, ""},
        {kSituationLargeDeficit, 50, 0, 99, "The second point value must range from -99 to -1"},
        {kSituationFourthQuarter, -3, 7, 16, "The minutes remaining must range from 0 to 15"},
        {kSituationFourthQuarterLead, 1, 500, 15, ""},
        {kSituationRedZone, 500, -500, 99, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstBoundFailure(c.situation, c.from, c.to, c.minutes), c.text)
            << "situation " << c.situation << " " << c.from << ".." << c.to;
}

// (from, to) of situations 0-6 before, the situation stored, and (from, to) after.
struct BoundCase {
    // The situation just stored. Its own pair already holds the new bounds in the table before the
    // call and must come through unchanged; the neighbours move to fit it.
    int stored;
    // Rows follow the situation numbers. A side that a situation does not use is 0, as the end of
    // leading and the start of trailing significantly are.
    int before[7][2];
    int after[7][2];
    const char* what;
};

// Neighbouring situations must not share a point. Storing normal as -9 to 13 makes leading start
// at 14 and trailing end at -10. If trailing started at -5, its start is pulled down to -10 as
// well, and trailing significantly must then end at -11.
TEST(SituationBoundsRules, NeighboursFollowAndStayInTheirRanges) {
    // Where the next point would leave a neighbour's range, it stops at the limit. Normal at -99
    // to 99 asks for leading from 100 and trailing to -100, which become 99 and -99, so the
    // spreads may touch there. In the other direction, trailing significantly up to -1 pushes
    // trailing to -1 and -1, and normal then starts at 0.
    const BoundCase cases[] = {
        {kSituationNormal,
         {{-9, 13}, {5, 0}, {1, 0}, {-3, 7}, {-27, -5}, {0, -28}, {0, -4}},
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -28}, {0, -4}},
         "trailing ends below normal, leading starts above"},
        {kSituationNormal,
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-5, -3}, {0, -28}, {0, -4}},
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-10, -10}, {0, -11}, {0, -4}},
         "trailing squeezed to one point, trailing significantly below it"},
        {kSituationNormal,
         {{-99, 99}, {14, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -28}, {0, -4}},
         {{-99, 99}, {99, 0}, {1, 0}, {-3, 7}, {-99, -99}, {0, -99}, {0, -4}},
         "bounds at the ends of the range are held to the neighbours' ranges"},
        {kSituationDeficit,
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-10, -5}, {0, -28}, {0, -4}},
         {{-4, 13}, {14, 0}, {1, 0}, {-3, 7}, {-10, -5}, {0, -11}, {0, -4}},
         "normal starts above trailing, trailing significantly below it"},
        {kSituationLargeDeficit,
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -1}, {0, -4}},
         {{0, 13}, {14, 0}, {1, 0}, {-3, 7}, {-1, -1}, {0, -1}, {0, -4}},
         "trailing pushed up to -1, normal above it"},
        {kSituationFourthQuarter,
         {{-9, 13}, {14, 0}, {1, 0}, {-99, 99}, {-27, -10}, {0, -28}, {0, -4}},
         {{-9, 13}, {14, 0}, {99, 0}, {-99, 99}, {-27, -10}, {0, -28}, {0, -99}},
         "the fourth-quarter neighbours"},
        {kSituationLead,
         {{-9, 13}, {20, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -28}, {0, -4}},
         {{-9, 19}, {20, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -28}, {0, -4}},
         "normal ends below leading"},
        {kSituationFourthQuarterDeficit,
         {{-9, 13}, {14, 0}, {1, 0}, {-3, 7}, {-27, -10}, {0, -28}, {0, -8}},
         {{-9, 13}, {14, 0}, {1, 0}, {-7, 7}, {-27, -10}, {0, -28}, {0, -8}},
         "normal fourth quarter starts above trailing"},
    };
    // The offensive and defensive plans keep their bounds at different places, described by base,
    // stride and offsets, so one set of cases has to hold for both layouts.
    for (const PlanBoundWords& words : {kOffensiveBounds, kDefensiveBounds})
        for (const BoundCase& c : cases) {
            TeamRecord team{};
            team.Clear();
            // Only situations 0 to 6 have point bounds; the yardage situations have none to
            // adjoin.
            for (int s = 0; s < 7; ++s) {
                team[words.base + words.stride * s + words.from] = c.before[s][0];
                team[words.base + words.stride * s + words.to] = c.before[s][1];
            }
            AdjoinNeighbourBounds(team, c.stored, words);
            // Both words of all seven situations are compared, so a neighbour that should have
            // been left alone is caught too, unused sides included.
            for (int s = 0; s < 7; ++s) {
                EXPECT_EQ(team[words.base + words.stride * s + words.from], c.after[s][0]) << c.what << ", from " << s;
                EXPECT_EQ(team[words.base + words.stride * s + words.to], c.after[s][1]) << c.what << ", to " << s;
            }
        }
}

class OffensiveTendenciesTest : public ::testing::Test {
protected:
    // The offensive plan is one block of kOffensivePlanSize words per situation, and a field has
    // the same offset in each block.
    int Word(int s, int field) const { return TeamRecord::kOffensivePlan + TeamRecord::kOffensivePlanSize * s + field; }
    // Runs the screen for one situation with the steps the caller queues. The situation has to be
    // set before the dialog runs, and the driver is a local here so that it lives until the run is
    // over.
    int Run(Off& dlg, int situation, const std::function<void(headless::Driver&)>& steps) {
        dlg.m_nSituation = situation;
        headless::Driver drive;
        steps(drive);
        return L.Run(dlg);
    }
    TeamPlanLeague L;
};

// A bound the situation does not use is disabled and shows "-" in place of a number. Set All is
// offered for the normal situation alone.
TEST_F(OffensiveTendenciesTest, TheSituationDecidesCaptionBoundsAndSetAll) {
    const struct {
        int situation;
        bool from, to, minutes, setAll;
    } cases[] = {
        {kSituationNormal, true, true, false, true},
        {kSituationLargeDeficit, false, true, false, false},
        {kSituationFourthQuarter, true, true, true, false},
        {kSituationRedZone, false, false, false, false},
    };
    for (const auto& c : cases) {
        Off dlg;
        Run(dlg, c.situation, [&](headless::Driver& d) {
            d.Do([&](CWnd& w) {
                EXPECT_EQ(w.GetWindowText(), Off::Caption(c.situation));
                EXPECT_EQ(w.GetDlgItemText(Off::IDC_EXPLANATION), SituationExplanation(c.situation));
                const std::pair<int, bool> fields[3] = {
                    {Off::IDC_LEAD_FROM, c.from}, {Off::IDC_LEAD_TO, c.to}, {Off::IDC_MINUTES, c.minutes}};
                for (const auto& [id, open] : fields) {
                    // IsWindowEnabled returns a BOOL, so it is turned into a bool before it is
                    // compared with the table.
                    EXPECT_EQ(w.GetDlgItem(id)->IsWindowEnabled() != 0, open) << c.situation << " " << id;
                    if (!open) {
                        EXPECT_EQ(w.GetDlgItemText(id), "-");
                    }
                }
                EXPECT_EQ(w.GetDlgItem(Off::IDC_SET_ALL)->IsWindowVisible() != 0, c.setAll);
            });
        });
    }
}

// Each row leaves one or two bad fields and expects a single message. Where there are two, the
// pair fixes the order: rushing before run direction, run direction before pass distance, and
// fourth-down attempts before the point bounds.
TEST_F(OffensiveTendenciesTest, TheFirstInvalidFieldIsReportedAndNothingIsStored) {
    const struct {
        int situation;
        std::vector<std::pair<int, const char*>> typed;
        const char* message;
    } cases[] = {
        {kSituationNormal,
         {{Off::IDC_RUN_PERCENT + 15, "101"}, {Off::IDC_RUN_DIRECTION, "x"}},
         "Invalid Percentage: Rushing Percentages must range from 0 to 100"},
        {kSituationNormal,
         {{Off::IDC_RUN_DIRECTION + 7, "1.2.3"}, {Off::IDC_PASS_DISTANCE, "-1"}},
         "Invalid Percentage: Run Direction Percentages must range from 0.0 to 100.0"},
        {kSituationNormal,
         {{Off::IDC_PASS_DISTANCE + 3, "50%"}},
         "Invalid Percentage: Pass Distance Percentages must range from 0.0 to 100.0"},
        {kSituationNormal,
         {{Off::IDC_GO_FOR_IT, "101"}, {Off::IDC_LEAD_FROM, "5"}},
         "Invalid Percentage: Fourth Down Attempts must range from 0 to 100"},
        {kSituationNormal,
         {{Off::IDC_FULLBACK_RUSHING, "41"}},
         "Invalid Percentage: Fullback Run Percentages must range from 0 to 40"},
        {kSituationNormal,
         {{Off::IDC_REVERSE, "999"}},
         "Invalid Percentage: Reverse Attempts must range from 0 to 100"},
        {kSituationNormal,
         {{Off::IDC_LEAD_FROM, "5"}},
         "Invalid Point Value: The first point value must range from -99 to 0"},
        {kSituationDeficit,
         {{Off::IDC_LEAD_FROM, "-20"}, {Off::IDC_LEAD_TO, "-30"}},
         "Invalid Point Value: The first point value must be lower than the second point value"},
        {kSituationFourthQuarterDeficit,
         {{Off::IDC_LEAD_TO, "0"}},
         "Invalid Point Value: The second point value must range from -99 to -1"},
        {kSituationFourthQuarterLead,
         {{Off::IDC_MINUTES, "16"}},
         "Invalid Point Value: The minutes remaining must range from 0 to 15"},
    };
    // One snapshot serves all the rows, because none of them may change the team.
    const TeamRecord before = L.User();
    for (const auto& c : cases) {
        headless::Reset();
        Off dlg;
        // Starts false and is set only by the step after OK, so the test also fails if that step
        // is never reached.
        bool open = false;
        Run(dlg, c.situation, [&](headless::Driver& d) {
            for (const auto& [id, text] : c.typed) d.Type(id, text);
            d.End(IDOK);
            d.Do([&](CWnd& w) { open = !static_cast<CDialog&>(w).HasEnded(); });
        });
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(open) << c.message;
        EXPECT_TRUE(TeamPlanLeague::Changed(before, L.User()).empty()) << c.message;
    }
}

// Follows one OK all the way: fields are read, groups scaled, the situation's block written, and
// then the neighbours' bounds moved in the team's record.
TEST_F(OffensiveTendenciesTest, OkNormalisesStoresTheSituationAndMovesItsNeighbours) {
    TeamRecord& team = L.User();
    // Trailing is given an end of -5, inside the new normal spread, so that it has to move. This
    // is done before the snapshot so that it does not count as a change made by OK.
    team[Word(kSituationDeficit, OF::kLeadFrom)] = -27;
    team[Word(kSituationDeficit, OF::kLeadTo)] = -5;
    const TeamRecord before = team;
    Off dlg;
    Run(dlg, kSituationNormal, [](headless::Driver& d) {
        d.Type(Off::IDC_RUN_PERCENT + 2, "");
        // These are 10 and 20 tenths, which scale to 334 and 666. The other directions are zeroed,
        // since whatever the team had there would change the shares.
        d.Type(Off::IDC_RUN_DIRECTION, "1.0").Type(Off::IDC_RUN_DIRECTION + 1, "2.0");
        for (int k = 2; k < 8; ++k) d.Type(Off::IDC_RUN_DIRECTION + k, "0");
        for (int k = 0; k < 8; ++k) d.Type(Off::IDC_PASS_DISTANCE + k, "0");
        // 40 is the highest fullback share allowed; 41 is refused in the test of invalid fields.
        d.Type(Off::IDC_FULLBACK_RUSHING, "40");
        d.Type(Off::IDC_LEAD_FROM, "-9").Type(Off::IDC_LEAD_TO, "13");
        d.End(IDOK);
    });
    ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
    EXPECT_EQ(team[Word(0, OF::kRunPercent + 2)], 0) << "an empty field is 0";
    const int run[8] = {334, 666, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(team[Word(0, OF::kRunDirection + k)], run[k]) << k;
        EXPECT_EQ(team[Word(0, OF::kPassDistance + k)], k == 0 ? 1000 : 0) << k;
    }
    EXPECT_EQ(team[Word(0, OF::kFullbackRushing)], 40);
    // The start of trailing already lies below its new end of -10, so it stays.
    EXPECT_EQ(team[Word(kSituationDeficit, OF::kLeadFrom)], -27);
    EXPECT_EQ(team[Word(kSituationDeficit, OF::kLeadTo)], -10);
    EXPECT_EQ(team[Word(kSituationLead, OF::kLeadFrom)], 14);
    // Apart from the normal block, only the end of trailing and the start of leading may change.
    // Trailing still starts at -27, so trailing significantly is expected to keep its end.
    for (int w : TeamPlanLeague::Changed(before, team))
        EXPECT_TRUE(w < TeamRecord::kOffensivePlanSize || w == Word(kSituationDeficit, OF::kLeadTo) ||
                    w == Word(kSituationLead, OF::kLeadFrom))
            << "word " << w;
}

// Answering yes to Set All only marks the copy as wanted; it is made by the OK that passes the
// checks. The first OK is refused for 101, the mark survives, and the other situations receive the
// corrected 77.
TEST_F(OffensiveTendenciesTest, SetAllCopiesThePlanButNotTheBoundsOnTheOkThatSucceeds) {
    TeamRecord& team = L.User();
    const TeamRecord before = team;
    headless::Driver screen;
    screen.Click(Off::IDC_SET_ALL).Type(Off::IDC_REVERSE, "101").End(IDOK).Type(Off::IDC_REVERSE, "77").End(IDOK);
    // A second driver answers the question that the Set All click opens. It is created after the
    // screen's driver, in the order in which the windows appear, and before the run starts.
    headless::Driver yes;
    yes.End(kMessageYes);
    Off dlg;
    dlg.m_nSituation = kSituationNormal;
    L.Run(dlg);
    ASSERT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_TRUE(dlg.SetAll());
    for (int s = 1; s < kGamePlanSituations; ++s) {
        // The fields up to and including kReverse are the plan that is copied. Those from
        // kLeadFrom to kMinutes say when a situation applies and stay its own.
        for (int k = 0; k <= OF::kReverse; ++k) EXPECT_EQ(team[Word(s, k)], team[Word(0, k)]) << s << " " << k;
        EXPECT_EQ(team[Word(s, OF::kReverse)], 77);
        // Storing the normal plan moves the leading and trailing plans' bounds next to it.
        if (s == kSituationLead || s == kSituationDeficit || s == kSituationLargeDeficit) continue;
        for (int k = OF::kLeadFrom; k <= OF::kMinutes; ++k) EXPECT_EQ(team[Word(s, k)], before[Word(s, k)]);
    }
}

// The two runs share one team: the first must leave it untouched, so the same snapshot still
// serves for the second.
TEST_F(OffensiveTendenciesTest, RecommendIsStoredOnlyByOkAndOnlyForTheSituation) {
    TeamRecord& team = L.User();
    for (int w = 0; w < 864; ++w) team[w] = w % 7;  // a plan of the user's own
    const TeamRecord before = team;
    Off cancelled;
    // The close box cancels as the Cancel button does.
    Run(cancelled, kSituationFourthQuarter,
        [](headless::Driver& d) { d.Click(Off::IDC_RECOMMEND).SysCommand(SC_CLOSE); });
    EXPECT_EQ(cancelled.GetModalResult(), IDCANCEL);
    EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());

    Off accepted;
    // Holds the working record as it stood after Recommend and before OK, the only moment at which
    // the coach's values can be seen unscaled.
    TeamRecord shown{};
    Run(accepted, kSituationFourthQuarter, [&](headless::Driver& d) {
        d.Click(Off::IDC_RECOMMEND).Do([&](CWnd& w) {
            shown = static_cast<Off&>(w).Working();
            EXPECT_EQ(w.GetDlgItemText(Off::IDC_LEAD_FROM), std::to_string(shown[Word(3, OF::kLeadFrom)]));
        });
        d.End(IDOK);
    });
    ASSERT_EQ(accepted.GetModalResult(), IDOK) << LastMessage();
    EXPECT_EQ(shown[Word(3, OF::kLeadFrom)], -3) << "the coach's bounds of the normal fourth quarter";
    EXPECT_EQ(shown[Word(3, OF::kMinutes)], 8);
    for (int k = 0; k < TeamRecord::kOffensivePlanSize; ++k) {
        // OK rescales run direction and pass distance, so their stored values may differ from the
        // ones shown. The other fields must be stored exactly as they were shown.
        if (k >= OF::kRunDirection && k < OF::kGoForIt) continue;  // normalised
        EXPECT_EQ(team[Word(3, k)], shown[Word(3, k)]) << "field " << k;
    }
    // Storing the normal fourth quarter may move only two words outside its own block: the end of
    // trailing and the start of leading in the fourth quarter.
    for (int w : TeamPlanLeague::Changed(before, team))
        EXPECT_TRUE((w >= Word(3, 0) && w < Word(4, 0)) || w == Word(kSituationFourthQuarterDeficit, OF::kLeadTo) ||
                    w == Word(kSituationFourthQuarterLead, OF::kLeadFrom))
            << "word " << w;
}

class DefensiveTendenciesTest : public ::testing::Test {
protected:
    // The same arithmetic as for the offensive plan, with the defensive base and block size, so a
    // field offset from one plan must not be used with the other.
    int Word(int s, int field) const { return TeamRecord::kDefensivePlan + TeamRecord::kDefensivePlanSize * s + field; }
    TeamPlanLeague L;
};

// Coverages are whole percentages that add up to 100, not tenths that add up to 1000. Five times
// 30 is 150, so each becomes 20; three ones give 33 each and the leftover 1 goes to the first,
// making 34. All zeros put 100 on the first.
TEST_F(DefensiveTendenciesTest, CoveragesAddUpToOneHundred) {
    const struct {
        int in[5], out[5];
    } cases[] = {
        {{30, 30, 30, 30, 30}, {20, 20, 20, 20, 20}},
        {{1, 1, 1, 0, 0}, {34, 33, 33, 0, 0}},
        {{0, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
        {{0, 0, 0, 0, 7}, {0, 0, 0, 0, 100}},
    };
    for (const auto& c : cases) {
        // The coverages are scaled in place, so the row is copied to keep its input for the
        // failure text.
        int v[5];
        std::copy(c.in, c.in + 5, v);
        Def::NormaliseCoverages(v);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(v[k], c.out[k]) << c.in[0] << " " << k;
    }
}

// The two orientation buttons act as a pair: one is latched at a time, and the choice also decides
// what the double-team fields are called.
TEST_F(DefensiveTendenciesTest, OrientationLatchesItsButtonAndRenamesTheDoubleTeams) {
    TeamRecord& team = L.User();
    team[Word(kSituationDeficit, DF::kCornerbackOrientation)] = 0;
    // Taken after the orientation is set to 0, so that only what the dialog stores counts as a
    // change.
    const TeamRecord before = team;
    Def dlg;
    dlg.m_nSituation = kSituationDeficit;
    headless::Driver d;
    // Joins both button modes and both labels into one string, so that a latch and labels that
    // disagree cannot go unnoticed.
    auto modes = [](CWnd& w) {
        return std::to_string(static_cast<CMarrBtn*>(w.GetDlgItem(Def::IDC_ORIENT_SIDE))->m_nMode) +
            std::to_string(static_cast<CMarrBtn*>(w.GetDlgItem(Def::IDC_ORIENT_RECEIVER))->m_nMode) + " " +
            w.GetDlgItemText(Def::IDC_DOUBLE_TEAM1_LABEL) + ", " + w.GetDlgItemText(Def::IDC_DOUBLE_TEAM2_LABEL);
    };
    std::string first, second, third;
    // The second click on the receiver button must leave it latched; if it toggled, the next look
    // would show "21" and the side labels again.
    d.Do([&](CWnd& w) { first = modes(w); }).Click(Def::IDC_ORIENT_RECEIVER).Click(Def::IDC_ORIENT_RECEIVER);
    d.Do([&](CWnd& w) { second = modes(w); }).Click(Def::IDC_ORIENT_SIDE).Click(Def::IDC_ORIENT_RECEIVER);
    d.Do([&](CWnd& w) { third = modes(w); });
    // Trailing at -10 to -5 makes normal start at -4 and trailing significantly end at -11, the
    // same rule as on the offensive screen.
    d.Type(Def::IDC_LEAD_FROM, "-10").Type(Def::IDC_LEAD_TO, "-5").End(IDOK);
    L.Run(dlg);
    EXPECT_EQ(first, "21 Double-Team on Strong Side, Double-Team on Weak Side");
    EXPECT_EQ(second, "12 Double-Team top WR, Double-Team second WR");
    EXPECT_EQ(third, second);
    ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
    EXPECT_EQ(team[Word(kSituationDeficit, DF::kCornerbackOrientation)], 1);
    EXPECT_EQ(team[Word(kSituationNormal, DF::kLeadFrom)], -4);
    EXPECT_EQ(team[Word(kSituationLargeDeficit, DF::kLeadTo)], -11);
    for (int w : TeamPlanLeague::Changed(before, team))
        EXPECT_TRUE((w >= Word(4, 0) && w < Word(5, 0)) || w == Word(0, DF::kLeadFrom) || w == Word(5, DF::kLeadTo))
            << "word " << w;
}

// OK stops at the first failure, but the coverages are already scaled in the working record by the
// time the double teams and the bounds are checked. A refused OK can therefore leave the dialog
// with changed coverages, while the team stays as it was.
TEST_F(DefensiveTendenciesTest, ChecksRunInOrderAndCoveragesAreNormalisedBeforeTheLaterOnes) {
    const struct {
        std::vector<std::pair<int, const char*>> typed;
        const char* message;
        // True where the failing check comes after the scaling, so that the working coverages are
        // worth looking at; in the other rows they are not compared.
        bool checksAfterCoverages;
    } cases[] = {
        {{{Def::IDC_RUN_PERCENT + 3, "101"}, {Def::IDC_PACKAGES, "200"}},
         "Rushing Percentages must range from 0 to 100",
         false},
        {{{Def::IDC_PACKAGES + 2, "101"}, {Def::IDC_COVERAGES, "200"}},
         "Personnel Package Percentages must range from 0 to 100",
         false},
        {{{Def::IDC_COVERAGES + 4, "101"}}, "Pass Coverage Percentages must range from 0 to 100", false},
        {{{Def::IDC_SETTINGS + 3, "101"}, {Def::IDC_DOUBLE_TEAM1, "101"}},
         "Defensive Settings Percentages must range from 0 to 100",
         false},
        {{{Def::IDC_DOUBLE_TEAM2, "101"}, {Def::IDC_LEAD_FROM, "5"}},
         "Coverage Settings Percentages must range from 0 to 100",
         true},
        {{{Def::IDC_LEAD_TO, "-1"}}, "The second point value must range from 0 to 99", true},
    };
    const TeamRecord before = L.User();
    for (const auto& c : cases) {
        headless::Reset();
        Def dlg;
        dlg.m_nSituation = kSituationNormal;
        TeamRecord checked{};
        headless::Driver d;
        // Valid but unscaled coverages go in first, so that a row can overwrite one of them with a
        // bad value. Their total of 150 makes the scaling visible, as 30 becomes 20.
        for (int k = 0; k < 5; ++k) d.Type(Def::IDC_COVERAGES + k, "30");
        for (const auto& [id, text] : c.typed) d.Type(id, text);
        // The step after the refused OK copies the working record while the dialog still exists.
        d.End(IDOK).Do([&](CWnd& w) { checked = static_cast<Def&>(w).Working(); });
        L.Run(dlg);
        // An empty list is compared as "", since back() may not be called on an empty container.
        EXPECT_EQ(headless::Messages().empty() ? "" : headless::Messages().back().text, c.message);
        EXPECT_TRUE(TeamPlanLeague::Changed(before, L.User()).empty()) << c.message;
        for (int k = 0; k < 5 && c.checksAfterCoverages; ++k)
            EXPECT_EQ(checked[Word(0, DF::kCoverage + k)], 20) << c.message;
    }
}

// Each Set All click asks again, and the last answer counts: a no after a yes takes the copy back.
TEST_F(DefensiveTendenciesTest, SetAllAnsweredNoAfterYesCopiesNothing) {
    TeamRecord& team = L.User();
    // The no comes first on purpose. After a pass that copied, the other situations would already
    // hold 63, and a wrong copy could no longer be told from none.
    for (bool lastAnswerYes : {false, true}) {
        headless::Reset();
        const TeamRecord before = team;
        headless::Driver screen;
        screen.Click(Def::IDC_SET_ALL).Click(Def::IDC_SET_ALL).Type(Def::IDC_SETTINGS, "63").End(IDOK);
        // Two clicks open two questions, so two drivers answer them in the order they are created.
        headless::Driver first, second;
        first.End(kMessageYes);
        second.End(lastAnswerYes ? kMessageYes : kMessageNo);
        Def dlg;
        L.Run(dlg);
        ASSERT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
        for (int s = 1; s < kGamePlanSituations; ++s) {
            // The 63 typed after both questions is the value that gets copied, so the copy reads
            // the fields at OK and not at the click. The minutes belong to the bounds and keep
            // their values in either pass.
            EXPECT_EQ(team[Word(s, DF::kAggressiveRun)], lastAnswerYes ? 63 : before[Word(s, DF::kAggressiveRun)]) << s;
            EXPECT_EQ(team[Word(s, DF::kMinutes)], before[Word(s, DF::kMinutes)]) << s;
        }
    }
}

TEST_F(DefensiveTendenciesTest, RecommendThenCancelChangesNothing) {
    TeamRecord& team = L.User();
    // Fills the words with a repeating 0 to 4, so that the recommendation has something to differ
    // from.
    for (int w = 524; w < 864; ++w) team[w] = w % 5;
    const TeamRecord before = team;
    headless::Driver d;
    d.Click(Def::IDC_RECOMMEND).Do([&](CWnd& w) {
        // Shows that Recommend did change the working record; without this, the unchanged team
        // after Cancel would prove nothing.
        EXPECT_FALSE(TeamPlanLeague::Changed(before, static_cast<Def&>(w).Working()).empty())
            << "a recommendation shows";
    });
    d.End(IDCANCEL);
    Def dlg;
    dlg.m_nSituation = kSituationFourthQuarterLead;
    L.Run(dlg);
    EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());
}

}  // namespace
