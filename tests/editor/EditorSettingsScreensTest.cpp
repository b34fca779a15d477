// The league-settings and statistics screens: the draft order's lists by name, the year and cap
// bounds, the draft order that must give every team one pick, and the file's figures.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorFixture.h"
#include "editor/program/MiscDataDlg.h"
#include "editor/program/PlayerFileStatsDlg.h"
#include "platform/ComboBox.h"

namespace {

using Misc = CMiscDataDlg;

// Supplies a screen whose year, cap and draft order all pass the OK checks, so a test that spoils
// one of them knows which check refused it. Team names come from the installation data that
// EditorTest provides.
class MiscDataTest : public EditorTest {
protected:
    std::unique_ptr<Misc> Make() {
        auto dlg = std::make_unique<Misc>();
        dlg->m_nStartYear = 2002;
        dlg->m_nSalaryCap = 711;
        // Slots count from 0 and teams from 1: slot 0 holds team 32 and slot 31 holds team 1. Team
        // n's name is teamNames[n - 1].
        for (int s = 0; s < 32; ++s) dlg->m_nDraftOrder[s] = 32 - s;  // the last team picks first
        dlg->m_pTeamNames = installData.teamNames;
        return dlg;
    }
    // The lists are sorted by name, so a selected place says nothing about the team number; the
    // shown text is compared instead.
    static std::string Shown(CWnd& w, int pick) {
        auto* box = static_cast<CComboBox*>(w.GetDlgItem(Misc::PickListId(pick)));
        return box->GetLBText(box->GetCurSel());
    }
};

TEST_F(MiscDataTest, PicksShowAndTakeTeamsByName) {
    auto dlg = Make();
    std::string first, last;
    std::vector<std::string> order;
    int tile = 0;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         first = Shown(w, 1);
         last = Shown(w, 32);
         // Pick 7 stands in for the 32 lists when the sort order, the length and the tile number
         // are checked.
         auto* box = static_cast<CComboBox*>(w.GetDlgItem(Misc::PickListId(7)));
         for (int k = 0; k < box->GetCount(); ++k) order.push_back(box->GetLBText(k));
         tile = static_cast<CTileCombo*>(box)->m_nTile;
     })
        // Swap the first two picks by name.
        .SelectComboText(Misc::PickListId(1), installData.teamNames[30])
        .SelectComboText(Misc::PickListId(2), installData.teamNames[31])
        .End(IDOK);
    dlg->DoModal();
    // Pick 1 comes from slot 0, which holds team 32, hence name index 31; pick 32 holds team 1,
    // index 0.
    EXPECT_EQ(first, installData.teamNames[31]);
    EXPECT_EQ(last, installData.teamNames[0]);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "the lists stand in alphabetical order";
    EXPECT_EQ(order.size(), 32u);
    EXPECT_EQ(tile, 7) << "each list shows its pick's number";
    // The list ids have a gap, from 1019 for pick 11 to 1031 for pick 12, so PickListId has to be
    // used rather than a base plus the pick.
    EXPECT_EQ(Misc::PickListId(11), 1019);
    EXPECT_EQ(Misc::PickListId(12), 1031);
    EXPECT_EQ(Misc::PickListId(23), 1053);
    EXPECT_EQ(Misc::PickListId(32), 1062);
    ASSERT_EQ(dlg->m_nResult, 1);
    // The chosen name is turned back into a team number: name index 30 becomes 31, whatever its
    // place in the sorted list. Slot 2 was not touched and keeps 32 - 2 = 30.
    EXPECT_EQ(dlg->m_nDraftOrder[0], 31);
    EXPECT_EQ(dlg->m_nDraftOrder[1], 32);
    EXPECT_EQ(dlg->m_nDraftOrder[2], 30);
}

TEST_F(MiscDataTest, OkChecksYearCapAndOrder) {
    // The pairs sit on either side of a limit: 999 and 1000 for the year, 199 and 200, then 30000
    // and 30001 for the cap. An empty year is refused like one too low.
    const struct {
        const char* year;
        const char* cap;
        bool accepted;
        const char* title;
    } cases[] = {
        {"999", "711", false, "Choose New Year"},
        {"1000", "711", true, ""},
        {"9999", "711", true, ""},
        {"", "711", false, "Choose New Year"},
        {"2005", "199", false, "Choose New Cap Value"},
        {"2005", "200", true, ""},
        {"2005", "30000", true, ""},
        {"2005", "30001", false, "Choose New Cap Value"},
    };
    for (const auto& c : cases) {
        // Messages would otherwise pile up from case to case and break the counts of none or
        // exactly one.
        headless::Reset();
        auto dlg = Make();
        headless::Driver d;
        d.Type(Misc::IDC_START_YEAR, c.year).Type(Misc::IDC_SALARY_CAP, c.cap).End(IDOK);
        dlg->DoModal();
        EXPECT_EQ(dlg->m_nResult == 1, c.accepted) << c.year << " / " << c.cap;
        if (c.accepted) {
            EXPECT_EQ(dlg->m_nStartYear, std::atoi(c.year));
            EXPECT_EQ(dlg->m_nSalaryCap, std::atoi(c.cap));
            EXPECT_TRUE(headless::Messages().empty());
        } else {
            ASSERT_EQ(headless::Messages().size(), 1u) << c.year << " / " << c.cap;
            EXPECT_EQ(headless::Messages()[0].title, c.title);
        }
    }

    // A team named for two picks is refused until the order is whole again.
    headless::Reset();
    auto dlg = Make();
    headless::Driver d;
    // Pick 5 held team 32 - 4 = 28. Giving it team 1, which also has pick 32, leaves team 1 with
    // two picks and team 28 with none, so the first OK is refused. Handing pick 32 to name index
    // 27, team 28, makes the order whole and the second OK passes.
    d.SelectComboText(Misc::PickListId(5), installData.teamNames[0])
        .End(IDOK)
        .SelectComboText(Misc::PickListId(32), installData.teamNames[27])  // the team pick 5 had
        .End(IDOK);
    dlg->DoModal();
    ASSERT_EQ(headless::Messages().size(), 1u);
    EXPECT_EQ(headless::Messages()[0].title, "Choose New Draft Order");
    // The message has to name the team that was given twice, not merely say that the order is
    // wrong.
    EXPECT_NE(headless::Messages()[0].text.find(installData.teamNames[0]), std::string::npos);
    EXPECT_EQ(dlg->m_nResult, 1);
    EXPECT_EQ(dlg->m_nDraftOrder[4], 1);
    EXPECT_EQ(dlg->m_nDraftOrder[31], 28);
    EXPECT_EQ(CPlayerFile::DraftOrderFault(dlg->m_nDraftOrder), 0);
}

TEST_F(MiscDataTest, YearMustLeaveEveryPlayerBornInTheHundredYearsBefore) {
    // Players born 1971 to 1984: the first season may lie from 1984 to 2071.
    const struct {
        const char* year;
        bool accepted;
    } cases[] = {{"2120", false}, {"2072", false}, {"2071", true}, {"1984", true}, {"1983", false}, {"2002", true}};
    for (const auto& c : cases) {
        headless::Reset();
        auto dlg = Make();
        // The earliest and latest birth years set the limits: 1971 + 100 = 2071 is the last year
        // allowed and 1984 the first. So 2072 and 1983 fail although both lie within the year's
        // own bounds.
        dlg->m_births = {1971, 1984};
        headless::Driver d;
        d.Type(Misc::IDC_START_YEAR, c.year).End(IDOK);
        dlg->DoModal();
        EXPECT_EQ(dlg->m_nResult == 1, c.accepted) << c.year;
        if (c.accepted) {
            EXPECT_EQ(dlg->m_nStartYear, std::atoi(c.year));
            EXPECT_TRUE(headless::Messages().empty()) << c.year;
            continue;
        }
        EXPECT_EQ(dlg->m_nStartYear, 2002) << "a refused year is not kept";
        ASSERT_EQ(headless::Messages().size(), 1u) << c.year;
        EXPECT_EQ(headless::Messages()[0].title, "Choose New Year");
        EXPECT_EQ(headless::Messages()[0].text,
                  "The players in this file were born from 1971 to 1984, so the year must be set between 1984 and 2071");
    }
    // With no players only the year's own bounds hold.
    headless::Reset();
    // m_births is left as constructed, which stands for a file without players; 9999 would be
    // refused with the births used above.
    auto empty = Make();
    headless::Driver d;
    d.Type(Misc::IDC_START_YEAR, "9999").End(IDOK);
    empty->DoModal();
    EXPECT_EQ(empty->m_nResult, 1);
    EXPECT_EQ(empty->m_nStartYear, 9999);
}

TEST(FileStatistics, CountsAndTruncatedAverages) {
    CPlayerFile empty;
    // With no players each average must come out as 0 rather than from a division by a count of 0.
    const CPlayerFileStatsDlg::Figures none = CPlayerFileStatsDlg::Compute(empty);
    for (int row = 0; row < CPlayerFileStatsDlg::kRows; ++row) {
        EXPECT_EQ(none.count[row], 0);
        EXPECT_EQ(CPlayerFileStatsDlg::AverageText(none.average[row]), "0.00");
    }

    CPlayerFile f;
    const struct { int position, tier; } players[] = {{1, 1}, {1, 1}, {1, 2}, {6, 5}, {5, 0}, {27, 9}, {0, 4}};
    int slot = 0;
    for (const auto& p : players) {
        // The slot number is raised after it picks the record, so slot 0 gets id 1 and none of the
        // seven players has id 0.
        PlayerFileRecord& r = f.m_players[static_cast<size_t>(slot++)];
        r.SetId(slot);
        r.SetPosition(p.position);
        r.SetTier(p.tier);
    }
    // This record has a tier but no id, so it must not count; otherwise row 16 would show 8
    // players.
    f.m_players[20].SetTier(9);  // no player there
    const CPlayerFileStatsDlg::Figures fig = CPlayerFileStatsDlg::Compute(f);
    EXPECT_EQ(fig.count[0], 3);
    // Averages are whole hundredths, cut and not rounded: (1 + 1 + 2) * 100 / 3 = 133.
    EXPECT_EQ(fig.average[0], 133) << "three quarterbacks of tiers 1, 1 and 2";
    EXPECT_EQ(fig.count[4], 2) << "flankers and split ends are wide receivers";
    // Positions 5 and 6 share this row, and a tier of 0 still counts as a player: (5 + 0) * 100 /
    // 2 = 250.
    EXPECT_EQ(fig.average[4], 250);
    EXPECT_EQ(fig.count[15], 1);
    EXPECT_EQ(fig.count[16], 7) << "a position outside the table counts in all players only";
    // The seven tiers add up to 22, and 2200 / 7 is cut to 314.
    EXPECT_EQ(fig.average[16], 314);
    // The part after the point needs two digits: 5 must read 0.05, not 0.5, and 10 must keep its
    // last zero.
    const struct {
        int hundredths;
        const char* text;
    } texts[] = {{124, "1.24"}, {5, "0.05"}, {133, "1.33"}, {900, "9.00"}, {10, "0.10"}};
    for (const auto& t : texts) EXPECT_EQ(CPlayerFileStatsDlg::AverageText(t.hundredths), t.text);

    headless::Reset();
    CPlayerFileStatsDlg dlg;
    // The screen shows figures computed beforehand, so they have to be set before DoModal.
    dlg.m_figures = fig;
    std::string count, average;
    headless::Driver d;
    d.Do([&](CWnd& w) {
         count = w.GetDlgItemText(CPlayerFileStatsDlg::CountId(16));
         average = w.GetDlgItemText(CPlayerFileStatsDlg::AverageId(0));
     }).End(IDOK);
    dlg.DoModal();
    EXPECT_EQ(count, "7");
    EXPECT_EQ(average, "1.33");
}

}  // namespace
