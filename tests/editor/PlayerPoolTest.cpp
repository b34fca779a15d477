/*
 * Checks a whole generated player pool and the checker that judges it; without QRV_DATA_DIR none
 * of these tests are compiled. DataWorld loads the data sources once and GeneratedPool makes one
 * pool from them, and the tests share both, so a test that needs a damaged pool works on a copy.
 * The pool is checked for league totals, equal bytes on a second run, agreement with the installed
 * file, and club founding years. The last test goes the other way: it plants one fault at a time
 * and expects PlayerPoolCheck to report it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "league/PlayerFile.h"
#include "league/PlayerPoolCheck.h"

#ifdef QRV_DATA_DIR
#include "tools/poolgen/PoolGenerator.h"
#include "tools/poolgen/PoolWorld.h"

namespace {
// The two statics must stay in this order: the start value of error is what loads world, once. The
// EXPECT runs on each call, so a failed load shows up in every test that uses the data, not just
// the first.
const PoolWorld& DataWorld() {
    static PoolWorld world;
    static const std::string error = world.LoadDataFolder(QRV_DATA_DIR);
    EXPECT_EQ(error, "");
    return world;
}

// The pool made from the data sources with the shipped seed, made once for all tests.
const CPlayerFile& GeneratedPool() {
    static CPlayerFile pool;
    static const std::string error = GeneratePool(DataWorld(), PoolOptions{}, &pool);
    EXPECT_EQ(error, "");
    return pool;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size() && i < 20; ++i) s += lines[i] + "\n";
    return s;
}

// Returns the lowest slot in use that matches, or -1. Slots not in use are skipped before match
// runs, so match never sees leftover words.
int FindSlot(const CPlayerFile& pool, const std::function<bool(const PlayerFileRecord&)>& match) {
    for (int i = 0; i < CPlayerFile::kMaxPlayers; ++i)
        if (pool.m_players[i].InUse() && match(pool.m_players[i])) return i;
    return -1;
}
}  // namespace

TEST(PlayerPool, GeneratedPoolMakesAWholeLeague) {
    const CPlayerFile& pool = GeneratedPool();
    PlayerPoolCheck::Summary sum;
    const std::vector<std::string> faults = PlayerPoolCheck::Check(pool, DataWorld().states.data(), 688, &sum);
    EXPECT_TRUE(faults.empty()) << Join(faults);
    EXPECT_LE(sum.players, CPlayerFile::kMaxPlayers);
    // With the 290 prospects this makes 2496 players, four short of the table's 2500. Of the 2206,
    // 32 * 53 = 1696 are on rosters, which leaves 510 on none.
    EXPECT_EQ(sum.players - sum.prospects, 2206);  // the minimum at every position, no more
    EXPECT_EQ(sum.rostered, 32 * 53);
    EXPECT_EQ(sum.prospects, 290);
    EXPECT_EQ(pool.m_nStartYear, 2002);
    EXPECT_EQ(pool.m_nSalaryCap, 711);
    for (int g = 0; g <= 16; ++g)
        EXPECT_NEAR(sum.averageTier[g], PlayerPoolCheck::kNormalTier[g], 0.06) << "group " << g;
    // Quarterbacks carry a passing style; nobody else does.
    for (int i = 0; i < pool.m_nPlayers; ++i) {
        const PlayerFileRecord& r = pool.m_players[i];
        if (r.Position() == 1) EXPECT_GE(r.PreferredPlayStyle(), 1);
        else EXPECT_EQ(r.PreferredPlayStyle(), 0);
    }
}

TEST(PlayerPool, SameSeedSameBytesAndByteExactRoundTrip) {
    // A second run in the same process, apart from the shared pool, so state left over from the
    // first run would show.
    CPlayerFile again;
    ASSERT_EQ(GeneratePool(DataWorld(), PoolOptions{}, &again), "");
    EXPECT_EQ(again.Encode(), GeneratedPool().Encode());

    const ScratchDir scratch;
    const std::string& dir = scratch.path;
    const std::string path = dir + "/players.qdt";
    ASSERT_TRUE(GeneratedPool().Write(path));
    CPlayerFile read;
    ASSERT_TRUE(read.Read(path));
    ASSERT_TRUE(read.Write(dir + "/again.qdt"));
    std::ifstream a(path, std::ios::binary), b(dir + "/again.qdt", std::ios::binary);
    const std::string bytesA((std::istreambuf_iterator<char>(a)), {});
    const std::string bytesB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(bytesA, bytesB);
    // Two empty strings would be equal as well, so the size is checked against the encoded pool.
    EXPECT_EQ(bytesA.size(), GeneratedPool().Encode().size());
}

TEST(PlayerPool, ShippedPoolIsTheGeneratedOneAndSound) {
    std::ifstream in(QRV_SHIPPED_POOL, std::ios::binary);
    if (!in) GTEST_SKIP() << "no pool in the build's install folder";
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    CPlayerFile shipped;
    PlayerFileMessage msg;
    ASSERT_TRUE(shipped.Read(QRV_SHIPPED_POOL, &msg)) << msg.text;
    EXPECT_EQ(shipped.Encode(), bytes);
    // Ties the installed file to the generator: a change in the data or the generator that alters
    // one byte fails here until the file is made again.
    EXPECT_EQ(bytes, GeneratedPool().Encode());
    const std::vector<std::string> faults = PlayerPoolCheck::Check(shipped, DataWorld().states.data(), 688);
    EXPECT_TRUE(faults.empty()) << Join(faults);
    EXPECT_EQ(Join(PlayerPoolCheck::CheckClubYears(shipped, DataWorld().firstSeasons)), "");
}

TEST(PlayerPool, NobodyDraftedOrSignedByAClubBeforeItExisted) {
    // The team data's first seasons, file team n at entry n - 1: the Foxhounds from 1946, the
    // Gunslingers (15) from 2002; the expansion club (32) begins with the league, 2002, whatever
    // the data gives it.
    const int* first = DataWorld().firstSeasons;
    EXPECT_EQ(first[0], 1946);
    EXPECT_EQ(PlayerPoolCheck::ClubFirstSeason(first, 2002, 1), 1946);
    EXPECT_EQ(PlayerPoolCheck::ClubFirstSeason(first, 2002, 15), 2002);
    EXPECT_EQ(PlayerPoolCheck::ClubFirstSeason(first, 2002, 32), 2002);
    EXPECT_EQ(PlayerPoolCheck::ClubFirstSeason(first, 2010, 32), 2010);

    const CPlayerFile& pool = GeneratedPool();
    EXPECT_EQ(Join(PlayerPoolCheck::CheckClubYears(pool, first)), "");
    int drafted = 0, byLateClubs = 0;
    for (const PlayerFileRecord& r : pool.m_players) {
        if (!r.InUse() || r.YearDrafted() == 0) continue;
        ++drafted;
        byLateClubs += r.DraftingTeam() == 15 || r.DraftingTeam() == 32;
    }
    EXPECT_GT(drafted, 1500) << "most veterans were drafted";
    EXPECT_EQ(byLateClubs, 0) << "every draft of the pool came before 2002";

    // The check names the player, the club and both years.
    CPlayerFile damaged = GeneratedPool();
    // Drafted in 2000, two years before club 32 begins, so the change of team is a fault, and the
    // only one in a pool that passed above.
    const int s = FindSlot(damaged, [](const PlayerFileRecord& r) { return r.YearDrafted() == 2000; });
    ASSERT_GE(s, 0);
    damaged.m_players[s].SetDraftingTeam(32);
    const std::vector<std::string> faults = PlayerPoolCheck::CheckClubYears(damaged, first);
    ASSERT_EQ(faults.size(), 1u) << Join(faults);
    EXPECT_NE(faults[0].find("drafted by team 32 in 2000, before its first season 2002"), std::string::npos)
        << faults[0];
}

TEST(PlayerPool, CheckFindsEveryKindOfFault) {
    struct Case {
        const char* name;
        std::function<void(CPlayerFile&)> damage;
        const char* expected;  // part of the fault text
    };
    // Teams 1 to 32 are clubs, while the cases below use 99 for free agents. The lambda has to
    // outlive those cases, since they capture it by reference.
    auto rostered = [](const PlayerFileRecord& r) { return r.TeamBeforeSeason() >= 1 && r.TeamBeforeSeason() <= 32; };
    const Case cases[] = {
        {"draft order repeats a team", [](CPlayerFile& p) { p.m_nDraftOrder[3] = p.m_nDraftOrder[4]; }, "permutation"},
        {"a quarterback short",
         [&](CPlayerFile& p) {
             // Takes a free agent, so no roster loses its quarterback. Id 0 puts the slot out of
             // use and leaves one fewer than the minimum, which the pool meets exactly.
             const int s =
                 FindSlot(p, [](const PlayerFileRecord& r) { return r.Position() == 1 && r.TeamBeforeSeason() == 99; });
             p.m_players[s].SetId(0);
         },
         "Quarterbacks outside the draft pool"},
        {"a roster without its kicker",
         [&](CPlayerFile& p) {
             const int s = FindSlot(p, [&](const PlayerFileRecord& r) { return r.Position() == 13 && rostered(r); });
             // Both team words change together; a difference between them is a fault of its own,
             // the last case.
             p.m_players[s].SetTeamBeforeDraft(99);
             p.m_players[s].SetTeamBeforeSeason(99);
         },
         "Kickers, a roster has 1"},
        {"a number worn twice",
         [&](CPlayerFile& p) {
             const int a = FindSlot(p, [](const PlayerFileRecord& r) { return r.TeamBeforeSeason() == 5; });
             // The second player of team 5; the id keeps the search from returning the first one
             // again.
             const int b = FindSlot(p, [&](const PlayerFileRecord& r) {
                 return r.TeamBeforeSeason() == 5 && r.Id() != p.m_players[a].Id();
             });
             p.m_players[b].SetUniformNumber(p.m_players[a].UniformNumber());
         },
         "uniform number"},
        {"a salary under the minimum", [&](CPlayerFile& p) { p.m_players[FindSlot(p, rostered)].SetSalary(0, 20); },
         "below the minimum"},
        {"a team over the cap", [&](CPlayerFile& p) { p.m_players[FindSlot(p, rostered)].SetBonus(0, 5000); },
         "over the cap"},
        {"signed after the start year", [&](CPlayerFile& p) { p.m_players[FindSlot(p, rostered)].SetYearSigned(2003); },
         "signed in 2003"},
        {"more experience than age allows",
         [&](CPlayerFile& p) {
             const int s = FindSlot(p, rostered);
             // As many seasons as years of age: a player born in 1975 would get 27.
             p.m_players[s].SetExperience(2002 - p.m_players[s].BirthYear());
         },
         "experience"},
        {"a free agent under contract",
         [&](CPlayerFile& p) {
             const int s = FindSlot(p, [](const PlayerFileRecord& r) { return r.TeamBeforeSeason() == 99; });
             p.m_players[s].SetContractYears(2);
         },
         "free agent with a contract"},
        {"a prospect who was drafted",
         [&](CPlayerFile& p) {
             p.m_players[FindSlot(p, [](const PlayerFileRecord& r) { return r.InDraftPool(); })].SetYearDrafted(2001);
         },
         "prospect with a career"},
        {"a home town of another state",
         [&](CPlayerFile& p) {
             const int s = FindSlot(p, [](const PlayerFileRecord& r) { return r.State() == 5; });
             // The home town stays, so it no longer lies in the player's state.
             p.m_players[s].SetState(6);
         },
         "is not in state 6"},
        {"teams before draft and season differ",
         [&](CPlayerFile& p) {
             const int s = FindSlot(p, rostered);
             // Moves to the next club, 5 to 6 and 32 round to 1, so the number stays in range and
             // always differs.
             p.m_players[s].SetTeamBeforeDraft(p.m_players[s].TeamBeforeSeason() % 32 + 1);
         },
         "differs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayerFile pool = GeneratedPool();
        c.damage(pool);
        const std::vector<std::string> faults = PlayerPoolCheck::Check(pool, DataWorld().states.data(), 688);
        ASSERT_FALSE(faults.empty());
        bool found = false;
        // One change can raise several faults, so it is enough that one of them has the expected
        // text.
        for (const std::string& f : faults) found = found || f.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << Join(faults);
    }
}
#endif
