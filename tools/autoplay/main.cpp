// autoplay: plays whole seasons headless with a fixed seed, as a user who leaves his team to
// the computer, and checks the league after every stage.
//
//   autoplay --seed S --seasons N [--files]
//
// Exit code 0 when every check passed, 1 on a failed check, 2 on bad arguments. The in-season
// part of the year runs today; the off-season steps join as their screens land.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "season/SeasonInvariants.h"
#include "season/WeekDriver.h"
#include "season/SeasonLeague.h"

namespace {

bool ParseNumber(const char* text, unsigned& out)
{
    if (text == nullptr || *text == 0)
        return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (*end != 0 || v > 1000000UL)
        return false;
    out = static_cast<unsigned>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    unsigned seed = 1, seasons = 1;
    bool files = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seed") && i + 1 < argc && ParseNumber(argv[i + 1], seed)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--seasons") && i + 1 < argc && ParseNumber(argv[i + 1], seasons)) {
            ++i;
        } else if (!std::strcmp(argv[i], "--files")) {
            files = true;
        } else {
            std::fprintf(stderr, "usage: autoplay --seed S --seasons N [--files]\n");
            return 2;
        }
    }
    int failures = 0;
    for (unsigned s = 0; s < seasons; ++s) {
        const auto start = std::chrono::steady_clock::now();
        // A new league for each season until the season rollover joins the harness.
        SeasonLeague league(seed + s, files);
        CWeekDriver driver(league.logic);
        driver.m_pRecordBook = league.blocks.recordBook.get();
        driver.m_pWeekPerformance = league.blocks.weekPerformances.data();
        driver.PrepareIfNeeded();
        while (league.State().Stage() < kStageSeasonComplete) {
            const int stage = league.State().Stage();
            if (!driver.PlayStage() || league.State().Stage() != stage + 1) {
                std::printf("season %u: stage %d did not finish\n", s + 1, stage);
                ++failures;
                break;
            }
            for (const std::string& fault : SeasonInvariants::Check(league.logic)) {
                std::printf("season %u, after stage %d: %s\n", s + 1, stage, fault.c_str());
                ++failures;
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const int champion = league.blocks.histories[0][6];
        std::printf("season %u (seed %u): champion %s, %.0f ms\n", s + 1, seed + s,
                    champion >= 0 ? league.blocks.settings->Nickname(champion) : "none", ms);
    }
    std::printf("%d passed, %d failed\n", failures == 0 ? 1 : 0, failures == 0 ? 0 : 1);
    return failures == 0 ? 0 : 1;
}
