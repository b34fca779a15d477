// autoplay: builds a new league from the install folder with a fixed seed and plays its league
// years headless, as a user who leaves his team to the computer, checking the league after
// every stage and every step of the off-season.
//
//   autoplay --seed S --seasons N [--draft none|complete|preference|expansion] [--team T]
//            [--files] [--install DIR]
//
// Exit code 0 when every check passed, 1 on a failed check, 2 on bad arguments.
#include <cstdio>
#include <string>

#include "tools/autoplay/Autoplay.h"

int main(int argc, char** argv) {
    AutoplayOptions options;
    std::string error;
    if (!ParseAutoplayArguments(argc - 1, argv + 1, options, error)) {
        std::fprintf(stderr, "autoplay: %s\n", error.c_str());
        std::fprintf(stderr,
                     "usage: autoplay --seed S --seasons N [--draft none|complete|preference|expansion]"
                     " [--team T] [--files] [--install DIR]\n");
        return 2;
    }
    const AutoplayResult result = RunAutoplay(options, stdout);
    return result.failed == 0 ? 0 : 1;
}
