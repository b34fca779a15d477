// Which players each depth-chart slot offers: the slot kind of every word of the chart and the
// position groups that kind admits, for every slot of the four screens.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ai/DepthChartWords.h"
#include "league/LeagueLogic.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"

namespace {

using namespace DepthWord;

// Groups 1-16 as a row of digits: the group's last digit where it is admitted, '.' elsewhere.
std::string Row(const std::set<int>& groups) {
    std::string s;
    for (int g = 1; g <= 16; ++g) s += groups.count(g) ? static_cast<char>('0' + g % 10) : '.';
    return s;
}

TEST(DepthChartSlotKinds, EverySlotAdmitsTheGroupsOfItsKind) {
    // QB 1, RB 2, FB 3, TE 4, WR 5, C 6, G 7, T 8, P 9, K 10, DE 11, DT 12, ILB 13, OLB 14, CB 15, S 16.
    const struct {
        int first, last, kind;
        std::set<int> groups;
    } ranges[] = {
        {kQB1, kQB3, 1, {1}},
        {kRB1, kRB3, 2, {2, 3}},
        {kFB1, kFB2, 3, {2, 3, 4}},
        {kTE1, kTE3, 4, {3, 4}},
        {kFL1, kSE2, 5, {2, 5}},
        {kLT1, kLT2, 8, {6, 7, 8}},
        {kLG1, kLG2, 7, {6, 7, 8}},
        {kC1, kC2, 6, {6, 7, 8}},
        {kRG1, kRG2, 7, {6, 7, 8}},
        {kRT1, kRT2, 8, {6, 7, 8}},
        {kShortYardageBack, kCertainPassBack, 18, {2, 3}},
        {kPunter, kPunter, 9, {9, 10}},
        {kKicker, kKickoff, 10, {9, 10}},
        {kPR1, kKR2, 17, {2, 5, 15, 16}},
        {kLDE1, kLDE2, 11, {11, 12, 14}},
        {kLDT1, kRDT2, 12, {11, 12}},
        {kRDE1, kRDE2, 11, {11, 12, 14}},
        {kPassLDE, kPassLDE, 11, {11, 12, 14}},
        {kPassLDT, kPassRDT, 12, {11, 12}},
        {kPassRDE, kPassRDE, 11, {11, 12, 14}},
        {kSLB1, kSLB2, 14, {11, 13, 14, 16}},
        {kSILB1, kWILB2, 13, {11, 13, 14}},
        {kWLB1, kWLB2, 14, {11, 13, 14, 16}},
        {kLCB, kDime, 15, {15, 16}},
        {kSS1, kFS2, 16, {14, 15, 16}},
    };
    CLeagueLogic logic;
    std::set<int> seen;
    for (const DepthChartLayout* layout :
         {&CDepthChartBackfieldDlg::ScreenLayout(), &CDepthChartLineSpecialTeamsDlg::ScreenLayout(),
          &CDepthChartDefensiveFrontDlg::ScreenLayout(), &CDepthChartSecondaryDlg::ScreenLayout()})
        for (const DepthChartSlot& slot : layout->slots) {
            const int word = kFirst + slot.slot;
            seen.insert(word);
            for (const auto& r : ranges) {
                if (word < r.first || word > r.last) continue;
                const int kind = DepthSlotKind(word);
                EXPECT_EQ(kind, r.kind) << "word " << word;
                std::set<int> admitted;
                for (int g = 1; g <= 16; ++g)
                    if (logic.CanFillSlot(kind, g)) admitted.insert(g);
                EXPECT_EQ(Row(admitted), Row(r.groups)) << "word " << word << ", kind " << kind;
            }
        }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kSlots)) << "the four screens hold every word of the chart once";
    EXPECT_EQ(DepthSlotKind(kFirst - 1), 0);
    EXPECT_EQ(DepthSlotKind(kLast + 1), 0);
}

}  // namespace
