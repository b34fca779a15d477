#pragma once
// CLeagueYear: what the three stage buttons do, by the league's phase. The view presses them
// from its dialog bar; the autoplay harness presses them headless, its drivers answering the
// screens as a user who leaves his team to the computer. Each step of the year keeps its
// actions in a file of its own (LeagueYear<Step>.cpp); a button whose action this program does
// not carry out yet shows its caption but stays disabled.
#include <functional>

#include "league/LeagueBlocks.h"
#include "league/LeagueLogic.h"

// What the actions need of whoever holds the league: the view in the game, the harness
// headless. Empty functions are skipped.
struct LeagueYearHost {
    std::function<void()> openSimulation;  // in season, the first button
    std::function<void()> refreshCommandWindows;  // after every action that changed the league
    std::function<bool()> saveGame;  // File Save, for the steps that save the league
    std::function<void(bool)> waitCursor;  // true while a long step runs
    // The roster screen's remembered sort column and view; the free-agency and expansion-draft
    // screens are given both and hand them back.
    int rosterSortColumn = 1;
    int rosterView = 0;
};

class CLeagueYear {
public:
    CLeagueYear(LeagueBlocks& blocks, CLeagueLogic& logic, LeagueYearHost& host);

    // Whether stage button n (1-3) has an action in the league's phase that this program
    // carries out.
    static bool Available(const LeagueBlocks& blocks, int button);
    // Whether Choose New Team may run: the first week of staff hiring, in a league that lets
    // general managers move (LeagueYearNewJob.cpp).
    static bool MayChooseNewTeam(const LeagueBlocks& blocks);
    // Carries out button n's action in the league's phase (nothing when it has none). The
    // rules object is bound to the blocks first, as the blocks may have been rebuilt.
    void Press(int button);

    // The actions, by phase and button.
    void OpenSimulation();  // 0-2, first (LeagueYear.cpp)
    void EndSeason();  // 3, first (LeagueYearEndSeason.cpp)
    void SetTicketPrices();  // 4, first (LeagueYearFranchise.cpp)
    void ImportDraft();  // 4, second (LeagueYearDraft.cpp)
    void BeginFreeAgency();  // 4, third (LeagueYearFreeAgency.cpp)
    void AmateurDraftStage();  // 5, 6 and 9, first (LeagueYearDraft.cpp)
    void ContinueFreeAgency();  // 5, second (LeagueYearFreeAgency.cpp)
    void BeginTrainingCamp();  // 7, first (LeagueYearCamp.cpp)
    void BeginExpansionDraft();  // 8, first (LeagueYearExpansion.cpp)
    void SetProtectionList();  // 8, second (LeagueYearExpansion.cpp)
    void StaffHiring();  // 10, first (LeagueYearStaff.cpp)
    void MakeStadiumProposal();  // 10, second (LeagueYearFranchise.cpp)
    void ChooseNewTeam();  // 10, third (LeagueYearNewJob.cpp)

private:
    void Refresh();
    void Wait(bool on);

    LeagueBlocks& m_blocks;
    CLeagueLogic& m_logic;
    LeagueYearHost& m_host;
};
