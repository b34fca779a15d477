// Training camp: the computer clubs' schedules from their style, and what camp does to the
// players of every club by their club's schedule.
#include <gtest/gtest.h>

#include <cstring>

#include "AiFixture.h"

namespace {

// Runs training camp on a test league and checks both parts of it: the minutes each computer club
// gives the seven sections, and what those minutes do to experience, loyalty and the formations
// quarterbacks know. The fixture adds a season history so that camp works on the players, and
// gives every club the default day. Tests then change styles, minutes or player values, run camp
// and read the records back. Camp sets a computer club's schedule from its style, so a test that
// needs minutes of its own choosing uses club 0, the user's.
enum { kFilm, kRunning, kPassing, kDefense, kSpecial, kDrills, kTeam };

struct CampLeague : AiLeague {
    CampLeague() {
        // A league past its first year: camp works on the players.
        blocks.InsertNewSeasonHistory();
        logic.Attach(blocks);
        for (int t = 0; t < 32; ++t)
            for (int s = 0; s < 7; ++s) Team(t).SetCampMinutes(s, TeamRecord::kDefaultCampMinutes[s]);
    }
    void SetStyle(int t, int a, int b, int c, int d) {
        const int style[4] = {a, b, c, d};
        for (int k = 0; k < 4; ++k) Team(t).SetQbStylePreference(k, style[k]);
    }
    // Only for a player with a quarterback index of 0 or more; callers check the index or pick
    // from the quarterback group first.
    QuarterbackRecord& Qb(int i) { return blocks.quarterbacks[P(i).QuarterbackIndex()]; }
    // Counts the flags one by one, so the result can be held against the total the record stores
    // separately.
    static int Known(const QuarterbackRecord& q) {
        int n = 0;
        for (int f = 0; f < 17; ++f) n += q.KnowsFormation(f);
        return n;
    }
    void Run() { CComputerCoach(logic).RunTrainingCamp(); }
};

}  // namespace

TEST(TrainingCamp, ComputerSchedulesFollowTheClubsStyle) {
    // The shifts of the four preferences add up. With all of them 0, running gains 12 + 7 on the
    // neutral 140 and reaches 159, while passing loses 12 + 4 + 7 + 8 from 190 and also ends at
    // 159.
    struct Case {
        int style[4];
        int minutes[7];  // film, running, passing, defense, special teams, drills, team functions
    } cases[] = {
        {{1, 1, 1, 1}, {150, 140, 190, 180, 60, 110, 160}}, {{2, 2, 1, 1}, {153, 124, 208, 180, 60, 110, 155}},
        {{0, 1, 1, 1}, {150, 152, 178, 180, 60, 110, 160}}, {{1, 0, 1, 1}, {147, 147, 186, 180, 60, 110, 160}},
        {{1, 1, 0, 1}, {155, 140, 183, 180, 60, 112, 160}}, {{1, 1, 2, 1}, {145, 140, 197, 180, 60, 110, 158}},
        {{1, 1, 1, 0}, {153, 140, 182, 180, 60, 115, 160}}, {{1, 1, 1, 2}, {145, 140, 199, 180, 60, 106, 160}},
        {{0, 0, 0, 0}, {155, 159, 159, 180, 60, 117, 160}}, {{2, 2, 2, 2}, {143, 124, 224, 180, 60, 106, 153}},
    };
    CampLeague L;
    // One league serves all cases, so the expected minutes hold only if each run starts from the
    // style and not from the schedule the last run left.
    for (const Case& c : cases) {
        L.SetStyle(5, c.style[0], c.style[1], c.style[2], c.style[3]);
        L.Run();
        SCOPED_TRACE(::testing::PrintToString(c.style));
        int total = 0;
        for (int s = 0; s < 7; ++s) {
            EXPECT_EQ(L.Team(5).CampMinutes(s), c.minutes[s]) << "section " << s;
            total += L.Team(5).CampMinutes(s);
        }
        EXPECT_EQ(total, 990);
    }
}

TEST(TrainingCamp, TheUsersScheduleIsHisOwn) {
    CampLeague L;
    const int mine[7] = {300, 100, 100, 180, 60, 90, 160};
    for (int s = 0; s < 7; ++s) L.Team(0).SetCampMinutes(s, mine[s]);
    // For a computer club this style means 143 minutes of film and 224 of passing, far from the
    // 300 and 100 set above, so an overwritten schedule would be noticed.
    L.SetStyle(0, 2, 2, 2, 2);
    L.Run();
    for (int s = 0; s < 7; ++s) EXPECT_EQ(L.Team(0).CampMinutes(s), mine[s]) << s;
}

TEST(TrainingCamp, FactorsOfTheTeamFunctionsAndTheFilmRoom) {
    struct Case {
        int minutes, loyalty, film;
    } cases[] = {
        {0, 94, 60},     {150, 100, 100}, {160, 100, 103}, {128, 98, 93}, {176, 101, 108},
        {300, 107, 140}, {90, 95, 80},    {240, 106, 130}, {75, 94, 75},  {45, 94, 65},
    };
    // The film factors fit 100 plus a third of the minutes beyond 150, truncated toward zero and
    // held to 60 to 140: 128 minutes give 100 - 22 / 3 = 93, and 300 would give 150 but stop at
    // 140. Loyalty moves far less, between 94 and 107 here.
    for (const Case& c : cases) {
        EXPECT_EQ(CComputerCoach::CampLoyaltyFactor(c.minutes), c.loyalty) << c.minutes;
        EXPECT_EQ(CComputerCoach::CampFilmFactor(c.minutes), c.film) << c.minutes;
    }
}

TEST(TrainingCamp, PositionExperienceGrowsByTheHiddenValues) {
    CampLeague L;
    const int p = L.OnTeam(3, 2)[0];  // a running back
    L.P(p).SetHidden(0, 3);
    L.P(p).SetHidden(1, 4);
    L.P(p).SetPositionExperience(L.P(p).Position(), 40);
    // (3 x 2004 + 4 x 33) mod 5 + 5 = 6144 mod 5 + 5 = 9.
    EXPECT_EQ(CComputerCoach::CampExperienceGain(L.P(p), 2004), 9);
    const int q = L.OnTeam(4, 2)[0];
    // With 5 and 0 the sum is a multiple of 5 in any year, so the gain is the smallest possible, 0
    // + 5.
    L.P(q).SetHidden(0, 5);
    L.P(q).SetHidden(1, 0);
    L.P(q).SetPositionExperience(L.P(q).Position(), 97);
    L.Run();
    EXPECT_EQ(L.P(p).PositionExperience(L.P(p).Position()), 49);
    // The experience at the current position is also read through a getter of its own, and both
    // must agree after camp.
    EXPECT_EQ(L.P(p).CurrentPositionExperience(), 49);
    EXPECT_EQ(L.P(q).PositionExperience(L.P(q).Position()), 100);  // 97 + 5, held to 100
    EXPECT_EQ(L.P(q).CurrentPositionExperience(), 100);
}

TEST(TrainingCamp, OnlyPlayersOfClubsGoToCamp) {
    CampLeague L;
    std::vector<PlayerRecord> before(L.blocks.players.begin(), L.blocks.players.end());
    std::vector<QuarterbackRecord> qbs(L.blocks.quarterbacks.begin(), L.blocks.quarterbacks.end());
    const int pool = L.OnTeam(kTeamFreeAgent)[0];
    L.P(pool).SetTeam(kTeamDraftPool);
    // The saved copy gets the same move to the draft pool, or the comparison below would take the
    // test's own change for an effect of camp.
    before[pool].SetTeam(kTeamDraftPool);
    L.Run();
    int changed = 0;
    for (int i = 0; i < L.Players(); ++i) {
        const bool same = std::memcmp(&before[i], &L.P(i), sizeof(PlayerRecord)) == 0;
        if (!L.P(i).OnTeam()) {
            EXPECT_TRUE(same) << i;
        } else {
            changed += !same;
        }
        const int qb = L.P(i).QuarterbackIndex();
        if (!L.P(i).OnTeam() && qb >= 0) {
            EXPECT_EQ(std::memcmp(&qbs[qb], &L.Qb(i), sizeof(QuarterbackRecord)), 0) << i;
        }
    }
    // Camp may leave a few club players as they were, so the bound asks for more than 1590 changed
    // records, thirty clubs of 53, and not for all of them.
    EXPECT_GT(changed, 30 * 53);
}

TEST(TrainingCamp, TheFirstYearsCampSetsSchedulesOnly) {
    AiLeague L;  // one season history: the league's first year
    std::vector<PlayerRecord> before(L.blocks.players.begin(), L.blocks.players.end());
    // This is the style 0, 1, 1, 1 of the schedule table, which moves 12 minutes from passing to
    // running: 152 and 178.
    for (int k = 0; k < 4; ++k) L.Team(7).SetQbStylePreference(k, k == 0 ? 0 : 1);
    CComputerCoach(L.logic).RunTrainingCamp();
    EXPECT_EQ(std::memcmp(before.data(), L.blocks.players.data(), before.size() * sizeof(PlayerRecord)), 0);
    EXPECT_EQ(L.Team(7).CampMinutes(kRunning), 152);
    EXPECT_EQ(L.Team(7).CampMinutes(kPassing), 178);
}

TEST(TrainingCamp, LoyaltyMovesByTheTeamFunctionsAndStaysWithin100) {
    CampLeague L;
    // Six sections of 115 and 300 for the team functions keep the day at 990 minutes; 300 gives
    // the highest loyalty factor of the table, 107.
    for (int s = 0; s < 7; ++s) L.Team(0).SetCampMinutes(s, s == kTeam ? 300 : 115);  // the user's day
    const std::vector<int> mine = L.OnTeam(0), theirs = L.OnTeam(1);
    for (int i : mine) L.P(i).SetLoyalty(99);
    for (int i : theirs) L.P(i).SetLoyalty(50);
    L.Run();
    int rose = 0;
    for (int i : mine) {
        ASSERT_TRUE(L.P(i).Loyalty() == 99 || L.P(i).Loyalty() == 100) << i;  // 99 x 107% held to 100
        rose += L.P(i).Loyalty() == 100;
    }
    EXPECT_GT(rose, 5);  // two chances in five
    EXPECT_LT(rose, static_cast<int>(mine.size()) - 5);
    for (int i : theirs) EXPECT_EQ(L.P(i).Loyalty(), 50) << i;  // the default day: factor 100
}

TEST(TrainingCamp, QuarterbacksLearnTwoAtMostAndForgetOneAtMost) {
    CampLeague L;
    // The user's club never studies film (factor 60) and takes on the free-agent quarterbacks;
    // the odd computer clubs' style gives them 155 minutes (factor 103: nobody forgets).
    for (int s = 0; s < 7; ++s) L.Team(0).SetCampMinutes(s, s == kFilm ? 0 : s == kTeam ? 310 : 130);
    for (int i : L.OnTeam(kTeamFreeAgent, 1)) L.P(i).SetTeam(0);
    for (int t = 1; t < 32; t += 2) L.SetStyle(t, 0, 0, 0, 0);
    std::vector<int> qbs;
    for (int i = 0; i < L.Players(); ++i)
        if (L.P(i).OnTeam() && L.P(i).PositionGroup() == kGroupQB) qbs.push_back(i);
    // The halves alternate by place in the list, not by club, so knowing everything or nothing
    // does not depend on a club's film time.
    for (size_t k = 0; k < qbs.size(); ++k) {
        QuarterbackRecord& q = L.Qb(qbs[k]);
        // Half know every formation, half know none.
        for (int f = 0; f < 17; ++f) q.SetKnowsFormation(f, k % 2);
        // The stored total is set together with the flags, because the check after camp expects
        // the two to be equal.
        q.SetFormationsKnown(k % 2 ? 17 : 0);
        L.P(qbs[k]).SetIntelligence(96);
    }
    L.Run();
    EXPECT_EQ(L.Team(1).CampMinutes(kFilm), 155);
    int learned = 0, forgotWithoutFilm = 0;
    for (size_t k = 0; k < qbs.size(); ++k) {
        const QuarterbackRecord& q = L.Qb(qbs[k]);
        const int known = CampLeague::Known(q), team = L.P(qbs[k]).Team();
        ASSERT_EQ(q.FormationsKnown(), known) << qbs[k];
        // These started with no formation, so whatever they know now was learned in this one camp.
        if (k % 2 == 0) {
            ASSERT_LE(known, 2) << qbs[k];
            learned += known;
        } else {
            // These started with all 17 and can only lose; 16 means one forgotten. Only the losses
            // of club 0 are added up, as its quarterbacks had no film.
            ASSERT_GE(known, 16) << qbs[k];
            if (team % 2 == 1) {
                ASSERT_EQ(known, 17) << qbs[k];
            }
            if (team == 0) forgotWithoutFilm += 17 - known;
        }
    }
    EXPECT_GT(learned, 10);
    EXPECT_GT(forgotWithoutFilm, 0);  // without film more than a third forget one
}
