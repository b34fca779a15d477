// The season rollover on a league built from the install folder and played through its season:
// End Season pressed as the user presses it, the new season checked against the old one, and
// the rollovers that cannot finish leaving the league as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/LeagueYear.h"
#include "platform/Headless.h"
#include "season/SeasonInvariants.h"
#include "season/SeasonRecords.h"
#include "season/StageBar.h"
#include "season/WeekDriver.h"
#include "storage/LoadGame.h"
#include "storage/SaveGame.h"
#include "storage/SavedGameFiles.h"
#include "storage/SeasonArchiveFile.h"
#include "tools/autoplay/AutoplayLeague.h"
#include "tools/autoplay/LeagueDigest.h"

namespace {

constexpr int kYes = 1036;  // the message dialog's Yes

class RolloverLeague : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        AutoplayLeagueChoices choices;
        choices.seed = 31;
        std::string error;
        if (!league.Build(choices, error) && error.rfind("no install folder", 0) == 0) GTEST_SKIP() << error;
        ASSERT_EQ(error, "");
        CWeekDriver driver(league.logic);
        driver.PrepareIfNeeded();
        while (State().Stage() < kStageSeasonComplete) ASSERT_TRUE(driver.PlayStage());
        State().SetPhase(PhaseForStage(State().Stage(), true));
        ASSERT_EQ(State().Phase(), kPhaseEndSeason);
        headless::Reset();
    }

    LeagueState& State() { return *league.blocks.state; }

    // Presses End Season and answers the question.
    void EndSeason(int answer = kYes) {
        LeagueYearHost host;
        host.saveGame = [this] {
            ++saves;
            return true;
        };
        CLeagueYear year(league.blocks, league.logic, host);
        headless::Driver confirm;
        confirm.End(answer);
        year.Press(1);
    }

    std::vector<std::string> Subjects() const {
        std::vector<std::string> subjects;
        for (int i = 0; i < LeagueState::kMailSlots; ++i)
            if (league.blocks.state->MailUsed(i)) subjects.push_back(league.blocks.state->MailSubject(i));
        return subjects;
    }

    AutoplayLeague league;
    int saves = 0;
};

TEST_F(RolloverLeague, EndSeasonOpensTheNextSeasonInStaffHiring) {
    LeagueBlocks& b = league.blocks;
    const int year = State().Year();
    const int champion = b.histories[0].Champion();
    const int runnerUp = b.schedule[ScheduleEntry::Index(champion, 25)].Opponent();
    const int players = b.counts->Players();
    const int histories = b.counts->SeasonHistories();
    const int cap = State().SalaryCap();
    b.settings->SetAutoSave(1);

    EndSeason();

    EXPECT_EQ(State().Phase(), kPhaseStaffHiring);
    EXPECT_EQ(State().SubStage(), 1);
    EXPECT_EQ(State().Year(), year + 1);
    EXPECT_EQ(State().Stage(), 1);
    EXPECT_GT(State().SalaryCap(), cap);
    EXPECT_EQ(State().MinimumSalaryUnit(), State().SalaryCap() / 30);
    EXPECT_EQ(saves, 1) << "the autosave option saves through File Save";
    ASSERT_EQ(b.counts->SeasonHistories(), histories + 1);
    EXPECT_EQ(b.histories.size(), static_cast<size_t>(histories + 1));

    // The finished season: standings of every team once, scores, the user's score.
    const SeasonHistoryRecord& done = b.histories[1];
    std::set<int> listed;
    for (int s = 0; s < 32; ++s) listed.insert(done.Standings(s, 0));
    EXPECT_EQ(listed.size(), 32u);
    for (int t = 0; t < 32; ++t) {
        EXPECT_GT(done.FranchiseValue(t), 0) << t;
        EXPECT_GE(done.Evaluation(t), 5) << t;
        EXPECT_LE(done.Evaluation(t), 100) << t;
    }
    EXPECT_EQ(done.PerformanceScore(champion), 100);
    EXPECT_EQ(done.PerformanceScore(runnerUp), 95);
    EXPECT_EQ(done.UserEvaluation(), done.Evaluation(State().UserTeam()));
    EXPECT_GT(done.OwnerThreshold(), 0);
    EXPECT_GT(done.CoachOfYearLastNameChar(0), 0) << "the coach of the year is named";

    // The draft order: worst first, the runner-up and the champion last, in every round.
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(State().DraftOrder(r, 30), runnerUp);
        EXPECT_EQ(State().DraftOrder(r, 31), champion);
    }

    // The archive holds every line of the season; the table lost its retired players and starts
    // the new season.
    CSeasonArchiveReader archive;
    ASSERT_EQ(archive.Open(SeasonArchivePath(b.settings->Path(UniverseSettings::kCurrentSavePath), year)),
              SeasonArchiveStatus::kOk);
    EXPECT_EQ(archive.LineCount(), 16 * players);
    int retired = 0;
    for (int i = 0; i < State().kTransactions; ++i) {
        const TransactionEntry& e = State().Transaction(i);
        if (e.Kind() == kTxnNone) break;
        EXPECT_EQ(e.Kind(), kTxnRetired) << "the log starts the year with the retirements";
        ++retired;
    }
    EXPECT_GT(retired, 0);
    EXPECT_LE(b.counts->Players(), players - retired);
    ASSERT_EQ(b.seasonLines.size(), 16 * b.players.size());
    for (size_t i = 0; i < b.players.size(); ++i) {
        const PlayerRecord& p = b.players[i];
        EXPECT_EQ(p.FirstSeasonLine(), static_cast<int>(16 * i));
        EXPECT_LT(p.Team(), kTeamRetiredFrom) << "only members of the Hall of Fame stay retired";
        if (p.PositionGroup() != kGroupQB) {
            EXPECT_EQ(p.QuarterbackIndex(), -1);
        }
        if (p.ArchivedSeasons() > 0 && p.GamesPlayedLastSeason() > 0) {
            EXPECT_EQ(p.ArchiveYear(p.ArchivedSeasons() - 1), year);
        }
    }
    EXPECT_EQ(b.seasonLines[16].Year(), year + 1);
    EXPECT_EQ(b.seasonLines[16].Team(), kTeamFreeAgent);

    // The agents' client counts and ranks are those of the players who stayed.
    std::vector<int> clients(b.agents.size(), 0);
    for (const PlayerRecord& p : b.players)
        if (p.Agent() >= 0 && p.Agent() < static_cast<int>(clients.size())) ++clients[static_cast<size_t>(p.Agent())];
    std::vector<int> byRank(b.agents.size(), -1);
    for (size_t a = 0; a < b.agents.size(); ++a) {
        EXPECT_EQ(b.agents[a].Clients(), clients[a]) << "agent " << a;
        const int rank = b.agents[a].Rank();
        ASSERT_GE(rank, 1) << "agent " << a;
        ASSERT_LE(rank, static_cast<int>(b.agents.size())) << "agent " << a;
        byRank[static_cast<size_t>(rank - 1)] = static_cast<int>(a);
    }
    for (size_t r = 1; r < byRank.size(); ++r) {
        ASSERT_GE(byRank[r], 0) << "no agent ranks " << r + 1;
        EXPECT_GE(clients[static_cast<size_t>(byRank[r - 1])], clients[static_cast<size_t>(byRank[r])]) << r;
    }

    // The new schedule, and the mail.
    const auto faults = SeasonInvariants::Check(league.logic);
    for (const auto& f : faults) ADD_FAILURE() << f;
    const auto subjects = Subjects();
    EXPECT_NE(std::find(subjects.begin(), subjects.end(), "New Season"), subjects.end());
    bool evaluationShown = false;
    for (const auto& run : headless::ModalRuns()) evaluationShown |= run.what.rfind("dialog 225", 0) == 0;
    EXPECT_TRUE(evaluationShown);

    // The career entered the general-manager records, and they were written.
    const UniverseSettings& us = *b.settings;
    bool career = false;
    for (int i = 10; i < 20; ++i) career |= us.GMSaveNumber(i) == us.CareerId() && us.GMSeason(i) == year;
    EXPECT_TRUE(career);
    EXPECT_TRUE(std::filesystem::exists(us.Path(UniverseSettings::kGMRecordsPath)));

    // The career record book reads the archive: with the new season's lines still empty, the
    // best career rushing total is last season's best.
    int best = 0;
    for (const PlayerRecord& p : b.players)
        if (p.ArchivedSeasons() > 0 && p.ArchiveYear(p.ArchivedSeasons() - 1) == year) {
            PlayerSeasonLine lines[16];
            ASSERT_EQ(archive.Read(p.ArchiveFirstLine(p.ArchivedSeasons() - 1), 16, lines), SeasonArchiveStatus::kOk);
            int yards = 0;
            for (const PlayerSeasonLine& line : lines) yards += line[kStatRushYards];
            best = std::max(best, yards);
        }
    ASSERT_GT(best, 0);
    RecordBook book;
    CSeasonRecordBooks(league.logic, &book).UpdateCareerRecords();
    EXPECT_EQ(book.Cell(0, 32, 5, 35, 0), best);

    // The new season saves and loads back as it is.
    const std::string saved = LeagueDigestParts(b);
    const std::string save = b.settings->Path(UniverseSettings::kCurrentSavePath);
    ASSERT_TRUE(WriteSavedGame(b, league.logic, save));
    ASSERT_EQ(LoadSavedGame(b, league.logic, SaveKeyOfPath(save)), SaveFailure::kNone);
    EXPECT_EQ(LeagueDigestParts(b), saved);
}

TEST_F(RolloverLeague, NextYearsDeadMoneyBecomesThisYearsAndNextYearStartsEmpty) {
    LeagueBlocks& b = league.blocks;
    // Without signing bonuses the retirements and voided years leave no dead money of their
    // own, so what each club carries into the new year is what it owed for it.
    for (PlayerRecord& p : b.players)
        for (int k = 0; k < PlayerRecord::kContractYearCount; ++k) p.SetBonus(k, 0);
    for (int t = 0; t < 32; ++t) {
        State().SetDeadMoney(t, 0, 900 + t);
        State().SetDeadMoney(t, 1, 10 * t + 3);
    }
    const int histories = b.counts->SeasonHistories();

    EndSeason();

    ASSERT_EQ(b.counts->SeasonHistories(), histories + 1) << "the season rolled over";
    for (int t = 0; t < 32; ++t) {
        EXPECT_EQ(State().DeadMoney(t, 0), 10 * t + 3) << "team " << t << ": last year's figure for next year";
        EXPECT_EQ(State().DeadMoney(t, 1), 0) << "team " << t;
    }
}

TEST_F(RolloverLeague, NoAnswerAndFailuresLeaveTheLeagueAsItWas) {
    LeagueBlocks& b = league.blocks;
    const std::string before = LeagueDigestParts(b);
    EndSeason(1037);  // No
    EXPECT_EQ(LeagueDigestParts(b), before);
    EXPECT_EQ(State().Phase(), kPhaseEndSeason);

    // A missing schedule template.
    const std::string install = b.settings->Path(UniverseSettings::kInstallFolder);
    b.settings->SetPath(UniverseSettings::kInstallFolder, league.universe);
    headless::Reset();
    EndSeason();
    EXPECT_EQ(LeagueDigestParts(b), before);
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Please Reinstall Game");
    EXPECT_EQ(headless::Messages().back().text, "A schedule data file is missing");
    b.settings->SetPath(UniverseSettings::kInstallFolder, install);

    // An archive that cannot be written.
    const std::string save = b.settings->Path(UniverseSettings::kCurrentSavePath);
    b.settings->SetPath(UniverseSettings::kCurrentSavePath, league.universe + "/gone/00000001");
    headless::Reset();
    EndSeason();
    EXPECT_EQ(LeagueDigestParts(b), before);
    ASSERT_FALSE(headless::Messages().empty());
    EXPECT_EQ(headless::Messages().back().title, "Data File Creation Error");
    EXPECT_EQ(State().Phase(), kPhaseEndSeason);
    b.settings->SetPath(UniverseSettings::kCurrentSavePath, save);

    // The next press goes through.
    headless::Reset();
    EndSeason();
    EXPECT_EQ(State().Phase(), kPhaseStaffHiring);
}

}  // namespace
