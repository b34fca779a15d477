// The yearly value a free agent puts on the user's offer in the free-agency weeks: raises count
// only up to the growth limit of their season and only while he is short of his group's prime,
// the bonus is spread over the seasons, and a voidable last season counts by the weight of its
// incentive. The agent waits for more below 90 per cent of his yearly demand (normal level), so
// the highest demand an offer still satisfies pins its value: value V passes a demand up to
// V * 100 / 90 and no more.
#include <gtest/gtest.h>

#include "ContractLeague.h"

namespace {

using Check = CContractOffer::Check;

struct FreeAgentLeague : ContractLeague {
    int player;
    explicit FreeAgentLeague(int experience) {
        player = Add(kTeamFreeAgent, 5, experience);  // a receiver: prime length 8
        State().SetPhase(kPhaseFreeAgency);
        State().SetSubStage(3);
        BuildOfferSheets(blocks);
    }
};

struct ValueCase {
    const char* name;
    int experience;
    std::vector<int> offer;  // bonus, salaries of seasons 1-7, incentive
    int value;
};

}  // namespace

TEST(FreeAgencyYearlyValue, RaisesBonusAndVoidableSeason) {
    const ValueCase cases[] = {
        {"flat three seasons", 6, {0, 100, 100, 100}, 100},
        // Season 2 counts at most 125 % of season 1: (100 + 125) / 2.
        {"second-season raise above its limit", 6, {0, 100, 130}, 112},
        {"second-season raise at its limit", 6, {0, 100, 125}, 112},
        {"second-season raise below its limit", 6, {0, 100, 120}, 110},
        // Season 3 at most 156 %: (100 + 125 + 156) / 3 = 127.
        {"third-season raise above its limit", 6, {0, 100, 125, 200}, 127},
        // Bonus 90 over three seasons adds 30.
        {"bonus spread over the seasons", 6, {90, 100, 100, 100}, 130},
        // A voidable third season of 150: counted 200 + 150 * t / 10 over (2 * 10 + t) tenths.
        {"voidable season, weight 4", 6, {0, 100, 100, 150, 0, 0, 0, 0, 1}, 108},  // 2600 / 24
        {"voidable season, weight 8", 6, {0, 100, 100, 150, 0, 0, 0, 0, 3}, 114},  // 3200 / 28
        {"voidable season, weight 2", 6, {0, 100, 100, 150, 0, 0, 0, 0, 22}, 104},  // 2300 / 22
        {"voidable season, weight 5", 6, {0, 100, 100, 150, 0, 0, 0, 0, 17}, 110},  // 2750 / 25
        {"voidable season, weight 3", 6, {0, 100, 100, 150, 0, 0, 0, 0, 13}, 106},  // 2450 / 23
        // The last of seven seasons is the voidable one: (600 + 120) * 10 / 68.
        {"voidable seventh season", 6, {0, 100, 100, 100, 100, 100, 100, 150, 12}, 105},
        // A voidable season is capped first: 200 -> 156, 200 + 156 * 6 / 10 = 293 over 26 tenths.
        {"voidable season capped by its limit", 6, {0, 100, 100, 200, 0, 0, 0, 0, 2}, 112},
        // One season short of the prime: raises count.
        {"a season short of his prime", 7, {60, 100, 200}, 142},  // 30 + 225 / 2
        // At his prime only season 1 counts, and a voidable season is not set apart.
        {"at his prime", 8, {60, 100, 200}, 130},  // 30 + 100
        {"at his prime with an incentive", 8, {0, 100, 100, 150, 0, 0, 0, 0, 1}, 100},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int highest = c.value * 100 / 90;
        for (int demand : {highest, highest + 1}) {
            FreeAgentLeague f(c.experience);
            CContractOffer offer = f.MakeOffer(f.player, c.offer, demand, 7);
            EXPECT_EQ(offer.Judge().check, demand == highest ? Check::kPending : Check::kWaitForOffers)
                << "demand " << demand;
        }
    }
}
