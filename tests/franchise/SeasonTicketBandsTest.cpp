// Season-ticket sales at the edges of their bands: the percent of each section sold at and
// beside every limit of the value ratio (what the market bears in per cent of the price), and
// the season-ticket share at every limit of the fans' loyalty and of the price push.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FranchiseFixture.h"
#include "franchise/SeasonTickets.h"

namespace {

enum Section { kUpper, kEndZone, kMezzanine, kSidelines, kClub, kBoxes };
constexpr const char* kSectionNames[6] = {"upper deck", "end zone", "mezzanine", "sidelines", "club seats", "boxes"};

// One team in the league's only city, so that each of its percentiles is 100, with a market
// factor m of 4,000: far above a real market's, so that whole-dollar prices reach every ratio.
// What the market bears, in dollars, at loyalty 60 (worked out by hand):
//   upper deck  m x ((100 - 100) / 2 + 75) / 100 = 3,000
//   end zone    m x trunc(75 x 1.3) / 100 = m x 97 / 100 = 3,880
//   mezzanine   trunc(m x 1.75) = 7,000
//   sidelines   m x 275 / 100 = 11,000, with s = trunc((100 / 2 + 75) x 2.2) = 275
//   club seats  m x 550 / 100 = 22,000, with k = max(60 + 20, 75) x 275 / 40 = 550
//   boxes       m x (g x 550 / 100) / 100, with g = max(100 - age, 40) / 2: a stadium 10 years
//               old has g = 45 and 9,880; one 110 years old g = 20 and 4,400.
// Only the upper deck's does not move with the loyalty.
constexpr int kMarketFactor = 4000;
constexpr int kReference[5] = {3000, 3880, 7000, 11000, 22000};
constexpr int kYear = 2010;

int BoxReference(int age) {
    if (age == 10) return 9880;
    if (age == 110) return 4400;
    ADD_FAILURE() << "no box reference worked out for a stadium " << age << " years old";
    return 1;
}

class SeasonTicketBands : public ::testing::Test {
protected:
    SeasonTicketBands() {
        TeamRecord& team = L.Team(0);
        team.SetMarketFactor(kMarketFactor);
        team.SetFanLoyalty(60);
        team.SetStadiumOpened(kYear - 10);
        for (int i = 0; i < 6; ++i) team.SetTicketPrice(i, 0);
    }

    // The highest price whose value ratio is `ratio`: reference x 100 / price then truncates to
    // it exactly, as every reference x 100 here is above ratio x (ratio + 1).
    void PriceAtRatio(int section, int ratio) {
        TeamRecord& team = L.Team(0);
        const int reference = section == kBoxes ? BoxReference(kYear - team.StadiumOpened()) : kReference[section];
        team.SetTicketPrice(section, reference * 100 / ratio);
    }

    SeasonTicketSale Sell() {
        CLeagueLogic logic;
        logic.Attach(L.b);
        return ComputeSeasonTicketSale(logic, 0);
    }

    FranchiseLeague L{1, 1};
};

TEST_F(SeasonTicketBands, EachSectionSellsByItsBandAtAndBesideEachLimit) {
    // At loyalty 60 a section sells H = 85 % above a ratio of 200, B + (R - 100) / d from 101 to
    // 200 and B - (100 - R) / e down to its lowest ratio, with B = 65; nothing below. The boxes
    // sell by the stadium's age A = max((100 - age) / 2, 0) and half the loyalty, 30.
    const struct {
        Section section;
        int loyalty, age, ratio, sold;
    } cases[] = {
        // d = 4, e = 1.5, down to 46.
        {kUpper, 60, 10, 201, 85},
        {kUpper, 60, 10, 200, 90},
        {kUpper, 60, 10, 199, 89},
        {kUpper, 60, 10, 101, 65},
        {kUpper, 60, 10, 100, 65},
        {kUpper, 60, 10, 99, 65},
        {kUpper, 60, 10, 98, 64},
        {kUpper, 60, 10, 47, 30},
        {kUpper, 60, 10, 46, 29},
        {kUpper, 60, 10, 45, 0},
        // Held to 0-100: at loyalty 90 (B 95, H 100) and at loyalty 0 (B 5, H 25).
        {kUpper, 90, 10, 201, 100},
        {kUpper, 90, 10, 200, 100},
        {kUpper, 90, 10, 101, 95},
        {kUpper, 0, 10, 201, 25},
        {kUpper, 0, 10, 100, 5},
        {kUpper, 0, 10, 93, 1},
        {kUpper, 0, 10, 91, 0},
        // d = 5 (at 200 it reaches H), e = 2, down to 36.
        {kEndZone, 60, 10, 201, 85},
        {kEndZone, 60, 10, 200, 85},
        {kEndZone, 60, 10, 199, 84},
        {kEndZone, 60, 10, 101, 65},
        {kEndZone, 60, 10, 100, 65},
        {kEndZone, 60, 10, 99, 65},
        {kEndZone, 60, 10, 98, 64},
        {kEndZone, 60, 10, 37, 34},
        {kEndZone, 60, 10, 36, 33},
        {kEndZone, 60, 10, 35, 0},
        // d = 4, e = 2.5, down to 21.
        {kMezzanine, 60, 10, 201, 85},
        {kMezzanine, 60, 10, 200, 90},
        {kMezzanine, 60, 10, 199, 89},
        {kMezzanine, 60, 10, 101, 65},
        {kMezzanine, 60, 10, 100, 65},
        {kMezzanine, 60, 10, 99, 65},
        {kMezzanine, 60, 10, 97, 64},
        {kMezzanine, 60, 10, 22, 34},
        {kMezzanine, 60, 10, 21, 34},
        {kMezzanine, 60, 10, 20, 0},
        // d = 4, e = 3, down to 16.
        {kSidelines, 60, 10, 201, 85},
        {kSidelines, 60, 10, 200, 90},
        {kSidelines, 60, 10, 199, 89},
        {kSidelines, 60, 10, 101, 65},
        {kSidelines, 60, 10, 100, 65},
        {kSidelines, 60, 10, 99, 65},
        {kSidelines, 60, 10, 97, 64},
        {kSidelines, 60, 10, 17, 38},
        {kSidelines, 60, 10, 16, 37},
        {kSidelines, 60, 10, 15, 0},
        // d = 3, e = 3.5, down to 6.
        {kClub, 60, 10, 201, 85},
        {kClub, 60, 10, 200, 98},
        {kClub, 60, 10, 199, 98},
        {kClub, 60, 10, 198, 97},
        {kClub, 60, 10, 101, 65},
        {kClub, 60, 10, 100, 65},
        {kClub, 60, 10, 99, 65},
        {kClub, 60, 10, 96, 64},
        {kClub, 60, 10, 7, 39},
        {kClub, 60, 10, 6, 39},
        {kClub, 60, 10, 5, 0},
        // Boxes of a stadium 110 years old, A = 0: all above 200; A + 30 + R - 70 from 101;
        // trunc(30 / 1.5) + R / 2 - 20 from 26; 30 / 2 + R / 3 - 15 from 9; none below.
        {kBoxes, 60, 110, 201, 100},
        {kBoxes, 60, 110, 200, 100},
        {kBoxes, 60, 110, 139, 99},
        {kBoxes, 60, 110, 101, 61},
        {kBoxes, 60, 110, 100, 50},
        {kBoxes, 60, 110, 99, 49},
        {kBoxes, 60, 110, 27, 13},
        {kBoxes, 60, 110, 26, 13},
        {kBoxes, 60, 110, 25, 8},
        {kBoxes, 60, 110, 10, 3},
        {kBoxes, 60, 110, 9, 3},
        {kBoxes, 60, 110, 8, 0},
        // Boxes of a stadium 10 years old, A = 45.
        {kBoxes, 60, 10, 101, 100},
        {kBoxes, 60, 10, 100, 80},
        {kBoxes, 60, 10, 26, 43},
        {kBoxes, 60, 10, 25, 30},
        {kBoxes, 60, 10, 9, 25},
        {kBoxes, 60, 10, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(kSectionNames[c.section]) + " at value ratio " + std::to_string(c.ratio) +
                     ", loyalty " + std::to_string(c.loyalty) + ", stadium age " + std::to_string(c.age));
        TeamRecord& team = L.Team(0);
        team.SetFanLoyalty(c.loyalty);
        team.SetStadiumOpened(kYear - c.age);
        for (int i = 0; i < 6; ++i) team.SetTicketPrice(i, 0);
        PriceAtRatio(c.section, c.ratio);
        const SeasonTicketSale sale = Sell();
        EXPECT_EQ(sale.percentSold[c.section], c.sold);
        // The other sections, priced at 0, sell H (the boxes all).
        const int high = std::min(c.loyalty + 25, 100);
        for (int other = kUpper; other <= kBoxes; ++other) {
            if (other == c.section) continue;
            EXPECT_EQ(sale.percentSold[other], other == kBoxes ? 100 : high) << kSectionNames[other];
        }
    }
}

TEST_F(SeasonTicketBands, AFreeOrNegativePriceIsTheCheapestCase) {
    for (const int price : {0, -1}) {
        SCOPED_TRACE("price " + std::to_string(price));
        for (int i = 0; i < 6; ++i) L.Team(0).SetTicketPrice(i, price);
        const SeasonTicketSale sale = Sell();
        for (int s = kUpper; s < kBoxes; ++s) EXPECT_EQ(sale.percentSold[s], 85) << kSectionNames[s];
        EXPECT_EQ(sale.percentSold[kBoxes], 100);
        EXPECT_EQ(sale.seasonShare, 72) << "no price push";
    }
}

TEST_F(SeasonTicketBands, TheSeasonShareAtEachLimitOfLoyaltyAndPricePush) {
    // The share Q by loyalty L: 63 up to 35, (L - 35) / 3 + 64 to 59, (L - 59) / 2 + 72 to 75,
    // L + 5 to 90, (L - 90) / 2 + 95 above. A section whose value ratio is below 50 pushes it up
    // by its weight P (32, 23, 14, 21 and 10, the boxes none): Q + (100 - Q) x P / 100.
    constexpr int kNone = -1;
    const struct {
        int loyalty;
        int pushed;  // the section priced at the ratio, the others free
        int ratio;
        int share;
    } cases[] = {
        {0, kNone, 0, 63},
        {35, kNone, 0, 63},
        {36, kNone, 0, 64},
        {37, kNone, 0, 64},
        {38, kNone, 0, 65},
        {59, kNone, 0, 72},
        {60, kNone, 0, 72},
        {61, kNone, 0, 73},
        {74, kNone, 0, 79},
        {75, kNone, 0, 80},
        {76, kNone, 0, 81},
        {77, kNone, 0, 82},
        {89, kNone, 0, 94},
        {90, kNone, 0, 95},
        {91, kNone, 0, 95},
        {92, kNone, 0, 96},
        {100, kNone, 0, 100},
        // At loyalty 60, Q = 72: 72 + 28 x P / 100.
        {60, kUpper, 49, 80},
        {60, kUpper, 50, 72},
        {60, kUpper, 51, 72},
        {60, kEndZone, 49, 78},
        {60, kEndZone, 50, 72},
        {60, kMezzanine, 49, 75},
        {60, kMezzanine, 50, 72},
        {60, kSidelines, 49, 77},
        {60, kSidelines, 50, 72},
        {60, kClub, 49, 74},
        {60, kClub, 50, 72},
        {60, kBoxes, 49, 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("loyalty " + std::to_string(c.loyalty) +
                     (c.pushed == kNone ? std::string(", every price free")
                                        : std::string(", ") + kSectionNames[c.pushed] + " at value ratio " +
                              std::to_string(c.ratio)));
        L.Team(0).SetFanLoyalty(c.loyalty);
        for (int i = 0; i < 6; ++i) L.Team(0).SetTicketPrice(i, 0);
        if (c.pushed != kNone) PriceAtRatio(c.pushed, c.ratio);
        EXPECT_EQ(Sell().seasonShare, c.share);
    }
    // Every section but the boxes above double what the market bears: P = 100, all season tickets.
    L.Team(0).SetFanLoyalty(60);
    for (int s = kUpper; s <= kClub; ++s) PriceAtRatio(s, 49);
    EXPECT_EQ(Sell().seasonShare, 100);
}

}  // namespace
