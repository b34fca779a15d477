// The whole-number fields of the game-plan screens at both ends of their ranges: 0 and the top
// are stored, one above the top is refused with the message of the field's group. The fields take
// digits only, so a minus sign never reaches OK and 0 is the lower edge a user can type.
#include "TeamPlanFixture.h"
#include "ai/DepthChartWords.h"
#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"

namespace {

using Off = COffensiveTendenciesDlg;
using Def = CDefensiveTendenciesDlg;
using Misc = CMiscTendenciesDlg;
namespace OF = OffensePlanField;
namespace DF = DefensePlanField;

enum class Screen { kOffence, kDefence, kMisc };

// Turns a field's offset within a plan into its word in the team record. The offensive and
// defensive plans start at different words, so an offset must go through the helper of its own
// plan.
constexpr int OffWord(int field) { return TeamRecord::kOffensivePlan + field; }
constexpr int DefWord(int field) { return TeamRecord::kDefensivePlan + field; }

// One typed value on one screen and its expected outcome. The field is a dialog control id, while
// the word is an index into the team record; the two numberings are unrelated.
struct RangeCase {
    Screen screen;
    int field;
    const char* text;
    int word;  // the word that takes the value when it is stored; -1 when a later rule changes it
    // Must not be null, since the test reads its first character to choose between the two
    // outcomes.
    const char* refusal;  // "" when the value is stored
};

// These texts leave out the "Invalid Percentage: " prefix, which the comparison puts in front of
// each.
constexpr const char* kRushing = "Rushing Percentages must range from 0 to 100";
constexpr const char* kFourthDown = "Fourth Down Attempts must range from 0 to 100";
// The one group that stops at 40 instead of 100, so its edge rows use 40 and 41.
constexpr const char* kFullback = "Fullback Run Percentages must range from 0 to 40";
constexpr const char* kReverse = "Reverse Attempts must range from 0 to 100";
constexpr const char* kPackages = "Personnel Package Percentages must range from 0 to 100";
constexpr const char* kCoverages = "Pass Coverage Percentages must range from 0 to 100";
constexpr const char* kSettings = "Defensive Settings Percentages must range from 0 to 100";
constexpr const char* kDoubleTeams = "Coverage Settings Percentages must range from 0 to 100";
constexpr const char* kMiscSettings = "Miscellaneous Settings must range from 0 to 100";

// Each row types a single value into an otherwise valid screen and presses OK. Stored rows check
// the word in the record; refused rows check the message and that no word changed.
TEST(GamePlanFieldRanges, ZeroAndTheTopAreStoredAndOneBeyondIsRefused) {
    // Groups with several fields are tried at their ends, such as the first and the sixteenth
    // running percentage, so a range check or a word offset that misses the last field is noticed.
    const RangeCase cases[] = {
        // Offensive screen, normal situations.
        {Screen::kOffence, Off::IDC_RUN_PERCENT, "0", OffWord(OF::kRunPercent), ""},
        {Screen::kOffence, Off::IDC_RUN_PERCENT + 15, "100", OffWord(OF::kRunPercent + 15), ""},
        {Screen::kOffence, Off::IDC_RUN_PERCENT + 15, "101", -1, kRushing},
        {Screen::kOffence, Off::IDC_GO_FOR_IT, "0", OffWord(OF::kGoForIt), ""},
        {Screen::kOffence, Off::IDC_GO_FOR_IT, "100", OffWord(OF::kGoForIt), ""},
        {Screen::kOffence, Off::IDC_GO_FOR_IT, "101", -1, kFourthDown},
        {Screen::kOffence, Off::IDC_FULLBACK_RUSHING, "0", OffWord(OF::kFullbackRushing), ""},
        {Screen::kOffence, Off::IDC_FULLBACK_RUSHING, "40", OffWord(OF::kFullbackRushing), ""},
        {Screen::kOffence, Off::IDC_FULLBACK_RUSHING, "41", -1, kFullback},
        {Screen::kOffence, Off::IDC_REVERSE, "0", OffWord(OF::kReverse), ""},
        {Screen::kOffence, Off::IDC_REVERSE, "100", OffWord(OF::kReverse), ""},
        {Screen::kOffence, Off::IDC_REVERSE, "101", -1, kReverse},
        // Defensive screen, normal situations.
        {Screen::kDefence, Def::IDC_RUN_PERCENT, "0", DefWord(DF::kRunPercent), ""},
        {Screen::kDefence, Def::IDC_RUN_PERCENT + 15, "101", -1, kRushing},
        {Screen::kDefence, Def::IDC_RUN_PERCENT + 15, "100", DefWord(DF::kRunPercent + 15), ""},
        {Screen::kDefence, Def::IDC_PACKAGES, "0", DefWord(DF::kGoalLine), ""},
        {Screen::kDefence, Def::IDC_PACKAGES + 2, "100", DefWord(DF::kGoalLine + 2), ""},
        {Screen::kDefence, Def::IDC_PACKAGES + 2, "101", -1, kPackages},
        {Screen::kDefence, Def::IDC_COVERAGES + 4, "100", -1, ""},
        {Screen::kDefence, Def::IDC_COVERAGES + 4, "101", -1, kCoverages},
        {Screen::kDefence, Def::IDC_SETTINGS, "0", DefWord(DF::kAggressiveRun), ""},
        {Screen::kDefence, Def::IDC_SETTINGS + 3, "100", DefWord(DF::kAggressiveRun + 3), ""},
        {Screen::kDefence, Def::IDC_SETTINGS + 3, "101", -1, kSettings},
        {Screen::kDefence, Def::IDC_DOUBLE_TEAM1, "0", DefWord(DF::kDoubleTeam1), ""},
        {Screen::kDefence, Def::IDC_DOUBLE_TEAM1, "101", -1, kDoubleTeams},
        {Screen::kDefence, Def::IDC_DOUBLE_TEAM2, "0", DefWord(DF::kDoubleTeam2), ""},
        {Screen::kDefence, Def::IDC_DOUBLE_TEAM2, "100", DefWord(DF::kDoubleTeam2), ""},
        {Screen::kDefence, Def::IDC_DOUBLE_TEAM2, "101", -1, kDoubleTeams},
        // Miscellaneous tendencies.
        {Screen::kMisc, Misc::IDC_INJURED_PLAYERS, "0", TeamRecord::kInjuredPlayerUse, ""},
        {Screen::kMisc, Misc::IDC_INJURED_PLAYERS, "101", -1, kMiscSettings},
        {Screen::kMisc, Misc::IDC_INJURED_PLAYERS, "100", TeamRecord::kInjuredPlayerUse, ""},
        {Screen::kMisc, Misc::IDC_FAKE_KICKS, "0", TeamRecord::kFakeKicks, ""},
        {Screen::kMisc, Misc::IDC_FAKE_KICKS, "100", TeamRecord::kFakeKicks, ""},
        {Screen::kMisc, Misc::IDC_FAKE_KICKS, "101", -1, kMiscSettings},
    };
    TeamPlanLeague L;
    TeamRecord& team = L.User();
    // Bounds that every situation check passes, so that only the typed field decides.
    team[OffWord(OF::kLeadFrom)] = team[DefWord(DF::kLeadFrom)] = -7;
    // From -7 to 7 is a range in ascending order, set for both plans alike. It has to be in place
    // before the snapshot below, because each case restores the team from that.
    team[OffWord(OF::kLeadTo)] = team[DefWord(DF::kLeadTo)] = 7;
    const TeamRecord before = team;
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string("field ") + std::to_string(c.field) + " typed \"" + c.text + "\"");
        headless::Reset();
        // Undoes what the previous row stored; otherwise a leftover value could satisfy a later
        // row for the same word.
        team = before;
        headless::Driver d;
        d.Type(c.field, c.text).End(IDOK);
        Off off;
        Def def;
        Misc misc;
        // The casts to the shared base let one reference pick among three unrelated dialog types.
        // All three are built, but only the picked one is run.
        CTeamPlanScreen& screen = c.screen == Screen::kOffence ? static_cast<CTeamPlanScreen&>(off)
            : c.screen == Screen::kDefence                     ? static_cast<CTeamPlanScreen&>(def)
                                                               : static_cast<CTeamPlanScreen&>(misc);
        // Set before the run, so the offensive and defensive screens open on the normal situation,
        // whose words the rows name. The miscellaneous screen is given no situation.
        off.m_nSituation = def.m_nSituation = kSituationNormal;
        L.Run(screen);
        if (*c.refusal) {
            EXPECT_EQ(LastMessage(), std::string("Invalid Percentage: ") + c.refusal);
            // Checks only that OK did not go through.
            EXPECT_NE(screen.GetModalResult(), IDOK);
            // The whole record is compared, so a refusal that had already stored another field of
            // the same screen would fail too.
            EXPECT_TRUE(TeamPlanLeague::Changed(before, team).empty());
        } else {
            // An accepted value must raise no message at all.
            EXPECT_EQ(LastMessage(), "");
            EXPECT_EQ(screen.GetModalResult(), IDOK);
            // The last coverage field at 100 is such a row: OK must accept it, but the number
            // typed isn't what ends up in the record, so only acceptance is checked.
            if (c.word >= 0) {
                EXPECT_EQ(team[c.word], std::stoi(c.text));
            }
        }
    }
}

}  // namespace
