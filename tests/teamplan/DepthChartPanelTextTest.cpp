// What the depth-chart panel tells about a player: the attribute rows of each position group
// (label, where the rating is read and the row's icon), and how the listed names are shortened.
#include <sstream>

#include "TeamPlanFixture.h"
#include "league/ScoutingAttributes.h"
#include "teamplan/DepthChartDlg.h"

namespace {

// One group's rows as "label source icon" joined by "|": a source below 95 is a word of the
// player's quarterback record, 95 and above a player word.
std::string RowsOf(int group) {
    // Turning the rows into one string makes a missing, extra or reordered attribute show up in a
    // single comparison. A group without attributes gives "".
    std::ostringstream out;
    // The write position is still 0 before the first row, so the "|" is put in front of each later
    // row and none trails at the end.
    for (const ScoutingAttribute& a : ScoutingAttributesOf(group))
        out << (out.tellp() > 0 ? "|" : "") << a.label << " " << a.source << " " << a.icon;
    return out.str();
}

// The order of the rows counts too, and it is not always ascending by source: the quarterback's
// Scramble Frequency has source 6 but comes after source 12, and carries icon 2 instead of 1.
TEST(DepthChartPanel, EachPositionGroupShowsItsAttributesWithTheirSourcesAndIcons) {
    // kBlocking and kReceiving end in "|" because more rows follow them wherever they are used.
    // The same source may have another icon in another group: Avoid Fumbles 110 has icon 2 for
    // groups 1 and 2, but 4 for groups 3 to 5.
    const std::string kBlocking = "Run Blocking 111 6|Pass Blocking 112 6|Blocking Strength 113 6|";
    const std::string kReceiving =
        "Avoid Drops 101 4|Getting Downfield 102 4|Route Running 103 4|Third Down Catching 104 4|"
        "Big-Play Receiving 105 4|Courage 106 4|Adjust to Ball 107 4|Avoid Fumbles 110 4|";
    // The three line groups 6, 7 and 8 share this list, which is complete and so ends without a
    // "|".
    const std::string kLineman = kBlocking + "Endurance 130 13";
    const std::string kFront = "Run Defense 121 11|Pass Rush Technique 122 11|Pass Rush Strength 126 11|"
                               "Play Diagnosis 127 11|Punishing Hitter 128 11|Endurance 130 13";
    // Complete as it stands for group 15. Group 16 has the same rows and one more, so its "|" is
    // added at the point of use.
    const std::string kCorner = "Run Defense 121 11|Man-to-Man Defense 123 14|Zone Defense 124 14|"
                                "Bump and Run Defense 125 14|Play Diagnosis 127 11|Punishing Hitter 128 11|"
                                "Interceptions 129 14|Punt Returns 108 9|Kick Returns 109 9|Endurance 130 13";
    const struct {
        int group;
        std::string rows;
    } cases[] = {
        {1, "Screen Passes 0 1|Short Passes (0-10) 1 1|Medium Passes (11-20) 2 1|Long Passes (21-30) 3 1|"
            "Deep Passes (31+) 4 1|Third Down Passing 5 1|Avoid Interceptions 7 1|Accuracy 8 1|Timing 9 1|"
            "Sense Rush 10 1|Read Defense 11 1|Two-Minute Offense 12 1|Scramble Frequency 6 2|Avoid Fumbles 110 2"},
        {2, "Breakaway Speed 95 2|Power Inside 96 2|Third Down Running 97 2|Hole Recognition 98 2|"
            "Elusiveness 99 2|Speed to Outside 100 2|Avoid Drops 101 4|Getting Downfield 102 4|"
            "Route Running 103 4|Third Down Catching 104 4|Avoid Fumbles 110 2|Punt Returns 108 9|"
            "Kick Returns 109 9|Endurance 130 13"},
        {3, kBlocking +
                "Power Inside 96 2|Third Down Running 97 2|Hole Recognition 98 2|Avoid Drops 101 4|"
                "Route Running 103 4|Third Down Catching 104 4|Avoid Fumbles 110 4|Endurance 130 13|"
                "Special Teams 131 13"},
        {4, kBlocking + kReceiving + "Endurance 130 13|Special Teams 131 13"},
        {5, kReceiving + "Punt Returns 108 9|Kick Returns 109 9|Endurance 130 13"},
        {6, kLineman},
        {7, kLineman},
        {8, kLineman},
        {9, "Kicking Power 114 9|Punt Hang Time 115 9|Directional Punting 116 9"},
        {10, "Kicking Accuracy 119 9|Kicking Power 120 9|Kickoff Distance 117 9|Kickoff Hang Time 118 9"},
        {11, kFront},
        {12, kFront},
        {13, "Run Defense 121 11|Pass Rush Technique 122 11|Man-to-Man Defense 123 14|Zone Defense 124 14|"
             "Bump and Run Defense 125 14|Pass Rush Strength 126 11|Play Diagnosis 127 11|"
             "Punishing Hitter 128 11|Endurance 130 13|Special Teams 131 13"},
        {15, kCorner},
        {16, kCorner + "|Special Teams 131 13"},
        {0, ""},
        {17, ""},
    };
    // Groups 0 and 17 lie just outside the range in use and must give no rows at all.
    for (const auto& c : cases) EXPECT_EQ(RowsOf(c.group), c.rows) << "position group " << c.group;
    // Group 14 has no row in the table; it is held against group 13, whose full text was checked
    // above.
    EXPECT_EQ(RowsOf(14), RowsOf(13)) << "both linebacker groups";
}

// The order of the two cuts matters. With 16 letters in both names, the last is cut to 12 first,
// which leaves 20 - 12 = 8 for the first name; measured against the uncut last name, only 4 would
// remain.
TEST(DepthChartPanel, NamesAreCutToTwelveAndTwentyCharacters) {
    // The last name keeps 12 characters; the first name is cut only when both together pass
    // 20, and then to 20 less the (cut) last name.
    const struct {
        const char* first;
        const char* last;
        // The drop-down text holds the last name alone, so the limit of 20 for both names has no
        // effect on it.
        const char* comboLast;
        const char* infoNames;
    } cases[] = {
        {"Bo", "Abcdefghijkl", "Abcdefghijkl", "Bo Abcdefghijkl"},                  // 12: kept
        {"Bo", "Abcdefghijklm", "Abcdefghijkl", "Bo Abcdefghijkl"},                 // 13: cut to 12
        {"Abcdefgh", "Abcdefghijkl", "Abcdefghijkl", "Abcdefgh Abcdefghijkl"},      // 8 + 12 = 20: kept
        {"Abcdefghi", "Abcdefghijkl", "Abcdefghijkl", "Abcdefgh Abcdefghijkl"},     // 21: first to 8
        {"Abcdefghijklmnopq", "Abc", "Abc", "Abcdefghijklmnopq Abc"},               // 17 + 3 = 20: kept
        {"Abcdefghijklmnopq", "Abcd", "Abcd", "Abcdefghijklmnop Abcd"},             // 17 + 4: first to 16
        {"Abcdefghijklmno", "Smith", "Smith", "Abcdefghijklmno Smith"},             // 15 + 5 = 20: kept
        {"Abcdefghijklmnop", "Smith", "Smith", "Abcdefghijklmno Smith"},            // 16 + 5: first to 15
        {"Abcdefghijklmnop", "Abcdefghijklmnop", "Abcdefghijkl", "Abcdefgh Abcdefghijkl"},  // last cut first
    };
    TeamPlanLeague L;
    // One player serves for all cases; his names are overwritten each time round while his number
    // and position stay.
    const int player = L.OnTeam(TeamPlanLeague::kUser).front();
    // Rows are sorted by uniform number, so 0 brings him to the front, where the checks below look
    // for him.
    L.P(player).SetUniformNumber(0);
    L.P(player).SetPosition(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        L.blocks.firstNames[static_cast<size_t>(player)].Set(c.first);
        L.blocks.lastNames[static_cast<size_t>(player)].Set(c.last);
        // The rows are built afresh for each case because their texts are made from the names at
        // that moment. No dialog has to be open for this.
        const std::vector<DepthChartRow> rows = CDepthChartDlg::BuildRows(L.logic, TeamPlanLeague::kUser);
        // Both assertions stop the test before a wrong row is read: front() on an empty vector is
        // undefined, and another player's texts would give misleading failures.
        ASSERT_FALSE(rows.empty());
        ASSERT_EQ(rows.front().player, player) << "number 0 is listed first";
        // The two texts order their parts differently: position, number, last name in the
        // drop-down, but number, names, position in the info text.
        EXPECT_EQ(rows.front().comboText, std::string("QB 0 ") + c.comboLast);
        EXPECT_EQ(rows.front().infoText, std::string("0 ") + c.infoNames + " QB");
    }
}

}  // namespace
