// Every record layout travels through the file primitives word by word, its wide words (those
// that may pass 16 bits) as two values, and comes back the same.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <set>
#include "league/ByteReader.h"
#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"
#include "league/Random.h"

namespace {
// Fills a record with random words, writes it, reads it back in the same order and compares. The
// seed is the word count, so a layout gets the same values on each run. Narrow words stay within
// signed 16 bits, because a larger value would not survive the two-byte form.
template <typename R>
void RoundTrip(const char* what, const std::set<int>& wide) {
    auto rec = std::make_unique<R>();
    SeedRandom(static_cast<uint32_t>(R::kWords));
    for (int i = 0; i < R::kWords; ++i)
        (*rec)[i] = wide.count(i) ? CLeagueLogic::RandomRange(-1000000000, 1000000000)
                                  : CLeagueLogic::RandomRange(-32768, 32767);
    FILE* f = std::tmpfile();
    CLeagueLogic l;
    for (int i = 0; i < R::kWords; ++i) {
        if (wide.count(i)) l.PutWide((*rec)[i], f);
        else l.PutWord((*rec)[i], f);
    }
    EXPECT_TRUE(l.FlushFile(f));
    // Two bytes a word and two more for each wide one. An index in the wide set beyond kWords is
    // never written but still counted here, so a wrong set fails this check.
    EXPECT_EQ(std::ftell(f), 2L * (R::kWords + static_cast<long>(wide.size()))) << what;
    std::rewind(f);
    CByteReader r(f);
    auto back = std::make_unique<R>();
    for (int i = 0; i < R::kWords; ++i) (*back)[i] = wide.count(i) ? r.Wide() : r.Word();
    // AtEnd proves that the reader consumed exactly what was written, which equal values alone
    // would not show.
    EXPECT_TRUE(r.Ok() && r.AtEnd()) << what;
    for (int i = 0; i < R::kWords; ++i) ASSERT_EQ((*back)[i], (*rec)[i]) << what << " word " << i;
    std::fclose(f);
}

// Both ends are included, and s is a copy that gets extended, so calls can be nested to join
// separate ranges.
std::set<int> Range(int from, int to, std::set<int> s = {}) {
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}
}  // namespace

TEST(RecordFiles, EveryLayoutRoundTrips) {
    // Words 0 and 235, 195 to 214 and 43 to 56: 36 wide words in all.
    std::set<int> playerWide = Range(43, 56, Range(195, 214, {0, 235}));
    RoundTrip<PlayerRecord>("player", playerWide);
    RoundTrip<QuarterbackRecord>("quarterback", {});
    RoundTrip<PlayerSeasonLine>("season line", {});
    RoundTrip<TeamRecord>("team", Range(877, 939));
    RoundTrip<ScheduleEntry>("schedule", {});
    RoundTrip<CoachRecord>("coach", Range(60, 91));
    RoundTrip<ScoutRecord>("scout", Range(55, 86));
    RoundTrip<AgentRecord>("agent", {});
    std::set<int> historyWide = Range(685, 1292);
    // One wide word in each stride of 37, from 1398 to 1398 + 37 x 53 = 3359.
    for (int j = 0; j < 54; ++j) historyWide.insert(1398 + 37 * j);
    RoundTrip<SeasonHistoryRecord>("season history", historyWide);
    RoundTrip<TransactionEntry>("transaction", {41});
    RoundTrip<CityRecord>("city", {});
    RoundTrip<HallOfFameEntry>("hall of fame", {0});
    RoundTrip<WeekPerformanceEntry>("week performance", {});
    RoundTrip<FreeAgentOfferRecord>("offer sheet", Range(0, 356));
    RoundTrip<InjuryType>("injury", {});
    RoundTrip<StateRecord>("state", {});
    RoundTrip<HomeTownEntry>("home town", {});
    RoundTrip<PlayCall>("play call", {});
    RoundTrip<LeagueCounts>("counts", {});
}
