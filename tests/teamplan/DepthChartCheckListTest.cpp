// The OK check lists of the four depth-chart screens, held slot by slot: every slot left empty
// alone names the group it belongs to, and every two slots of a screen holding one player are
// refused with the text of the one check that compares them, or accepted when none does.
#include <map>
#include <utility>

#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"

namespace {

using Dlg = CDepthChartDlg;
using namespace DepthWord;
// Turns a word number of the team record into a slot index from 0, the index used for the chart
// rows and the layout's slots. The failure messages add kFirst back to show the word.
constexpr int S(int word) { return word - kFirst; }

// The texts are spelled out in full here instead of being taken from the dialogs, so a changed
// wording on a screen fails the tests until it is changed here too.
std::string Starter(const std::string& position) {
    return "Your starting " + position +
        " is also listed as starting elsewhere. Please move another player into that position.";
}
std::string Same(const std::string& position) {
    return "You have the same " + position +
        " at two positions in the depth chart. Please move another player into that position.";
}
// Used for the passing-down linemen of the defensive front, who are compared only with one
// another. A player may therefore start at left end and play there in passing situations too.
std::string Passing(const std::string& position) {
    return "Your " + position +
        " in passing situations is also listed as playing elsewhere in passing situations. Please move another "
        "player into that position.";
}
std::string Unfilled(const std::string& group) {
    return "Not all " + group +
        " positions are filled. Please fill all positions in the depth chart before continuing. Use the scout "
        "recommendations button to fill the chart quickly.";
}

// Slots that share one message when any of them is empty. A slot belongs to just one group, or the
// expected text would depend on the order of the list.
struct Group {
    std::vector<int> words;
    std::string name;
};
struct Named {
    int word;
    std::string name;
};
// The order of a and b does not matter, as the test sorts them before use.
struct Pair {
    int a, b;
    std::string text;
};

// What one screen is expected to check, written down apart from the layout so that the two can be
// held against each other. A slot added to a layout needs a group here, and a new comparison needs
// an entry in starters or pairs.
struct ScreenChecks {
    const char* screen;
    // Held by reference, so the layout that ScreenLayout() gives must outlive the table.
    const DepthChartLayout& layout;
    std::vector<Named> starters;  // each compared with every later one, named by the earlier
    std::vector<Pair> pairs;  // the further pairs compared, with their texts
    std::vector<Group> groups;  // the groups that must be filled
};

// Two slots named in neither list of a screen may hold one player. The punter, kicker and kickoff
// man may be the same, and the short-yardage and passing-down backs may repeat another back,
// though all of these slots must be filled. First-string pairs are left out of the pairs on
// purpose: kFL1 with kSE1 comes from the starters and gives the "Flanker" text, not the "Wide
// Receiver" one, and kLCB with kRCB likewise gives "Left Cornerback".
std::vector<ScreenChecks> AllScreens() {
    const std::string kWR = Same("Wide Receiver"), kCB = Same("Cornerback");
    return {
        {"backfield",
         CDepthChartBackfieldDlg::ScreenLayout(),
         {{kQB1, "Quarterback"},
          {kRB1, "Running Back"},
          {kFB1, "Fullback"},
          {kTE1, "Tight End"},
          {kFL1, "Flanker"},
          {kSE1, "Split End"}},
         {{kQB1, kQB2, Same("Quarterback")},
          {kQB1, kQB3, Same("Quarterback")},
          {kQB2, kQB3, Same("Quarterback")},
          {kRB1, kRB2, Same("Running Back")},
          {kRB1, kRB3, Same("Running Back")},
          {kRB2, kRB3, Same("Running Back")},
          {kFB1, kFB2, Same("Fullback")},
          {kTE1, kTE2, Same("Tight End")},
          {kTE1, kTE3, Same("Tight End")},
          {kTE2, kTE3, Same("Tight End")},
          {kFL2, kSE1, kWR},
          {kFL2, kSE2, kWR},
          {kSE1, kSE2, kWR},
          {kFL1, kFL2, kWR},
          {kFL1, kSE2, kWR}},
         {{{kQB1, kQB2, kQB3}, "Quarterback"},
          {{kRB1, kRB2, kRB3, kShortYardageBack, kPassingDownBack, kCertainPassBack}, "Running Back"},
          {{kFB1, kFB2}, "Fullback"},
          {{kTE1, kTE2, kTE3}, "Tight End"},
          {{kFL1, kFL2, kSE1, kSE2}, "Wide Receiver"}}},
        {"line and special teams",
         CDepthChartLineSpecialTeamsDlg::ScreenLayout(),
         {{kLT1, "Left Tackle"}, {kLG1, "Left Guard"}, {kC1, "Center"}, {kRG1, "Right Guard"}, {kRT1, "Right Tackle"}},
         {{kLT1, kLT2, Same("Left Tackle")},
          {kLG1, kLG2, Same("Left Guard")},
          {kC1, kC2, Same("Center")},
          {kRG1, kRG2, Same("Right Guard")},
          {kRT1, kRT2, Same("Right Tackle")},
          {kPR1, kPR2, Same("Punt Returner")},
          {kKR1, kKR2, Same("Kick Returner")}},
         {{{kLT1, kLT2}, "Left Tackle"},
          {{kLG1, kLG2}, "Left Guard"},
          {{kC1, kC2}, "Center"},
          {{kRG1, kRG2}, "Right Guard"},
          {{kRT1, kRT2}, "Right Tackle"},
          {{kPunter, kKicker, kKickoff}, "Kicking"},
          {{kPR1, kPR2}, "Punt Returner"},
          {{kKR1, kKR2}, "Kick Returner"}}},
        {"defensive front",
         CDepthChartDefensiveFrontDlg::ScreenLayout(),
         {{kLDE1, "Left End"},
          {kLDT1, "Left Tackle"},
          {kRDT1, "Right Tackle"},
          {kRDE1, "Right End"},
          {kSLB1, "Strong-Side Linebacker"},
          {kSILB1, "Strong-Side Inside Linebacker"},
          {kWILB1, "Weak-Side Inside Linebacker"},
          {kWLB1, "Weak-Side Linebacker"}},
         {{kPassLDE, kPassLDT, Passing("Left End")},
          {kPassLDE, kPassRDT, Passing("Left End")},
          {kPassLDE, kPassRDE, Passing("Left End")},
          {kPassLDT, kPassRDT, Passing("Left Tackle")},
          {kPassLDT, kPassRDE, Passing("Left Tackle")},
          {kPassRDT, kPassRDE, Passing("Right Tackle")},
          {kLDE1, kLDE2, Same("Left End")},
          {kLDT1, kLDT2, Same("Left Tackle")},
          {kRDT1, kRDT2, Same("Right Tackle")},
          {kRDE1, kRDE2, Same("Right End")},
          {kSLB1, kSLB2, Same("Strong-Side Linebacker")},
          {kSILB1, kSILB2, Same("Strong-Side Inside Linebacker")},
          {kWILB1, kWILB2, Same("Weak-Side Inside Linebacker")},
          {kWLB1, kWLB2, Same("Weak-Side Linebacker")}},
         {{{kLDE1, kLDE2, kPassLDE}, "Left Defensive End"},
          {{kLDT1, kLDT2, kPassLDT}, "Left Defensive Tackle"},
          {{kRDT1, kRDT2, kPassRDT}, "Right Defensive Tackle"},
          {{kRDE1, kRDE2, kPassRDE}, "Right Defensive End"},
          {{kSLB1, kSLB2}, "Strong-Side Linebacker"},
          {{kSILB1, kSILB2}, "Strong-Side Inside Linebacker"},
          {{kWILB1, kWILB2}, "Weak-Side Inside Linebacker"},
          {{kWLB1, kWLB2}, "Weak-Side Linebacker"}}},
        {"secondary",
         CDepthChartSecondaryDlg::ScreenLayout(),
         {{kLCB, "Left Cornerback"}, {kRCB, "Right Cornerback"}, {kSS1, "Strong Safety"}, {kFS1, "Free Safety"}},
         {{kLCB, kNickel, kCB},
          {kLCB, kDime, kCB},
          {kNickel, kDime, kCB},
          {kRCB, kNickel, kCB},
          {kRCB, kDime, kCB},
          {kSS1, kSS2, Same("Strong Safety")},
          {kFS1, kFS2, Same("Free Safety")}},
         {{{kLCB, kRCB, kNickel, kDime}, "Cornerback"}, {{kSS1, kSS2}, "Strong Safety"}, {{kFS1, kFS2}, "Free Safety"}}},
    };
}

// A chart in which every slot of the screen holds a player of its own.
std::vector<int> FullChart(const DepthChartLayout& layout) {
    // Slots that belong to other screens stay blank, so a screen's checks must pass without
    // looking at them.
    std::vector<int> rows(kSlots, Dlg::kBlankRow);
    // The running number k serves as the player's row, which makes all rows of the screen
    // different.
    for (size_t k = 0; k < layout.slots.size(); ++k) rows[static_cast<size_t>(layout.slots[k].slot)] = static_cast<int>(k);
    return rows;
}

TEST(DepthChartCheckLists, EverySlotLeftEmptyNamesItsGroup) {
    for (const ScreenChecks& screen : AllScreens()) {
        SCOPED_TRACE(screen.screen);
        std::map<int, std::string> groupOf;
        for (const Group& g : screen.groups)
            for (int w : g.words) groupOf[S(w)] = Unfilled(g.name);
        // The map keeps one entry per slot, so a word listed twice doesn't raise the count, and a
        // slot left out of the groups makes it fall short.
        ASSERT_EQ(groupOf.size(), screen.layout.slots.size()) << "every slot of the screen is in one group";
        // The full chart has to pass first; otherwise a failure below might not come from the
        // emptied slot.
        EXPECT_EQ(Dlg::FirstFailure(screen.layout.checks, FullChart(screen.layout).data()), "");
        for (const DepthChartSlot& slot : screen.layout.slots) {
            // A fresh chart for each slot, so that only one is empty at a time and no earlier gap
            // can answer first.
            std::vector<int> rows = FullChart(screen.layout);
            rows[static_cast<size_t>(slot.slot)] = Dlg::kBlankRow;
            EXPECT_EQ(Dlg::FirstFailure(screen.layout.checks, rows.data()), groupOf[slot.slot])
                << "word " << slot.slot + kFirst << " empty";
        }
    }
}

TEST(DepthChartCheckLists, EachTwoSlotsWithOnePlayerMeetOnlyTheCheckThatComparesThem) {
    for (const ScreenChecks& screen : AllScreens()) {
        SCOPED_TRACE(screen.screen);
        std::map<std::pair<int, int>, std::string> compared;
        auto add = [&](int a, int b, const std::string& text) {
            // The smaller slot comes first in the key, to match the lookup below. emplace keeps
            // the text already there, which is why the starters have to be added before the pairs.
            compared.emplace(std::make_pair(std::min(S(a), S(b)), std::max(S(a), S(b))), text);
        };
        // The earlier starter in the list names the message: a player at both kQB1 and kRB1 gives
        // the "Quarterback" text. The order of starters in the table therefore matters. Six
        // starters make 15 such pairs.
        for (size_t i = 0; i < screen.starters.size(); ++i)
            for (size_t j = i + 1; j < screen.starters.size(); ++j)
                add(screen.starters[i].word, screen.starters[j].word, Starter(screen.starters[i].name));
        for (const Pair& p : screen.pairs) add(p.a, p.b, p.text);  // a starter pair keeps its starter text

        const auto& slots = screen.layout.slots;
        // Goes through all pairs of slots, not only the compared ones, so that a check too many is
        // found as well as one too few. The backfield has 18 slots and so 153 pairs, of which 30
        // are to be refused and 123 accepted.
        for (size_t i = 0; i < slots.size(); ++i)
            for (size_t j = i + 1; j < slots.size(); ++j) {
                // The layout may list its slots in another order than their numbers, so the two
                // are sorted to fit the keys of the map.
                const int a = std::min(slots[i].slot, slots[j].slot), b = std::max(slots[i].slot, slots[j].slot);
                std::vector<int> rows = FullChart(screen.layout);
                // Copying a row leaves every slot filled, so no unfilled message can get in the
                // way, and all other pairs still hold different players.
                rows[static_cast<size_t>(b)] = rows[static_cast<size_t>(a)];
                const auto it = compared.find({a, b});
                // A pair that is not in the map expects the empty text, which is how FirstFailure
                // reports a chart that passes.
                EXPECT_EQ(Dlg::FirstFailure(screen.layout.checks, rows.data()), it == compared.end() ? "" : it->second)
                    << "words " << a + kFirst << " and " << b + kFirst << " hold one player";
            }
    }
}

}  // namespace
