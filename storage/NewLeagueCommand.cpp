// The New Game command as the view runs it.
#include "storage/NewGameOptionsDlg.h"
#include "storage/NewLeague.h"

#include "platform/Paths.h"

namespace {
constexpr const char* kConfirmTitle = "Start New Game";
constexpr const char* kConfirmText =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";
}  // namespace

bool RunNewGameCommand(NewGameCommand& cmd) {
    LeagueBlocks& view = *cmd.view;
    UniverseSettings& settings = *view.settings;
    CLeagueLogic logic;
    logic.Attach(view);

    CNewGameOptionsDlg options;
    options.m_nChemistry = settings.PersonalityOption();
    options.m_nAltFile = settings.AlternatePlayerFile();
    options.m_nDraftMode = settings.DraftMode();
    options.m_nDifficulty = settings.Difficulty();
    // This value is a place in the screen's team list, not a team number: BuildNewLeague stores
    // teamListPosition through SetUserTeam, and the league state gets the real team from
    // m_nChosenTeam.
    options.m_nTeamListPosition = settings.UserTeam();
    options.m_nGmMovement = settings.ManagerMovement();
    options.m_nFullXFactor = settings.FullXFactor();
    for (int t = 0; t < 32; ++t) {
        CopyToSlot(options.m_szNicknames[t], 30, settings.Nickname(t));
        options.m_nHomeCity[t] = settings.HomeCity(t);
    }
    // The screen borrows pointers into the view's own blocks, so the view must not change until
    // DoModal has returned.
    options.m_pCityNames = view.cityNames.data();
    options.m_nCityCount = static_cast<int>(view.cityNames.size());
    options.m_pColors = view.colours.get();
    options.DoModal();
    if (options.m_bAccepted != 1) return false;

    // With no league loaded the question is skipped; an answer other than 1 leaves before anything
    // is written to the request or the view.
    if (cmd.leagueLoaded && logic.ShowMessage(kConfirmText, kConfirmTitle, 1) != 1) return false;

    NewGameChoices& c = cmd.request.choices;
    c.firstName = options.m_strFirstName;
    c.lastName = options.m_strLastName;
    c.userTeam = options.m_nChosenTeam;
    c.teamListPosition = options.m_nTeamListPosition;
    c.draftMode = options.m_nDraftMode;
    c.difficulty = options.m_nDifficulty;
    c.chemistry = options.m_nChemistry;
    c.alternateFile = options.m_nAltFile;
    c.fullXFactor = options.m_nFullXFactor;
    c.gmMovement = options.m_nGmMovement;
    const std::string installed = PathJoin(settings.Path(UniverseSettings::kInstallFolder), kPlayerFileName);
    // Set on every run, so a file chosen in an earlier run does not linger in the request; an
    // empty answer from chooseFile also falls back to it.
    cmd.request.playerFilePath = installed;
    if (c.alternateFile == 1 && cmd.chooseFile) {
        const std::string chosen = cmd.chooseFile(installed);
        if (!chosen.empty()) cmd.request.playerFilePath = chosen;
    }

    LeagueBlocks aside;
    PrepareAside(view, aside);
    const NewLeagueOutcome outcome = BuildNewLeague(aside, cmd.request, cmd.services);
    if (!outcome.ok) {
        logic.ShowMessage(outcome.failure.text.c_str(), outcome.failure.title.c_str(), 0);
        return false;
    }
    AdoptNewLeague(view, aside);
    // Copied in every draft mode, although the build fills the table only in mode 2, so
    // preferences from an earlier game do not survive.
    for (int t = 0; t < 32; ++t) cmd.preferences[t] = outcome.preferences[t];
    // Kept in the request so that the next run starts with the view and sort column the user last
    // left.
    cmd.request.rosterSortColumn = outcome.rosterSortColumn;
    cmd.request.rosterView = outcome.rosterView;
    return true;
}
