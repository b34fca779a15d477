// A new league begun with the expansion draft, played by the autoplay harness: the draft by the
// computer through the stage buttons (checked: twenty players, at most two from a team, every
// mark cleared, the expansion team within the roster limits and the cap), then a whole season.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tools/autoplay/Autoplay.h"

namespace {

std::string RunToText(const AutoplayOptions& options, AutoplayResult& result) {
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return "";
    result = RunAutoplay(options, out);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

TEST(ExpansionSeason, DraftByTheComputerThenAWholeSeason) {
    // The user with a team of his own (his protection list recommended), and managing the
    // expansion team (his scout drafts).
    for (int team : {0, 31}) {
        SCOPED_TRACE("user team " + std::to_string(team));
        AutoplayOptions options;
        options.league.seed = 77;
        options.league.draftMode = 0;
        options.league.userTeam = team;
        AutoplayResult result;
        const std::string text = RunToText(options, result);
        EXPECT_EQ(result.failed, 0) << text;
        EXPECT_GT(result.passed, 20) << text;
        EXPECT_NE(text.find("season 1 (seed 77, expansion draft): champion "), std::string::npos) << text;
    }
}

}  // namespace
