// Which word of the depth chart and of the playing time each drop-down of the four depth-chart
// screens edits, in the order the screen fills, compares and writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/DepthChartWords.h"
#include "teamplan/DepthChartBackfieldDlg.h"
#include "teamplan/DepthChartDefensiveFrontDlg.h"
#include "teamplan/DepthChartLineSpecialTeamsDlg.h"
#include "teamplan/DepthChartSecondaryDlg.h"

namespace {

// "control:word" pairs joined by blanks.
template <typename Row, typename WordOf>
std::string Pairs(const std::vector<Row>& rows, WordOf word) {
    // A blank goes in before each pair except the first, so the string has no trailing blank and
    // can be compared whole: rows 1139/877 and 1140/878 give "1139:877 1140:878". An empty list
    // gives "".
    std::string s;
    for (const Row& r : rows) s += (s.empty() ? "" : " ") + std::to_string(r.control) + ":" + std::to_string(word(r));
    return s;
}

// Comparing one joined string per list pins the pairing and the order at once, so two rows swapped
// in a layout fail even if each still edits the right word.
TEST(DepthChartLayout, EachDropDownEditsItsWord) {
    const struct {
        const char* screen;
        const DepthChartLayout& layout;
        // Neither column is one unbroken run: the backfield jumps from control 1154 to 1166 and
        // from word 891 to 902, and the defensive front puts 1120 and 1121 among the 116x
        // controls. The pairs are therefore spelled out.
        const char* slots;
        const char* playingTime;
    } cases[] = {
        {"backfield", CDepthChartBackfieldDlg::ScreenLayout(),
         "1139:877 1140:878 1141:879 1142:880 1143:881 1144:882 1145:883 1146:884 1147:885 1148:886 1149:887 "
         "1150:888 1151:889 1152:890 1153:891 1154:902 1166:903 1169:904",
         "1155:1030 1156:1031 1157:1032 1158:1033 1159:1034 1160:1035"},
        {"line and special teams", CDepthChartLineSpecialTeamsDlg::ScreenLayout(),
         "1139:892 1140:893 1141:894 1142:895 1143:896 1144:897 1145:898 1146:899 1147:900 1148:901 1149:905 "
         "1150:906 1151:907 1152:908 1153:909 1154:910 1166:911",
         "1155:1036 1156:1037 1157:1038 1158:1039 1159:1040"},
        {"defensive front", CDepthChartDefensiveFrontDlg::ScreenLayout(),
         "1139:912 1140:913 1141:914 1142:915 1143:916 1144:917 1145:918 1146:919 1147:920 1148:921 1149:922 "
         "1150:923 1151:924 1152:925 1153:926 1154:927 1166:928 1120:929 1167:930 1121:931",
         "1155:1041 1156:1042 1157:1043 1158:1044 1159:1045 1160:1046 1161:1047 1162:1048"},
        {"secondary", CDepthChartSecondaryDlg::ScreenLayout(),
         "1139:932 1140:933 1141:934 1142:935 1143:936 1144:937 1145:938 1146:939",
         "1155:1049 1156:1050 1157:1051 1158:1052"},
    };
    for (const auto& c : cases) {
        // A slot holds its offset from kFirst, so the base is added here; a playing-time row
        // already holds the full word and is taken as it is.
        EXPECT_EQ(Pairs(c.layout.slots, [](const DepthChartSlot& s) { return DepthWord::kFirst + s.slot; }), c.slots)
            << c.screen;
        EXPECT_EQ(Pairs(c.layout.playingTime, [](const PlayingTimeRow& r) { return r.word; }), c.playingTime)
            << c.screen;
    }
}

}  // namespace
