// The season rollover: the ordered steps from the finished season to the next.
#include "season/SeasonRollover.h"

#include <algorithm>
#include <ctime>

#include "ai/ComputerManager.h"
#include "platform/NameLibrary.h"
#include "season/FranchiseBusiness.h"
#include "league/FranchiseValues.h"
#include "season/GMRecords.h"
#include "season/HallOfFameVote.h"
#include "season/NextSchedule.h"
#include "season/OwnerEvaluation.h"
#include "season/OwnerWarnings.h"
#include "season/Retirements.h"
#include "season/SeasonArchive.h"
#include "season/StaffYearEnd.h"
#include "season/Standings.h"
#include "season/YearEndEvaluationDlg.h"
#include "storage/NewLeague.h"

namespace {

// Turns a league at the end of its season into the same league at the start of the next, working
// on a copy. RollOverSeason checks the league, copies it and hands the copy to CSeasonRollover,
// whose Run calls the steps in a fixed order over shared blocks, one attached logic and one
// standings table. Steps up to NewYear find the finished season under the current year and as
// histories[0]; once InsertNewSeasonHistory has run it is histories[1]. Run returns an outcome,
// and only a rolled-over one makes the view adopt the copy.
constexpr const char* kLibraryTitle = "Unable to Load Library";
constexpr const char* kLibraryText = "Check to ensure there is adequate hard disk space available.";
constexpr const char* kArchiveTitle = "Data File Creation Error";
constexpr const char* kArchiveText = "Unable to create data files. Please restart system and/or reinstall game.";
constexpr const char* kLeagueSender = "Quorvane Football";

constexpr int kForeverYear = 2155;  // the networks' 999-year contract begins
constexpr int kForeverContract = 999;
constexpr int kLastRank = 51;  // ranks beyond get no draft slot
constexpr int kChampionshipWeek = 25;
constexpr int kStandingsWords = 13;

const char* const kCapChangesBody =
    "Sooner or later, we knew it would happen.\r\n\r\n"
    "We're just can't keep expecting the salary cap to increase as it has every year since the 1990s.\r\n\r\n"
    "So, when the networks offered us a 999-year television package, we jumped at the opportunity.\r\n\r\n"
    "The sad thing is, though, the salary cap will no longer rise each season. It will remain where it is "
    "forever.\r\n\r\n"
    "This brings a new challenge into the league - maintain your level of performance without the increases "
    "you've counted on since day one.\r\n";

// Team words of one season that the new season starts at 0.
struct WordRange {
    int first, last;
};
// Both ends are inclusive, so {1277, 1278} clears two words and the whole table 137 words per
// team. ClearTeamSeasons writes by these numbers, so they must follow the team record's layout.
constexpr WordRange kSeasonTeamWords[] = {
    {877, 939}, {1053, 1079}, {1090, 1097}, {1194, 1230}, {1277, 1278},
};

struct LibraryHolder {
    HMODULE lib = nullptr;
    ~LibraryHolder() {
        if (lib) FreeLibrary(lib);
    }
};

// A copy of the view's league to build the new season on.
void CopyLeague(const LeagueBlocks& view, LeagueBlocks& aside) {
    PrepareAside(view, aside);
    aside.CopyGame(view);
}

class CSeasonRollover {
public:
    // The name counts are members of the logic itself, and this logic starts fresh, so they are
    // taken from the view's logic. The services are held by reference and must outlive this
    // object.
    CSeasonRollover(LeagueBlocks& aside, const CLeagueLogic& viewLogic, const SeasonRolloverServices& services)
        : m_b(aside), m_services(services), m_standings(m_logic) {
        std::copy(std::begin(viewLogic.m_nFirstNameCount), std::end(viewLogic.m_nFirstNameCount),
                  m_logic.m_nFirstNameCount);
        std::copy(std::begin(viewLogic.m_nLastNameCount), std::end(viewLogic.m_nLastNameCount),
                  m_logic.m_nLastNameCount);
        m_logic.Attach(m_b);
    }

    SeasonRolloverOutcome Run();
    bool GmRecordsChanged() const { return m_gmRecordsChanged; }

private:
    // Returns false so that a step can pass it straight on, and gives the cursor back because
    // ArchiveSeason can fail while the wait cursor is on.
    bool Fail(SeasonRolloverOutcome& out, const char* title, const char* text) {
        out.failureTitle = title;
        out.failureText = text;
        Wait(false);
        return false;
    }
    void Wait(bool on) {
        if (m_waiting != on && m_services.waitCursor) m_services.waitCursor(on);
        m_waiting = on;
    }
    LeagueState& State() { return *m_b.state; }
    SeasonHistoryRecord& Newest() { return m_b.histories[0]; }
    void Mail(const std::string& sender, const std::string& subject, const std::string& body) {
        m_logic.ComposeMail(sender, subject, body);
        m_logic.PostMail();
    }

    bool LoadInstallFiles(SeasonRolloverOutcome& out);
    void CloseStandings();
    void ClearSeasonMarks();
    void DraftOrder();
    void OwnerGrace();
    void Evaluate();
    void OwnerPatience();
    void NewYear();
    void ClearTeamSeasons();
    void MoveDeadMoney();
    bool ArchiveSeason(SeasonRolloverOutcome& out);
    void SeasonMails();

    LeagueBlocks& m_b;
    const SeasonRolloverServices& m_services;
    // Must stay declared before m_standings, which is constructed from it: members are initialised
    // in declaration order.
    CLeagueLogic m_logic;
    CStandings m_standings;
    LibraryHolder m_firstNames, m_lastNames;
    ScheduleTemplate m_template;
    OwnerWarning m_warning;
    int m_teams = 32;
    bool m_newContract = false;
    int m_minimumRise = 0;
    bool m_gmRecordsChanged = false;
    bool m_waiting = false;
};

// Runs before the steps that change the copy. The year has not advanced yet, hence Year() + 1 for
// the new season's template and Year() for the archive of the finished one.
bool CSeasonRollover::LoadInstallFiles(SeasonRolloverOutcome& out) {
    const UniverseSettings& s = *m_b.settings;
    m_firstNames.lib = LoadLibraryA(s.Path(UniverseSettings::kFirstNameLibraryPath));
    if (m_firstNames.lib) m_lastNames.lib = LoadLibraryA(s.Path(UniverseSettings::kLastNameLibraryPath));
    if (!m_firstNames.lib || !m_lastNames.lib) return Fail(out, kLibraryTitle, kLibraryText);
    const TemplateFileResult t =
        LoadYearlyTemplate(s.Path(UniverseSettings::kInstallFolder), State().Year() + 1, m_template);
    if (!t.Ok()) return Fail(out, kTemplateMessageTitle, t.text);
    if (FinishedSeasonArchivePath(m_b, State().Year()).empty()) return Fail(out, kArchiveTitle, kArchiveText);
    return true;
}

// The final standings into the finished season: slot s holds place s mod 4 + 1 of division
// s div 4.
void CSeasonRollover::CloseStandings() {
    m_standings.m_nRegularSeason = 1;
    // The table computed here stays in m_standings and is used again by DraftOrder, Evaluate and
    // LayYearlySchedule, so this step comes first.
    m_standings.ComputeStandings();
    SeasonHistoryRecord& h = Newest();
    for (int s = 0; s < m_teams; ++s)
        for (int t = 0; t < m_teams; ++t) {
            const StandingsRecord& r = m_standings.m_table[t];
            // Slot 6, for example, takes the team in place 3 of division 1. A slot that no team
            // matches keeps what it held.
            if (r.DivisionNumber() != s / 4 || r.Place() != s % 4 + 1) continue;
            const int words[kStandingsWords] = {t,
                                                r.Wins(),
                                                r.Losses(),
                                                r.Ties(),
                                                r.Status(),
                                                r.PointsFor(),
                                                r.PointsAgainst(),
                                                r.ConferenceWins(),
                                                r.ConferenceLosses(),
                                                r.ConferenceTies(),
                                                r.DivisionWins(),
                                                r.DivisionLosses(),
                                                r.DivisionTies()};
            for (int k = 0; k < kStandingsWords; ++k) h.SetStandings(s, k, words[k]);
        }
}

void CSeasonRollover::ClearSeasonMarks() {
    State().SetPhase(kPhaseBeforeFreeAgency);
    m_logic.ClearMail();
    for (WeekPerformanceEntry& e : m_b.weekPerformances) e.Clear();
}

void CSeasonRollover::DraftOrder() {
    const int champion = Newest().Champion();
    if (champion >= 0 && champion < m_teams) {
        m_standings.m_table[champion].SetLeagueRank(kChampionRank);
        // The runner-up is found as the champion's opponent in the championship week, so this must
        // happen before LayYearlySchedule lays the new schedule over the old one.
        const int runnerUp = m_b.schedule[ScheduleEntry::Index(champion, kChampionshipWeek)].Opponent();
        if (runnerUp >= 0 && runnerUp < m_teams && runnerUp != champion)
            m_standings.m_table[runnerUp].SetLeagueRank(kRunnerUpRank);
    }
    int ranks[32] = {};
    for (int t = 0; t < m_teams; ++t) ranks[t] = m_standings.m_table[t].LeagueRank();
    SetDraftOrder(State(), ranks, m_teams);
}

void CSeasonRollover::OwnerGrace() {
    LeagueState& state = State();
    // The grace is worked out in the season the settings give as the first; in other years it
    // drops by one until it reaches 0.
    if (state.Year() != m_b.settings->FirstSeason(0)) {
        if (state.OwnerGrace() > 0) state.SetOwnerGrace(state.OwnerGrace() - 1);
        return;
    }
    const TeamRecord& user = m_b.teams[state.UserTeam()];
    int highest = 0;
    for (int t = 0; t < m_teams; ++t) highest = std::max(highest, static_cast<int>(m_b.teams[t].MarketFactor()));
    // With a highest market of 90 and the user's at 60 the grace is 30; a stadium plan of 1 lowers
    // it to 16, and a fan loyalty of 50 adds 10, giving 26. The floor of 0 applies before the
    // loyalty part is added.
    int grace = highest - user.MarketFactor();
    if (user.StadiumPlan() == 1) grace -= 14;
    state.SetOwnerGrace(std::max(0, grace) + (100 - user.FanLoyalty()) / 5);
}

void CSeasonRollover::Evaluate() {
    EvaluateGeneralManagers(m_logic, m_standings);
    const LeagueState& state = State();
    const int user = state.UserTeam();
    CYearEndEvaluationDlg dlg;
    const int city = m_b.teams[user].City();
    dlg.SetTeamText(city >= 0 && city < static_cast<int>(m_b.cityNames.size()) ? m_b.cityNames[city].c_str() : "",
                    m_b.settings->Nickname(user));
    dlg.m_nYear = state.Year();
    dlg.m_scores = StoredScores(Newest(), user);
    dlg.m_pColors = m_b.colours.get();
    // The rollover stops here until the dialog closes, which is why Run turns the wait cursor on
    // only afterwards.
    dlg.DoModal();

    Newest().SetUserEvaluation(Newest().Evaluation(user));
    const std::string date = m_services.today ? m_services.today() : GmRecordDate(std::time(nullptr));
    // Only the change is noted here; the file is written by RollOverSeason after the view has
    // adopted the season, so a later failed step leaves it untouched.
    m_gmRecordsChanged = UpdateGmRecords(*m_b.settings, m_b.histories.data(), static_cast<int>(m_b.histories.size()),
                                         state, *m_b.managerName, date);
}

void CSeasonRollover::OwnerPatience() {
    // Settled while the finished season is still the newest history. The warning is kept until the
    // end of Run, where SendOwnerMail uses it to tell whether the user is fired.
    SetOwnerThreshold(m_logic, CComputerManager(m_logic).ComputeTeamPrestige());
    m_warning = OwnerWarningLevel(m_b.histories.data(), static_cast<int>(m_b.histories.size()), State().UserTeam());
}

void CSeasonRollover::NewYear() {
    LeagueState& state = State();
    state.SetYear(state.Year() + 1);
    state.SetStage(kStageFirstExhibition);
    state.SetShopInquiries(0);
    // Read before the contract call, which recomputes the minimum from the new cap; the difference
    // goes into the New Season mail.
    const int oldMinimum = state.MinimumSalaryUnit();
    m_newContract = RenewTelevisionContract(state);
    m_minimumRise = state.MinimumSalaryUnit() - oldMinimum;
}

void CSeasonRollover::ClearTeamSeasons() {
    for (TeamRecord& team : m_b.teams)
        for (const WordRange& r : kSeasonTeamWords)
            for (int w = r.first; w <= r.last; ++w) team[w] = 0;
    // Runs after AgeCoaches, so a team whose coach has just retired counts as having none.
    FollowCoachDiscipline(m_logic);
}

void CSeasonRollover::MoveDeadMoney() {
    for (int t = 0; t < m_teams; ++t) {
        // Column 1 moves into column 0 before it is cleared; what column 0 held is dropped.
        State().SetDeadMoney(t, 0, State().DeadMoney(t, 1));
        State().SetDeadMoney(t, 1, 0);
    }
}

bool CSeasonRollover::ArchiveSeason(SeasonRolloverOutcome& out) {
    const int finished = State().Year() - 1;
    // The lines are archived while the retirees are still in the player table. Removing them
    // changes that table, so the logic is attached again before it counts the agents' clients.
    if (!ArchiveSeasonLines(m_b, FinishedSeasonArchivePath(m_b, finished), m_logic))
        return Fail(out, kArchiveTitle, kArchiveText);
    LinkArchivedSeason(m_b, finished);
    RemoveRetiredPlayers(m_b);
    m_logic.Attach(m_b);
    // The agents' client counts and ranks are taken from the table the new season keeps: counted
    // any earlier, the players retiring this year would still be among their clients.
    m_logic.CountAgentClients();
    return true;
}

void CSeasonRollover::SeasonMails() {
    const LeagueState& state = State();
    if (state.Year() == kForeverYear) Mail(kLeagueSender, "Cap Changes", kCapChangesBody);
    State().SetPhase(kPhaseStaffHiring);
    State().SetSubStage(1);
    // RenewTelevisionContract has already used up one season, so 1 is added back: a contract drawn
    // for 6 years stands at 5 here. The cap and its growth are kept in $100,000 units and the
    // minimum in $10,000 units, hence the factor 10: a cap of 711 is passed as 7110 and reads
    // $71,100,000.
    Mail(kLeagueSender, "New Season",
         NewSeasonMailBody(state.Year(), m_newContract, state.CapGrowthSeasons() + 1, 10 * state.CapGrowthIncrease(),
                           10 * state.SalaryCap(), m_minimumRise, state.MinimumSalaryUnit()));
    SendHallOfFameMail(m_logic, m_b.hallOfFame.data(), static_cast<int>(m_b.hallOfFame.size()));
}

SeasonRolloverOutcome CSeasonRollover::Run() {
    SeasonRolloverOutcome out;
    m_teams = std::clamp(static_cast<int>(State().TeamCount()), 1, 32);
    if (!LoadInstallFiles(out)) return out;

    CloseStandings();
    ClearSeasonMarks();
    DraftOrder();
    ComputeFranchiseValues(m_logic);
    OwnerGrace();
    WriteBalanceSheets(m_logic);
    Evaluate();
    Wait(true);
    OwnerPatience();

    NewYear();
    RunSeasonEndBusiness(m_logic);
    if (m_services.updateCityMarkets) m_services.updateCityMarkets(m_logic, 1);
    for (int i = 0; i < LeagueState::kTransactions; ++i) State().Transaction(i).Clear();
    // Each team gets its own draw and the value stops at 0: 50 less a draw of 65 gives 0.
    for (int t = 0; t < m_teams; ++t)
        State().SetRequiredTradeValue(t,
                                      std::max(0, State().RequiredTradeValue(t) - CLeagueLogic::RandomRange(20, 80)));
    // Must come before AgeCoaches, which may retire the winner and take him off his team, and
    // before the new history is inserted, because it writes into histories[0].
    RecordCoachOfYear(m_logic, m_firstNames.lib, m_lastNames.lib);
    AgeCoaches(m_b, m_logic);
    AgeScouts(m_b, m_logic);
    ReplaceOldAgents(m_logic);
    ClearTeamSeasons();
    m_b.InsertNewSeasonHistory();
    m_logic.Attach(m_b);
    MoveDeadMoney();
    LayYearlySchedule(m_template, m_standings, m_teams, State().Year(), m_b.schedule.data());

    // Retirees are decided and settled here but stay in the player table until ArchiveSeason
    // removes them, so the Hall of Fame election and the archive still find them there.
    DecideRetirements(m_logic);
    const int legend = SettleRetireesAndContracts(m_logic);
    RecordLegend(m_logic, legend, m_b.histories[1]);
    ElectHallOfFame(m_b, m_logic);
    if (!ArchiveSeason(out)) return out;

    out.rolledOver = true;
    out.fired = SendOwnerMail(m_logic, m_warning);
    // A fired user gets neither the season's mails nor an autosave, and SeasonMails does not move
    // the league on to staff hiring. The rollover still counts as done, so the view adopts it.
    if (!out.fired) {
        SeasonMails();
        out.saveWanted = m_b.settings->AutoSave() == 1;
    }
    Wait(false);
    return out;
}

}  // namespace

std::string SeasonMoneyText(int amount) {
    // The remainder is two digits in front of the last four zeros, so it needs padding after
    // millions: 7105 splits into 71 and 5 and gives $71,050,000, where an unpadded 5 would give
    // $71,50,000.
    const int millions = amount / 100, rest = amount % 100;
    std::string text = "$";
    if (millions > 0) text += std::to_string(millions) + ",";
    if (millions <= 0 && rest == 0) return text + "0";
    if (millions > 0 && rest < 10) text += "0";
    return text + std::to_string(rest) + "0,000";
}

std::string NewSeasonMailBody(int year, bool newContract, int contractYears, int capRise, int cap, int minimumRise,
                              int minimum) {
    std::string body = "Welcome to the " + std::to_string(year) + " season.\r\n\r\n";
    if (newContract)
        body += "We've signed a new " + std::to_string(contractYears) + "-year television contract!\r\n\r\n" +
            "The salary cap will rise " + SeasonMoneyText(capRise) +
            " each year over the life of the contract.\r\n\r\n" + "This year, it increased ";
    else body += "The salary cap has risen " + SeasonMoneyText(capRise);
    body += " to " + SeasonMoneyText(cap) + ".\r\n\r\n";
    // The minimum can stand still while the cap grows, because it is the cap divided by 30 without
    // the fraction: caps of 690 and 718 both give 23.
    if (minimumRise < 1) body += "The league's minimum salary remains at ";
    else body += "The league's minimum salary has risen " + SeasonMoneyText(minimumRise) + " to ";
    return body + SeasonMoneyText(minimum) + ".\r\n\r\n";
}

// Call it once per season, after the year has advanced: each call raises the cap and uses up one
// contract season.
bool RenewTelevisionContract(LeagueState& state) {
    bool signedNew = false;
    // In its year the forever contract replaces whatever contract is running. Should its 999
    // seasons run out, the second condition signs another like it, and the nonzero count then
    // keeps the ordinary draw below from replacing it.
    if (state.Year() == kForeverYear || (state.CapGrowthSeasons() == 0 && state.Year() > 3000)) {
        state.SetCapGrowthSeasons(kForeverContract);
        state.SetCapGrowthIncrease(0);
        signedNew = true;
    }
    if (state.CapGrowthSeasons() == 0) {
        state.SetCapGrowthSeasons(CLeagueLogic::RandomRange(4, 8));
        state.SetCapGrowthIncrease(CLeagueLogic::RandomRange(28, 80));
        signedNew = true;
    }
    state.SetSalaryCap(state.SalaryCap() + state.CapGrowthIncrease());
    state.SetCapGrowthSeasons(state.CapGrowthSeasons() - 1);
    state.SetMinimumSalaryUnit(state.SalaryCap() / 30);
    return signedNew;
}

void SetDraftOrder(LeagueState& state, const int* ranks, int teams) {
    // Slots fill from rank `teams` down to 1, then from `teams` + 1 upward, so ranks above the
    // team count draft last. With 32 teams, rank 32 takes slot 0. Teams sharing a rank go in team
    // order, and nothing is written past slot 31.
    int slot = 0;
    auto take = [&](int rank) {
        for (int t = 0; t < teams && slot < 32; ++t) {
            if (ranks[t] != rank) continue;
            for (int r = 0; r < LeagueState::kRounds; ++r) state.SetDraftOrder(r, slot, t);
            ++slot;
        }
    };
    for (int rank = teams; rank >= 1; --rank) take(rank);
    for (int rank = teams + 1; rank <= kLastRank; ++rank) take(rank);
}

SeasonRolloverOutcome RollOverSeason(LeagueBlocks& view, const CLeagueLogic& viewLogic,
                                     const SeasonRolloverServices& services) {
    SeasonRolloverOutcome out;
    // These checks cover the indexing in Run, which reads histories[0] and up to 32 teams with
    // their scheduled weeks without testing the sizes again.
    if (!view.LeagueLoaded() || view.state->Phase() != kPhaseEndSeason || view.histories.empty() ||
        view.teams.size() < 32 || view.schedule.size() < 32 * ScheduleEntry::kWeeks) {
        out.failureTitle = "End Season";
        out.failureText = "The season cannot be ended yet.";
        return out;
    }
    LeagueBlocks aside;
    CopyLeague(view, aside);
    CSeasonRollover rollover(aside, viewLogic, services);
    out = rollover.Run();
    if (!out.rolledOver) return out;
    AdoptNewLeague(view, aside);
    if (rollover.GmRecordsChanged()) {
        CLeagueLogic writer;
        writer.Attach(view);
        writer.WriteGmRecordsFile();
    }
    return out;
}
