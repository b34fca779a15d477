// A free-agency week over a league built from the shipped data: the offer sheets, the score of
// an offer worked by hand, the weeks in which players decide, ties, withdrawals for the cap,
// signings and the computer clubs' interest.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "FreeAgencyWeekFixture.h"
#include "personnel/FreeAgentOffersDlg.h"

namespace {

using Sheet = FreeAgentOfferRecord;

class FreeAgencyWeekTest : public FreeAgencyWeekFixture {
protected:
    // The first player with a sheet who satisfies `want`, in player order.
    int Find(const std::function<bool(const PlayerRecord&, int)>& want) {
        for (int i = 0; i < L.Players(); ++i)
            if (OfferSheetOf(L.B(), i) && want(L.P(i), i)) return i;
        ADD_FAILURE() << "no such player";
        return -1;
    }
    Sheet& SheetOf(int player) { return *OfferSheetOf(L.B(), player); }
    int SheetIndex(int player) { return L.P(player).OfferIndex(); }

    // Team t offers the salaries (seasons 1 on), the bonus and the incentive.
    void Offer(int player, int t, std::vector<int> salaries, int bonus, int incentive = 0) {
        WriteOffer(SheetOf(player), t, salaries, bonus, incentive);
    }

    // A free agent who favours no club: no wish to win, no home town on the map.
    int PlainFreeAgent() {
        const int p = Find([](const PlayerRecord& q, int) { return q.IsFreeAgent(); });
        MakePlain(p);
        return p;
    }
};

TEST_F(FreeAgencyWeekTest, SheetsForFreeAgentsAndVeteransWhoseContractsRanOut) {
    int checked = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const PlayerRecord& p = L.P(i);
        const bool expected = p.IsFreeAgent() || (p.Designation() == 1 && p.Experience() > 4);
        const FreeAgentOfferRecord* sheet = OfferSheetOf(L.B(), i);
        ASSERT_EQ(sheet != nullptr, expected) << "player " << i;
        if (sheet) EXPECT_EQ(sheet->Player(), i);
        else EXPECT_EQ(p.OfferIndex(), -1);
        checked += p.Designation() == 1 && (p.Experience() == 4 || p.Experience() == 5);
    }
    EXPECT_GT(checked, 0) << "the league holds veterans on both sides of the line";
    ReleaseOfferSheets(L.B());
    EXPECT_EQ(L.B().counts->Offers(), 0);
    for (int i = 0; i < L.Players(); ++i) EXPECT_EQ(L.P(i).OfferIndex(), -1);
}

TEST_F(FreeAgencyWeekTest, ScoreWorkedByHand) {
    const int p = PlainFreeAgent();
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    // 100, 150, 200 and a bonus of 90: raises capped at 121 and 146 per cent of season 1, so
    // (100 + 121 + 146) / 3 = 122, plus 90 over 30 tenths = 30: value 152, score x 55.
    Offer(p, 5, {100, 150, 200}, 90);
    EXPECT_EQ(week.OfferScore(SheetOf(p), 5), 152 * 55);
    // An incentive of class 2 takes 6 tenths off the spread: 90 x 10 / 24 = 37.
    Offer(p, 5, {100, 150, 200}, 90, 2);
    EXPECT_EQ(week.OfferScore(SheetOf(p), 5), 159 * 55);
    // At nine years the second season no longer counts, at twelve neither does the third.
    Offer(p, 5, {100, 150, 200}, 90);
    L.P(p).SetExperience(9);
    EXPECT_EQ(week.OfferScore(SheetOf(p), 5), ((100 + 146) / 2 + 30) * 55);
    L.P(p).SetExperience(12);
    EXPECT_EQ(week.OfferScore(SheetOf(p), 5), (100 + 30) * 55);
}

TEST_F(FreeAgencyWeekTest, ScoreOfHisOwnClubAndOfAWinner) {
    // A veteran of club 5 whose contract ran out: loyalty 10 and discontent 1 add 150 for club
    // 5, weighed by his agent's ties to it.
    const int p = Find([](const PlayerRecord& q, int) { return q.Designation() == 1 && q.OnTeam(); });
    const int own = L.P(p).Team();
    L.P(p).SetWantsWinner(0);
    L.P(p).SetHomeTown(0);
    L.P(p).SetExperience(12);
    L.P(p).SetLoyalty(10);
    L.P(p).SetAttitude(1);
    const int other = own == 0 ? 1 : 0;
    // The other club is the league's most prestigious: a player who wants a winner values it.
    L.B().teams[static_cast<size_t>(other)].SetRegularSeasonWins(10);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    ASSERT_EQ(week.Prestige().value[other], 100);
    Offer(p, own, {100}, 0);
    Offer(p, other, {100}, 0);
    EXPECT_EQ(week.OfferScore(SheetOf(p), own), 100 * 55 + 150 * L.Logic().AgentTeamFactor(p, own) / 100);
    EXPECT_EQ(week.OfferScore(SheetOf(p), other), 100 * 55);
    L.P(p).SetWantsWinner(40);
    EXPECT_EQ(week.OfferScore(SheetOf(p), other), 100 * 55 + 40 * 70 / 20 * L.Logic().AgentTeamFactor(p, other) / 100);
}

TEST_F(FreeAgencyWeekTest, FromWeekFourteenEveryAffordableOfferSigns) {
    L.State().SetSalaryCap(3000);  // room for every club
    std::vector<int> players;
    for (int i = 0; i < L.Players() && players.size() < 12; ++i) {
        if (!L.P(i).IsFreeAgent() || !OfferSheetOf(L.B(), i)) continue;
        L.P(i).SetHomeTown(0);
        Offer(i, 7 + static_cast<int>(players.size()) % 5, {60}, 0);
        players.push_back(i);
    }
    L.State().SetSubStage(14);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    for (int p : players) week.ResolveSheet(SheetIndex(p));
    for (int p : players) {
        EXPECT_EQ(SheetOf(p).SignedLastWeek(), 1) << "player " << p;
        EXPECT_NE(L.P(p).Team(), kTeamFreeAgent) << "player " << p;
    }
}

TEST_F(FreeAgencyWeekTest, APlayerDecidesInTheWeekHeNamed) {
    L.State().SetSalaryCap(3000);
    // Good players (above 500) whose first fixed value says they name a week: (1 x 13) mod 5
    // is 3; the week is ((second value x 17 + index x 5) mod 4) + 1. Each decides in week 4,
    // where otherwise one in four would.
    std::vector<int> players;
    for (int i = 0; i < L.Players() && players.size() < 8; ++i) {
        if (!L.P(i).IsFreeAgent() || !OfferSheetOf(L.B(), i)) continue;
        L.P(i).SetOverall(501);
        L.P(i).SetHidden(0, 1);
        L.P(i).SetHidden(1, ((3 - i) % 4 + 4) % 4);
        ASSERT_EQ(DesireToSignStage(L.P(i), i), 4);
        Offer(i, 12, {60}, 0);
        players.push_back(i);
    }
    L.P(players[0]).SetOverall(500);
    EXPECT_EQ(DesireToSignStage(L.P(players[0]), players[0]), 0) << "only a player above 500 names a week";
    L.P(players[0]).SetOverall(501);
    L.State().SetSubStage(4);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    for (int p : players) week.ResolveSheet(SheetIndex(p));
    for (int p : players) EXPECT_EQ(L.P(p).Team(), 12) << "player " << p;
}

TEST_F(FreeAgencyWeekTest, EqualScoresGoToTheLowerTeam) {
    L.State().SetSalaryCap(3000);
    const int p = PlainFreeAgent();
    Offer(p, 9, {200, 220}, 40);
    Offer(p, 4, {200, 220}, 40);
    L.State().SetSubStage(15);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    ASSERT_EQ(week.OfferScore(SheetOf(p), 4), week.OfferScore(SheetOf(p), 9));
    week.ResolveSheet(SheetIndex(p));
    EXPECT_EQ(L.P(p).Team(), 4);
}

TEST_F(FreeAgencyWeekTest, SigningWritesTheContractAndTheLog) {
    L.State().SetSalaryCap(3000);
    const int p = PlainFreeAgent();
    L.P(p).SetBonus(0, 5);  // left from an earlier contract
    L.P(p).SetClause(0, 3);
    const int user = L.State().UserTeam();
    Offer(p, user, {100, 110}, 10);
    Offer(p, 20, {200, 220, 240}, 90, 7);
    L.State().SetSubStage(16);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    const int bonusesBefore = L.B().histories[0].SigningBonuses(20);
    week.ResolveSheet(SheetIndex(p));
    const PlayerRecord& pl = L.P(p);
    ASSERT_EQ(pl.Team(), 20);
    EXPECT_EQ(pl.ContractYears(), 3);
    EXPECT_EQ(pl.Salary(2), 240);
    EXPECT_EQ(pl.Bonus(0), 35) << "the new share is added to the one left";
    EXPECT_EQ(pl.Bonus(2), 30);
    EXPECT_EQ(pl.Clause(0), 0) << "an old incentive is cleared";
    EXPECT_EQ(pl.Clause(2), 7);
    EXPECT_EQ(pl.YearLastContract(), L.State().Year());
    EXPECT_EQ(pl.YearJoined(), L.State().Year());
    EXPECT_EQ(L.B().histories[0].SigningBonuses(20), bonusesBefore + 90) << "the whole bonus, once";
    const Sheet& s = SheetOf(p);
    EXPECT_FALSE(s.AnyOffer());
    EXPECT_EQ(s.SignedLastWeek(), 1);
    EXPECT_EQ(s.Status(), 1);
    EXPECT_EQ(s.UserInterest(), 1) << "the user's offer lost";
    const TransactionEntry* entry = nullptr;
    for (int i = 0; i < LeagueState::kTransactions && !entry; ++i)
        if (L.State().Transaction(i).Kind() == kTxnSignedFreeAgent) entry = &L.State().Transaction(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Team(), 20);
    EXPECT_EQ(entry->OtherTeam(), kTeamFreeAgent);
    EXPECT_EQ(entry->Salary(), 200 + 220 + 240 + 90);
    EXPECT_EQ(entry->Years(), 3);

    // The week after, the row still shows him signed; then the sheet is quiet.
    L.State().SetSubStage(17);
    week.ResolveSheet(SheetIndex(p));
    EXPECT_EQ(s.SignedLastWeek(), 0);
    EXPECT_EQ(s.HasOffers(), 0);
}

TEST_F(FreeAgencyWeekTest, HisOwnClubSignsHimBack) {
    L.State().SetSalaryCap(3000);
    const int p = Find([](const PlayerRecord& q, int) { return q.Designation() == 1 && q.OnTeam(); });
    const int club = L.P(p).Team();
    const int number = L.P(p).UniformNumber();
    const int joined = L.P(p).YearJoined();
    Offer(p, club, {150}, 0);
    L.State().SetSubStage(18);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    week.ResolveSheet(SheetIndex(p));
    EXPECT_EQ(L.P(p).Team(), club);
    EXPECT_EQ(L.P(p).UniformNumber(), number);
    EXPECT_EQ(L.P(p).YearJoined(), joined);
    EXPECT_EQ(L.P(p).Designation(), 0);
    EXPECT_EQ(L.State().Transaction(0).Kind(), kTxnResignedUnrestricted);
}

TEST_F(FreeAgencyWeekTest, AnOfferThatNoLongerFitsIsWithdrawnAndShownOverTheCap) {
    const int p = PlainFreeAgent();
    const int user = L.State().UserTeam();
    Offer(p, user, {L.Logic().CapRoom(user) + 1}, 0);
    L.State().SetSubStage(14);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    week.ResolveSheet(SheetIndex(p));
    const Sheet& s = SheetOf(p);
    EXPECT_FALSE(s.HasOfferFrom(user));
    EXPECT_EQ(s.HasOffers(), 0);
    EXPECT_EQ(s.Status(), Sheet::kStatusOverCap);
    EXPECT_EQ(L.P(p).Team(), kTeamFreeAgent);
    EXPECT_TRUE(headless::Messages().empty()) << "withdrawn without a word";

    CFreeAgentOffersDlg dlg;
    dlg.m_pBlocks = &L.B();
    dlg.BindLeague();
    dlg.BuildRows();
    bool shown = false;
    for (const CFreeAgentOffersDlg::Row& r : dlg.Rows())
        if (r.player == p) {
            shown = true;
            EXPECT_EQ(r.status, CFreeAgentOffersDlg::kStatusOverCap);
            EXPECT_EQ(r.highOffer, "---");
        }
    EXPECT_TRUE(shown);

    L.State().SetSubStage(15);
    week.ResolveSheet(SheetIndex(p));
    EXPECT_EQ(s.Status(), 0) << "for one week only";
}

TEST_F(FreeAgencyWeekTest, AComputerClubWithAFullRosterSignsNobodyMore) {
    L.State().SetSalaryCap(3000);
    const int club = 11;
    // Fill the club to 60 players it keeps with free agents who have no sheet of their own.
    auto kept = [&] {
        int n = 0;
        for (int i = 0; i < L.Players(); ++i) n += L.P(i).Team() == club && L.P(i).Designation() != 1;
        return n;
    };
    const int p = PlainFreeAgent();
    for (int i = 0; i < L.Players() && kept() < 60; ++i)
        if (i != p && L.P(i).IsFreeAgent()) L.P(i).SetTeam(club), L.P(i).SetContractYears(1);
    ASSERT_EQ(kept(), 60);
    Offer(p, club, {60}, 0);
    L.State().SetSubStage(14);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    week.ResolveSheet(SheetIndex(p));
    EXPECT_EQ(L.P(p).Team(), kTeamFreeAgent);
    EXPECT_FALSE(SheetOf(p).HasOfferFrom(club));
    for (int g = 1; g <= 16; ++g) week.MakeComputerOffer(club, g, 1), week.MakeComputerOffer(club, g, 2);
    for (const Sheet& s : L.B().offers) EXPECT_FALSE(s.HasOfferFrom(club));
}

TEST_F(FreeAgencyWeekTest, AComputerClubHoldsOneOpenOfferAGroup) {
    L.State().SetSubStage(6);
    CFreeAgencyWeek week(L.B(), L.Logic());
    week.RefreshValuations();
    auto offersFrom = [&](int t, int g) {
        int n = 0;
        for (const Sheet& s : L.B().offers) {
            const int p = PlayerOfSheet(L.B(), s);
            n += p >= 0 && s.HasOfferFrom(t) && L.P(p).PositionGroup() == g;
        }
        return n;
    };
    int tried = 0;
    for (int t = 0; t < 32; ++t) {
        for (int g = 1; g <= 16; ++g) {
            week.MakeComputerOffer(t, g, 2);
            if (offersFrom(t, g) == 0) continue;
            ++tried;
            week.MakeComputerOffer(t, g, 1);
            week.MakeComputerOffer(t, g, 2);
            EXPECT_EQ(offersFrom(t, g), 1) << "team " << t << " group " << g;
        }
    }
    EXPECT_GT(tried, 0) << "some club found a free agent worth an offer";
}

TEST_F(FreeAgencyWeekTest, NoInterestInKickersUntilTheFifthWeek) {
    L.State().SetSubStage(1);
    CFreeAgencyWeek week(L.B(), L.Logic());
    const int user = L.State().UserTeam();
    for (int w = 1; w <= 4; ++w) {
        week.PlayWeek();
        for (const Sheet& s : L.B().offers) {
            const int p = PlayerOfSheet(L.B(), s);
            const int g = L.P(p).PositionGroup();
            if (g != 9 && g != 10) continue;
            for (int t = 0; t < 32; ++t) EXPECT_FALSE(t != user && s.HasOfferFrom(t)) << "week " << w;
        }
    }
    // Nor did one sign with a club that offered and won that very week.
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        const bool signing = e.Kind() == kTxnSignedFreeAgent || e.Kind() == kTxnSignedUnrestrictedFrom;
        EXPECT_FALSE(signing && (e.Group() == 9 || e.Group() == 10)) << e.LastName();
    }
    EXPECT_EQ(L.State().SubStage(), 5);
}

}  // namespace

// Weeks skipped back to back keep the clubs' ratings of the free agents from week to week; they
// must sign the same players to the same contracts as weeks that judge afresh.
TEST(FreeAgencyWeeks, KeptRatingsPlayAsWeeksJudgedAfresh) {
    headless::Reset();
    OffseasonLeague kept, fresh;
    if (!kept.ok && kept.error.rfind("no install folder", 0) == 0) GTEST_SKIP() << kept.error;
    ASSERT_TRUE(kept.ok && fresh.ok) << kept.error << fresh.error;
    auto play = [](OffseasonLeague& L, bool keep) {
        L.State().SetPhase(kPhaseFreeAgency);
        L.State().SetSubStage(1);
        BuildOfferSheets(L.B());
        L.Logic().Attach(L.B());
        SeedRandom(21);
        CFreeAgencyWeek week(L.B(), L.Logic());
        week.KeepRatingsBetweenWeeks(keep);
        for (int w = 0; w < 10; ++w) week.PlayWeek();
    };
    play(kept, true);
    play(fresh, false);
    int signed_ = 0;
    ASSERT_EQ(kept.Players(), fresh.Players());
    for (int i = 0; i < kept.Players(); ++i) {
        ASSERT_EQ(std::memcmp(&kept.P(i), &fresh.P(i), sizeof(PlayerRecord)), 0) << "player " << i;
        signed_ += kept.P(i).YearLastContract() == kept.State().Year() && kept.P(i).ContractYears() > 0;
    }
    ASSERT_EQ(kept.B().offers.size(), fresh.B().offers.size());
    for (size_t s = 0; s < kept.B().offers.size(); ++s)
        ASSERT_EQ(std::memcmp(&kept.B().offers[s], &fresh.B().offers[s], sizeof(Sheet)), 0) << "sheet " << s;
    EXPECT_GT(signed_, 20) << "too few signings to show anything";
}
