#pragma once
// A league from the shipped data in the third week of free agency, its offer sheets built and
// the logic attached to them, for the weekly resolution's tests; and the writing of one club's
// offer into a sheet.
#include <gtest/gtest.h>

#include <vector>

#include "OffseasonLeague.h"
#include "personnel/FreeAgencyWeek.h"
#include "platform/Headless.h"

class FreeAgencyWeekFixture : public ::testing::Test {
protected:
    using Sheet = FreeAgentOfferRecord;

    // A fixture that does more in its own SetUp calls this first and stops when the test is
    // skipped or has failed.
    void SetUp() override {
        headless::Reset();
        if (!L.ok && L.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << L.error;
        ASSERT_TRUE(L.ok) << L.error;
        L.State().SetPhase(kPhaseFreeAgency);
        L.State().SetSubStage(3);
        BuildOfferSheets(L.B());
        L.Logic().Attach(L.B());
    }
    bool Stopped() const { return IsSkipped() || HasFatalFailure(); }

    // Club t offers the salaries (seasons 1 on), the bonus and the incentive; the total is the
    // salaries and the bonus.
    static void WriteOffer(Sheet& s, int t, const std::vector<int>& salaries, int bonus, int incentive) {
        int total = bonus;
        for (int k = 0; k < 7; ++k) {
            const int v = k < static_cast<int>(salaries.size()) ? salaries[static_cast<size_t>(k)] : 0;
            s.SetOffer(t, Sheet::kFirstSalary + k, v);
            total += v;
        }
        s.SetOffer(t, Sheet::kBonus, bonus);
        s.SetOffer(t, Sheet::kIncentive, incentive);
        s.SetOffer(t, Sheet::kSeasons, static_cast<int>(salaries.size()));
        s.SetOffer(t, Sheet::kTotal, total);
        s.SetHasOffers(1);
    }
    // Player p favours no club: no wish to win, no home town on the map.
    void MakePlain(int p) {
        L.P(p).SetWantsWinner(0);
        L.P(p).SetHomeTown(0);
        L.P(p).SetExperience(5);
    }

    OffseasonLeague L;
};
