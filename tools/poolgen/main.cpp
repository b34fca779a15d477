// poolgen: makes the shipped player pool.
//   poolgen <output file> [--install <folder>] [--data <folder>] [--seed <n>]
// Names, states and the clubs' first seasons come from the install folder's name stores, state
// file and nickname file when it holds them, else from the data sources they are built from. The
// pool is written with the player file's writer, read back with its reader, and checked whole;
// any fault fails the build.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "league/PlayerFile.h"
#include "league/PlayerFileCodes.h"
#include "league/PlayerPoolCheck.h"
#include "platform/Paths.h"
#include "tools/poolgen/PoolGenerator.h"
#include "tools/poolgen/PoolWorld.h"

namespace {
int Fail(const std::string& what) {
    std::fprintf(stderr, "poolgen: %s\n", what.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::string out, install, data;
    PoolOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--install" && hasValue) install = argv[++i];
        else if (arg == "--data" && hasValue) data = argv[++i];
        else if (arg == "--seed" && hasValue)
            options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (out.empty() && arg[0] != '-') out = arg;
        else return Fail("usage: poolgen <output file> [--install <folder>] [--data <folder>] [--seed <n>]");
    }
    if (out.empty()) return Fail("no output file");

    PoolWorld world;
    std::string err;
    if (!install.empty() && PoolWorld::InstallFolderReady(install)) err = world.LoadInstallFolder(install);
    else if (!data.empty()) err = world.LoadDataFolder(data);
    else err = "neither an install folder with name stores nor a data folder";
    if (!err.empty()) return Fail(err);

    CPlayerFile pool;
    err = GeneratePool(world, options, &pool);
    if (!err.empty()) return Fail(err);

    const size_t slash = out.find_last_of('/');
    if (slash != std::string::npos && slash > 0) Paths::EnsureFolder(out.substr(0, slash));
    PlayerFileMessage msg;
    if (!pool.Write(out, &msg)) return Fail(msg.title + ": " + msg.text);
    CPlayerFile check;
    if (!check.Read(out, &msg)) return Fail(msg.title + ": " + msg.text);
    if (check.Encode() != pool.Encode()) return Fail("the pool does not read back as written");

    PlayerPoolCheck::Summary sum;
    auto faults = PlayerPoolCheck::Check(check, world.states.data(), 688, &sum);
    const auto clubYears = PlayerPoolCheck::CheckClubYears(check, world.firstSeasons);
    faults.insert(faults.end(), clubYears.begin(), clubYears.end());
    for (const std::string& f : faults) std::fprintf(stderr, "poolgen: %s\n", f.c_str());
    if (!faults.empty()) return Fail(std::to_string(faults.size()) + " faults in the pool");
    std::printf(
        "poolgen: %s: %d players (%d on rosters, %d free agents, %d draft prospects), "
        "average tier %.2f, highest team total %d of %d\n",
        out.c_str(), sum.players, sum.rostered, sum.freeAgents, sum.prospects, sum.averageTier[0], sum.highestTeamCap,
        options.salaryCap * 10);
    return 0;
}
