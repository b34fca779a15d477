// Which word of the team record each game-plan field shows and stores: the record's words are
// worked out by hand from the plan layout (offensive situation s at 38 x s, defensive at
// 524 + 34 x s, formation f at 380 + 8 x f, the miscellaneous words from 864).
#include "TeamPlanFixture.h"
#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"
#include "teamplan/PersonnelStrongFormationsDlg.h"

namespace {

using Off = COffensiveTendenciesDlg;
using Def = CDefensiveTendenciesDlg;
using Misc = CMiscTendenciesDlg;
using Use = CFormationUseDlg;

enum class Screen { kOffence, kDefence, kMisc, kFormationUse, kStrongPersonnel };

struct FieldWord {
    int field;
    int word;
    int value;  // put in the word before the screen opens
    const char* shown;  // what the field shows then
    const char* typed;  // typed over it before OK
    int stored;  // what OK leaves in the word
};

TEST(PlanFieldWords, EachFieldShowsItsOwnWordAndOkStoresItThere) {
    const struct {
        Screen screen;
        int index;  // situation or band
        std::vector<FieldWord> fields;
    } cases[] = {
        // Offence, trailing in the fourth quarter: situation 6 from word 228.
        {Screen::kOffence,
         kSituationFourthQuarterDeficit,
         {{Off::IDC_RUN_PERCENT, 228, 11, "11", "61", 61},  // first down, 1-2 yards
          {Off::IDC_RUN_PERCENT + 7, 235, 12, "12", "62", 62},  // second down, 11 or more
          {Off::IDC_RUN_PERCENT + 15, 243, 13, "13", "63", 63},  // fourth down, 11 or more
          {Off::IDC_GO_FOR_IT, 260, 14, "14", "64", 64},
          {Off::IDC_FULLBACK_RUSHING, 261, 15, "15", "35", 35},
          {Off::IDC_REVERSE, 262, 16, "16", "66", 66},
          {Off::IDC_LEAD_TO, 264, -17, "-17", "-27", -27},
          {Off::IDC_MINUTES, 265, 9, "9", "14", 14}}},
        // Defence, inside the opponent's 6: situation 9 from word 830.
        {Screen::kDefence,
         kSituationOwnSix,
         {{Def::IDC_RUN_PERCENT + 15, 845, 21, "21", "71", 71},
          {Def::IDC_PACKAGES, 846, 22, "22", "72", 72},  // goal line
          {Def::IDC_PACKAGES + 1, 847, 23, "23", "73", 73},  // nickel
          {Def::IDC_PACKAGES + 2, 848, 24, "24", "74", 74},  // dime
          {Def::IDC_SETTINGS, 854, 26, "26", "76", 76},  // aggressive run defence
          {Def::IDC_SETTINGS + 3, 857, 27, "27", "77", 77},  // blitz multiple players
          {Def::IDC_DOUBLE_TEAM1, 859, 28, "28", "78", 78},
          {Def::IDC_DOUBLE_TEAM2, 860, 29, "29", "79", 79}}},
        {Screen::kMisc,
         0,
         {{Misc::IDC_INJURED_PLAYERS, 864, 31, "31", "81", 81},
          {Misc::IDC_FAKE_KICKS, 866, 32, "32", "82", 82},
          {Misc::IDC_BLITZ, 867, 600, "60.0", "70.0", 700},  // strong-side linebacker outside
          {Misc::IDC_BLITZ + 9, 876, 400, "40.0", "30.0", 300}}},  // free safety
        // Formation use, slight running: band 3 of formation f at 383 + 8 x f.
        {Screen::kFormationUse,
         kBandSlightRunning,
         {{Use::IDC_FORMATION, 383, 600, "60.0", "70.0", 700},
          {Use::IDC_FORMATION + 17, 519, 400, "40.0", "30.0", 300}}},
        // Strong formations 9-11: personnel from 985, finesse at 458, 466 and 474.
        {Screen::kStrongPersonnel,
         0,
         {{CPersonnelFormationsDlg::IDC_FINESSE, 458, 41, "41", "91", 91},
          {CPersonnelFormationsDlg::IDC_FINESSE + 2, 474, 43, "43", "93", 93}}},
    };
    TeamPlanLeague L;
    TeamRecord& team = L.User();
    // Open bounds that the checks of every situation pass.
    for (int s : {0, 3, 4}) {
        team[38 * s + 35] = team[524 + 34 * s + 31] = -7;
        team[38 * s + 36] = team[524 + 34 * s + 32] = 7;
    }
    const TeamRecord before = team;
    for (const auto& c : cases) {
        SCOPED_TRACE("screen " + std::to_string(static_cast<int>(c.screen)) + ", " + std::to_string(c.index));
        headless::Reset();
        team = before;
        for (int k = 0; k < TeamRecord::kFormations; ++k) team[380 + 8 * k + 3] = 0;  // the band's others
        for (int k = 1; k < 9; ++k) team[867 + k] = 0;  // the other blitzers
        for (const FieldWord& f : c.fields) team[f.word] = f.value;
        std::vector<std::string> shown;
        headless::Driver d;
        d.Do([&](CWnd& w) {
            for (const FieldWord& f : c.fields) shown.push_back(w.GetDlgItemText(f.field));
        });
        for (const FieldWord& f : c.fields) d.Type(f.field, f.typed);
        d.End(IDOK);
        Off off;
        Def def;
        Misc misc;
        Use use;
        CPersonnelStrongFormationsDlg strong;
        off.m_nSituation = def.m_nSituation = c.index;
        use.m_nBand = c.index;
        CTeamPlanScreen& screen = c.screen == Screen::kOffence ? static_cast<CTeamPlanScreen&>(off)
            : c.screen == Screen::kDefence                     ? static_cast<CTeamPlanScreen&>(def)
            : c.screen == Screen::kMisc                        ? static_cast<CTeamPlanScreen&>(misc)
            : c.screen == Screen::kFormationUse                ? static_cast<CTeamPlanScreen&>(use)
                                                               : static_cast<CTeamPlanScreen&>(strong);
        L.Run(screen);
        ASSERT_EQ(screen.GetModalResult(), IDOK) << LastMessage();
        ASSERT_EQ(shown.size(), c.fields.size());
        for (size_t k = 0; k < c.fields.size(); ++k) {
            EXPECT_EQ(shown[k], c.fields[k].shown) << "field " << c.fields[k].field;
            EXPECT_EQ(team[c.fields[k].word], c.fields[k].stored) << "word " << c.fields[k].word;
        }
    }
}

}  // namespace
