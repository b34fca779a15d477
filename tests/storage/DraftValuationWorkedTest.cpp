// A new league's draft, worked by hand: the need of every position group by how many players of
// it the team has drafted, the position fit by blocking, run and pass defence and the
// quarterback's passing style, the loyalty, popularity, potential and reserve preferences, and
// the rookie contract of every round.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "league/LeagueBlocks.h"
#include "platform/Headless.h"
#include "storage/DraftValuation.h"
#include "storage/RookieContracts.h"

namespace {

// One free player, rated 500 now and later (trunc(500 x 0.97) = 485), every attribute at 485 so
// that every position fit is 100. At neutral preferences v = (10 x 500 + 10 x 485) / 20 = 492.
struct OnePlayer {
    LeagueBlocks b;
    CLeagueLogic logic;
    explicit OnePlayer(int group, int position) {
        headless::Reset();
        b.NewGame();
        b.state->SetYear(2010);
        b.state->SetSalaryCap(755);
        b.players.assign(1, PlayerRecord{});
        b.lastNames.assign(1, LastNameSlot{});
        b.firstNames.assign(1, FirstNameSlot{});
        PlayerRecord& p = P();
        p.Clear();
        p.SetTeam(kTeamFreeAgent);
        p.SetPosition(position);
        p.SetPositionGroup(group);
        p.SetOverall(500);
        p.SetFutureOverall(500);
        p.SetQuarterbackIndex(-1);
        for (int w = 95; w <= 131; ++w) p[w] = 485;
        b.lastNames[0].Set("Doe");
        b.firstNames[0].Set("Jon");
        p.SetLastNameLength(3);
        p.SetFirstNameLength(3);
        b.counts->SetPlayers(1);
        logic.Attach(b);
    }
    PlayerRecord& P() { return b.players[0]; }
    // The player as a quarterback of a passing style, his team's three style words given.
    void Passer(int style, int w1294, int w1295, int w1296) {
        b.quarterbacks.assign(1, QuarterbackRecord{});
        b.quarterbacks[0].Clear();
        b.quarterbacks[0].SetStyle(style);
        P().SetQuarterbackIndex(0);
        b.counts->SetQuarterbacks(1);
        b.teams[0].SetQbStylePreference(1, w1294);
        b.teams[0].SetQbStylePreference(2, w1295);
        b.teams[0].SetQbStylePreference(3, w1296);
        logic.Attach(b);
    }
};

}  // namespace

TEST(DraftValuationWorked, NeedOfEveryGroupByPlayersDrafted) {
    // Starter, backup and depth values with the starters, backups and roster-limit thresholds.
    const struct {
        int group, position, starter, backup, depth, starters, backups, limit;
    } rows[] = {
        {1, 1, 99, 69, 60, 1, 2, 3},   {2, 2, 90, 71, 61, 1, 2, 4},   {3, 3, 69, 66, 53, 1, 1, 2},
        {4, 4, 71, 66, 55, 1, 2, 3},   {5, 5, 80, 72, 63, 2, 3, 5},   {6, 9, 75, 68, 55, 1, 2, 2},
        {7, 8, 83, 71, 58, 2, 3, 4},   {8, 11, 90, 74, 62, 2, 3, 4},  {9, 12, 16, 14, 14, 1, 1, 1},
        {10, 13, 11, 9, 9, 1, 1, 1},   {11, 14, 91, 74, 62, 2, 3, 4}, {12, 15, 89, 74, 61, 2, 3, 4},
        {13, 21, 80, 73, 60, 1, 2, 3}, {14, 19, 78, 76, 60, 2, 3, 4}, {15, 24, 82, 75, 62, 2, 4, 5},
        {16, 26, 75, 70, 59, 2, 3, 4},
    };
    for (const auto& r : rows) {
        OnePlayer f(r.group, r.position);
        CDraftRules rules(f.logic);
        rules.Start();
        const DraftPreferences neutral;
        for (int n = 0; n < r.limit; ++n) {
            SCOPED_TRACE("group " + std::to_string(r.group) + " with " + std::to_string(n) + " drafted");
            const int need = n < r.starters ? r.starter : (n < r.backups ? r.backup : r.depth);
            ASSERT_TRUE(rules.IsCandidate(0, 0));
            EXPECT_EQ(492 * need, rules.ScoreDraftCandidate(0, 0, neutral));
            rules.SignDraftedPlayer(0, 0, 1, false);
            f.P().SetTeam(kTeamFreeAgent);
        }
        EXPECT_FALSE(rules.IsCandidate(0, 0)) << "group " << r.group << " filled";
    }
}

TEST(DraftValuationWorked, FitAndPreferences) {
    using D = DraftPreferences;
    struct Case {
        const char* name;
        int group, position;
        std::vector<std::pair<int, int>> words;  // player words set
        std::vector<std::pair<int, int>> prefs;  // preference values set
        int score;
    } cases[] = {
        // Guard (starter value 83): b = (10 x 400 + 10 x 600) / 20 = 500, fit 500 x 100 / 485 = 103,
        // v = 492 x 103 / 100 = 506.
        {"guard, even blocking", 7, 8, {{111, 400}, {112, 600}}, {}, 506 * 83},
        // All pass blocking: b 600, fit 123 held to 120: v = 590.
        {"guard, pass blocking", 7, 8, {{111, 400}, {112, 600}}, {{D::kPassBlocking, 20}}, 590 * 83},
        // All run blocking: b 400, fit 82: v = 403.
        {"guard, run blocking", 7, 8, {{111, 400}, {112, 600}}, {{D::kPassBlocking, 0}}, 403 * 83},
        // b 375: fit 77 held to 80: v = 393.
        {"guard, weak blocker", 7, 8, {{111, 375}, {112, 375}}, {}, 393 * 83},
        // Fullback (69): b 600, fit 120: v = 590.
        {"fullback, strong blocker", 3, 3, {{111, 600}, {112, 600}}, {}, 590 * 69},
        // Left tackle (90) more at home on the left: fit 110, v = 541; held at 120 first, then 130: 639.
        {"left tackle, left side", 8, 7, {{74, 60}, {78, 50}}, {}, 541 * 90},
        {"left tackle, both sides alike", 8, 7, {{74, 50}, {78, 50}}, {}, 492 * 90},
        {"right tackle, left side", 8, 11, {{74, 60}, {78, 50}}, {}, 492 * 90},
        {"left tackle, strong and left", 8, 7, {{111, 600}, {112, 600}, {74, 60}, {78, 50}}, {}, 639 * 90},
        // End (91): pass (600 + 400) / 2 = 500, b = (10 x 485 + 10 x 500) / 20 = 492, fit 101: v 496.
        {"end, pass rush", 11, 14, {{122, 600}, {126, 400}}, {}, 496 * 91},
        // Inside linebacker (80), all pass defence: (600 + 500 + 500 + 400) / 4 = 500, fit 103: v 506.
        {"inside linebacker, pass defence", 13, 21, {{122, 600}, {124, 500}, {123, 500}, {126, 400}},
         {{D::kPassDefense, 20}}, 506 * 80},
        // Corner (82), all run defence: b = word 121 = 450, fit 92: v = 452.
        {"corner, run defence", 15, 24, {{121, 450}, {124, 600}, {123, 500}, {125, 400}}, {{D::kPassDefense, 0}},
         452 * 82},
        // Safety (75), all pass defence: (600 + 500 + 400) / 3 = 500, fit 103: v 506.
        {"safety, pass defence", 16, 26, {{124, 600}, {123, 500}, {125, 400}}, {{D::kPassDefense, 20}}, 506 * 75},
        // Running back (90): loyalty trait 5 gives k 25, x loyalty 60 / 150 = 10; 14 gives k 110 -> 44;
        // 10 gives 50 -> 20.
        {"loyalty trait 5", 2, 2, {{23, 60}}, {{D::kLoyalty, 5}}, (492 + 10) * 90},
        {"loyalty trait 14", 2, 2, {{23, 60}}, {{D::kLoyalty, 14}}, (492 + 44) * 90},
        {"loyalty trait 10", 2, 2, {{23, 60}}, {}, (492 + 20) * 90},
        // Popularity trait 20: k 200, x popularity 75 / 150 = 100 (loyalty 0 adds nothing).
        {"popularity trait 20", 2, 2, {{34, 75}}, {{D::kPopularity, 20}}, (492 + 20 * 0 + 100) * 90},
        // Experience trait 20 counts the current rating only, 0 the future one only.
        {"experience only", 2, 2, {}, {{D::kExperience, 20}}, 500 * 90},
        {"potential only", 2, 2, {}, {{D::kExperience, 0}}, 485 * 90},
        // Current 520, future 540 (f97 523): (5 x 520 + 15 x 523) / 20 = 522.
        {"mostly potential", 2, 2, {{38, 520}, {39, 540}}, {{D::kExperience, 5}}, 522 * 90},
        // Weight 100 for running backs: m 120, need 120 x 90 / 100 = 108.
        {"a favoured group", 2, 2, {}, {{D::kRunningBacks, 100}}, 492 * 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnePlayer f(c.group, c.position);
        for (const auto& w : c.words) f.P()[w.first] = w.second;
        CDraftRules rules(f.logic);
        rules.Start();
        DraftPreferences prefs;
        for (const auto& v : c.prefs) prefs[v.first] = v.second;
        EXPECT_EQ(c.score, rules.ScoreDraftCandidate(0, 0, prefs));
    }
}

TEST(DraftValuationWorked, ReservesPreferenceOnTheSecondOfAGroup) {
    // The second running back: m = (80 + 2 x trait) x 100 / 100; need = m x 71 / 100.
    const struct {
        int trait, need;
    } cases[] = {{20, 120 * 71 / 100}, {0, 80 * 71 / 100}, {10, 71}};
    for (const auto& c : cases) {
        OnePlayer f(2, 2);
        CDraftRules rules(f.logic);
        rules.Start();
        rules.SignDraftedPlayer(0, 0, 1, false);
        f.P().SetTeam(kTeamFreeAgent);
        DraftPreferences prefs;
        prefs[DraftPreferences::kStarters] = c.trait;
        EXPECT_EQ(492 * c.need, rules.ScoreDraftCandidate(0, 0, prefs)) << "trait " << c.trait;
    }
}

TEST(DraftValuationWorked, PassingStyleAgainstTheTeamsStyle) {
    // Deductions from 100 by style and the team's words 1294, 1295, 1296; v = 492 x fit / 100, need 99.
    const struct {
        int style, w1, w2, w3, fit;
    } cases[] = {
        {1, 0, 2, 0, 90},  // -6, -4
        {1, 1, 1, 2, 96},  // -2, -2; word 1296 counts nothing for style 1
        {1, 2, 0, 1, 100},
        {2, 2, 2, 1, 92},  // -2, -4, -2
        {2, 1, 1, 0, 90},  // -4, -2, -4
        {2, 0, 0, 2, 100},
        {3, 2, 0, 2, 88},  // -4, -6, -2
        {3, 1, 1, 1, 95},  // -2, -2, -1
        {3, 0, 2, 0, 100},
    };
    for (const auto& c : cases) {
        OnePlayer f(1, 1);
        f.Passer(c.style, c.w1, c.w2, c.w3);
        CDraftRules rules(f.logic);
        rules.Start();
        EXPECT_EQ(492 * c.fit / 100 * 99, rules.ScoreDraftCandidate(0, 0, DraftPreferences{}))
            << "style " << c.style << " against " << c.w1 << c.w2 << c.w3;
    }
}

TEST(DraftValuationWorked, RookieContractOfEveryRound) {
    // Cap 755: salary 755 / divisor and bonus 755 / divisor, truncated.
    const struct {
        int first, last, salary, bonus, minYears, maxYears;
    } rows[] = {
        {1, 1, 483, 362, 4, 6},   {2, 2, 362, 241, 3, 5},   {3, 3, 302, 241, 3, 5},  {4, 4, 241, 241, 3, 5},
        {5, 5, 217, 181, 3, 5},   {6, 6, 193, 169, 3, 5},   {7, 7, 181, 151, 3, 5},  {8, 8, 156, 120, 2, 4},
        {9, 9, 132, 96, 2, 4},    {10, 10, 120, 90, 2, 4},  {11, 11, 120, 60, 2, 4}, {12, 13, 108, 60, 2, 4},
        {14, 15, 102, 42, 2, 4},  {16, 17, 96, 24, 2, 4},   {18, 19, 84, 12, 2, 3},  {20, 21, 72, 12, 2, 3},
        {22, 23, 60, 6, 2, 3},    {24, 38, 53, 0, 2, 3},    {39, 53, 53, 0, 1, 2},
    };
    CRookieContractScale scale;
    scale.Build(755);
    for (const auto& r : rows) {
        for (int round = r.first; round <= r.last; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            EXPECT_EQ(r.salary, scale.Round(round).salary);
            EXPECT_EQ(r.bonus, scale.Round(round).bonus);
            EXPECT_EQ(r.minYears, scale.Round(round).minYears);
            EXPECT_EQ(r.maxYears, scale.Round(round).maxYears);
        }
    }
    // The sixth and seventh years of a first-round salary: 483 x 303 / 100 and 483 x 378 / 100.
    EXPECT_EQ(1463, scale.Salary(1, 5));
    EXPECT_EQ(1825, scale.Salary(1, 6));
}
