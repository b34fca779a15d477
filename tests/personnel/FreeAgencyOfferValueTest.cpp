// The yearly value a free agent puts on an offer in the weekly resolution: each later season's
// raise counts up to its growth limit, and an incentive takes the tenths of a season of its
// class off the seasons the bonus is spread over.
#include <gtest/gtest.h>

#include "FreeAgencyWeekFixture.h"

namespace {

using Sheet = FreeAgentOfferRecord;

// A free agent who favours no club (no wish to win, no home town on the map), so that an
// offer's score is its value x 55.
class FreeAgencyOfferValue : public FreeAgencyWeekFixture {
protected:
    void SetUp() override {
        FreeAgencyWeekFixture::SetUp();
        if (Stopped()) return;
        for (int i = 0; i < L.Players() && p < 0; ++i)
            if (OfferSheetOf(L.B(), i) && L.P(i).IsFreeAgent()) p = i;
        ASSERT_GE(p, 0);
        MakePlain(p);
    }
    // Team 5 offers the salaries, the bonus and the incentive.
    Sheet& Offer(const std::vector<int>& salaries, int bonus, int incentive) {
        Sheet& sheet = *OfferSheetOf(L.B(), p);
        WriteOffer(sheet, 5, salaries, bonus, incentive);
        return sheet;
    }

    int p = -1;
};

}  // namespace

TEST_F(FreeAgencyOfferValue, EachSeasonsRaiseUpToItsGrowthLimit) {
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    // 1000 a season, then a last season of 9999 capped at 1000 x limit / 100: the value is the
    // average of the counted seasons.
    const int limit[8] = {0, 0, 121, 146, 177, 214, 259, 313};
    for (int last = 2; last <= 7; ++last) {
        std::vector<int> salaries(static_cast<size_t>(last), 1000);
        salaries.back() = 9999;
        const long long value = (1000LL * (last - 1) + limit[last] * 10) / last;
        EXPECT_EQ(value * 55, week.OfferScore(Offer(salaries, 0, 0), 5)) << "season " << last;
    }
}

TEST_F(FreeAgencyOfferValue, EachIncentiveTakesItsClassOffTheBonusSpread) {
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();

    // Three seasons of 100 and a bonus of 300: 100 + 3000 / (30 - t), t = 9, 6 or 3 tenths by
    // class: 142, 125, 111; without an incentive 100 + 3000 / 30 = 200.
    const int byClass[4] = {200, 100 + 3000 / 21, 100 + 3000 / 24, 100 + 3000 / 27};
    const int classOf[25] = {0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 1, 2, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    for (int incentive = 0; incentive <= 24; ++incentive) {
        EXPECT_EQ(byClass[classOf[incentive]] * 55LL, week.OfferScore(Offer({100, 100, 100}, 300, incentive), 5))
            << "incentive " << incentive << ", class " << classOf[incentive];
    }
}
