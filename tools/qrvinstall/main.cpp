// qrvinstall: builds the game's install folder from the data sources and checks it with the
// game's own readers.
//
//   qrvinstall <data folder> <install folder> [--register]
//   qrvinstall --check <install folder> [--register]
//
// The first form writes every install file and name store, then reads everything back; the
// second only reads an existing folder back. --register then records the folder as the
// installation's "Full Path". Any fault is printed and ends the tool with exit code 1.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "tools/qrvinstall/InstallBuilder.h"
#include "tools/qrvinstall/SourceTable.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: qrvinstall <data folder> <install folder> [--register]\n"
                 "       qrvinstall --check <install folder> [--register]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    bool registerFolder = false;
    bool checkOnly = false;
    std::vector<std::string> folders;
    for (const std::string& a : args) {
        if (a == "--register") registerFolder = true;
        else if (a == "--check") checkOnly = true;
        else if (!a.empty() && a[0] == '-') return Usage();
        else folders.push_back(a);
    }
    if (folders.size() != (checkOnly ? 1u : 2u)) return Usage();
    const std::string install = folders.back();

    if (!checkOnly) {
        try {
            BuildInstallFolder(folders[0], install);
        } catch (const SourceError& e) {
            std::fprintf(stderr, "qrvinstall: %s\n", e.what());
            return 1;
        }
    }
    const std::vector<std::string> faults = VerifyInstallFolder(install);
    for (const std::string& f : faults) std::fprintf(stderr, "qrvinstall: %s: %s\n", install.c_str(), f.c_str());
    if (!faults.empty()) return 1;
    if (registerFolder) {
        const std::string fault = RegisterInstallFolder(install);
        if (!fault.empty()) {
            std::fprintf(stderr, "qrvinstall: %s\n", fault.c_str());
            return 1;
        }
    }
    std::printf("qrvinstall: %s is complete%s\n", install.c_str(), registerFolder ? " and registered" : "");
    return 0;
}
