// The record books' categories: every plane's category names in their order, and which of
// them keep their records in tenths (shown with one decimal) while the rest show whole numbers
// with one thousands comma.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/RecordBookScreens.h"

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const CRecordBookDlg& screen) {
    return Names(screen.Layout().categories.begin(), screen.Layout().categories.end());
}

// The value text of every category of a screen for a record of 1234.
std::vector<std::string> Texts(const CRecordBookDlg& screen) {
    std::vector<std::string> texts;
    for (size_t k = 0; k < screen.Layout().categories.size(); ++k) texts.push_back(screen.ValueText(int(k), 1234));
    return texts;
}

const Names kGame = {"Pass Attempts",
                     "Pass Completions",
                     "Passing Yards",
                     "Passing Touchdowns",
                     "Rushing Attempts",
                     "Rushing Yards",
                     "Rushing Touchdowns",
                     "Receptions",
                     "Receiving Yards",
                     "Receiving Touchdowns",
                     "Interceptions",
                     "Tackles",
                     "Sacks",
                     "Field Goals",
                     "Key Run Blocks",
                     "Targeted Passes",
                     "Passes Defensed"};
const Names kSeason = {"Quarterback Rating",
                       "Pass Completions",
                       "Passing Yards",
                       "Passing Touchdowns",
                       "Rushing Attempts",
                       "Rushing Yards",
                       "Rushing Touchdowns",
                       "Yards Per Carry",
                       "Receptions",
                       "Receiving Yards",
                       "Receiving Touchdowns",
                       "Interceptions",
                       "Tackles",
                       "Sacks",
                       "Field Goals",
                       "Key Run Blocks",
                       "Targeted Passes",
                       "Passes Defensed"};
const Names kTeam = {"Points Scored", "Points Allowed",        "Passing Yards", "Passing Yards Allowed",
                     "Rushing Yards", "Rushing Yards Allowed", "Total Yards",   "Total Yards Allowed",
                     "Pass Attempts", "Rush Attempts"};

// The texts of 1234 over `count` categories, in tenths at the listed ones.
std::vector<std::string> Expected(size_t count, std::vector<size_t> tenths, bool allTenths = false) {
    std::vector<std::string> texts(count, "1,234");
    for (size_t k = 0; k < count; ++k)
        if (allTenths || std::find(tenths.begin(), tenths.end(), k) != tenths.end()) texts[k] = "123.4";
    return texts;
}

TEST(RecordBookCategories, EveryPlanesNamesAndItsTenths) {
    Names career = kGame;
    career[0] = "Games Started";
    CCareerRecordsDlg careerBook;
    CSingleGameRecordsDlg game;
    CPlayoffGameRecordsDlg playoff;
    CSingleSeasonRecordsDlg season;
    CTeamSeasonRecordsDlg teamSeason;
    CTeamGameRecordsDlg teamGame;
    CTeamPlayoffGameRecordsDlg teamPlayoff;
    EXPECT_EQ(NamesOf(careerBook), career);
    EXPECT_EQ(NamesOf(game), kGame);
    EXPECT_EQ(NamesOf(playoff), kGame);
    EXPECT_EQ(NamesOf(season), kSeason);
    for (const CRecordBookDlg* team :
         {static_cast<const CRecordBookDlg*>(&teamSeason), static_cast<const CRecordBookDlg*>(&teamGame),
          static_cast<const CRecordBookDlg*>(&teamPlayoff)})
        EXPECT_EQ(NamesOf(*team), kTeam) << team->Layout().caption;

    // Sacks (12) on the player-game and career planes; rating, yards per carry and sacks (0, 7,
    // 13) on the single-season plane; a team's season in tenths a game throughout.
    EXPECT_EQ(Texts(careerBook), Expected(17, {12}));
    EXPECT_EQ(Texts(game), Expected(17, {12}));
    EXPECT_EQ(Texts(playoff), Expected(17, {12}));
    EXPECT_EQ(Texts(season), Expected(18, {0, 7, 13}));
    EXPECT_EQ(Texts(teamSeason), Expected(10, {}, true));
    EXPECT_EQ(Texts(teamGame), Expected(10, {}));
    EXPECT_EQ(Texts(teamPlayoff), Expected(10, {}));
}

}  // namespace
