/*
 * Puts schedule template files into a scratch folder and loads them back, checking both the
 * schedule block and the messages for files that are refused. Sound templates go through
 * WriteScheduleTemplate, while Bytes lays down raw files without its checks, so that the reader
 * meets contents the writer would refuse. LoadBaseSchedule turns the base file into cells by team
 * and week; ReadScheduleTemplate returns the entries as they stand, and its kind argument decides
 * which team numbers and messages apply.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/TestByteFile.h"
#include "league/TestFiles.h"
#include "storage/ScheduleTemplate.h"

namespace {
// The arguments follow the order of the words in the file. Teams and weeks count from 1 here,
// while the loaded schedule is indexed from 0.
ScheduleTemplateEntry E(int team, int week, int site, int division, int conference, int opponent) {
    return {team, week, site, division, conference, opponent};
}

// One game: team a at home to team b in week w, both sides listed.
void Game(ScheduleTemplate& t, int a, int b, int week, int division = 0, int conference = 0) {
    // Site 0 is the home side and 1 the visitor. Both entries carry the same week and flags, as a
    // pair that differs in them is refused.
    t.entries.push_back(E(a, week, 0, division, conference, b));
    t.entries.push_back(E(b, week, 1, division, conference, a));
}

// A count of -1 stands for the true number of entries. Another value from 0 up is written as
// given, so the header can disagree with what follows it.
ByteFile Bytes(const std::vector<ScheduleTemplateEntry>& entries, int count = -1) {
    ByteFile b;
    b.Signature(kScheduleTemplateSignature).Word(count < 0 ? static_cast<int>(entries.size()) : count);
    for (const auto& e : entries)
        b.Word(e.team).Word(e.week).Word(e.site).Word(e.division).Word(e.conference).Word(e.opponent);
    return b;
}
}  // namespace

TEST(ScheduleTemplate, BaseTemplateFillsTheScheduleBlock) {
    ScratchDir dir;
    ScheduleTemplate t;
    Game(t, 1, 2, 6, 1, 1);
    t.entries.push_back(E(3, 1, 2, 0, 0, 4));  // a neutral site: both sides name the same one
    t.entries.push_back(E(4, 1, 2, 0, 0, 3));
    ASSERT_EQ(WriteScheduleTemplate(dir.File(kBaseScheduleFileName), t, ScheduleTemplateKind::kBase), "");

    std::vector<ScheduleEntry> schedule;
    const TemplateFileResult r = LoadBaseSchedule(dir.path, schedule);
    ASSERT_TRUE(r.Ok()) << r.detail;
    // The block has a cell for each of 32 teams in 26 weeks, 832 in all, though the template lists
    // only four entries.
    ASSERT_EQ(schedule.size(), 32u * 26u);
    // Team 1 in week 6 is found at Index(0, 5). Its opponent, team 2, is stored as 1, but Stage()
    // keeps the week as 6.
    const ScheduleEntry& e = schedule[ScheduleEntry::Index(0, 5)];
    EXPECT_EQ(e.Stage(), 6);
    EXPECT_EQ(e.Site(), 0);
    EXPECT_EQ(e.DivisionGame(), 1);
    EXPECT_EQ(e.ConferenceGame(), 1);
    EXPECT_EQ(e.Opponent(), 1);
    EXPECT_EQ(schedule[ScheduleEntry::Index(1, 5)].Site(), 1);
    EXPECT_EQ(schedule[ScheduleEntry::Index(3, 0)].Site(), 2);
    // A cell no entry names is a week without a game.
    const ScheduleEntry& open = schedule[ScheduleEntry::Index(4, 2)];
    // An open cell is not all zeros: its first five words hold 999, so a test for zero would not
    // find it.
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(open[k], 999);
    for (int k = 5; k <= 11; ++k) EXPECT_EQ(open[k], 0);
}

TEST(ScheduleTemplate, LaterEntryForTheSameCellWins) {
    ScratchDir dir;
    // Teams 1 and 2 are first listed against 3 and 4, then against each other.
    std::vector<ScheduleTemplateEntry> entries = {E(1, 6, 0, 0, 0, 3), E(2, 6, 0, 0, 0, 4), E(1, 6, 0, 1, 1, 2),
                                                  E(2, 6, 1, 1, 1, 1)};
    // Teams 3 and 4 have no entries of their own, so the first two entries are unpaired. The file
    // still loads, because the pairing has to hold only for the entries that survive.
    ASSERT_TRUE(Bytes(entries).Save(dir.File(kBaseScheduleFileName)));
    std::vector<ScheduleEntry> schedule;
    const TemplateFileResult r = LoadBaseSchedule(dir.path, schedule);
    ASSERT_TRUE(r.Ok()) << r.detail;
    // Opponent 2 of the later entry gives 1; the earlier entry would have left 2.
    EXPECT_EQ(schedule[ScheduleEntry::Index(0, 5)].Opponent(), 1);
    EXPECT_EQ(schedule[ScheduleEntry::Index(0, 5)].DivisionGame(), 1);
}

TEST(ScheduleTemplate, YearlyTemplatesNameTeamsByStandingsPlace) {
    ScratchDir dir;
    ScheduleTemplate t;
    Game(t, 111, 121, 7);  // winner of division 0 hosts the winner of division 1
    Game(t, 184, 174, 8);
    Game(t, 5, 6, 1);  // exhibition games may name fixed teams
    const std::string path = dir.File(YearlyTemplateFileName(7));
    EXPECT_EQ(YearlyTemplateFileName(7), "sched07.qdt");
    EXPECT_EQ(YearlyTemplateFileName(12), "sched12.qdt");
    ASSERT_EQ(WriteScheduleTemplate(path, t, ScheduleTemplateKind::kYearly), "");
    ScheduleTemplate read;
    ASSERT_TRUE(ReadScheduleTemplate(path, ScheduleTemplateKind::kYearly, read).Ok());
    // Three games with two sides each. The placeholders come back unchanged: reading does not turn
    // 111 into a real team.
    ASSERT_EQ(read.entries.size(), 6u);
    EXPECT_EQ(read.entries[0].team, 111);
    EXPECT_EQ(read.entries[0].opponent, 121);
    // The base schedule knows no placeholders.
    EXPECT_NE(CheckScheduleTemplate(t, ScheduleTemplateKind::kBase), "");
}

TEST(ScheduleTemplate, DamagedTemplatesAreRefusedWhole) {
    ScratchDir dir;
    const std::string path = dir.File(kBaseScheduleFileName);
    struct Case {
        const char* what;
        ByteFile file;
    };
    // Where a case tests a range, both sides of the game are usually listed, so that pairing is
    // not what fails. In "opponent plays someone else" teams 2 and 3 match each other and only
    // team 1 is left over. The last case passes 65535, since a plain -1 would make Bytes write the
    // true count.
    const std::vector<Case> cases = {
        {"team 33", Bytes({E(33, 6, 0, 0, 0, 1), E(1, 6, 1, 0, 0, 33)})},
        {"team 0", Bytes({E(0, 6, 0, 0, 0, 1), E(1, 6, 1, 0, 0, 0)})},
        {"week 27", Bytes({E(1, 27, 0, 0, 0, 2), E(2, 27, 1, 0, 0, 1)})},
        {"week 0", Bytes({E(1, 0, 0, 0, 0, 2), E(2, 0, 1, 0, 0, 1)})},
        {"opponent 0", Bytes({E(1, 6, 0, 0, 0, 0)})},
        {"a placeholder in the base schedule", Bytes({E(111, 6, 0, 0, 0, 121), E(121, 6, 1, 0, 0, 111)})},
        {"plays itself", Bytes({E(1, 6, 0, 0, 0, 1)})},
        {"game listed for one team only", Bytes({E(1, 6, 0, 0, 0, 2)})},
        {"opponent plays someone else", Bytes({E(1, 6, 0, 0, 0, 2), E(2, 6, 1, 0, 0, 3), E(3, 6, 0, 0, 0, 2)})},
        {"both at home", Bytes({E(1, 6, 0, 0, 0, 2), E(2, 6, 0, 0, 0, 1)})},
        {"different neutral sites", Bytes({E(1, 6, 2, 0, 0, 2), E(2, 6, 3, 0, 0, 1)})},
        {"flags differ", Bytes({E(1, 6, 0, 1, 0, 2), E(2, 6, 1, 0, 0, 1)})},
        {"flag 2", Bytes({E(1, 6, 0, 2, 0, 2), E(2, 6, 1, 2, 0, 1)})},
        {"count above the entries", Bytes({E(1, 6, 0, 0, 0, 2), E(2, 6, 1, 0, 0, 1)}, 3)},
        {"data after the last entry", Bytes({E(1, 6, 0, 0, 0, 2), E(2, 6, 1, 0, 0, 1)}, 1)},
        {"negative count", Bytes({}, -1 & 0xFFFF)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.file.Save(path));
        // A single marked entry shows whether a refused load touched the caller's schedule:
        // clearing or resizing it before the checks are done would lose the 7.
        std::vector<ScheduleEntry> schedule(1);
        schedule[0].SetOpponent(7);
        const TemplateFileResult r = LoadBaseSchedule(dir.path, schedule);
        EXPECT_EQ(r.status, TemplateFileStatus::kDamaged) << c.what;
        EXPECT_STREQ(r.text, "The base schedule database has been corrupted") << c.what;
        ASSERT_EQ(schedule.size(), 1u) << c.what;
        EXPECT_EQ(schedule[0].Opponent(), 7) << c.what;
    }
    // The yearly templates give their own messages.
    ASSERT_TRUE(cases[0].file.Save(path));
    ScheduleTemplate t;
    // The kind, not the file name, picks the message. Team 33 is neither a fixed team nor a valid
    // placeholder, so the yearly reading refuses it as well.
    TemplateFileResult r = ReadScheduleTemplate(path, ScheduleTemplateKind::kYearly, t);
    EXPECT_STREQ(r.text, "The schedule database has been corrupted");
    r = ReadScheduleTemplate(dir.File("sched03.qdt"), ScheduleTemplateKind::kYearly, t);
    EXPECT_EQ(r.status, TemplateFileStatus::kMissing);
    EXPECT_STREQ(r.text, "A schedule data file is missing");
    r = ReadScheduleTemplate(dir.File("nothing.qdt"), ScheduleTemplateKind::kBase, t);
    EXPECT_STREQ(r.text, "The data file containing the base schedule is missing");
}

TEST(ScheduleTemplate, WriterRefusesUnpairedGames) {
    ScratchDir dir;
    ScheduleTemplate t;
    t.entries.push_back(E(1, 6, 0, 0, 0, 2));
    // Team 2 has no entry for week 6. The check has to come before the file is created, as a
    // refusal must leave nothing behind.
    EXPECT_NE(WriteScheduleTemplate(dir.File("x.qdt"), t, ScheduleTemplateKind::kBase), "");
    EXPECT_FALSE(Exists(dir.File("x.qdt")));
}
