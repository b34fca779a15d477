// The label a user reads beside each game-plan field: the nearest text to the field's left on
// its own line of the screen's template.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "teamplan/DefensiveTendenciesDlg.h"
#include "teamplan/FormationUseDlg.h"
#include "teamplan/MiscTendenciesDlg.h"
#include "teamplan/OffensiveTendenciesDlg.h"

namespace {

// Finds the edit control with the given id, then keeps the static text whose right edge is closest
// to the field's left edge among those on the same line. It works on the template's rectangles
// alone, so no window is opened.
std::string LabelLeftOf(const DialogTemplate& t, int id) {
    const DlgControl* field = nullptr;
    for (const DlgControl& c : t.controls)
        if (c.id == id && c.kind == Ctl::Edit) field = &c;
    // The bracketed texts match no expected label, so a missing field or label fails the
    // comparison and the failure says which of the two it was.
    if (!field) return "(no field)";
    // Twice the vertical middle, which keeps odd heights exact in whole numbers: y = 20 and cy =
    // 13 give 53, where halving would lose the .5. The tolerance below is doubled to 8 for the
    // same reason.
    const int middle = 2 * field->rect.y + field->rect.cy;
    const DlgControl* best = nullptr;
    for (const DlgControl& c : t.controls) {
        // The text has to end at or before the field's left edge. This drops labels of columns
        // further right and texts that overlap the field.
        if (c.kind != Ctl::Static || c.rect.x + c.rect.cx > field->rect.x) continue;
        if (std::abs(2 * c.rect.y + c.rect.cy - middle) > 8) continue;  // within 4 units of the field's middle
        // The largest right edge wins, so in a screen with several columns the field gets the text
        // of its own column. When two end at the same place, the earlier control in the template
        // is kept.
        if (!best || c.rect.x + c.rect.cx > best->rect.x + best->rect.cx) best = &c;
    }
    return best ? best->text : "(no label)";
}

// One run of fields with consecutive ids on one screen. The labels are listed in id order, so the
// position in the vector is the offset from firstId.
struct Labels {
    const char* screen;
    const DialogTemplate& tmpl;
    int firstId;
    std::vector<const char*> labels;  // of the fields firstId, firstId + 1, ...
};

// Ties each control id to the words beside it, so moving a field or a label in the template, or
// renumbering the ids, shows up as a mismatch even if the screen still works.
TEST(PlanFieldLabels, EachFieldStandsBesideItsLabel) {
    using Off = COffensiveTendenciesDlg;
    using Def = CDefensiveTendenciesDlg;
    using Misc = CMiscTendenciesDlg;
    using Use = CFormationUseDlg;
    // A screen has one row per id group, because the ids are only taken to be consecutive within a
    // group. A field left out of these rows isn't checked.
    const Labels cases[] = {
        {"offence", Off::Template(), Off::IDC_RUN_DIRECTION,
         {"Around Left End", "Outside Left Tackle", "Inside Left Tackle", "Inside Left Guard", "Inside Right Guard",
          "Inside Right Tackle", "Outside Right Tackle", "Around Right End"}},
        {"offence", Off::Template(), Off::IDC_PASS_DISTANCE,
         {"Screen Pass", "0-4 Yards", "5-8 Yards", "9-12 Yards", "13-18 Yards", "19-26 Yards", "27-39 Yards",
          "40+ Yards"}},
        {"offence", Off::Template(), Off::IDC_GO_FOR_IT,
         {"Go for it on Fourth Down (50 = Average)", "Fullback Rushing Percentage (40 = maximum)",
          "Reverse Frequency (50 = Average)"}},
        {"defence", Def::Template(), Def::IDC_PACKAGES, {"Goal-Line Package", "Nickel Package", "Dime Package"}},
        {"defence", Def::Template(), Def::IDC_COVERAGES,
         {"Man to Man (Loose)", "Bump and Run", "2-Deep Zone", "3-Deep Zone", "4-Deep Zone"}},
        {"defence", Def::Template(), Def::IDC_SETTINGS,
         {"Aggressive Run Defense", "Aggressive Pass Defense", "Blitz Frequency", "Blitz Multiple Players"}},
        {"miscellaneous", Misc::Template(), Misc::IDC_BLITZ,
         {"Blitz SLB to the outside", "Blitz SLB to the inside", "Blitz SILB (MLB)", "Blitz WILB",
          "Blitz WLB to the outside", "Blitz WLB to the inside", "Blitz LCB", "Blitz RCB", "Blitz SS", "Blitz FS"}},
        {"miscellaneous", Misc::Template(), Misc::IDC_INJURED_PLAYERS, {"Use of Injured Players"}},
        {"miscellaneous", Misc::Template(), Misc::IDC_FAKE_KICKS, {"Use of Fake Kicks"}},
        {"formation use", Use::Template(), Use::IDC_FORMATION,
         {"I-Formation, Normal", "I-Formation, TE Pairs", "I-Formation, WR moves to Slot", "Pro Formation, Normal",
          "Pro Formation, TE Pairs", "Pro Formation, WR moves to Slot", "Weak Formation, Normal",
          "Weak Formation, TE Pairs", "Weak Formation, Three WR", "Strong Formation, Normal",
          "Strong Formation, TE Pairs", "Strong Formation, Three WR", "Single-Back Formation, Normal",
          "Single-Back Formation, TE Pairs", "Single-Back Formation, Trips WR", "Single-Back Formation, Four WR",
          "Five WR Spread Formation", "Goal-Line Formation, 3TE"}},
    };
    for (const Labels& c : cases)
        for (size_t k = 0; k < c.labels.size(); ++k) {
            // For the run directions, k = 7 gives IDC_RUN_DIRECTION + 7, which must stand beside
            // "Around Right End".
            const int id = c.firstId + static_cast<int>(k);
            EXPECT_EQ(LabelLeftOf(c.tmpl, id), c.labels[k]) << c.screen << " field " << id;
        }
}

}  // namespace
