// The amateur draft screen headless: the preview, the clock's banners and picks, the fastest
// speed, the user's consecutive picks, leaving while the clock runs, and the scout finishing the
// draft.
#include <gtest/gtest.h>

#include <functional>

#include "personnel/AmateurDraftDlg.h"
#include "personnel/DraftLeague.h"
#include "personnel/DraftStage.h"
#include "platform/Headless.h"
#include "league/TextSlot.h"

namespace {

using Dlg = CAmateurDraftDlg;

// The dialog keeps raw pointers into this fixture's blocks, so each test declares the league
// before the dialog and it outlives it.
struct ScreenLeague : DraftFixture {
    // Call before DoModal. It hands over the blocks and colours without copying them. The city
    // numbers of all 32 teams are set in a loop of their own first, because DraftTeamPlace is
    // given the whole array for each name.
    void Fill(Dlg& dlg) {
        dlg.m_pBlocks = &B();
        dlg.m_pColors = B().colours.get();
        for (int t = 0; t < 32; ++t) dlg.m_anTeamCity[t] = B().teams[static_cast<size_t>(t)].City();
        for (int t = 0; t < 32; ++t)
            CopyToSlot(dlg.m_szTeamPlace[t], sizeof dlg.m_szTeamPlace[t],
                       DraftTeamPlace(B(), dlg.m_anTeamCity, t).c_str());
    }
    // A finished pick has its owner replaced by kPickUsed, so counting that value over the 1-based
    // rounds and slots gives the picks made; a traded pick keeps a team as owner and does not
    // count.
    int UsedPicks() {
        int n = 0;
        for (int r = 1; r <= 7; ++r)
            for (int s = 1; s <= 32; ++s) n += Owner(r, s) == CAmateurDraft::kPickUsed;
        return n;
    }
    // Scans the whole transaction log, including entries from before the test, so a caller who
    // wants the trades of one stretch takes a difference.
    int PickTrades() {
        int n = 0;
        for (int i = 0; i < LeagueState::kTransactions; ++i) n += State().Transaction(i).Kind() == kTxnTradePick;
        return n;
    }
    // The user's team at the last slot of the order, out of the way of the first picks.
    void UserPicksLast() { State().SetUserTeam(State().DraftOrder(0, 31)); }
};

// The cast is unchecked: use it only on the window the driver passes to a step, which in these
// tests is the draft dialog.
Dlg& D(CWnd& w) { return static_cast<Dlg&>(w); }
bool Enabled(CWnd& w, int id) { return w.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
std::string Status(CWnd& w) { return w.GetDlgItemText(Dlg::IDC_STATUS); }

}  // namespace

TEST(AmateurDraftScreen, FreeAgencyShowsOnlyAPreview) {
    ScreenLeague L;
    REQUIRE_FIXTURE(L);
    L.State().SetPhase(kPhaseFreeAgency);
    L.SetOwner(1, 1, L.State().UserTeam());  // even holding the first pick
    Dlg dlg;
    L.Fill(dlg);
    headless::Driver drive;
    // A row is selected first, so that Select Player being disabled comes from the preview and not
    // from a missing selection.
    drive.ClickRow(Dlg::IDC_PROSPECTS, 0)
        .Do([&](CWnd& w) {
            EXPECT_EQ(w.GetWindowText(), std::to_string(L.State().Year()) + " Amateur Draft Preview");
            for (int id : {Dlg::IDC_BEGIN, Dlg::IDC_PAUSE, Dlg::IDC_SCOUT_FINISH, Dlg::IDC_SELECT_PLAYER,
                           Dlg::IDC_OFFER_TRADE, Dlg::IDC_SPEED})
                EXPECT_FALSE(Enabled(w, id)) << id;
            EXPECT_TRUE(Enabled(w, Dlg::IDC_VIEW_DRAFT_ORDER));
            EXPECT_TRUE(Enabled(w, IDOK));
            EXPECT_GT(D(w).Rows().size(), 0u);
        })
        .SelectCombo(Dlg::IDC_SHOW_POSITION, 10)
        .Do([&](CWnd& w) {
            // Kickers only, sorted by the future rating, greatest first.
            CListCtrl* list = static_cast<CListCtrl*>(w.GetDlgItem(Dlg::IDC_PROSPECTS));
            // With a single row the order check below would compare nothing.
            ASSERT_GT(list->GetItemCount(), 1);
            // Starts above the rating scale, so the first row passes and every later one is held
            // to the row before it.
            int last = 101;
            for (int r = 0; r < list->GetItemCount(); ++r) {
                // The item data leads to the row's record; the visible row number would not, as
                // the list is filtered and sorted.
                const Dlg::Row& row = D(w).Rows()[list->GetItemData(r)];
                EXPECT_EQ(row.group, 10);
                EXPECT_LE(row.future, last);
                EXPECT_GE(row.future, row.current) << "the future is never shown below the current";
                last = row.future;
            }
        })
        .End(IDOK);
    // The steps above were only queued; they run inside this call. Whatever they capture by
    // reference must live until it returns, and results are checked after it.
    dlg.DoModal();
    EXPECT_EQ(L.UsedPicks(), 0);
    EXPECT_FALSE(dlg.m_bDraftCompleted);
}

TEST(AmateurDraftScreen, ClockShowsItsBannersThenPicks) {
    ScreenLeague L;
    REQUIRE_FIXTURE(L);
    L.UserPicksLast();
    // Read before the draft runs, because the pick or trade overwrites this slot's owner.
    const int team = L.Owner(1, 1);
    Dlg dlg;
    L.Fill(dlg);
    const std::string city = L.B().cityNames[dlg.m_anTeamCity[team]].c_str();
    std::vector<std::string> seen;
    auto look = [&](CWnd& w) { seen.push_back(Status(w)); };
    headless::Driver drive;
    drive.Do([&](CWnd& w) {
        EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_BEGIN), "Begin &Draft");
        EXPECT_EQ(w.GetWindowText(), std::to_string(L.State().Year()) + " Amateur Draft, Round 1");
    });
    drive.Click(Dlg::IDC_BEGIN);
    // At the starting speed one tick takes 1000 ms, so each round of this loop records the status
    // left by exactly one tick.
    for (int k = 0; k < 7; ++k) drive.Advance(1000).Do(look);
    drive.Do([&](CWnd& w) {
        EXPECT_FALSE(Enabled(w, IDOK)) << "no leaving while the clock runs";
        EXPECT_FALSE(Enabled(w, Dlg::IDC_BEGIN));
        EXPECT_TRUE(Enabled(w, Dlg::IDC_PAUSE));
    });
    // The refused Escape must leave the dialog open, or the steps queued after it would have no
    // window to act on.
    drive.End(IDCANCEL).Do([&](CWnd& w) { EXPECT_TRUE(D(w).m_bClockRunning) << "Escape does not stop the draft"; });
    // Pausing is what enables OK again; the closing step below depends on it.
    drive.Click(Dlg::IDC_PAUSE).Do([&](CWnd& w) {
        EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_BEGIN), "Resume &Draft");
        EXPECT_TRUE(Enabled(w, IDOK));
    });
    drive.End(IDOK);
    dlg.DoModal();
    // Stops the test here if a step was missed, since the lines below index up to seen[6].
    ASSERT_EQ(seen.size(), 7u);
    // The banners repeat every three ticks: the heading at 0 and 3, the city at 2 and 5. Two
    // rounds of them fill six ticks, which leaves the seventh for the pick.
    EXPECT_EQ(seen[0], "*** CURRENT SELECTION ***");
    EXPECT_EQ(seen[1], "Round 1, selection 1");
    EXPECT_EQ(seen[2], city);
    EXPECT_EQ(seen[3], "*** CURRENT SELECTION ***");
    EXPECT_EQ(seen[5], city);
    // The seventh tick picks, or trades the pick away.
    const bool traded = seen[6].rfind("Pick Traded to ", 0) == 0;
    // rfind with position 0 matches only at the start of the text, so this is a prefix test.
    EXPECT_TRUE(traded || seen[6].rfind(std::string(dlg.m_szTeamPlace[team]) + " - ", 0) == 0) << seen[6];
    // A trade only changes who owns the slot, so the count of used picks stays 0 until the new
    // owner picks.
    EXPECT_EQ(L.UsedPicks(), traded ? 0 : 1);
}

TEST(AmateurDraftScreen, FastestSpeedPicksEveryTick) {
    ScreenLeague L;
    REQUIRE_FIXTURE(L);
    // Keeps the user's turn at slot 32, beyond the dozen or so ticks run here; otherwise the clock
    // would stop for him and the count would fall short.
    L.UserPicksLast();
    Dlg dlg;
    L.Fill(dlg);
    int before = 0;
    headless::Driver drive;
    // The first tick comes after the starting second and sets the new speed; the next one no
    // longer shows banners.
    drive.Slide(Dlg::IDC_SPEED, 10).Click(Dlg::IDC_BEGIN).Advance(1000 + 10).Do([&](CWnd& w) {
        EXPECT_EQ(D(w).m_nClockInterval, Dlg::kFastestInterval);
        before = L.UsedPicks() + L.PickTrades();
    });
    // Each tick makes one pick or one trade, so only the sum of both grows steadily: 100 ms at 10
    // ms a tick gives 10. Used picks alone would lag by one for each trade.
    drive.Advance(100).Do([&](CWnd&) { EXPECT_EQ(L.UsedPicks() + L.PickTrades() - before, 10); });
    drive.Click(Dlg::IDC_PAUSE).End(IDOK);
    dlg.DoModal();
}

TEST(AmateurDraftScreen, UserPicksTwiceInARow) {
    ScreenLeague L;
    REQUIRE_FIXTURE(L);
    const int user = L.State().UserTeam();
    L.SetOwner(1, 1, user);
    L.SetOwner(1, 2, user);
    Dlg dlg;
    L.Fill(dlg);
    const std::string onClock = std::string(dlg.m_szTeamPlace[user]) + " is on the clock";
    int first = -1, second = -1;
    // Builds a step that notes the selected prospect. The inner lambda refers to first or second
    // itself, so the value is there after DoModal. It must be queued before the click on Select
    // Player, while the row is still selected.
    auto selectTop = [&](int& picked) {
        return [&picked](CWnd& w) {
            CListCtrl* list = static_cast<CListCtrl*>(w.GetDlgItem(Dlg::IDC_PROSPECTS));
            picked = static_cast<int>(list->GetItemData(list->GetNextItem(-1, LVNI_SELECTED)));
        };
    };
    headless::Driver drive;
    // No click on Begin is needed: a draft that opens on the user's pick has him on the clock at
    // once.
    drive.Do([&](CWnd& w) {
        EXPECT_TRUE(D(w).m_bUserOnClock);
        EXPECT_EQ(Status(w), onClock);
        EXPECT_FALSE(Enabled(w, Dlg::IDC_SELECT_PLAYER)) << "nothing selected yet";
    });
    drive.ClickRow(Dlg::IDC_PROSPECTS, 0).Do(selectTop(first)).Click(Dlg::IDC_SELECT_PLAYER);
    drive.Do([&](CWnd& w) {
        EXPECT_TRUE(D(w).m_bUserOnClock) << "his second pick";
        EXPECT_FALSE(D(w).m_bClockRunning);
        EXPECT_NE(Status(w), onClock) << "the pick is shown for one interval";
        EXPECT_FALSE(Enabled(w, Dlg::IDC_SELECT_PLAYER));
    });
    // One interval passes before the prompt returns, although the clock itself is not running.
    drive.Advance(1000).Do([&](CWnd& w) { EXPECT_EQ(Status(w), onClock); });
    drive.ClickRow(Dlg::IDC_PROSPECTS, 0).Do(selectTop(second)).Click(Dlg::IDC_SELECT_PLAYER);
    drive.Do([&](CWnd& w) {
        EXPECT_FALSE(D(w).m_bUserOnClock);
        EXPECT_FALSE(D(w).m_bClockRunning) << "the clock stays stopped after the user's pick";
        EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_BEGIN), "Resume &Draft");
        EXPECT_TRUE(Enabled(w, Dlg::IDC_BEGIN));
    });
    drive.Advance(3000).End(IDOK);
    dlg.DoModal();
    // Both start at -1, so these guards catch a step that found no selection before the values are
    // used as player numbers.
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // Row 0 was clicked both times; a different player shows that the first one left the list.
    EXPECT_NE(first, second);
    for (int p : {first, second}) {
        EXPECT_EQ(L.P(p).Team(), user);
        EXPECT_EQ(L.P(p).DraftRound(), 1);
    }
    EXPECT_EQ(L.UsedPicks(), 2) << "the clock did not run on";
}

TEST(AmateurDraftScreen, ScoutFinishesTheDraft) {
    ScreenLeague L;
    REQUIRE_FIXTURE(L);
    const int user = L.State().UserTeam();
    // With the first pick his, the draft would wait for the user; the scout has to take this pick
    // for the clock to start.
    L.SetOwner(1, 1, user);
    Dlg dlg;
    L.Fill(dlg);
    headless::Driver drive;
    drive.Slide(Dlg::IDC_SPEED, 10).Click(Dlg::IDC_SCOUT_FINISH).Do([&](CWnd& w) {
        EXPECT_TRUE(D(w).m_bClockRunning) << "the clock starts for the user's own pick";
        EXPECT_EQ(w.GetDlgItemText(Dlg::IDC_SCOUT_FINISH), "Take Control &From Scout");
    });
    // 224 picks at 10 ms a tick need about 2.2 seconds after the first full second, plus a tick
    // for each trade, so a minute leaves ample room.
    drive.Advance(60'000).Do([&](CWnd& w) {
        EXPECT_TRUE(D(w).m_bDraftCompleted);
        EXPECT_EQ(Status(w), "Draft Completed");
        EXPECT_EQ(w.GetWindowText(), std::to_string(L.State().Year()) + " Amateur Draft Completed");
        for (int id : {Dlg::IDC_BEGIN, Dlg::IDC_PAUSE, Dlg::IDC_SCOUT_FINISH, Dlg::IDC_SELECT_PLAYER})
            EXPECT_FALSE(Enabled(w, id)) << id;
        EXPECT_TRUE(Enabled(w, IDOK));
    });
    drive.End(IDOK);
    dlg.DoModal();
    EXPECT_TRUE(dlg.m_bDraftCompleted);
    // No pick is forfeited in this league, so all 224 slots must end as used, the user's own
    // included.
    EXPECT_EQ(L.UsedPicks(), 7 * 32);
}
