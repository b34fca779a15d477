// The New Game command: building a new league aside and taking it into the view.
#include "storage/NewLeague.h"
#include "league/TeamOrder.h"

#include <algorithm>
#include <cstdio>

#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "storage/DispersalDraftDlg.h"
#include "storage/DraftPreferencesDlg.h"
#include "storage/NewLeagueFill.h"
#include "storage/PreferenceDraft.h"
#include "storage/SaveIndex.h"
#include "storage/SavedGameFiles.h"
#include "storage/RookieContracts.h"
#include "storage/ScheduleTemplate.h"
#include "storage/TeamPrefs.h"

const int kNewLeagueMinimum[28] = {0,  135, 149, 80, 133, 117, 117, 74, 72, 81, 72,  74,  45, 52,
                                   86, 84,  5,   84, 86,  86,  5,   96, 5,  86, 106, 106, 85, 85};
const int kNewLeaguePoolMinimum[17] = {0, 60, 60, 36, 48, 85, 36, 60, 61, 24, 25, 61, 60, 44, 52, 73, 61};

namespace {
constexpr const char* kLibraryTitle = "Unable to Load Library";
constexpr const char* kLibraryText = "Check to ensure there is adequate hard disk space available.";
constexpr int kHighestSaveKey = 99999999;

struct LibraryCloser {
    HMODULE lib = nullptr;
    ~LibraryCloser() {
        if (lib) FreeLibrary(lib);
    }
};

void Progress(const NewLeagueServices& s, int value) {
    if (s.progress) s.progress(value);
}

NewLeagueOutcome Fail(const char* title, const char* text, std::string detail = "") {
    NewLeagueOutcome out;
    out.failure = {title, text, std::move(detail)};
    return out;
}

// The first round-1 pick of the league year with the largest first-year cost, for a league
// that starts without a draft; -1 when there is none.
int CostliestFirstRoundPick(const LeagueBlocks& b) {
    const int year = b.state->Year();
    int best = -1, bestCost = 0;
    for (int i = 0; i < static_cast<int>(b.players.size()); ++i) {
        const PlayerRecord& p = b.players[i];
        if (p.DraftRound() != 1 || p.YearDrafted() != year) continue;
        if (best < 0 || p.CapCost(0) > bestCost) best = i, bestCost = p.CapCost(0);
    }
    return best;
}

// Every player of team t whose number is 0, outside 0-99 or already worn on the team gets a
// number of his group's choice.
void RepairUniformNumbers(CLeagueLogic& logic, LeagueBlocks& b) {
    for (int t = 0; t < 32; ++t) {
        bool seen[100] = {};
        for (int i = 0; i < static_cast<int>(b.players.size()); ++i) {
            PlayerRecord& p = b.players[i];
            if (p.Team() != t) continue;
            const int n = p.UniformNumber();
            if (n <= 0 || n > 99 || seen[n]) p.SetUniformNumber(logic.PickUniformNumber(p.PositionGroup(), t));
            if (p.UniformNumber() >= 0 && p.UniformNumber() <= 99) seen[p.UniformNumber()] = true;
        }
    }
}

}  // namespace

std::string SaveKeyText(int counter) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08d", std::clamp(counter, 0, kHighestSaveKey));
    return buf;
}

void PrepareAside(const LeagueBlocks& view, LeagueBlocks& aside) {
    aside.FreeGame();
    *aside.settings = *view.settings;
    *aside.counts = *view.counts;
    *aside.colours = *view.colours;
    aside.injuryTypes = view.injuryTypes;
    aside.injuryNames = view.injuryNames;
    aside.states = view.states;
    aside.stateNames = view.stateNames;
    aside.stateAbbrevs = view.stateAbbrevs;
    aside.cities = view.cities;
    aside.cityNames = view.cityNames;
    aside.cityAbbrevs = view.cityAbbrevs;
    aside.homeTowns = view.homeTowns;
    aside.playCalls = view.playCalls;
    aside.FreeGame();
}

NewLeagueOutcome BuildNewLeague(LeagueBlocks& b, const NewLeagueRequest& request, const NewLeagueServices& services) {
    const NewGameChoices& choice = request.choices;
    UniverseSettings& settings = *b.settings;
    LeagueCounts& counts = *b.counts;
    const int mode = std::clamp(choice.draftMode, 0, 3);
    Progress(services, 0);

    // Name libraries.
    LibraryCloser firstNames, lastNames;
    firstNames.lib = LoadLibraryA(settings.Path(UniverseSettings::kFirstNameLibraryPath));
    if (firstNames.lib) lastNames.lib = LoadLibraryA(settings.Path(UniverseSettings::kLastNameLibraryPath));
    if (!firstNames.lib || !lastNames.lib) return Fail(kLibraryTitle, kLibraryText);

    // Options into the settings.
    settings.SetPersonalityOption(choice.chemistry);
    settings.SetAlternatePlayerFile(choice.alternateFile);
    settings.SetDraftMode(mode);
    settings.SetDifficulty(choice.difficulty);
    settings.SetUserTeam(choice.teamListPosition);
    settings.SetManagerMovement(choice.gmMovement);
    settings.SetFullXFactor(choice.fullXFactor);

    // The player file, read and checked whole, then counted.
    const std::string installFolder = settings.Path(UniverseSettings::kInstallFolder);
    const std::string path =
        request.playerFilePath.empty() ? PathJoin(installFolder, kPlayerFileName) : request.playerFilePath;
    auto file = std::make_unique<CPlayerFile>();
    NewLeagueOutcome out;
    if (!ReadPlayerPoolFile(path, *file, &out.failure)) return out;
    const PlayerPoolCounts pool = CountPlayerPool(*file);
    counts.SetPlayers(pool.players);

    // Sizes.
    NewLeagueFill fill;
    fill.Plan(pool, kNewLeagueMinimum, kNewLeaguePoolMinimum);
    int quarterbacks = fill.Quarterbacks();
    for (int i = 0; i < file->m_nPlayers; ++i) quarterbacks += file->m_players[i].Position() == 1;

    // Allocation.
    b.NewGame();
    const int total = pool.players + fill.Total();
    b.players.assign(total, PlayerRecord{});
    b.lastNames.assign(total, LastNameSlot{});
    b.firstNames.assign(total, FirstNameSlot{});
    b.quarterbacks.assign(quarterbacks, QuarterbackRecord{});
    for (auto& p : b.players) p.Clear();
    for (auto& n : b.lastNames) n.Clear();
    for (auto& n : b.firstNames) n.Clear();
    for (auto& q : b.quarterbacks) q.Clear();
    counts.SetPlayers(total);
    counts.SetQuarterbacks(quarterbacks);
    counts.SetScouts(CLeagueLogic::RandomRange(43, 49));
    counts.SetCoaches(CLeagueLogic::RandomRange(42, 47));
    counts.SetAgents(25);
    b.scouts.assign(counts.Scouts(), ScoutRecord{});
    b.coaches.assign(counts.Coaches(), CoachRecord{});
    b.agents.assign(counts.Agents(), AgentRecord{});
    b.offers.clear();
    counts.SetOffers(0);

    CLeagueLogic logic;
    for (int k = 0; k < 4; ++k) logic.m_nFirstNameCount[k] = request.firstNameCount[k];
    for (int k = 0; k < 2; ++k) logic.m_nLastNameCount[k] = request.lastNameCount[k];
    logic.Attach(b);

    // Manager name.
    std::string name = choice.firstName;
    if (!choice.firstName.empty() && !choice.lastName.empty()) name += " ";
    name += choice.lastName;
    b.managerName->Set(name.c_str());

    // Header and league state.
    LeagueState& state = *b.state;
    ImportPoolHeader(*file, state, settings);
    state.SetHighestPlayerId(0);
    state.SetDifficulty(choice.difficulty);
    state.SetChemistry(choice.chemistry);
    state.SetTeamCount(32);
    state.SetUserTeam(std::clamp(choice.userTeam, 0, 31));
    state.SetSubStage(1);
    state.SetStage(1);

    // Staff.
    logic.GenerateScouts(0, counts.Scouts());
    logic.GenerateCoaches(0, counts.Coaches());
    logic.GenerateAgents(0, counts.Agents());
    if (services.hireStaff) services.hireStaff(logic);

    // The file's players, then the made-up ones.
    const std::vector<int> ids = ImportedPlayerIds(*file);
    int nextQb = 0;
    for (int i = 0; i < file->m_nPlayers; ++i) {
        Progress(services, i * 700 / std::max(file->m_nPlayers, 1));
        ImportPoolPlayer(logic, *file, i, ids[i], mode, nextQb);
    }
    file.reset();
    fill.Make(logic, firstNames.lib, lastNames.lib, pool.players, nextQb, services.progress);
    state.SetHighestPlayerId(state.HighestPlayerId() + 1);

    // Schedule and teams from the install templates.
    TemplateFileResult templ = LoadBaseSchedule(installFolder, b.schedule);
    if (templ.Ok()) templ = LoadTeamPrefs(installFolder, state.Year(), settings, b.teams);
    if (!templ.Ok()) return Fail(kTemplateMessageTitle, templ.text, templ.detail);
    logic.Attach(b);

    // Empty history: one season record, season lines, week performances, the record book.
    b.RebuildSeasonLines();
    b.hallOfFame.clear();
    counts.SetHallOfFame(0);
    Progress(services, 1000);
    for (auto& plane : b.recordBook->plane) std::fill(plane.begin(), plane.end(), 0);
    Progress(services, 0);
    logic.Attach(b);
    logic.CountAgentClients();

    // The year's rookies lose their draft record unless the league starts after the draft.
    if (mode != 3)
        for (PlayerRecord& p : b.players)
            if (p.YearDrafted() == state.Year()) p.SetDraftRound(0), p.SetDraftingTeam(0), p.SetYearDrafted(0);

    // The initial draft.
    out.rosterSortColumn = request.rosterSortColumn;
    out.rosterView = request.rosterView;
    if (mode == 1) {
        state.SetPhase(kPhaseCareerOver);  // while the draft runs; never lasts beyond it
        if (request.draftRun == InitialDraftRun::kScreens) {
            CDispersalDraftDlg dlg;
            dlg.m_pBlocks = &b;
            dlg.m_pColors = b.colours.get();
            dlg.m_nRosterSortColumn = request.rosterSortColumn;
            dlg.m_nRosterView = request.rosterView;
            if (services.playerReport)
                dlg.m_playerReport = [&services](CDispersalDraftDlg& draft, const std::vector<int>& players, int row) {
                    services.playerReport(*draft.m_pBlocks, players, row);
                };
            if (services.viewRosters)
                dlg.m_viewRosters = [&services](CDispersalDraftDlg& draft) {
                    services.viewRosters(*draft.m_pBlocks, draft.m_nRosterView, draft.m_nRosterSortColumn);
                };
            dlg.DoModal();
            out.rosterSortColumn = dlg.m_nRosterSortColumn;
            out.rosterView = dlg.m_nRosterView;
        } else {
            RunDispersalDraftByComputer(logic);
        }
        state.SetPhase(kPhasePreseason);
    } else if (mode == 2) {
        DraftPreferences user = request.userPreferences;
        if (request.draftRun == InitialDraftRun::kScreens) {
            CDraftPreferencesDlg dlg;
            dlg.m_pColors = b.colours.get();
            dlg.DoModal();
            for (int k = 0; k < DraftPreferences::kValues; ++k) user[k] = dlg.m_nValues[k];
        }
        for (DraftPreferences& row : out.preferences) std::fill(std::begin(row.v), std::end(row.v), 0);
        out.preferences[state.UserTeam()] = user;
        RunPreferenceDraft(logic, out.preferences, state.UserTeam());
    }

    state.SetPhase(kPhaseBeforeExpansionDraft);
    state.SetMinimumSalaryUnit(state.SalaryCap() / 30);
    for (PlayerRecord& p : b.players)
        if (p.ContractYears() == 0 && !p.InDraftPool()) p.SetDesignation(1);

    if (mode != 0) {
        state.SetPhase(kPhasePreseason);
        RepairUniformNumbers(logic, b);
        for (PlayerRecord& p : b.players) {
            if (p.InDraftPool()) p.SetTeam(kTeamFreeAgent);
            if (p.Designation() == 1) p.SetDesignation(0);
            if (p.ContractYears() == 0 && p.Team() < kTeamHallOfFame) {
                p.SetTeam(kTeamFreeAgent);
                p.SetUniformNumber(0);
                p.SetYearJoined(0);
                p.SetAttitude(0);
            }
        }
    }

    if (mode == 3) {
        const int first = CostliestFirstRoundPick(b);
        if (first >= 0)
            RecordFirstOverallPick(b.histories[0], b.players[first], b.lastNames[first], b.firstNames[first],
                                   b.players[first].Team());
    }

    // Save names: the counter's next key that is not in use, by the rule Save Game As keeps
    // (listed in the saved-game index, or carried by any file of the universe folder: game,
    // indexes, logs, archives), so a new league never writes over another save's files. The new
    // career takes the key as its id, so that it never takes over another career's entry.
    std::vector<SavedGameIndexEntry> index;
    if (ReadSaveIndex(SaveIndexPath(settings), &index) != SaveIndexResult::kOk) index.clear();
    int counter = FirstFreeSaveCounter(settings.Path(UniverseSettings::kUniverseFolder), index,
                                       std::max(settings.SaveCounter(), 1), "");
    if (counter < 1) counter = std::clamp(settings.SaveCounter(), 1, kMaxSaveCounter);
    const std::string savePath = PathJoin(settings.Path(UniverseSettings::kUniverseFolder), SaveKeyText(counter));
    settings.SetPath(UniverseSettings::kCurrentSavePath, savePath);
    settings.SetPath(UniverseSettings::kNextSavePath, savePath);
    settings.SetCareerId(counter);
    settings.SetSaveCounter(counter + 1);
    logic.WriteGmRecordsFile();
    counts.SetGameLogEntries(0);
    counts.SetBoxScoreEntries(0);

    // Regional and city trends.
    for (int r = 0; r < 9; ++r) state.SetRegionalTrend(r, CLeagueLogic::RandomRange(-16, 16));
    const int cityCount = std::min<int>(settings.CityCount(), static_cast<int>(b.cities.size()));
    for (int c = 0; c < cityCount; ++c) {
        const int trend = state.RegionalTrend(std::clamp(b.cities[c].Region(), 0, 8));
        b.cities[c].SetTrend(CLeagueLogic::RandomRange(trend - 7, trend + 7));
    }

    // Depth charts, game plans, cohesion, markets.
    for (int t = 0; t < 32; ++t) {
        if (services.autoDepthChart) services.autoDepthChart(logic, t);
        if (services.autoGamePlan) services.autoGamePlan(logic, t, kPlanKeepRunPercents);
    }
    logic.UpdateTeamCohesion();
    if (services.updateCityMarkets) services.updateCityMarkets(logic, 0);

    if (mode != 0) {
        // The user's roster is his own unless the scouts look after it. Roster management sends
        // players to the inactive list, so every roster it touched gets its depth chart again:
        // the user's too, or his chart would name inactive players and a user who sets his
        // depth chart himself would have his first game refused before he ever saw the chart.
        auto managed = [&](int team) { return team != state.UserTeam() || settings.ScoutsFillRoster() == 1; };
        ForEachTeamInRandomOrder([&](int team) {
            if (managed(team) && services.manageRoster) services.manageRoster(logic, team, 2);
        });
        if (services.sellSeasonTickets) services.sellSeasonTickets(logic);
        for (int t = 0; t < 32; ++t) {
            if (!managed(t)) continue;
            if (services.autoDepthChart) services.autoDepthChart(logic, t);
            if (services.alignDepthChartSides) services.alignDepthChartSides(logic, t);
        }
    }
    out.ok = true;
    return out;
}

namespace {
// The view's object takes the new content where it has one, so that pointers to it stay valid.
template <class T>
void TakeBlock(std::unique_ptr<T>& view, std::unique_ptr<T>& aside) {
    if (!aside) return;
    if (view) *view = *aside;
    else view = std::move(aside);
}
}  // namespace

void AdoptNewLeague(LeagueBlocks& view, LeagueBlocks& aside) {
    *view.settings = *aside.settings;
    *view.counts = *aside.counts;
    view.cities = aside.cities;
    TakeBlock(view.state, aside.state);
    TakeBlock(view.managerName, aside.managerName);
    view.players.swap(aside.players);
    view.lastNames.swap(aside.lastNames);
    view.firstNames.swap(aside.firstNames);
    view.quarterbacks.swap(aside.quarterbacks);
    view.seasonLines.swap(aside.seasonLines);
    view.histories.swap(aside.histories);
    view.offers.swap(aside.offers);
    view.scouts.swap(aside.scouts);
    view.coaches.swap(aside.coaches);
    view.agents.swap(aside.agents);
    view.teams.swap(aside.teams);
    view.schedule.swap(aside.schedule);
    view.hallOfFame.swap(aside.hallOfFame);
    view.weekPerformances.swap(aside.weekPerformances);
    TakeBlock(view.recordBook, aside.recordBook);
    aside.FreeGame();
}
