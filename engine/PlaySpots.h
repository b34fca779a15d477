#pragma once
// Field geometry seen from one side: the ball spot runs 0..100 from side 1's goal line, side 0
// attacks toward 0 and side 1 toward 100. "Forward" is toward the goal the side attacks.
namespace spots {

inline int Forward(int spot, int side, int yards) { return side == 0 ? spot - yards : spot + yards; }
inline int Back(int spot, int side, int yards) { return side == 0 ? spot + yards : spot - yards; }
// Yards from the spot to the goal line the side attacks.
inline int ToGoal(int spot, int side) { return side == 0 ? spot : 100 - spot; }
// Yards from the spot back to the side's own goal line.
inline int ToOwnGoal(int spot, int side) { return side == 0 ? 100 - spot : spot; }
inline bool InFarEndZone(int spot, int side) { return side == 0 ? spot < 1 : spot > 99; }
inline bool InOwnEndZone(int spot, int side) { return side == 0 ? spot > 99 : spot < 1; }
inline int GoalLine(int side) { return side == 0 ? 0 : 100; }
inline int OwnGoalLine(int side) { return side == 0 ? 100 : 0; }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }
// First-down distance: 10, or the yards to the goal when fewer remain.
inline int ToGoFor(int spot, int side) {
    int g = ToGoal(spot, side);
    return g < 10 ? g : 10;
}

}  // namespace spots
