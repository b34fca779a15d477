// The personnel screens' tables: the roles of each choice list in drop-down order with their
// texts, and for each of the eighteen formations the screen that shows it, its frame caption, the
// phrase of its duplicate message, and each place's label and choice list.
#include <string>

#include "TeamPlanFixture.h"
#include "teamplan/PersonnelIFormationsDlg.h"
#include "teamplan/PersonnelMiscFormationsDlg.h"
#include "teamplan/PersonnelProFormationsDlg.h"
#include "teamplan/PersonnelSingleBackFormationsDlg.h"
#include "teamplan/PersonnelStrongFormationsDlg.h"
#include "teamplan/PersonnelWeakFormationsDlg.h"

namespace {

using Frame = CPersonnelFormationsDlg;

// Turns a choice list into the two-letter code that the expected place strings below use. Four
// lists are matched by name and the rest falls to "SE", which is how kSplitEndChoices gets its
// code; a list added to the enum would also read as "SE" until it has a case of its own.
const char* Short(PersonnelChoices list) {
    switch (list) {
    case kRunningBackChoices: return "RB";
    case kFullbackChoices: return "FB";
    case kTightEndChoices: return "TE";
    case kFlankerChoices: return "FL";
    default: return "SE";
    }
}

// Joins each list's role names with bars and compares the result with one literal, so a missing,
// extra, renamed or swapped role fails the same check. Order matters because a role's position in
// the list is its combo box index: "Passing Down RB", fifth in the running back list, is item 4.
TEST(PersonnelTables, ChoiceListsOfferTheirRolesInOrder) {
    const struct {
        PersonnelChoices list;
        const char* items;
    } cases[] = {
        {kRunningBackChoices,
         "Running Back 1|Running Back 2|Running Back 3|Short Yardage RB|Passing Down RB|Certain Pass RB|Fullback 1|"
         "Fullback 2"},
        {kFullbackChoices,
         "Fullback 1|Fullback 2|Running Back 1|Running Back 2|Running Back 3|Tight End 1|Tight End 2|Tight End 3"},
        {kTightEndChoices, "Tight End 1|Tight End 2|Tight End 3|Fullback 1|Fullback 2"},
        {kFlankerChoices,
         "Flanker 1|Flanker 2|Split End 1|Split End 2|Any Wide Receiver|Running Back 1|Running Back 2|Running Back 3"},
        {kSplitEndChoices,
         "Split End 1|Split End 2|Flanker 1|Flanker 2|Any Wide Receiver|Running Back 1|Running Back 2|Running Back 3"},
    };
    for (const auto& c : cases) {
        std::string items;
        // The bar is added only once there is text before it, so the first name gets none. A later
        // role without a name would leave two bars side by side and fail the comparison.
        for (int role : Frame::Choices(c.list)) items += (items.empty() ? "" : "|") + std::string(Frame::RoleName(role));
        EXPECT_EQ(items, c.items) << Short(c.list);
    }
    // The codes behind the texts: the depth-chart slot whose holder plays, 15 for any receiver.
    const std::pair<int, const char*> codes[] = {{3, "Running Back 1"}, {7, "Fullback 2"},  {10, "Tight End 3"},
                                                 {12, "Flanker 2"},     {14, "Split End 2"}, {15, "Any Wide Receiver"},
                                                 {25, "Short Yardage RB"}, {27, "Certain Pass RB"}, {2, ""},
                                                 {16, ""},              {28, ""}};
    // The codes 2, 16 and 28 lie just past the named codes 3, 15 and 27 and must give an empty
    // text. EXPECT_STREQ compares the characters and tells a null pointer from an empty string, so
    // a null result would fail here.
    for (const auto& [role, text] : codes) EXPECT_STREQ(Frame::RoleName(role), text) << role;
}

// Walks the six screens and their three formations each, and holds every table entry against the
// row of its formation number. A caption, message phrase or place in the wrong row is reported
// with that number.
TEST(PersonnelTables, EachFormationShowsItsPlacesAndNamesItselfInItsMessage) {
    // The order carries meaning: screen s has to hold formations 3s to 3s + 2. The single-back
    // screen at index 4 covers 12 to 14, and the miscellaneous one at index 5 covers 15 to 17.
    const PersonnelScreen* screens[6] = {
        &CPersonnelIFormationsDlg::Table(),      &CPersonnelProFormationsDlg::Table(),
        &CPersonnelWeakFormationsDlg::Table(),   &CPersonnelStrongFormationsDlg::Table(),
        &CPersonnelSingleBackFormationsDlg::Table(), &CPersonnelMiscFormationsDlg::Table(),
    };
    // The row index is the formation number, so rows can't be reordered or inserted without moving
    // the tables and the stored words that use the same numbers.
    const struct {
        const char* caption;
        // Goes into the middle of the duplicate message, after "in two positions in the", which is
        // why it is worded apart from the caption: "I Formation, TE Pairs" becomes "I Formation
        // with two Tight Ends".
        const char* phrase;
        // The order is that of the stored personnel words, not of the numbers in the labels: the
        // goal line has Tight End 1, 3 and 2 at places 2, 3 and 4.
        const char* places;  // label and choice list of places 0-4
    } formations[18] = {
        {"I Formation, Normal", "I Formation with Normal Personnel",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"I Formation, TE Pairs", "I Formation with two Tight Ends",
         "Running Back RB|Fullback FB|Tight End 1 TE|Flanker FL|Tight End 2 TE"},
        {"I Formation, WR moves to Slot", "I Formation with the Flanker moved to the Slot",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"Pro Formation, Normal", "Pro Formation with Normal Personnel",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"Pro Formation, TE Pairs", "Pro Formation with two Tight Ends",
         "Running Back RB|Fullback FB|Tight End 1 TE|Flanker FL|Tight End 2 TE"},
        {"Pro Formation, WR moves to Slot", "Pro Formation with the Flanker moved to the Slot",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"Weak Formation, Normal", "Weak Formation with Normal Personnel",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"Weak Formation, TE Pairs", "Weak Formation with two Tight Ends",
         "Running Back RB|Fullback FB|Tight End 1 TE|Flanker FL|Tight End 2 TE"},
        {"Weak Formation, Three WRs", "Weak Formation with three Wide Receivers",
         "Running Back RB|Fullback FB|Slot Receiver FL|Flanker FL|Split End SE"},
        {"Strong Formation, Normal", "Strong Formation with Normal Personnel",
         "Running Back RB|Fullback FB|Tight End TE|Flanker FL|Split End SE"},
        {"Strong Formation, TE Pairs", "Strong Formation with two Tight Ends",
         "Running Back RB|Fullback FB|Tight End 1 TE|Flanker FL|Tight End 2 TE"},
        {"Strong Formation, Three WRs", "Strong Formation with three Wide Receivers",
         "Running Back RB|Fullback FB|Slot Receiver FL|Flanker FL|Split End SE"},
        {"Single-Back Formation, Normal", "Single-Back Formation with Normal Personnel",
         "Running Back RB|Slot WR FL|Tight End TE|Flanker FL|Split End SE"},
        {"Single-Back Formation, TE Pairs", "Single-Back Formation with two Tight Ends",
         "Running Back RB|Tight End 2 TE|Tight End 1 TE|Flanker FL|Split End SE"},
        {"Single-Back Formation, Trips WR", "Single-Back Formation with Trips Wide Receivers",
         "Running Back RB|Slot WR FL|Tight End TE|Flanker FL|Split End SE"},
        {"Single-Back Formation, Four WR", "Single-Back Formation with four Wide Receivers",
         "Running Back RB|Slot WR 2 FL|Slot WR 1 SE|Flanker FL|Split End SE"},
        {"Five WR Spread Formation", "Five Receiver Spread Formation",
         "Fifth WR FL|Slot WR 2 FL|Slot WR 1 SE|Flanker FL|Split End SE"},
        {"Goal-Line Formation, 3 TE", "Goal Line Formation",
         "Running Back RB|Fullback FB|Tight End 1 TE|Tight End 3 TE|Tight End 2 TE"},
    };
    for (int s = 0; s < 6; ++s)
        for (int k = 0; k < 3; ++k) {
            const PersonnelFormation& f = screens[s]->formations[k];
            // Screen 5 with k = 1 gives 16, the five-receiver spread.
            const int formation = 3 * s + k;
            SCOPED_TRACE("formation " + std::to_string(formation));
            EXPECT_EQ(f.formation, formation) << "each screen shows three formations in order";
            EXPECT_STREQ(f.caption, formations[formation].caption);
            EXPECT_STREQ(f.phrase, formations[formation].phrase);
            std::string places;
            // Builds "label code" pairs such as "Slot WR 2 FL" in place order, so one comparison
            // covers the labels, their lists and the number of places.
            for (const PersonnelPosition& p : f.positions)
                places += (places.empty() ? "" : "|") + std::string(p.label) + " " + Short(p.choices);
            EXPECT_EQ(places, formations[formation].places);
        }
}

// The finesse running percentages take 0 to 100; the fields take digits only.
TEST(PersonnelTables, FinessePercentagesRunFromZeroToOneHundred) {
    TeamPlanLeague L;
    TeamRecord& team = L.User();
    // Restored before each case, so a value stored by one case can't make the next one pass.
    const TeamRecord before = team;
    // Formation 4 is the second one on the Pro screen, which is why the field typed into below is
    // IDC_FINESSE + 1. The finesse percentage is word 6 of the formation's block.
    const int finesseWord = TeamRecord::kFormationPlan + TeamRecord::kFormationPlanSize * 4 + 6;  // Pro, TE pairs
    const struct {
        const char* text;
        bool stored;
    } cases[] = {{"0", true}, {"100", true}, {"101", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        headless::Reset();
        team = before;
        // 55 matches none of the typed values, so a stored 0 or 100 can be told from a word that
        // OK left alone.
        team[finesseWord] = 55;
        headless::Driver d;
        // The steps are queued before the dialog exists and are played when L.Run opens it.
        d.Type(Frame::IDC_FINESSE + 1, c.text).End(IDOK);
        CPersonnelProFormationsDlg dlg;
        L.Run(dlg);
        if (c.stored) {
            EXPECT_EQ(dlg.GetModalResult(), IDOK) << LastMessage();
            // std::atoi gives 0 for the empty text, which is the value expected for a blank field;
            // std::stoi would throw there.
            EXPECT_EQ(team[finesseWord], std::atoi(c.text));
        } else {
            EXPECT_EQ(LastMessage(), "Invalid Percentage: Finesse run percentages must range from 0 to 100");
            // A refused OK has to leave the old percentage in the record.
            EXPECT_EQ(team[finesseWord], 55);
        }
    }
}

}  // namespace
