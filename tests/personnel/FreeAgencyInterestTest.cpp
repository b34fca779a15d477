// Whom a computer club offers a contract in free agency: the best free agent of the group whose
// rating, as its scouts see him, is above the club's bar: its starter need + 20 (at least 50
// in the first five weeks, else 35) looking for a starter, its reserve need + 25 looking for
// depth. A player exactly at the bar gets no offer, one point above it does.
#include <gtest/gtest.h>

#include <algorithm>

#include "OffseasonLeague.h"
#include "personnel/FreeAgencyWeek.h"
#include "platform/Headless.h"

namespace {

struct InterestCase {
    const char* name;
    int week, mode;
    bool atTheFloor;  // a club and group whose starter need + 20 falls below the week's floor
};

}  // namespace

TEST(FreeAgencyInterest, AboveTheClubsBarAndNotAtIt) {
    const InterestCase cases[] = {
        {"a starter in week 3", 3, 1, false},
        {"a starter in week 8", 8, 1, false},
        {"depth in week 8", 8, 2, false},
        {"a starter in week 3, at the floor of 50", 3, 1, true},
        {"a starter in week 8, at the floor of 35", 8, 1, true},
        {"a starter in week 5, the last at the floor of 50", 5, 1, true},
        {"a starter in week 6, the first at the floor of 35", 6, 1, true},
    };
    for (const InterestCase& c : cases) {
        SCOPED_TRACE(c.name);
        headless::Reset();
        OffseasonLeague L;
        if (!L.ok && L.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << L.error;
        ASSERT_TRUE(L.ok) << L.error;
        L.State().SetPhase(kPhaseFreeAgency);
        L.State().SetSubStage(c.week);
        L.State().SetSalaryCap(L.State().SalaryCap() * 3);  // room is no question here
        BuildOfferSheets(L.B());
        L.Logic().Attach(L.B());
        // Club 7 looking for receivers, or for the floor cases the first computer club and group
        // (punters and kickers aside) whose need keeps its bar at the floor.
        int kClub = 7, kGroup = 5;
        if (c.atTheFloor) {
            CFreeAgencyWeek week(L.B(), L.Logic());
            week.RefreshValuations();
            const int floor = c.week <= 5 ? 50 : 35;
            kClub = -1;
            for (int t = 0; t < 32 && kClub < 0; ++t)
                for (int g = 1; g <= 16 && kClub < 0; ++g)
                    if (t != L.State().UserTeam() && g != 9 && g != 10 && week.Needs().starter[t][g] + 20 < floor)
                        kClub = t, kGroup = g;
            if (kClub < 0) GTEST_SKIP() << "no club's need is that small in this league";
        }
        // One free player of the group with a sheet is the candidate; every other one of the group
        // with a sheet is rated at the floor, which no club wants.
        int candidate = -1;
        for (int i = 0; i < L.Players(); ++i) {
            if (!OfferSheetOf(L.B(), i) || L.P(i).PositionGroup() != kGroup) continue;
            if (candidate < 0 && L.P(i).IsFreeAgent()) {
                candidate = i;
                continue;
            }
            for (int w = 95; w <= 131; ++w) L.P(i)[w] = 375;
        }
        ASSERT_GE(candidate, 0);
        int bar = 0;
        {
            CFreeAgencyWeek week(L.B(), L.Logic());
            week.RefreshValuations();
            const FreeAgencyNeeds& needs = week.Needs();
            bar = c.mode == 1 ? std::max(needs.starter[kClub][kGroup] + 20, c.week <= 5 ? 50 : 35)
                              : needs.reserve[kClub][kGroup] + 25;
        }
        ASSERT_LT(bar, 95) << "the club must be able to want somebody";
        // The candidate's attributes rise until his rating passes the bar; the last value at or
        // below it and the first above it are the two cases.
        auto ratingAt = [&](int v) {
            for (int w = 95; w <= 131; ++w) L.P(candidate)[w] = v;
            return L.Logic().ScoutedRating(kClub, candidate);
        };
        int below = 375;
        while (below < 625 && ratingAt(below + 1) <= bar) ++below;
        ASSERT_LT(below, 625);
        for (int v : {below, below + 1}) {
            const int rating = ratingAt(v);
            ASSERT_EQ(rating > bar, v == below + 1) << "rating " << rating << " against " << bar;
            for (FreeAgentOfferRecord& s : L.B().offers) s.ClearOffer(kClub);
            CFreeAgencyWeek week(L.B(), L.Logic());
            week.RefreshValuations();
            week.MakeComputerOffer(kClub, kGroup, c.mode);
            EXPECT_EQ(v == below + 1, OfferSheetOf(L.B(), candidate)->HasOfferFrom(kClub))
                << "rating " << rating << " against a bar of " << bar;
        }
    }
}
