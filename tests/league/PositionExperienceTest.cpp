// The experience a new player gets at the positions near his own, by group, from the
// experience he has at his own position (70 here, so every share shows its truncation), and the
// spot a veteran (experience above 1) gets at the other side's position instead.
#include "RulesFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The numbers are the position codes of the player record, so the order must not change. The enum
// is unscoped because its names serve as int keys in the maps and as loop bounds.
enum Pos { QB = 1, RB, FB, TE, FL, SE, LT, LG, C, RG, RT, P, K, LDE, LDT, NT, RDT, RDE, SLB, SILB, MLB, WILB, WLB,
           LCB, RCB, SS, FS };

// Shares of 70: 100 -> 70, 95 -> 66, 90 -> 63, 85 -> 59, 80 -> 56, 75 -> 52, 70 -> 49, 60 -> 42,
// 50 -> 35, 45 -> 31, 40 -> 28.
struct GroupCase {
    const char* name;
    int group, pos;
    // Includes the player's own position, which must come out at the full 70.
    std::map<int, int> rookie;  // position -> experience; positions not listed keep theirs
    std::map<int, int> veteran;  // what changes from the rookie's values in his second year
};

}  // namespace

// Rates one player for each starting position, once in his first year and once as a veteran, and
// compares all 27 positions.
TEST(PositionExperience, SharesByGroupAndTheVeteransOtherSide) {
    // Shares are cut, not rounded: 85 per cent of 70 is 59.5 and gives 59. The maps from here to s
    // serve both sides of a group, whose first-year values are the same.
    const std::map<int, int> dl = {{LDE, 59}, {LDT, 70}, {NT, 70}, {RDT, 70}, {RDE, 59}};
    const std::map<int, int> il = {{SLB, 59}, {SILB, 70}, {MLB, 70}, {WILB, 70}, {WLB, 59}, {LDE, 31}, {RDE, 31}};
    const std::map<int, int> ol = {{SLB, 70}, {SILB, 59}, {MLB, 59}, {WILB, 59}, {WLB, 70}, {LDE, 52}, {RDE, 52}};
    const std::map<int, int> de = {{LDE, 70}, {LDT, 56}, {NT, 56}, {RDT, 56}, {RDE, 70}, {SLB, 52}, {WLB, 52}};
    const std::map<int, int> g = {{LT, 52}, {LG, 70}, {C, 63}, {RG, 70}, {RT, 52}};
    const std::map<int, int> t = {{LT, 70}, {LG, 56}, {C, 35}, {RG, 56}, {RT, 70}};
    const std::map<int, int> cb = {{LCB, 70}, {RCB, 70}, {SS, 59}, {FS, 59}};
    const std::map<int, int> s = {{LCB, 59}, {RCB, 59}, {SS, 70}, {FS, 70}, {SLB, 28}, {WLB, 28}};
    // A veteran's entries replace first-year ones. The left guard starts with 70 at right guard
    // and has 63, or 90 per cent, from his second year. The two tackles differ: the left one keeps
    // 63 on the other side, the right one 56.
    const GroupCase cases[] = {
        {"quarterback", kGroupQB, QB, {{QB, 70}}, {}},
        {"running back", kGroupRB, RB, {{RB, 70}, {FB, 49}, {FL, 35}, {SE, 35}}, {}},
        {"fullback", kGroupFB, FB, {{RB, 42}, {FB, 70}, {TE, 49}}, {}},
        {"tight end", kGroupTE, TE, {{FB, 49}, {TE, 70}}, {}},
        {"flanker", kGroupWR, FL, {{RB, 49}, {FL, 70}, {SE, 70}}, {{SE, 59}}},
        {"split end", kGroupWR, SE, {{RB, 49}, {FL, 70}, {SE, 70}}, {{FL, 59}}},
        {"center", kGroupC, C, {{LT, 28}, {LG, 49}, {C, 70}, {RG, 49}, {RT, 28}}, {}},
        {"left guard", kGroupG, LG, g, {{RG, 63}}},
        {"right guard", kGroupG, RG, g, {{LG, 63}}},
        {"left tackle", kGroupT, LT, t, {{RT, 63}}},
        {"right tackle", kGroupT, RT, t, {{LT, 56}}},
        {"punter", kGroupP, P, {{P, 70}, {K, 35}}, {}},
        {"kicker", kGroupK, K, {{K, 70}, {P, 35}}, {}},
        {"left end", kGroupDE, LDE, de, {{RDE, 63}}},
        {"right end", kGroupDE, RDE, de, {{LDE, 63}}},
        {"left tackle of the line", kGroupDT, LDT, dl, {{NT, 66}, {RDT, 66}}},
        {"nose tackle", kGroupDT, NT, dl, {{LDT, 66}, {RDT, 66}}},
        {"right tackle of the line", kGroupDT, RDT, dl, {{LDT, 66}, {NT, 66}}},
        {"strong inside linebacker", kGroupILB, SILB, il, {{MLB, 66}, {WILB, 66}}},
        {"middle linebacker", kGroupILB, MLB, il, {{SILB, 66}, {WILB, 66}}},
        {"weak inside linebacker", kGroupILB, WILB, il, {{SILB, 66}, {MLB, 66}}},
        {"strong outside linebacker", kGroupOLB, SLB, ol, {{WLB, 63}}},
        {"weak outside linebacker", kGroupOLB, WLB, ol, {{SLB, 63}}},
        {"left corner", kGroupCB, LCB, cb, {{RCB, 63}}},
        {"right corner", kGroupCB, RCB, cb, {{LCB, 63}}},
        {"strong safety", kGroupS, SS, s, {{FS, 63}}},
        {"free safety", kGroupS, FS, s, {{SS, 63}}},
    };
    // A marker that none of the expected shares equals, so a position written by mistake shows up,
    // and so does one that should have been written and was not.
    constexpr int kUntouched = 3;
    for (const GroupCase& c : cases) {
        // 1 is the last value that counts as first year and 2 the first that counts as veteran.
        for (int experience : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + (experience > 1 ? ", veteran" : ", first year"));
            RulesFixture f(1);
            PlayerRecord& p = f.P(0);
            p.SetPositionGroup(c.group);
            p.SetPosition(c.pos);
            p.SetExperience(experience);
            p.SetCurrentPositionExperience(70);
            // The marker goes in before the rating call, at the player's own position too, so the
            // 70 expected there proves that the call wrote it.
            for (int pos = QB; pos <= FS; ++pos) p.SetPositionExperience(pos, kUntouched);
            // The second argument 1 leaves the attributes alone; only the position experience
            // matters here.
            f.logic.RatePlayerAttributes(0, 1);
            // A copy, so that the veteran's changes do not alter the case itself.
            std::map<int, int> expected = c.rookie;
            if (experience > 1)
                for (const auto& v : c.veteran) expected[v.first] = v.second;
            for (int pos = QB; pos <= FS; ++pos) {
                const auto it = expected.find(pos);
                // A position missing from the expected map must still hold the marker: a
                // quarterback, for instance, gains nothing at the other 26.
                EXPECT_EQ(it == expected.end() ? kUntouched : it->second, p.PositionExperience(pos)) << "position " << pos;
            }
        }
    }
}
