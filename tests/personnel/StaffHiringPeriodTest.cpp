// The staff hiring period's rules: scores, the choice at the period's end, the computer offers
// and the men's decisions by week, signings and what they free, the user's offers, and the end
// of the period.
#include <gtest/gtest.h>

#include "StaffFixture.h"

namespace {

using Answer = CStaffHiringPeriod::OfferAnswer;

// Ratings worked by hand below: the weighted ones (quarterbacks, running backs, offensive and
// defensive line, young talent) and the last scored word (a coach's injury avoidance, a scout's
// drawn value) stand out, the others are 10.
template <class Staff>
void HandWeightedRatings(Staff& s) {
    StaffLeague::Ratings(s, 10);
    s.SetRating(kAreaQuarterbacks, 50);
    s.SetRating(kAreaRunningBacks, 41);
    s.SetRating(kAreaOffensiveLine, 33);
    s.SetRating(kAreaDefensiveLine, 27);
    s.SetRating(kAreaYoungTalent, 45);
}
void HandRatings(CoachRecord& c) {
    HandWeightedRatings(c);
    c.SetInjuryAvoidance(61);
}
void HandRatings(ScoutRecord& s) {
    HandWeightedRatings(s);
    s.SetDrawn(7);
}

int Draw(unsigned seed, int lo, int hi) {
    SeedRandom(seed);
    return CLeagueLogic::RandomRange(lo, hi);
}

TEST(StaffScores, WorkedByHandWithTheOwnTeamBonus) {
    StaffLeague L;
    CoachRecord& coach = L.Coach(40);
    ScoutRecord& scout = L.Scout(40);
    HandRatings(coach);
    HandRatings(scout);
    const CStaffHiringPeriod period = L.Period();
    // Coach: the ratings and the coaching figures sum to 337; 50 + 67 (1.5 x 45) + 61 + 26 (0.8 x 33) + 18 (0.7 x 27) +
    // 16 (0.4 x 41) = 238.
    // Scout: the ratings and the drawn value sum to 243; 50 + 67 + 29 (0.9 x 33) + 21 (0.8 x 27) + 20 (0.5 x 41) = 187.
    for (unsigned seed : {3u, 99u}) {
        const int coachDraw = Draw(seed, -40, 140), scoutDraw = Draw(seed, -80, 180);
        auto coachScore = [&] {
            SeedRandom(seed);
            return period.ScoreCoach(40, 7);
        };
        auto scoutScore = [&] {
            SeedRandom(seed);
            return period.ScoreScout(40, 7);
        };
        EXPECT_EQ(coachScore(), 575 + coachDraw) << seed;
        EXPECT_EQ(scoutScore(), 430 + scoutDraw) << seed;
        // His own team scores him higher, also after his contract with it ran out.
        coach.SetTeam(7);
        scout.SetTeam(7);
        EXPECT_EQ(coachScore(), 975 + coachDraw) << seed;
        EXPECT_EQ(scoutScore(), 930 + scoutDraw) << seed;
        coach.SetTeam(kNoTeam);
        scout.SetTeam(kNoTeam);
    }
}

TEST(StaffScores, ChooseTakesTheBestFreeManElseTheLastFreeOne) {
    StaffLeague L(3, 0);  // free coaches 32, 33, 34
    const CStaffHiringPeriod period = L.Period();
    L.Ratings(L.Coach(32), 30);
    L.Ratings(L.Coach(33), 90);
    L.Ratings(L.Coach(34), 30);
    L.Coach(5).SetContractYears(0);  // free, but never scores as well as coach 33
    L.Ratings(L.Coach(5), 20);
    EXPECT_EQ(period.ChooseCoach(9), 33);
    L.Coach(33).SetRetired(1);
    EXPECT_NE(period.ChooseCoach(9), 33) << "a retired man is never chosen";
    // Nobody scores above 0: the last free man in index order.
    for (int i : {5, 32, 33, 34}) L.Ratings(L.Coach(i), -100);
    L.Coach(33).SetRetired(0);
    EXPECT_EQ(period.ChooseCoach(9), 34);
    for (int i : {5, 32, 33, 34}) L.Coach(i).SetContractYears(1);
    EXPECT_EQ(period.ChooseCoach(9), -1);
    EXPECT_EQ(period.ChooseScout(9), -1) << "every scout is under contract";
}

// ---- the end of a week -------------------------------------------------------------------------

struct WeekCase {
    int week;  // the week being ended
    int percentLo, percentHi, yearsLo, yearsHi;
};

TEST(StaffWeeks, ComputerOffersFollowTheWeekBeingEnded) {
    const WeekCase cases[] = {{1, 160, 240, 2, 5}, {2, 130, 180, 2, 4}, {3, 100, 145, 1, 4}};
    for (const WeekCase& c : cases) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            StaffLeague L(24, 0, seed);
            L.State().SetSubStage(c.week);
            // Teams 1-8 keep a weak coach they can replace; the user's team (0) never offers.
            for (int t = 0; t <= 8; ++t) L.Ratings(L.Coach(t), 0);
            // Nobody may take an offer this week: every offer is looked at after the decisions.
            L.State().SetSalaryCap(30000);
            int asking[64] = {};
            for (int i = 32; i < 56; ++i) asking[i] = L.Coach(i).Salary();
            L.Period().EndStage();
            ASSERT_EQ(L.State().SubStage(), c.week + 1);
            EXPECT_EQ(L.Offers(0), 0) << "the user's team makes its own offers";
            for (int t = 1; t <= 8; ++t) EXPECT_EQ(L.Offers(t), 1) << "team " << t << " week " << c.week;
            for (int t = 9; t < 32; ++t) EXPECT_EQ(L.Offers(t), 0) << "team " << t << " keeps its strong coach";
            for (int i = 32; i < 56; ++i)
                for (int t = 1; t <= 8; ++t) {
                    const CoachRecord& m = L.Coach(i);
                    if (m.OfferedSalary(t) == 0) continue;
                    EXPECT_GE(m.OfferedSalary(t), asking[i] * c.percentLo / 100) << "week " << c.week;
                    EXPECT_LE(m.OfferedSalary(t), asking[i] * c.percentHi / 100) << "week " << c.week;
                    EXPECT_GE(m.OfferedYears(t), c.yearsLo);
                    EXPECT_LE(m.OfferedYears(t), c.yearsHi);
                }
        }
    }
}

TEST(StaffWeeks, ATeamWhoseCoachsContractRanOutOffersUsuallyToHim) {
    int toHim = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        StaffLeague L(8, 0, seed);
        L.State().SetSalaryCap(30000);  // nobody decides
        L.Coach(5).SetContractYears(0);  // his team word still names team 5
        L.Period().EndStage();
        EXPECT_EQ(L.Offers(5), 1) << "no present coach: the team offers";
        toHim += L.Coach(5).OfferedSalary(5) > 0;
    }
    EXPECT_GE(toHim, 18) << "his own team's bonus of 400 makes him the usual choice";
}

// One free coach (32) with offers from teams 3 and 7 as given; the week being ended is `week`.
struct Decision {
    int week;
    int offer3, years3, offer7, years7;
    int regard7;
    int winner;  // -1: nobody signs
};

TEST(StaffWeeks, AFreeManTakesTheBestOfferThatReachesTheWeeksMinimum) {
    // Cap 750: week 1 minimum 30 units and 2 years with a chance of 50 in 100; week 3 minimum
    // 57 units and 1 year, always.
    const Decision cases[] = {
        {3, 60, 1, 0, 0, 50, 3},  // one year is enough when week 3 ends
        {3, 56, 3, 0, 0, 50, -1},  // below 750 / 13
        {3, 100, 2, 100, 2, 50, 3},  // equal values: the lower team
        {3, 100, 2, 100, 2, 52, 3},  // (52 - 50) / 2.5 = 0.8 is cut to 0
        {3, 100, 2, 100, 2, 53, 7},  // 1.2 is cut to 1: appeal 111 against 110
        {3, 100, 2, 100, 1, 75, 3},  // two years add 10 to the appeal, regard 75 adds 10
        {3, 100, 1, 80, 5, 50, 7},  // 80 x 140 / 100 = 112 against 100
        {1, 200, 1, 0, 0, 50, -1},  // one year is too short when week 1 ends
        {1, 29, 5, 0, 0, 50, -1},  // below 750 / 25
    };
    for (const Decision& d : cases) {
        StaffLeague L(1, 0);
        L.State().SetSubStage(d.week);
        CoachRecord& man = L.Coach(32);
        man.SetOfferedSalary(3, d.offer3), man.SetOfferedYears(3, d.years3);
        man.SetOfferedSalary(7, d.offer7), man.SetOfferedYears(7, d.years7);
        man.SetRegard(7, d.regard7);
        L.Period().EndStage();
        const int expected = d.winner < 0 ? kNoTeam : d.winner;
        EXPECT_EQ(man.Team(), expected) << d.offer3 << "/" << d.years3 << " vs " << d.offer7 << "/" << d.years7
                                        << " regard " << d.regard7 << " week " << d.week;
        if (d.winner >= 0) {
            EXPECT_EQ(man.Salary(), d.winner == 3 ? d.offer3 : d.offer7);
            EXPECT_EQ(man.Hired(), 1);
            for (int t = 0; t < 32; ++t) EXPECT_EQ(man.OfferedSalary(t), 0);
        } else {
            EXPECT_EQ(man.OfferedSalary(3), d.offer3) << "an offer not taken stays for the next week";
        }
    }
}

TEST(StaffWeeks, InWeekOneACoachTakesAGoodOfferAboutHalfTheTime) {
    StaffLeague L(1, 0);
    int signedUp = 0;
    for (int run = 0; run < 200; ++run) {
        L.State().SetSubStage(1);
        L.Free(L.Coach(32), 50);
        L.Coach(32).SetOfferedSalary(3, 30);  // exactly 750 / 25
        L.Coach(32).SetOfferedYears(3, 2);
        L.Period().EndStage();
        signedUp += L.Coach(32).Team() == 3;
        // Team 3 takes its own coach back for the next run.
        L.Coach(3).SetTeam(3);
        L.Coach(3).SetContractYears(2);
        L.Coach(32).SetHired(0);
    }
    EXPECT_GT(signedUp, 70);
    EXPECT_LT(signedUp, 130);
}

TEST(StaffWeeks, ASigningFreesTheTeamsPresentManWithRegardZero) {
    StaffLeague L(1, 1);
    L.State().SetSubStage(3);
    L.Coach(32).SetOfferedSalary(6, 200), L.Coach(32).SetOfferedYears(6, 3);
    L.Scout(32).SetOfferedSalary(6, 50), L.Scout(32).SetOfferedYears(6, 3);
    L.Period().EndStage();
    EXPECT_EQ(L.Coach(32).Team(), 6);
    EXPECT_EQ(L.Coach(32).ContractYears(), 3);
    EXPECT_EQ(L.Scout(32).Team(), 6);
    EXPECT_EQ(L.Coach(6).Team(), kNoTeam) << "team 6's coach is let go";
    EXPECT_EQ(L.Coach(6).ContractYears(), 0);
    EXPECT_EQ(L.Coach(6).Regard(6), 0);
    EXPECT_EQ(L.Scout(6).Team(), kNoTeam);
    EXPECT_EQ(L.Scout(6).Regard(6), 0);
    // The entries of both hires name the men by their library string numbers.
    int coachEntries = 0, scoutEntries = 0;
    for (int i = 0; i < LeagueState::kTransactions; ++i) {
        const TransactionEntry& e = L.State().Transaction(i);
        if (e.Kind() == kTxnHiredCoach && e.Team() == 6) {
            ++coachEntries;
            EXPECT_EQ(e.StaffLastNameId(), L.Coach(32).LastNameId());
            EXPECT_EQ(e.StaffFirstNameId(), L.Coach(32).FirstNameId());
            EXPECT_EQ(e.Group(), 0);
        }
        scoutEntries += e.Kind() == kTxnHiredScout && e.Team() == 6;
    }
    EXPECT_EQ(coachEntries, 1);
    EXPECT_EQ(scoutEntries, 1);
}

TEST(StaffWeeks, ThePeriodsEndStaffsEveryTeamAndClosingClearsTheOffers) {
    StaffLeague L(6, 6);
    L.State().SetSubStage(3);
    // The user's team and team 12 lose their men; team 20's coach's contract ran out.
    for (int t : {0, 12}) {
        L.Free(L.Coach(t), 70);
        L.Free(L.Scout(t), 20);
    }
    L.Coach(20).SetContractYears(0);
    L.Period().EndStage();
    ASSERT_EQ(L.State().SubStage(), CStaffHiringPeriod::kEnded);
    for (int t = 0; t < 32; ++t) {
        EXPECT_TRUE(L.Period().HasStaff(StaffKind::kCoach, t)) << t;
        EXPECT_TRUE(L.Period().HasStaff(StaffKind::kScout, t)) << t;
    }
    int userCoach = -1;
    for (int i = 0; i < L.blocks.counts->Coaches(); ++i)
        if (L.Coach(i).Team() == 0 && L.Coach(i).ContractYears() > 0) userCoach = i;
    ASSERT_GE(userCoach, 0);
    EXPECT_GE(L.Coach(userCoach).ContractYears(), 1);
    EXPECT_LE(L.Coach(userCoach).ContractYears(), 3);
    EXPECT_EQ(L.Coach(userCoach).Hired(), 1);

    // An offer left over, and a man whose contract ran out and who was not re-hired.
    L.Scout(33).SetOfferedSalary(9, 40);
    L.Free(L.Coach(37), 60);
    L.Coach(37).SetTeam(14);
    L.Period().EndPeriod();
    for (const CoachRecord& c : L.blocks.coaches) {
        EXPECT_EQ(c.Hired(), 0);
        for (int t = 0; t < 32; ++t) EXPECT_EQ(c.OfferedSalary(t) + c.OfferedYears(t), 0);
    }
    EXPECT_EQ(L.Scout(33).OfferedSalary(9), 0);
    EXPECT_EQ(L.Coach(37).Team(), kNoTeam);
    EXPECT_EQ(L.Coach(userCoach).Team(), 0);
}

// ---- the user's offers -------------------------------------------------------------------------

struct UserCase {
    const char* what;
    int week;
    int salary;
    Answer answer;
};

TEST(StaffUserOffers, JudgedAgainstTheBestOfferAndTheFloor) {
    // Free coach 32 holds an offer of 100 from team 5; the coach floor is 750 / 13 = 57.
    const UserCase cases[] = {
        {"equal to the best offer, week 1", 1, 100, Answer::kPending},
        {"one unit below it", 1, 99, Answer::kRejected},
        {"above it, week 2", 2, 120, Answer::kPending},
        {"week 3 decides at once", 3, 100, Answer::kAcceptable},
        {"week 3, below the best", 3, 99, Answer::kRejected},
        {"after the period's end", 4, 150, Answer::kAcceptable},
    };
    for (const UserCase& c : cases) {
        StaffLeague L(1, 0);
        L.State().SetSubStage(c.week);
        L.Coach(32).SetOfferedSalary(5, 100);
        EXPECT_EQ(L.Period().JudgeUserOffer(StaffKind::kCoach, 32, c.salary), c.answer) << c.what;
    }
    StaffLeague L(2, 0);
    const CStaffHiringPeriod period = L.Period();
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 32, 57), Answer::kRejected) << "the floor itself";
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 32, 58), Answer::kPending);
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 0, 500), Answer::kAlreadyYours);
    L.Coach(33).SetRetired(1);
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 33, 500), Answer::kRetired);
    L.Period().MakeUserOffer(StaffKind::kCoach, 32, 80, 2);
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 32, 90), Answer::kPending) << "a new offer replaces his own";
    L.Coach(33).SetRetired(0);
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 33, 500), Answer::kPendingElsewhere);
    L.Coach(0).SetHired(1);
    EXPECT_EQ(period.JudgeUserOffer(StaffKind::kCoach, 0, 500), Answer::kAlreadyHired) << "even for the man just hired";
}

TEST(StaffUserOffers, AcceptedOfferFreesTheUsersCoachUnlessTheManIsHisOwn) {
    StaffLeague L(1, 0);
    L.State().SetSubStage(3);
    L.Period().AcceptUserOffer(StaffKind::kCoach, 32, 150, 4);
    EXPECT_EQ(L.Coach(32).Team(), 0);
    EXPECT_EQ(L.Coach(32).Salary(), 150);
    EXPECT_EQ(L.Coach(32).ContractYears(), 4);
    EXPECT_EQ(L.Coach(0).Team(), kNoTeam) << "the user's coach is let go";
    EXPECT_EQ(L.Coach(0).Regard(0), 0);

    // His own coach, whose contract ran out: nobody is let go and his regard stays.
    StaffLeague M(1, 0);
    M.State().SetSubStage(3);
    M.Coach(0).SetContractYears(0);
    M.Coach(0).SetRegard(0, 64);
    M.Period().AcceptUserOffer(StaffKind::kCoach, 0, 90, 2);
    EXPECT_EQ(M.Coach(0).Team(), 0);
    EXPECT_EQ(M.Coach(0).ContractYears(), 2);
    EXPECT_EQ(M.Coach(0).Regard(0), 64);
}

}  // namespace
