/*
 * Prepares a league, the files in the universe folder and the members of each dialog, so that the
 * screens can open with data in them. StartUp comes first: it loads m_blocks and m_request, which
 * BuildLeague then turns into a full league. The Fill overloads copy plain values out of m_blocks
 * but also hand the dialogs raw pointers to its colours, city names or the blocks themselves. The
 * fixture must therefore outlive the dialogs it fills.
 */
#include "tools/screens/ScreenFixture.h"

#include <cstdio>
#include <cstdlib>

#include "app/BatchStartUp.h"
#include "app/InstallData.h"
#include "app/LeagueServices.h"
#include "controls/MessageDlg.h"
#include "league/Random.h"
#include "league/UniverseFiles.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "storage/DeleteSavedGamesDlg.h"
#include "storage/DispersalDraftDlg.h"
#include "storage/DraftPreferencesDlg.h"
#include "storage/GameTextViewerDlg.h"
#include "storage/LoadSavedGameDlg.h"
#include "storage/NewGameOptionsDlg.h"
#include "storage/SaveGameAsDlg.h"
#include "storage/SaveIndex.h"

std::string BuildInstallFolder() {
    // A non-empty QRV_INSTALL_DIR in the environment wins; unset or empty falls back to
    // QRV_BUILD_INSTALL_DIR.
    const char* env = std::getenv("QRV_INSTALL_DIR");
    return env && env[0] ? env : QRV_BUILD_INSTALL_DIR;
}

bool ScreenFixture::StartUp(const std::string& install, const std::string& universe, int scheme) {
    m_install = install;
    m_universe = universe;
    Paths::EnsureFolder(universe);
    if (!LoadInstallForNewLeague(m_blocks, m_request, install, universe, &m_error)) return false;
    // The settings are dereferenced only after the load has succeeded.
    UniverseSettings& s = *m_blocks.settings;
    // The scheme has to be in the settings before ApplyColorScheme, which takes no index and works
    // on the attached blocks.
    s.SetSchemeIndex(scheme);
    CLeagueLogic logic;
    logic.Attach(m_blocks);
    logic.ApplyColorScheme();
    return true;
}

bool ScreenFixture::BuildLeague(uint32_t seed, int userTeam) {
    // Seeding comes before any building, so that the build's random draws start from the given
    // seed.
    SeedRandom(seed);
    m_request.choices.firstName = "Pat";
    m_request.choices.lastName = "Quill";
    m_request.choices.userTeam = userTeam;
    m_request.choices.draftMode = 3;
    m_request.draftRun = InitialDraftRun::kComputer;
    // The league is built in a second set of blocks and adopted only on success. A failed build
    // returns before AdoptNewLeague and leaves its reason in m_error.
    LeagueBlocks aside;
    PrepareAside(m_blocks, aside);
    const NewLeagueOutcome out = BuildNewLeague(aside, m_request, MakeNewLeagueServices());
    if (!out.ok) {
        m_error = out.failure.title + ": " + out.failure.text;
        return false;
    }
    AdoptNewLeague(m_blocks, aside);
    return true;
}

bool ScreenFixture::WriteSaveIndex(int entries) {
    const std::string path = SaveIndexPath(*m_blocks.settings);
    // Entries are appended below, so an index left by an earlier run would otherwise keep its old
    // ones. The result is ignored because there may be no file to remove.
    std::remove(path.c_str());
    CLeagueLogic logic;
    logic.Attach(m_blocks);
    // Descriptions as Save Game As proposes them, and one of the full 48 characters.
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Keys run from 00000101 upwards. Entry 13, for example, has key 00000114 and the date "Sun
    // Feb  8, 2025": 13 % 12 picks Feb, 1 + 91 % 28 is 8 and 13 / 12 adds one year. The day is
    // always 1, 8, 15 or 22, so it exists in every month, and i % 32 keeps the nickname within the
    // 32 teams.
    for (int i = 0; i < entries; ++i) {
        char key[16], text[80];
        std::snprintf(key, sizeof key, "%08d", 101 + i);
        if (i == 2) std::snprintf(text, sizeof text, "%s", "Championship run, week 17: WWWWWWWWWWWWWWWWW 48");
        else
            std::snprintf(text, sizeof text, "%s on %s %s %2d, %d", m_blocks.settings->Nickname(i % 32),
                          i % 2 ? "Sun" : "Wed", kMonths[i % 12], 1 + (i * 7) % 28, 2024 + i / 12);
        // The first failure ends the run; entries appended before it stay in the file.
        if (AppendSaveIndexEntry(logic, path, key, text) != SaveIndexResult::kOk) return false;
    }
    return true;
}

// Relies on StartUp having set m_universe and created the folder. An empty return means that the
// file could not be opened.
std::string ScreenFixture::WriteGameText() {
    const std::string path = PathJoin(m_universe, "00000042.qbx");
    // Binary mode, so that the \r\n in the lines below reaches the file unchanged on every
    // platform.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return "";
    // A marker is the first character of its line; tabs separate the columns of the tables.
    const char* const lines[] = {
        "#Box Score: Harbor City Gulls at Lakeview Herons\r\n",
        "!Lakeview Memorial Stadium.\r\n",
        "\r\n",
        "Regular Season, Week 7\r\n",
        "\r\n",
        "Attendance: 68,412 of 70,000 (97.7%).\r\n",
        "\r\n",
        "!\t\t1\t2\t3\t4\tFinal\r\n",
        "*Gulls\t\t7\t3\t0\t14\t24\r\n",
        "$Herons\t\t0\t10\t7\t0\t17\r\n",
        "\r\n",
        "*Harbor City Gulls Individual Statistics\r\n",
        "\r\n",
        "!Rushing\t\tAtt\tYards\tAvg\tLong\tTD\r\n",
        "Okafor, Nils\t\t21\t104\t5.0\t31\t1\r\n",
        "Verne, Silas\t\t6\t22\t3.7\t9\t0\r\n",
        "\r\n",
        "!Passing\t\tAtt\tComp\tYards\tYd/Att\tLong\tTD\tInt\tSckd\r\n",
        "Achterberg, Tobin\t\t32\t21\t248\t7.8\t44\t2\t1\t3\r\n",
        "\r\n",
        "$Lakeview Herons Individual Statistics\r\n",
        "\r\n",
        "!Rushing\t\tAtt\tYards\tAvg\tLong\tTD\r\n",
        "Lund, Xavier\t\t18\t77\t4.3\t15\t1\r\n",
        "@A line with the plain marker keeps the colour of the line before it.\r\n",
        ("A line without a marker keeps it as well, and this one is long enough to reach past the first read "
         "of the viewer, so it arrives in two pieces.\r\n"),
    };
    for (const char* line : lines) std::fputs(line, f);
    std::fclose(f);
    return path;
}

void ScreenFixture::Fill(CNewGameOptionsDlg& dlg) {
    const UniverseSettings& s = *m_blocks.settings;
    dlg.m_nChemistry = s.PersonalityOption();
    dlg.m_nAltFile = s.AlternatePlayerFile();
    dlg.m_nDraftMode = s.DraftMode();
    dlg.m_nDifficulty = s.Difficulty();
    dlg.m_nTeamListPosition = s.UserTeam();
    dlg.m_nGmMovement = s.ManagerMovement();
    dlg.m_nFullXFactor = s.FullXFactor();
    for (int t = 0; t < 32; ++t) {
        CopyToSlot(dlg.m_szNicknames[t], 30, s.Nickname(t));
        dlg.m_nHomeCity[t] = s.HomeCity(t);
    }
    // The dialog gets a pointer into the vector, and the count separately because the pointer
    // carries none. Resizing cityNames while the dialog is in use would leave the pointer
    // dangling.
    dlg.m_pCityNames = m_blocks.cityNames.data();
    dlg.m_nCityCount = static_cast<int>(m_blocks.cityNames.size());
    dlg.m_pColors = Colors();
}

void ScreenFixture::Fill(CDispersalDraftDlg& dlg) {
    // The dialog gets the fixture's own blocks and not a copy, so anything it changes through the
    // pointer changes the fixture's league.
    dlg.m_pBlocks = &m_blocks;
    dlg.m_pColors = Colors();
}

void ScreenFixture::Fill(CDraftPreferencesDlg& dlg) { dlg.m_pColors = Colors(); }

void ScreenFixture::Fill(CLoadSavedGameDlg& dlg) {
    // This is the path WriteSaveIndex writes to, so its entries are the ones this screen is
    // pointed at.
    dlg.m_strIndexPath = SaveIndexPath(*m_blocks.settings);
    dlg.m_pColors = Colors();
}

void ScreenFixture::Fill(CSaveGameAsDlg& dlg) {
    const UniverseSettings& s = *m_blocks.settings;
    dlg.m_pColors = Colors();
    // Without a league state there is no user team to ask for, and team 0 stands in.
    dlg.m_strNickname = m_blocks.state ? s.Nickname(m_blocks.state->UserTeam()) : s.Nickname(0);
    dlg.m_strNextSavePath = s.Path(UniverseSettings::kNextSavePath);
    dlg.m_strIndexPath = SaveIndexPath(s);
}

void ScreenFixture::Fill(CDeleteSavedGamesDlg& dlg) {
    const UniverseSettings& s = *m_blocks.settings;
    dlg.m_strUniverseFolder = m_universe;
    dlg.m_strIndexPath = SaveIndexPath(s);
    dlg.m_pColors = Colors();
}

void ScreenFixture::Fill(CGameTextDlg& dlg, const std::string& path) {
    dlg.m_strFilePath = path;
    // The title is fixed and matches the heading WriteGameText writes; it does not follow the path
    // passed in.
    dlg.m_strTitle = "Box Score: Harbor City Gulls at Lakeview Herons";
    dlg.m_pColors = Colors();
}

void ScreenFixture::Fill(CMessageDlg& dlg, const char* text, const char* title, int yesNo) {
    // Apart from the colours, everything here comes from the caller, so no league is needed.
    dlg.SetTexts(text, title);
    dlg.m_nYesNo = yesNo;
    dlg.m_pColors = Colors();
}
