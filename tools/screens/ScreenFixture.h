#pragma once
// Fixture data for looking at the new-game and saved-game screens in real windows: a league
// built from the build's install folder as New Game builds it (the initial draft run by the
// computer), a saved-game index and a game text in a scratch universe folder, and each screen
// filled as the command that opens it fills it. Used by the qrvscreens program and the GUI
// tests of those screens.
#include <cstdint>
#include <string>

#include "league/LeagueBlocks.h"
#include "storage/NewLeague.h"

class CDeleteSavedGamesDlg;
class CDispersalDraftDlg;
class CDraftPreferencesDlg;
class CGameTextDlg;
class CLoadSavedGameDlg;
class CMessageDlg;
class CNewGameOptionsDlg;
class CSaveGameAsDlg;

// The install folder the build made.
std::string BuildInstallFolder();

class ScreenFixture {
public:
    // Reads what start-up reads from the install folder; the universe files go to `universe`
    // (created when missing). `scheme` is the colour scheme 0-13. False with `Error()` set.
    bool StartUp(const std::string& install, const std::string& universe, int scheme);
    // A new league with the game's generator seeded, the user's team `userTeam`, draft mode 3
    // (no draft: every team has its roster). False with `Error()` set.
    bool BuildLeague(uint32_t seed, int userTeam = 7);
    const std::string& Error() const { return m_error; }

    LeagueBlocks& Blocks() { return m_blocks; }
    ColorScheme* Colors() { return m_blocks.colours.get(); }

    // Writes `entries` entries into the universe's saved-game index (replacing it).
    bool WriteSaveIndex(int entries);
    // Writes a box score with every line marker into the universe folder; returns its path.
    std::string WriteGameText();

    // Each screen filled as its command fills it.
    void Fill(CNewGameOptionsDlg& dlg);
    void Fill(CDispersalDraftDlg& dlg);  // needs a league
    void Fill(CDraftPreferencesDlg& dlg);
    void Fill(CLoadSavedGameDlg& dlg);
    void Fill(CSaveGameAsDlg& dlg);  // needs a league
    void Fill(CDeleteSavedGamesDlg& dlg);
    void Fill(CGameTextDlg& dlg, const std::string& path);
    void Fill(CMessageDlg& dlg, const char* text, const char* title, int yesNo);

private:
    std::string m_install, m_universe, m_error;
    LeagueBlocks m_blocks;
    NewLeagueRequest m_request;
};
