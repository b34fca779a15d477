// A new league built from the shipped pool in every draft mode, and the refusals that leave the
// league in play as it was.
#include <map>
#include <set>
#include <algorithm>
#include "ai/DepthChartWords.h"
#include "app/LeagueServices.h"
#include "controls/MessageDlg.h"
#include "season/GameDayRoster.h"
#include "storage/NewGameFixture.h"
#include "storage/NewGameOptionsDlg.h"
#include "storage/SaveIndex.h"

namespace {
// Every fault of a fresh league, one line each.
std::vector<std::string> LeagueFaults(const LeagueBlocks& b, int mode) {
    std::vector<std::string> faults;
    // The list stops at 20 entries, so a rule that fails for every player does not flood the
    // output; a reported count of 20 can therefore mean more.
    auto fault = [&](const std::string& f) {
        if (faults.size() < 20) faults.push_back(f);
    };
    const LeagueState& s = *b.state;
    const int n = b.counts->Players();
    if (n != static_cast<int>(b.players.size())) fault("player count word");
    // Every player owns 16 season lines, so 100 players need exactly 1600.
    if (b.counts->SeasonLines() != 16 * n) fault("season lines");
    std::set<int> ids;
    int roster[32] = {}, qbs = 0;
    long long cost[32] = {};
    std::set<int> numbers[32];
    // Has 28 entries so that positions 1 to 27 index it directly; entry 0 stays unused.
    int outsidePool[28] = {};
    for (int i = 0; i < n; ++i) {
        const PlayerRecord& p = b.players[i];
        // The insert reports false when the id is already in the set, which is how a duplicate
        // shows.
        if (!ids.insert(p.Id()).second) fault("duplicate id " + std::to_string(p.Id()));
        // HighestPlayerId is treated as the next id to give out, so an id equal to it is already a
        // fault.
        if (p.Id() >= s.HighestPlayerId()) fault("id at or above the next id");
        if (p.Position() < 1 || p.Position() > 27) fault("position");
        if (p.Overall() < 375 || p.Overall() > 625) fault("overall rating " + std::to_string(p.Overall()));
        if (p.Position() == 1) {
            ++qbs;
            if (!p.HasQuarterbackRecord()) fault("quarterback without his record");
        }
        // Counts rostered players and free agents alike; the loop over positions below holds these
        // sums against kNewLeagueMinimum.
        if (!p.InDraftPool()) ++outsidePool[p.Position()];
        // Only mode 0 may still have pool players, because its expansion draft is yet to come.
        if (mode != 0 && p.InDraftPool()) fault("pool player left");
        if (p.OnTeam()) {
            ++roster[p.Team()];
            cost[p.Team()] += p.CapCost(0);
            if (p.ContractYears() < 1) fault("rostered player without contract");
            // Uniqueness is per team, with one set for each, so two clubs may both have a number
            // 12. Mode 0 is exempt from this check and the range check.
            if (mode != 0 && !numbers[p.Team()].insert(p.UniformNumber()).second) fault("number worn twice");
            if (mode != 0 && (p.UniformNumber() < 1 || p.UniformNumber() > 99)) fault("number out of range");
        } else if (p.IsFreeAgent() && mode != 0 && (p.ContractYears() != 0 || p.UniformNumber() != 0)) {
            fault("free agent with contract or number");
        }
    }
    // The count word must equal the number of players at position 1, so a quarterback record that
    // belongs to nobody shows up here as a surplus.
    if (qbs != b.counts->Quarterbacks()) fault("quarterback records " + std::to_string(b.counts->Quarterbacks()));
    for (int pos = 1; pos <= 27; ++pos)
        if (outsidePool[pos] < kNewLeagueMinimum[pos]) fault("below the minimum at position " + std::to_string(pos));
    for (int t = 0; t < 32; ++t) {
        // Before the expansion draft the expansion club (the last) has nobody yet.
        const bool expansionClub = mode == 0 && t == 31;
        // The conditional binds looser than the ||, so the whole range test belongs to the second
        // branch: in mode 0 team 31 must have nobody, while any other club must have 45 to 53
        // players.
        if (expansionClub ? roster[t] != 0 : roster[t] > 53 || roster[t] < 45)
            fault("team " + std::to_string(t) + " roster " + std::to_string(roster[t]));
        // The summed cap costs are compared with ten times the cap word: a cap word of 755 allows
        // a sum of 7550. The product is taken in long long, like the sums.
        if (mode != 0 && cost[t] > 10LL * s.SalaryCap()) fault("team " + std::to_string(t) + " over the cap");
        int coaches = 0, scouts = 0;
        // Each comparison adds 0 or 1. Exactly one coach and one scout record must name the team,
        // so both a vacancy and a double hiring are faults.
        for (const CoachRecord& c : b.coaches) coaches += c.Team() == t;
        for (const ScoutRecord& c : b.scouts) scouts += c.Team() == t;
        if (coaches != 1 || scouts != 1) fault("team " + std::to_string(t) + " staff");
        if (b.teams[t].MarketFactor() <= 0) fault("no market factor");
    }
    const int phase = s.Phase();
    // Mode 0 stops ahead of the expansion draft; the other modes must already have reached the
    // preseason.
    if (phase != (mode == 0 ? kPhaseBeforeExpansionDraft : kPhasePreseason)) fault("phase " + std::to_string(phase));
    return faults;
}

// One draft mode with a fixed seed, so that a failing league can be built again exactly.
struct ModeCase {
    int mode;
    uint32_t seed;
};
class EveryDraftMode : public NewGameFixture, public ::testing::WithParamInterface<ModeCase> {};
}  // namespace

TEST_P(EveryDraftMode, BuildsAValidLeagueFromTheShippedPool) {
    const ModeCase c = GetParam();
    // Read before Build, which moves the counter on. The old value becomes both the save key and
    // the career id: a counter of 5 gives key 5, career 5 and a new counter of 6.
    const int counter = view.settings->SaveCounter();
    const NewLeagueOutcome out = Build(c.mode, c.seed);
    ASSERT_TRUE(out.ok) << out.failure.title << ": " << out.failure.text << " " << out.failure.detail;
    const std::vector<std::string> faults = LeagueFaults(view, c.mode);
    // The streamed part runs only when the expectation fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
    EXPECT_EQ(view.state->UserTeam(), 7);
    EXPECT_STREQ(view.managerName->c_str(), "Pat Quill");
    EXPECT_EQ(view.settings->DraftMode(), c.mode);
    EXPECT_EQ(view.settings->SaveCounter(), counter + 1);
    EXPECT_EQ(view.settings->CareerId(), counter);
    EXPECT_EQ(std::string(view.settings->Path(UniverseSettings::kCurrentSavePath)),
              PathJoin(scratch.path, SaveKeyText(counter)));
    EXPECT_TRUE(Exists(scratch.File("quorv.qgr")));
    // The division drops the remainder: a cap of 755 gives 25.
    EXPECT_EQ(view.state->MinimumSalaryUnit(), view.state->SalaryCap() / 30);
    for (int r = 0; r < 9; ++r) EXPECT_LE(std::abs(view.state->RegionalTrend(r)), 16);
}

INSTANTIATE_TEST_SUITE_P(NewLeague, EveryDraftMode,
                         ::testing::Values(ModeCase{0, 11}, ModeCase{1, 12}, ModeCase{2, 13}, ModeCase{3, 14}));

using NewLeague = NewGameFixture;

// The second build starts from a view that already holds the first league, so equality also shows
// that nothing of the league in play or of the earlier random draws reaches the new players.
TEST_F(NewLeague, SameSeedSameLeague) {
    ASSERT_TRUE(Build(2, 77).ok);
    // A copy, because the second build replaces the players in the view.
    std::vector<PlayerRecord> first = view.players;
    ASSERT_TRUE(Build(2, 77).ok);
    ASSERT_EQ(first.size(), view.players.size());
    // The records are compared byte for byte, so a difference counts even in a word that no
    // accessor here reads. The size check comes first to keep the index valid in both lists.
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_EQ(0, std::memcmp(&first[i], &view.players[i], sizeof(PlayerRecord))) << "player " << i;
}

TEST_F(NewLeague, DraftsGiveEveryTeamAFullRosterOfRookieContracts) {
    for (int mode : {1, 2}) {
        ASSERT_TRUE(Build(mode, 100 + mode).ok);
        int roster[32] = {};
        for (const PlayerRecord& p : view.players)
            if (p.OnTeam()) {
                ++roster[p.Team()];
                // A draft year equal to the league year shows that the player came through this
                // league's own draft, not with the history he had in the file.
                EXPECT_EQ(p.YearDrafted(), view.state->Year());
                EXPECT_GE(p.DraftRound(), 1);
                EXPECT_LE(p.DraftRound(), 53);
            }
        for (int t = 0; t < 32; ++t) EXPECT_EQ(roster[t], 53) << "mode " << mode << " team " << t;
        // The first overall pick is in the season's history.
        EXPECT_NE(view.histories[0].FirstPickLastNameChar(0), 0);
    }
}

TEST_F(NewLeague, ExpansionModeKeepsThePoolAndMarksPlayersWithoutContracts) {
    ASSERT_TRUE(Build(0, 5).ok);
    int pool = 0;
    for (const PlayerRecord& p : view.players) {
        pool += p.InDraftPool();
        if (p.InDraftPool()) {
            EXPECT_EQ(p.UniformNumber(), 0);
        }
        if (p.ContractYears() == 0 && !p.InDraftPool()) {
            EXPECT_EQ(p.Designation(), 1);
        }
    }
    // Without this check the test would pass on a league with an empty pool, as the pool
    // expectations in the loop would never run.
    EXPECT_GT(pool, 0);
}

// A user who leaves his roster to the scouts but sets his depth chart himself plays his first
// game on the chart the new league left him: it names only active players of his team, so the
// game-day check lets the game go ahead.
TEST_F(NewLeague, UsersFirstGameIsNotRefusedForHisDepthChart) {
    view.settings->SetScoutsFillRoster(1);
    view.settings->SetCoachResetsDepthChart(0);
    for (int mode : {1, 2, 3}) {
        headless::Reset();
        // Passes the application's own set of services instead of the three that the fixture
        // supplies by default.
        ASSERT_TRUE(Build(mode, 40 + mode, InitialDraftRun::kComputer, MakeNewLeagueServices()).ok);
        const int user = view.state->UserTeam();
        const TeamRecord& team = view.teams[user];
        for (int s = 0; s < DepthWord::kSlots; ++s) {
            const int id = team.DepthSlot(s);
            // An id of 0 marks an empty slot.
            if (id == 0) continue;
            // Slots hold player ids, not indexes into the player list, so the player has to be
            // searched for.
            const auto p = std::find_if(view.players.begin(), view.players.end(),
                                        [id](const PlayerRecord& r) { return r.Id() == id; });
            // Has to be an ASSERT, because the next lines dereference the iterator.
            ASSERT_NE(p, view.players.end()) << "mode " << mode << " slot " << s;
            EXPECT_EQ(p->Team(), user) << "mode " << mode << " slot " << s;
            EXPECT_EQ(p->RosterStatus(), kRosterActive) << "mode " << mode << " slot " << s;
        }
        CLeagueLogic logic;
        logic.Attach(view);
        CGameDayRoster day(logic);
        day.PrepareUserSide(user);
        day.CheckUserRoster(user);
        EXPECT_FALSE(day.m_bStopRequest) << "mode " << mode << ": "
                                         << (headless::Messages().empty() ? "" : headless::Messages().back().text);
    }
}

// A key is in use when the saved-game index lists it or any file of the universe folder carries
// it (game, index, log or archive files), as for Save Game As: a new league never takes it.
TEST_F(NewLeague, SaveCounterPassesOverKeysInUse) {
    // Keys 41, 42 and 43 are each blocked in a different way: by a game file, by an index entry
    // alone and by a log index alone. The new league must therefore take 44 and leave the counter
    // at 45.
    view.settings->SetSaveCounter(41);
    // An empty file is enough, since the name alone puts the key in use.
    std::fclose(std::fopen(scratch.File("00000041.qga").c_str(), "wb"));
    CLeagueLogic logic;
    logic.Attach(view);
    ASSERT_EQ(AppendSaveIndexEntry(logic, SaveIndexPath(*view.settings), "00000042", "listed, its files gone"),
              SaveIndexResult::kOk);
    std::fclose(std::fopen(scratch.File("00000043.qlo").c_str(), "wb"));  // a log index left behind
    ASSERT_TRUE(Build(3, 1).ok);
    EXPECT_EQ(std::string(view.settings->Path(UniverseSettings::kCurrentSavePath)), scratch.File("00000044"));
    EXPECT_EQ(view.settings->SaveCounter(), 45);
    EXPECT_EQ(view.settings->CareerId(), 44);
}

// ---- refusals: the league in play stays as it was ----

class NewLeagueRefused : public NewGameFixture {
protected:
    void SetUp() override {
        NewGameFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // build would go on with no install folder loaded.
        if (IsSkipped()) return;
        ASSERT_TRUE(Build(3, 9).ok);
        // The snapshot is taken after the build, so it describes the league in play that a refused
        // command must leave alone.
        before = view.players;
        key = view.settings->Path(UniverseSettings::kCurrentSavePath);
        counter = view.settings->SaveCounter();
    }
    // Runs the command with the alternate player file `path`.
    bool RunWithFile(const std::string& path) {
        // One driver for each dialog, in the order they open: first the options, then the question
        // that comes up because a league is loaded. A first name alone is enough for OK.
        headless::Driver options;
        options.Type(CNewGameOptionsDlg::kFirstNameId, "Lee").Click(CNewGameOptionsDlg::kAlternateFileYesId).End(IDOK);
        headless::Driver confirm;
        confirm.Click(CMessageDlg::kYesId);
        NewGameCommand cmd;
        cmd.view = &view;
        cmd.leagueLoaded = true;
        cmd.request = request;
        cmd.services = Services();
        // Takes the place of the file picker and returns the given path whatever it is passed.
        cmd.chooseFile = [path](const std::string&) { return path; };
        return RunNewGameCommand(cmd);
    }
    // Compares the view with what SetUp saved. The manager's name must still be the one from
    // Build, not the "Lee" typed into the options.
    void ExpectUnchanged() {
        ASSERT_EQ(before.size(), view.players.size());
        for (size_t i = 0; i < before.size(); ++i)
            ASSERT_EQ(0, std::memcmp(&before[i], &view.players[i], sizeof(PlayerRecord)));
        EXPECT_EQ(key, view.settings->Path(UniverseSettings::kCurrentSavePath));
        EXPECT_EQ(counter, view.settings->SaveCounter());
        EXPECT_STREQ(view.managerName->c_str(), "Pat Quill");
    }
    std::vector<PlayerRecord> before;
    std::string key;
    int counter = 0;
};

TEST_F(NewLeagueRefused, MissingOrDamagedPlayerFile) {
    const std::vector<unsigned char> good = ReadBytes(PathJoin(install, kPlayerFileName));
    // Takes the bytes by value, so the lists the cases are made from stay as they are; returns the
    // full path for the case table.
    auto write = [&](const std::string& name, std::vector<unsigned char> bytes) {
        const std::string path = scratch.File(name);
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    };
    std::vector<unsigned char> signature = good, cut(good.begin(), good.begin() + good.size() / 2), badCode = good;
    signature[0] = 'X';
    // The draft order's 32 two-byte words from byte 22 end at byte 86, where the first record
    // starts; its word 2 is therefore at byte 90.
    badCode[86 + 2 * 2] = 40;  // first record's last-name length far beyond the slot
    // The draft order (32 words from byte 22): the second slot repeats the first team, each
    // number still in 1-32.
    std::vector<unsigned char> twice = good;
    // Both bytes of the word are copied, 22 to 24 and 23 to 25, so the repeat holds whatever the
    // byte order.
    twice[24] = twice[22];
    twice[25] = twice[23];
    // Only the path with no file behind it expects the missing-file message; the four damaged
    // files share one message, whichever check turns them down.
    struct Case {
        std::string path;
        const char* title;
        const char* text;
    } cases[] = {
        {scratch.File("none.qdt"), kPlayerFileMissingTitle, kPlayerFileMissingText},
        {write("sig.qdt", signature), kPlayerFileInvalidTitle, kPlayerFileInvalidText},
        {write("cut.qdt", cut), kPlayerFileInvalidTitle, kPlayerFileInvalidText},
        {write("code.qdt", badCode), kPlayerFileInvalidTitle, kPlayerFileInvalidText},
        {write("order.qdt", twice), kPlayerFileInvalidTitle, kPlayerFileInvalidText},
    };
    for (const Case& c : cases) {
        // Messages are cleared between cases, so the last one read below comes from this file.
        headless::Reset();
        EXPECT_FALSE(RunWithFile(c.path)) << c.path;
        ASSERT_FALSE(headless::Messages().empty());
        EXPECT_EQ(headless::Messages().back().title, c.title);
        EXPECT_EQ(headless::Messages().back().text, c.text);
        ExpectUnchanged();
    }
}

TEST_F(NewLeagueRefused, CancelOrNoLeavesTheLeague) {
    {
        headless::Driver options;
        options.Type(CNewGameOptionsDlg::kFirstNameId, "Lee").End(IDCANCEL);
        // Neither services nor a file chooser is set, as the command has to end before it would
        // need them.
        NewGameCommand cmd;
        cmd.view = &view;
        cmd.leagueLoaded = true;
        cmd.request = request;
        EXPECT_FALSE(RunNewGameCommand(cmd));
    }
    {
        // Here the options are accepted and the confirmation is answered with No.
        headless::Driver options;
        options.Type(CNewGameOptionsDlg::kFirstNameId, "Lee").End(IDOK);
        headless::Driver confirm;
        confirm.Click(CMessageDlg::kNoId);
        NewGameCommand cmd;
        cmd.view = &view;
        cmd.leagueLoaded = true;
        cmd.request = request;
        EXPECT_FALSE(RunNewGameCommand(cmd));
    }
    ExpectUnchanged();
}

// The counterpart to the refusals: the same dialog steps with the undamaged file succeed, so a
// refusal above is due to the file and not to the way the dialogs are driven.
TEST_F(NewLeagueRefused, ACompleteCommandReplacesTheLeague) {
    EXPECT_TRUE(RunWithFile(PathJoin(install, kPlayerFileName)));
    // With no last name the manager's name is the first name alone, without a trailing space.
    EXPECT_STREQ(view.managerName->c_str(), "Lee");
    EXPECT_EQ(view.settings->SaveCounter(), counter + 1);
}
