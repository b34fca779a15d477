// The scouting report's biggest-strength scan: the attributes examined for each position group
// in their order, and the name of every attribute a strength can name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "roster/ScoutingReport.h"

namespace {

// Checks two lookups of ScoutingReport against tables written out by hand: the attribute list of a
// position group, and the name of an attribute. The lists pass through this helper, which copies
// the returned pointer and count into a vector, so one comparison covers length, content and
// order. A count of zero or less gives an empty vector without reading the pointer.
std::vector<int> Scanned(int group) {
    const int* attributes = nullptr;
    const int count = ScoutingReport::StrengthAttributes(group, &attributes);
    return count > 0 ? std::vector<int>(attributes, attributes + count) : std::vector<int>{};
}

TEST(StrengthScan, TheAttributesOfEachPositionGroupInScanOrder) {
    const std::vector<int> quarterback = {1, 2, 3, 4, 7, 8, 9, 11};
    const std::vector<int> runner = {95, 96, 97, 98, 99, 100};
    // Blocking comes first, then all of the runner's list, then the receiver's list only as far as
    // 104.
    const std::vector<int> fullback = {111, 112, 113, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104};
    const std::vector<int> receiver = {101, 102, 103, 104, 105, 106, 107};
    const std::vector<int> lineman = {111, 112, 113};
    const std::vector<int> front = {121, 122, 126, 127, 128};
    const std::vector<int> back = {121, 123, 124, 127, 128, 129};
    const std::vector<int> none;
    // The index is the group number, so position matters: 4 and 5 share the receiver list, 6 to 8
    // the lineman list, 11 to 14 the front list, and 0, 9 and 10 expect nothing.
    const std::vector<int> byGroup[17] = {none,    quarterback, runner,  fullback, receiver, receiver,
                                          lineman, lineman,     lineman, none,     none,     front,
                                          front,   front,       front,   back,     back};
    for (int group = 0; group <= 16; ++group) EXPECT_EQ(Scanned(group), byGroup[group]) << "position group " << group;
    // One past the last group must report no attributes.
    EXPECT_TRUE(Scanned(17).empty());
}

TEST(StrengthScan, EveryAttributeItsName) {
    // Holds each attribute used in the lists above; nothing links the two tables, so a new
    // attribute needs a row here too.
    const struct {
        int attribute;
        const char* name;
    } names[] = {
        {1, "Touch Passing"},           {2, "Medium Passing"},         {3, "Long Passing"},
        {4, "Very Long Passing"},       {7, "Avoiding Interceptions"}, {8, "Throwing Accuracy"},
        {9, "Timing Receivers"},        {11, "Reading the Defense"},   {95, "Breakaway Running"},
        {96, "Power Running"},          {97, "Third-Down Running"},    {98, "Hole Recognition"},
        {99, "Eluding Tackles"},        {100, "Turning the Corner"},   {101, "Catching the Ball"},
        {102, "Yardage After Catch"},   {103, "Running Routes"},       {104, "Third-Down Receiving"},
        {105, "Big-Play Receiving"},    {106, "Catching in Traffic"},  {107, "Adjusting to the Pass"},
        {111, "Run-Block Technique"},   {112, "Pass Protection"},      {113, "Blocking Power"},
        {121, "Defending the Run"},     {122, "Pass-Rush Technique"},  {123, "Man-to-Man Defense"},
        {124, "Zone Defense"},          {126, "Pass-Rush Strength"},   {127, "Play Diagnosis"},
        {128, "Hitting Ball Carriers"}, {129, "Intercepting Passes"},
    };
    for (const auto& n : names) EXPECT_STREQ(ScoutingReport::StrengthName(n.attribute), n.name) << n.attribute;
    // The comparison tells null from an empty string, so an unnamed attribute must still return a
    // real string.
    EXPECT_STREQ(ScoutingReport::StrengthName(125), "") << "no strength of its own";
}

}  // namespace
