// The record-book window's 25 entries: their texts and icons, which of them wait for the end of
// the first season (or, for the hall of fame, for the sixth season), and the message each
// closed entry gives in a league's first season.
#include "ShellFixture.h"
#include "app/AlmanacDlg.h"

namespace {

using D = CAlmanacDlg;

// When an entry is closed: never, in the first season, in the first season until the awards
// are given, or before six seasons of history.
enum class Closed { kNever, kFirstSeason, kBeforeAwards, kBeforeSixth };

struct Entry {
    const char* text;
    int icon;
    Closed closed;
    const char* title;
    const char* message;
};

const char* const kFinished = " are not available until you have finished your first season.";

const Entry kEntries[D::kEntries] = {
    {"Individual Statistics", 113, Closed::kNever, "", ""},
    {"Team Statistics", 113, Closed::kNever, "", ""},
    {"Team versus Team", 113, Closed::kNever, "", ""},
    {"Team Performances", 113, Closed::kNever, "", ""},
    {"Quorvane Bowl Winners", 113, Closed::kFirstSeason, "Winners Unavailable", "Quorvane Bowl Winner Lists"},
    {"Career Records", 114, Closed::kNever, "", ""},
    {"Single-Season Records", 114, Closed::kNever, "", ""},
    {"Single-Game Records", 114, Closed::kNever, "", ""},
    {"Playoff Game Records", 114, Closed::kNever, "", ""},
    {"Team Single-Season Records", 114, Closed::kNever, "", ""},
    {"Team Single-Game Records", 114, Closed::kNever, "", ""},
    {"Team Playoff Game Records", 114, Closed::kNever, "", ""},
    {"Players of the Week", 116, Closed::kNever, "", ""},
    {"Season Awards", 116, Closed::kBeforeAwards, "Awards Unavailable",
     "Awards Lists are not available until the end of the first season."},
    {"Player of the Year", 116, Closed::kFirstSeason, "Winners Unavailable", "Player of the Year Lists"},
    {"Coach of the Year", 116, Closed::kFirstSeason, "Winners Unavailable", "Coach of the Year Lists"},
    {"Legend of the Game", 116, Closed::kFirstSeason, "Legends Unavailable", "Legend of the Game Lists"},
    {"First Draft Pick", 116, Closed::kNever, "", ""},
    {"Hall of Fame", 116, Closed::kBeforeSixth, "Hall of Fame Unavailable",
     "The Marrowick Hall of Fame is not open until the sixth season of simulation. Players are not eligible for "
     "induction until they have been retired for five years."},
    {"Balance Sheet", 110, Closed::kFirstSeason, "Balance Sheets Unavailable", "Balance sheets"},
    {"Franchise Value", 110, Closed::kNever, "", ""},
    {"Attendance Report", 110, Closed::kFirstSeason, "Reports Unavailable", "Attendance reports"},
    {"Stadium Overview", 110, Closed::kNever, "", ""},
    {"City Information", 110, Closed::kNever, "", ""},
    {"GM Performances", 115, Closed::kFirstSeason, "Records Unavailable", "General Manager Performance Lists"},
};

TEST(AlmanacEntries, EachEntryOpensWhenItsHistoryExists) {
    // (season-history records, first award's player) -> which classes of entry are open
    const struct {
        int histories, firstAward;
        bool firstSeasonOpen, awardsOpen, hallOpen;
    } leagues[] = {
        {1, 0, false, false, false},  // a new league
        {1, 1, false, true, false},  // the first season's awards given before the rollover
        {2, 0, true, true, false},
        {5, 0, true, true, false},
        {6, 0, true, true, true},  // the sixth season
    };
    for (int e = 0; e < D::kEntries; ++e) {
        SCOPED_TRACE("entry " + std::to_string(e));
        EXPECT_STREQ(D::EntryText(e), kEntries[e].text);
        EXPECT_EQ(D::EntryIcon(e), kEntries[e].icon);
        for (const auto& l : leagues) {
            bool open = true;
            switch (kEntries[e].closed) {
            case Closed::kNever: break;
            case Closed::kFirstSeason: open = l.firstSeasonOpen; break;
            case Closed::kBeforeAwards: open = l.awardsOpen; break;
            case Closed::kBeforeSixth: open = l.hallOpen; break;
            }
            EXPECT_EQ(D::IsAvailable(e, l.histories, l.firstAward), open)
                << l.histories << " histories, first award " << l.firstAward;
        }
    }
}

TEST_F(ShellTest, ClosedAlmanacEntriesSayWhyInTheFirstSeason) {
    Register();
    ASSERT_EQ(Start(), -1);
    LoadSmallLeague();
    View()->OnRecordBook();
    const D& almanac = *View()->m_pAlmanac;
    for (int e = 0; e < D::kEntries; ++e) {
        SCOPED_TRACE("entry " + std::to_string(e));
        const CommandRefusal refusal = almanac.Refusal(e);
        const Entry& x = kEntries[e];
        if (x.closed == Closed::kNever) {
            EXPECT_FALSE(refusal);
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal.title, x.title);
        const std::string message = x.closed == Closed::kFirstSeason ? std::string(x.message) + kFinished : x.message;
        EXPECT_EQ(refusal.text, message);
    }
}

}  // namespace
