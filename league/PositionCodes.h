#pragma once
// The player positions (the player record's Position word, 1-27) by the short names the rule
// tables are written in. A rule file takes them in with `using namespace PositionCode;`.
namespace PositionCode {
enum : int {
    QB = 1,
    RB,
    FB,
    TE,
    FL,
    SE,
    LT,
    LG,
    C,
    RG,
    RT,
    P,
    K,
    LDE,
    LDT,
    NT,
    RDT,
    RDE,
    SLB,
    SILB,
    MLB,
    WILB,
    WLB,
    LCB,
    RCB,
    SS,
    FS,
};
}  // namespace PositionCode

// The position groups (the player record's PositionGroup word, 1-16).
enum PositionGroup : int {
    kGroupQB = 1,
    kGroupRB,
    kGroupFB,
    kGroupTE,
    kGroupWR,
    kGroupC,
    kGroupG,
    kGroupT,
    kGroupP,
    kGroupK,
    kGroupDE,
    kGroupDT,
    kGroupILB,
    kGroupOLB,
    kGroupCB,
    kGroupS
};
