// qrvscreens: opens the new-game and saved-game screens with fixture data in real windows and
// saves a picture of each, as a user would see it.
//
//   qrvscreens [--out DIR] [--scheme N] [--seed S] [--show] [--dump] [--game-text FILE] [SCREEN ...]
//
// SCREEN is one of the names below (none: all of them). The pictures go to DIR (default
// ./screens) as SCREEN-sN.png. With --show every screen stays open until the user closes it;
// --dump lists where each control of the screen is and where the toolkit shows it.
// The league comes from the build's install folder (QRV_INSTALL_DIR overrides it); the
// universe files go to a scratch folder under DIR.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/MessageDlg.h"
#include "platform/Gdi.h"
#include "platform/Paths.h"
#include "platform/RangeCtrls.h"
#include "platform/wx/WxBackend.h"
#include "storage/DeleteSavedGamesDlg.h"
#include "storage/DispersalDraftDlg.h"
#include "storage/DraftPreferencesDlg.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/NewGameOptionsDlg.h"
#include "storage/SaveGameAsDlg.h"
#include "tools/screens/ScreenFixture.h"
#include "tools/screens/ScreenShots.h"

namespace {

// Filled once by main and handed unchanged to each screen's run. An empty gameText means the
// fixture writes the text to show. main admits schemes 0 to 13 and seeds 0 to 1000000.
struct Options {
    std::string out = "screens";
    std::string gameText;
    int scheme = 0;
    unsigned seed = 11;
    bool show = false;
    bool dump = false;
};

// One entry of kScreens. The name is both the command-line argument and the stem of the picture's
// file name; needsLeague makes main build the league before it calls run, which fills a dialog and
// leaves the outcome in the ShotRun.
struct Screen {
    const char* name;
    bool needsLeague;
    std::function<void(ScreenFixture&, screens::ShotRun&, const Options&)> run;
};

// For a dialog that needs no steps of its own: act and ready stay as the ShotRun had them.
template <class Dlg>
void Plain(ScreenFixture& f, screens::ShotRun& run) {
    Dlg dlg;
    f.Fill(dlg);
    screens::RunAndShoot(dlg, run);
}

void Message(ScreenFixture& f, screens::ShotRun& run, const char* text, const char* title, int yesNo) {
    CMessageDlg dlg;
    f.Fill(dlg, text, title, yesNo);
    screens::RunAndShoot(dlg, run);
}

// The dispersal draft once the clock has run at full speed up to the user's first turn.
void DraftUnderWay(ScreenFixture& f, screens::ShotRun& run) {
    CDispersalDraftDlg dlg;
    f.Fill(dlg);
    // The hooks hold the dialog by reference, so they are valid only while this function runs. The
    // slider is moved before Begin is clicked, so the new speed is in place when the clock starts.
    run.act = [&dlg] {
        if (auto* slider = static_cast<CSliderCtrl*>(dlg.GetDlgItem(CDispersalDraftDlg::kSpeedId))) slider->SetPos(10);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CDispersalDraftDlg::kBeginId, BN_CLICKED), 0);
    };
    // A stopped clock alone is not enough, as the draft also stands at round 1, pick 1 before the
    // clock has done anything: round 1, pick 3 with the clock stopped is ready, round 1, pick 1 is
    // not.
    run.ready = [&dlg] {
        const CDispersalDraft* d = dlg.Draft();
        return d && (d->Round() > 1 || d->Pick() > 1) && !dlg.m_bRunning;
    };
    // The picks before the user's turn have to be played out first, so this screen sets a time
    // limit of its own, in milliseconds.
    run.limitMs = 20000;
    screens::RunAndShoot(dlg, run);
}

// The options once a name is typed and the choice with the longest help text is made.
void OptionsFilled(ScreenFixture& f, screens::ShotRun& run) {
    CNewGameOptionsDlg dlg;
    f.Fill(dlg);
    run.act = [&dlg] {
        dlg.SetDlgItemText(CNewGameOptionsDlg::kFirstNameId, "Pat");
        dlg.SetDlgItemText(CNewGameOptionsDlg::kLastNameId, "Quill");
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CNewGameOptionsDlg::kDraftPreferenceId, BN_CLICKED), 0);
    };
    // Both steps must have taken effect before the picture is taken: OK is enabled and the draft
    // mode is 2.
    run.ready = [&dlg] { return dlg.GetDlgItem(IDOK)->IsWindowEnabled() && dlg.m_nDraftMode == 2; };
    screens::RunAndShoot(dlg, run);
}

// With no names given the screens run in this order, so the league is built at dispersal, the
// first entry that needs it, and serves dispersal-picks and saveas too.
const Screen kScreens[] = {
    {"options", false, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CNewGameOptionsDlg>(f, r); }},
    {"options-filled", false, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { OptionsFilled(f, r); }},
    {"dispersal", true, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CDispersalDraftDlg>(f, r); }},
    {"dispersal-picks", true, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { DraftUnderWay(f, r); }},
    {"preferences", false,
     [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CDraftPreferencesDlg>(f, r); }},
    {"load", false, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CLoadSavedGameDlg>(f, r); }},
    {"saveas", true, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CSaveGameAsDlg>(f, r); }},
    {"delete", false, [](ScreenFixture& f, screens::ShotRun& r, const Options&) { Plain<CDeleteSavedGamesDlg>(f, r); }},
    {"gametext", false,
     [](ScreenFixture& f, screens::ShotRun& r, const Options& o) {
         CGameTextDlg dlg;
         f.Fill(dlg, o.gameText.empty() ? f.WriteGameText() : o.gameText);
         screens::RunAndShoot(dlg, r);
     }},
    {"message", false,
     [](ScreenFixture& f, screens::ShotRun& r, const Options&) {
         Message(f, r, "There are no saved games files available", "Please Begin a New Game", 0);
     }},
    {"message-long", false,
     [](ScreenFixture& f, screens::ShotRun& r, const Options&) {
         Message(f, r,
                 "Are you sure you want to delete this saved game? In addition, deleting associated box scores, "
                 "game logs and game profiles will delete them from all saved games that include the game that "
                 "generated them. This choice cannot be reversed.",
                 "Delete Saved Game", 1);
     }},
};

// Takes a whole decimal number within the bounds: an empty text, "7x", and 14 against a high of 13
// all fail. out is written only on success, so a refused value leaves the caller's number alone.
bool ParseInt(const char* text, int low, int high, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < low || v > high) return false;
    out = static_cast<int>(v);
    return true;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: qrvscreens [--out DIR] [--scheme 0-13] [--seed S] [--show] [--dump] [--game-text FILE] [SCREEN ...]\n"
        "screens:");
    for (const Screen& s : kScreens) std::fprintf(stderr, " %s", s.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::vector<const Screen*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option without its value, or with a number ParseInt refuses, matches no option branch
        // and is looked up as a screen name; --scheme 14 therefore ends in the usage text.
        const bool more = i + 1 < argc;
        int n = 0;
        if (a == "--out" && more) o.out = argv[++i];
        else if (a == "--game-text" && more) o.gameText = argv[++i];
        else if (a == "--scheme" && more && ParseInt(argv[i + 1], 0, 13, n)) o.scheme = n, ++i;
        else if (a == "--seed" && more && ParseInt(argv[i + 1], 0, 1000000, n)) o.seed = static_cast<unsigned>(n), ++i;
        else if (a == "--show") o.show = true;
        else if (a == "--dump") o.dump = true;
        else {
            const Screen* found = nullptr;
            for (const Screen& s : kScreens)
                if (a == s.name) found = &s;
            if (!found) return Usage();
            chosen.push_back(found);
        }
    }
    if (chosen.empty())
        for (const Screen& s : kScreens) chosen.push_back(&s);

    if (!wxui::Start(argc, argv)) {
        std::fprintf(stderr, "qrvscreens: no display\n");
        return 2;
    }
    const std::string install = BuildInstallFolder();
    SetPictureFolder(PathJoin(install, "pictures"));
    std::filesystem::create_directories(o.out);
    ScreenFixture fixture;
    int failures = 0;
    if (!fixture.StartUp(install, PathJoin(o.out, "universe"), o.scheme)) {
        std::fprintf(stderr, "qrvscreens: %s\n", fixture.Error().c_str());
        failures = 1;
    }
    bool league = false;
    for (const Screen* s : chosen) {
        // A failed start does not end the run by itself: the loop stops here only when there is a
        // failure, no league and no settings in the fixture's blocks.
        if (failures && !league && !fixture.Blocks().settings) break;
        if (s->needsLeague && !league) {
            // The league is built at most once, for the first chosen screen that needs it. If that
            // fails, the screens after it are not tried either, even those that need no league.
            if (!fixture.BuildLeague(o.seed)) {
                std::fprintf(stderr, "qrvscreens: %s\n", fixture.Error().c_str());
                ++failures;
                break;
            }
            league = true;
        }
        fixture.WriteSaveIndex(6);
        // Made anew for each screen, because the act, ready and limitMs of one screen must not
        // reach the next: the hooks refer to a dialog that is gone by then.
        screens::ShotRun run;
        run.keepOpen = o.show;
        // With scheme 3 the screen load gives load-s3.png.
        run.png = PathJoin(o.out, std::string(s->name) + "-s" + std::to_string(o.scheme) + ".png");
        s->run(fixture, run, o);
        if (run.failure.empty()) {
            std::printf("%s: %s (match %.3f)\n", s->name, run.png.c_str(), run.match);
            if (o.dump) std::printf("%s", run.children.c_str());
        } else {
            std::printf("%s: %s (match %.3f)\n", s->name, run.failure.c_str(), run.match);
            ++failures;
        }
    }
    wxui::Stop();
    // The exit code is 0 when nothing failed and 1 after any failure; 2 is kept for bad arguments
    // and a missing display.
    return failures ? 1 : 0;
}
