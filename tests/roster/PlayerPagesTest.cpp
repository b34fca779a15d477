// The information page, the scouting report and the honors of the player report: which rows a
// player has by his team and state, their texts, the chemistry rows and the award slots.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportLeague.h"
#include "roster/PlayerInfoPage.h"
#include "roster/ScoutingAndHonors.h"

namespace {

// Player records are changed in a small league, the report's rows are rebuilt, and the rows are
// checked by label, value, code or order. The fixture's Info attaches the league before each
// build, so a test can alter a record or a league switch and simply call it again; Labels, Row and
// Value then read the result. The scouting and honors tests attach the league themselves and call
// their own builders, while the InfoTexts tests need no league at all. Row points into the vector
// it is given, so its result must not outlive that vector or its next assignment.
class PlayerPagesTest : public ::testing::Test {
protected:
    std::vector<InfoRow> Info(int player, InfoLinks links = {}) {
        L.logic.Attach(L.blocks);
        InfoTexts texts{"Town1, AL", "College1", "First1 Last1"};
        return BuildInfoRows(
            L.logic, player, texts, [](int t) { return "City" + std::to_string(t) + " Team"; }, links);
    }
    // One string holds both which rows there are and their order, so a single comparison catches a
    // row that is missing, added or moved.
    static std::string Labels(const std::vector<InfoRow>& rows) {
        std::string text;
        for (const InfoRow& r : rows) text += (text.empty() ? "" : ",") + r.label;
        return text;
    }
    static const InfoRow* Row(const std::vector<InfoRow>& rows, const std::string& label) {
        for (const InfoRow& r : rows)
            if (r.label == label) return &r;
        return nullptr;
    }
    static std::string Value(const std::vector<InfoRow>& rows, const std::string& label) {
        const InfoRow* r = Row(rows, label);
        return r ? r->value : "(none)";
    }
    ReportLeague L;
};

TEST(InfoTexts, ScalesAndWords) {
    EXPECT_EQ(LowHighScale(45), "Average (45)");
    // The three scales share their limits and differ in wording: 20 reads "Low", "Fair" or "Fair
    // Strength". The values 19 and 20, and 59 and 60, stand on either side of a limit.
    const struct {
        int value;
        const char *lowHigh, *weakStrong, *strength;
    } bands[] = {{19, "Very Low (19)", "Very Weak (19)", "Very Weak (19)"},
                 {20, "Low (20)", "Fair (20)", "Fair Strength (20)"},
                 {59, "Average (59)", "Average (59)", "Average Strength (59)"},
                 {60, "High (60)", "Strong (60)", "Strong (60)"},
                 {80, "Very High (80)", "Very Strong (80)", "Very Strong (80)"}};
    for (const auto& b : bands) {
        EXPECT_EQ(LowHighScale(b.value), b.lowHigh);
        EXPECT_EQ(WeakStrongScale(b.value), b.weakStrong);
        EXPECT_EQ(StrengthScale(b.value), b.strength);
    }
    const std::pair<int, const char*> popularity[] = {{39, "Fans need Scorecard"},
                                                      {40, "Recognized by Fans"},
                                                      {56, "Well Liked by Fans"},
                                                      {70, "Fan Favorite"},
                                                      {90, "Idolized by Fans"}};
    for (const auto& [v, text] : popularity) EXPECT_EQ(PopularityText(v), text) << v;
    const std::pair<int, const char*> attitude[] = {{0, "Content"}, {2, "Disgruntled"}, {3, "Unhappy"},
                                                    {7, "Angry"},   {8, "Livid"},       {10, "Demanding Trade"}};
    for (const auto& [v, text] : attitude) EXPECT_EQ(AttitudeText(v), text) << v;
    EXPECT_EQ(SignName(1), "Aries");
    EXPECT_EQ(SignName(12), "Pisces");
    // Signs run from 1 to 12; 0 gives an empty text, not a name.
    EXPECT_EQ(SignName(0), "");
}

TEST(InfoTexts, DraftAndFullStrength) {
    EXPECT_EQ(DraftText(0, 0, 2002), "Undrafted");
    EXPECT_EQ(DraftText(2, 1996, 2002), "2nd Round, 1996");
    EXPECT_EQ(DraftText(28, 1987, 2002), "3rd Round (Supp), 1987");
    EXPECT_EQ(DraftText(1, 2003, 2002), "1st Round, 2003");
    EXPECT_EQ(DraftText(5, 2003, 2002), "5th Round, 2003");
    // The dispersal draft's 53 rounds, taken in the league's first year.
    EXPECT_EQ(DraftText(31, 2002, 2002), "31st Round, 2002");
    EXPECT_EQ(DraftText(42, 2002, 2002), "42nd Round, 2002");
    EXPECT_EQ(DraftText(53, 2002, 2002), "53rd Round, 2002");
    // 36 - 25 = 11, which takes "th" although it ends in 1; the 31 above takes "st". The ending
    // must be chosen from the round left after the 25 is taken off.
    EXPECT_EQ(DraftText(36, 1995, 2002), "11th Round (Supp), 1995");
    // Values above 1000 show what is left after 1000, so 1004 reads as 4 weeks and 1001 takes the
    // singular. Exactly 1000 gives a single space, and 666 gives a word instead of a number of
    // weeks.
    const std::pair<int, const char*> weeks[] = {
        {1004, "4 Weeks"}, {1001, "1 Week"}, {1000, " "}, {666, "Unknown"}, {3, "3 Weeks"}};
    for (const auto& [w, text] : weeks) EXPECT_EQ(FullStrengthText(w), text) << w;
}

TEST_F(PlayerPagesTest, RowsFollowTheTeamOfThePlayer) {
    const int p = L.First(2, 2);
    PlayerRecord& r = L.P(p);
    // Height is kept in inches, 74 = 6 * 12 + 2. The birthday packs month and day into one number,
    // so 321 splits into 3 and 21.
    r.SetHeight(74);
    r.SetBirthday(321);
    r.SetBirthYear(1978);
    r.SetLoyalty(45);
    r.SetYearJoined(2004);
    r.SetContractYears(2);
    r.SetSalary(0, 150);
    r.SetBonus(0, 25);
    std::vector<InfoRow> rows = Info(p);
    EXPECT_EQ(Labels(rows),
              "Height,Weight,Experience,Team,Born,$$Home Town,College,League Draft,Designation,Status,Contract End,"
              "Joined Team,Cap Cost,$$Agent,Health,Loyalty,Wants Winner,Leadership,Intelligence,Personality,"
              "Popularity,Attitude");
    EXPECT_EQ(Value(rows, "Height"), "6-2");
    EXPECT_EQ(Value(rows, "Team"), "City2 Team");
    EXPECT_EQ(Value(rows, "Born"), "3-21-1978");
    EXPECT_EQ(Value(rows, "Contract End"), "2007");
    // Salary and bonus of the first year are added in units of $10,000: 150 + 25 = 175, shown as
    // $1,750,000.
    EXPECT_EQ(Value(rows, "Cap Cost"), "$1,750,000");
    EXPECT_EQ(Value(rows, "Loyalty"), "Average (45)");
    // The labels with "$$" carry the code of the link they open, while an ordinary row such as
    // Weight has a small code of its own.
    EXPECT_EQ(Row(rows, "$$Home Town")->code, kInfoHomeTownCode);
    EXPECT_EQ(Row(rows, "$$Agent")->code, kInfoAgentCode);
    EXPECT_EQ(Row(rows, "Weight")->code, 1);

    r.SetTeam(kTeamFreeAgent);
    rows = Info(p);
    EXPECT_EQ(Value(rows, "Team"), "Free Agent");
    // The first three rows depend on being on a team. Sign is absent for another reason: it
    // follows the chemistry switch, which is turned on only for the hall-of-famer below.
    for (const char* absent : {"Status", "Joined Team", "Cap Cost", "Sign"}) EXPECT_FALSE(Row(rows, absent)) << absent;
    EXPECT_TRUE(Row(rows, "$$Agent") && Row(rows, "Health") && Row(rows, "Attitude"));

    r.SetTeam(kTeamDraftPool);
    rows = Info(p);
    EXPECT_EQ(Value(rows, "Team"), "Draft Eligible");
    // A draft prospect keeps the Status row that a free agent loses, so the two states without a
    // team cannot share one rule.
    EXPECT_TRUE(Row(rows, "Status"));
    EXPECT_FALSE(Row(rows, "Joined Team") || Row(rows, "Cap Cost"));

    r.SetTeam(299);
    rows = Info(p);
    EXPECT_EQ(Value(rows, "Team"), "Retired");
    EXPECT_TRUE(Row(rows, "$$Agent") && Row(rows, "Health") && Row(rows, "Loyalty"));

    // A hall-of-famer keeps only what does not hang on a team.
    L.State().SetChemistry(1);
    r.SetTeam(kTeamHallOfFame);
    // The draft is filled in so that "Drafted By" has a team to name. It names the drafting team,
    // 6, and stays although the player's own team is now the Hall of Fame.
    r.SetDraftRound(1);
    r.SetDraftingTeam(6);
    rows = Info(p);
    EXPECT_EQ(Labels(rows),
              "Height,Weight,Experience,Team,Born,Sign,$$Home Town,College,League Draft,Drafted By,Designation");
    EXPECT_EQ(Value(rows, "Team"), "Hall of Fame");
    EXPECT_EQ(Value(rows, "Drafted By"), "City6 Team");
}

TEST_F(PlayerPagesTest, ExperienceHomeTownAndHealthRows) {
    const int p = L.First(2, 3);
    PlayerRecord& r = L.P(p);
    r.SetExperience(1);
    r.SetDraftRound(3);
    EXPECT_EQ(Value(Info(p), "Experience"), "R");
    r.SetDraftRound(0);
    EXPECT_EQ(Value(Info(p), "Experience"), "1");

    // From outside the United States: a plain row whose click does nothing.
    r.SetHomeState(0);
    std::vector<InfoRow> rows = Info(p);
    const InfoRow* town = Row(rows, "Home Town");
    ASSERT_TRUE(town);
    // Without a home state the label loses its "$$" and the row takes a plain code in place of
    // kInfoHomeTownCode.
    EXPECT_EQ(town->code, 5);
    // Without the home-town screen in the program the link is a plain row too.
    r.SetHomeState(2);
    InfoLinks links;
    // The home state is valid again, so only this flag can turn the link into a plain row. A
    // default InfoLinks leaves the links on, as the "$$" rows of the calls without one show.
    links.homeTown = false;
    EXPECT_TRUE(Row(Info(p, links), "Home Town"));

    EXPECT_FALSE(Row(Info(p), "Injury"));
    // The length 1004 comes back through the Full Strength row as 4 weeks. The check just before
    // shows that the Injury row is there only because of this call.
    L.Injure(p, AiLeague::kSerious, 1004);
    rows = Info(p);
    EXPECT_EQ(Value(rows, "Injury"), "Broken Leg");
    EXPECT_EQ(Value(rows, "Full Strength"), "4 Weeks");
    EXPECT_NE(Value(rows, "Health"), "Good");
}

TEST_F(PlayerPagesTest, QuarterbackRows) {
    const int qb = L.First(2, 1);
    // The quarterback figures are in a table of their own, reached through the index in the
    // player's record and not by the player's number.
    QuarterbackRecord& q = L.blocks.quarterbacks[static_cast<size_t>(L.P(qb).QuarterbackIndex())];
    q.SetStarterWins(9);
    q.SetStarterLosses(4);
    q.SetStarterTies(0);
    // The row shows one more than the stored number, so 6 reads as 7.
    q.SetFormationsKnown(6);
    q.SetStyle(2);
    std::vector<InfoRow> rows = Info(qb);
    EXPECT_EQ(Value(rows, "QB Record"), "9-4-0");
    EXPECT_EQ(Value(rows, "QB Style"), "Short Passes");
    EXPECT_EQ(Value(rows, "$$Formations"), "7 (click to view)");
    EXPECT_EQ(Row(rows, "$$Formations")->code, kInfoFormationsCode);
    InfoLinks links;
    // Turning the link off removes the "$$" from the label but leaves the value's text as it was.
    links.formations = false;
    EXPECT_EQ(Value(Info(qb, links), "Formations"), "7 (click to view)");
}

TEST_F(PlayerPagesTest, ChemistryWithTheUnitLeader) {
    L.State().SetChemistry(1);
    const std::vector<int> backs = L.OnTeam(5, 2);
    ASSERT_GE(backs.size(), 3u);
    // Groups 2 and 3 form one backfield unit, so a strong leader left in group 3 could take the
    // role from the one chosen below.
    for (int b : L.OnTeam(5, 3)) L.P(b).SetLeadership(0);
    for (int b : backs) {
        L.P(b).SetLeadership(0);
        L.P(b).SetPersonalityStrength(50);
        L.P(b).SetSign(1);
    }
    const int leader = backs[0], friendly = backs[1], neutral = backs[2];
    L.P(leader).SetLeadership(90);
    L.P(leader).SetExperience(8);
    // Signs that get on with the leader's, and one that neither clashes nor agrees.
    int affinity = -1;
    // The sign is found by asking PlayerCompatibility, so the test does not fix which signs agree.
    // A result of 2 is an affinity, and the search ends at the first sign that gives it; the
    // assertion after the loop stops the test if none does.
    for (int s = 1; s <= 12 && affinity < 0; ++s) {
        L.P(friendly).SetSign(s);
        if (L.logic.PlayerCompatibility(friendly, leader) == 2) affinity = s;
    }
    ASSERT_GT(affinity, 0);
    // The break leaves this player with the first sign that gives 0, the result for which no
    // Chemistry row is expected.
    for (int s = 1; s <= 12; ++s) {
        L.P(neutral).SetSign(s);
        if (L.logic.PlayerCompatibility(neutral, leader) == 0) break;
    }
    std::vector<InfoRow> rows = Info(leader);
    EXPECT_EQ(Value(rows, "Active Role"), "Backfield Leader");
    // The leader is the one the others are compared with, so he gets the role row and no Chemistry
    // row.
    EXPECT_FALSE(Row(rows, "Chemistry"));

    rows = Info(friendly);
    // An iterator is needed here, not Row, because the leader's name stands in the row after this
    // one, under an empty label and a blank icon. The two rows must stay next to each other.
    const auto at = std::find_if(rows.begin(), rows.end(), [](const InfoRow& r) { return r.label == "Chemistry"; });
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(at->value, "Affinity with");
    ASSERT_NE(at + 1, rows.end());
    EXPECT_EQ((at + 1)->label, "");
    EXPECT_EQ((at + 1)->icon, kInfoBlankIcon);
    EXPECT_EQ((at + 1)->value, std::string("Alex ") + L.blocks.lastNames[static_cast<size_t>(leader)].c_str());
    EXPECT_FALSE(Row(Info(neutral), "Chemistry"));
    EXPECT_FALSE(Row(Info(neutral), "Active Role"));

    L.State().SetChemistry(0);
    // The signs have not changed since the affinity was shown; the switch alone takes both rows
    // away.
    EXPECT_FALSE(Row(Info(friendly), "Chemistry") || Row(Info(friendly), "Sign"));
}

TEST_F(PlayerPagesTest, ScoutingRowsAreTheGroupsAttributesAsTheUsersScoutsSeeThem) {
    L.logic.Attach(L.blocks);
    // Pairs of a position group and the number of rows its scouting report must have.
    const std::pair<int, size_t> counts[] = {{1, 14}, {9, 3}, {10, 4}, {15, 10}, {16, 11}, {7, 4}};
    for (const auto& [group, rows] : counts)
        EXPECT_EQ(BuildScoutingRows(L.logic, ReportLeague::kUser, L.First(4, group)).size(), rows) << group;
    const int qb = L.First(4, 1);
    const std::vector<ScoutingRow> rows = BuildScoutingRows(L.logic, ReportLeague::kUser, qb);
    EXPECT_EQ(rows[0].label, "Screen Passes");
    EXPECT_EQ(rows.back().label, "Avoid Fumbles");
    for (size_t k = 0; k < rows.size(); ++k) {
        // The rows do not follow the attribute numbers throughout. Rows 0 to 5 show attributes 0
        // to 5, rows 6 to 11 show 7 to 12, row 12 goes back to attribute 6, and row 13 shows
        // kAttrAvoidFumbles.
        const int source = k == 13 ? kAttrAvoidFumbles : static_cast<int>(k == 12 ? 6 : k < 6 ? k : k + 1);
        const int current = L.logic.ScoutedAttribute(ReportLeague::kUser, qb, source);
        // The future figure is raised to the current one when it is scouted lower, so the
        // difference packed below is not negative.
        const int future = std::max(current, L.logic.ScoutedFutureAttribute(ReportLeague::kUser, qb, source));
        // Two figures travel in one number: a current 45 with a future 60 gives 15 * 100000 + 45 =
        // 1500045. When both are equal the current figure stands alone.
        const int value = future == current ? current : (future - current) * 100000 + current;
        EXPECT_EQ(rows[k].value, std::to_string(value)) << rows[k].label;
    }
}

TEST_F(PlayerPagesTest, HonorsNewestSeasonFirstInSlotOrder) {
    const int p = L.First(3, 5);
    const int id = L.P(p).Id();
    L.blocks.histories.resize(3);
    // The stored count is set to the same 3 as the vector's size, so the two agree on how many
    // seasons there are.
    L.blocks.counts->SetSeasonHistories(3);
    for (auto& h : L.blocks.histories) h.Clear();
    L.blocks.histories[1].SetAward(0, 0, id);  // league MVP a year ago
    L.blocks.histories[1].SetAward(10, 0, id);  // a 1st-team receiver
    L.blocks.histories[2].SetAward(35, 0, id);  // 2nd-team receiver two years ago
    // A neighbouring id holds an award in entry 0, so a builder that did not compare ids would
    // return a fourth row.
    L.blocks.histories[0].SetAward(2, 0, id + 1);
    L.logic.Attach(L.blocks);
    const std::vector<HonorRow> rows = BuildHonorRows(L.logic, p);
    ASSERT_EQ(rows.size(), 3u);
    // The entry's index is the number of seasons back, so entry 1 is last year. Within that year
    // slot 0 comes before slot 10.
    EXPECT_EQ(rows[0].year, ReportLeague::kYear - 1);
    EXPECT_EQ(rows[0].honor, "Marrowick League MVP");
    EXPECT_EQ(rows[1].honor, "All-League 1st Team Wide Receiver");
    EXPECT_EQ(rows[2].year, ReportLeague::kYear - 2);
    EXPECT_EQ(rows[2].honor, "All-League 2nd Team Wide Receiver");
    EXPECT_TRUE(BuildHonorRows(L.logic, L.First(3, 6)).empty());
    EXPECT_EQ(HonorText(53), "All-League 2nd Team Safety");
    // Slots 10 and 11 give the same text, so the wording alone does not tell which of them a
    // player holds.
    EXPECT_EQ(HonorText(11), "All-League 1st Team Wide Receiver");
}

}  // namespace
