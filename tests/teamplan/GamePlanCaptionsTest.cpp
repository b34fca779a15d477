// What the game-plan screens call each situation and band: the offensive and defensive
// captions, the explanation under the bounds, and the formation-use screens' captions with the
// run percentages each band covers.
#include <gtest/gtest.h>

#include <string>

#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"
#include "teamplan/SituationBounds.h"

namespace {

// The captions and explanations are looked up by situation number without opening a dialog.
// EXPECT_STREQ compares the characters rather than the pointers, so any change to the wording on
// the screens must be made in this table too.
TEST(GamePlanCaptions, EachSituationIsNamedOnBothSidesAndExplained) {
    // Four texts serve ten situations: this one for 0, 1, 4 and 5, the next for the fourth-quarter
    // situations 2, 3 and 6, the third for 7 and 8, and the last for 9 alone.
    const char* const kBeforeLast = "This situation is superceded by the fourth quarter and the yardage situations.";
    const char* const kLast = "This situation is used in all fourth quarter situations within this point spread.";
    const char* const kField = "This situation is superceded by the fourth quarter situations.";
    const char* const kOwnSix =
        "This situation is superceded by the fourth quarter situations when trailing in the game.";
    // For situations 0 to 6 both sides share the words after the dash. For 7 to 9 the field
    // position is seen from the other side: the offence inside the opponent's red zone is the
    // defence inside its own.
    const struct {
        int situation;
        const char* offence;
        const char* defence;
        const char* explanation;
    } cases[] = {
        {0, "Offensive Game Plan - Normal Situations", "Defensive Game Plan - Normal Situations", kBeforeLast},
        {1, "Offensive Game Plan - Your Team Leads", "Defensive Game Plan - Your Team Leads", kBeforeLast},
        {2, "Offensive Game Plan - Your Team Leads, Fourth Quarter",
         "Defensive Game Plan - Your Team Leads, Fourth Quarter", kLast},
        {3, "Offensive Game Plan - Normal Situations, Fourth Quarter",
         "Defensive Game Plan - Normal Situations, Fourth Quarter", kLast},
        {4, "Offensive Game Plan - Your Team Trails", "Defensive Game Plan - Your Team Trails", kBeforeLast},
        {5, "Offensive Game Plan - Your Team Trails Significantly",
         "Defensive Game Plan - Your Team Trails Significantly", kBeforeLast},
        {6, "Offensive Game Plan - Your Team Trails, Fourth Quarter",
         "Defensive Game Plan - Your Team Trails, Fourth Quarter", kLast},
        {7, "Offensive Game Plan - Inside Opponent's Red Zone", "Defensive Game Plan - Inside Own Red Zone", kField},
        {8, "Offensive Game Plan - Inside Opponent's 3-Yard Line", "Defensive Game Plan - Inside Own 3-Yard Line",
         kField},
        {9, "Offensive Game Plan - Inside Own 6-Yard Line", "Defensive Game Plan - Inside Opponent's 6-Yard Line",
         kOwnSix},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(COffensiveTendenciesDlg::Caption(c.situation), c.offence) << c.situation;
        EXPECT_STREQ(CDefensiveTendenciesDlg::Caption(c.situation), c.defence) << c.situation;
        EXPECT_STREQ(SituationExplanation(c.situation), c.explanation) << c.situation;
    }
    // The numbers just below and just above the valid 0 to 9 must give an empty string and not a
    // null pointer, which EXPECT_STREQ treats as different.
    for (int outside : {-1, 10}) {
        EXPECT_STREQ(COffensiveTendenciesDlg::Caption(outside), "") << outside;
        EXPECT_STREQ(SituationExplanation(outside), "") << outside;
    }
}

// The six bands cover 0% to 100% without gap or overlap, each starting one above the end of the
// band before, as 10% follows 9%. A limit moved in one band therefore moves its neighbour's as
// well.
TEST(GamePlanCaptions, EachFormationBandNamesItsRunPercentages) {
    const struct {
        int band;
        const char* caption;
        // Both limits are held as text with their percent sign, ready to be joined into the
        // sentence.
        const char* from;
        const char* to;
    } cases[] = {
        {0, "Formation Usage - Extreme Passing Situations", "0%", "9%"},
        {1, "Formation Usage - Passing Situations", "10%", "29%"},
        {2, "Formation Usage - Slight Passing Situations", "30%", "45%"},
        {3, "Formation Usage - Slight Running Situations", "46%", "60%"},
        {4, "Formation Usage - Running Situations", "61%", "85%"},
        {5, "Formation Usage - Extreme Running Situations", "86%", "100%"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(CFormationUseDlg::Caption(c.band), c.caption) << c.band;
        // The explanation is one fixed sentence with the band's limits put in, so band 4 ends in
        // "ranges from 61% to 85%.". The first part is made a std::string because two character
        // pointers cannot be added.
        EXPECT_EQ(CFormationUseDlg::Explanation(c.band),
                  std::string("This screen controls the percentage of plays you run the following formations, when "
                              "the run percentage specified in your game plan ranges from ") +
                      c.from + " to " + c.to + ".")
            << c.band;
    }
}

}  // namespace
