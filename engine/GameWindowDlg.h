#pragma once
// The game window: holds the whole state of one game. The engine's routines are its member
// functions, one rule family per source file (GameFlow.cpp, Clock.cpp, RunPlays.cpp, ...).
// The window's screen side (timer, paint, buttons: CWatchedGameDlg) lives in the game-day
// library and reaches the engine's stops through CGameWindowHooks; a quick game never has one.
#include <climits>
#include <cstdio>

#include "engine/GameState.h"
#include "engine/GameWindowHooks.h"
#include "engine/RatedSlot.h"
#include "league/InstallRecords.h"
#include "league/LeagueCounts.h"
#include "league/LeagueLogic.h"
#include "league/LeagueState.h"
#include "league/PlayerRecord.h"
#include "league/StaffRecords.h"
#include "league/TeamRecord.h"
#include "league/TextSlot.h"

struct LeagueBlocks;
struct RecordBook;
struct RunWork;
struct WeekPerformanceEntry;

class CGameWindowDlg {
public:
    CGameWindowDlg();
    virtual ~CGameWindowDlg();
    CGameWindowDlg(const CGameWindowDlg&) = delete;
    CGameWindowDlg& operator=(const CGameWindowDlg&) = delete;

    // Binds the window and its rules object to the league's blocks: the one place a block the
    // game reads is handed over.
    void Attach(LeagueBlocks& blocks);

    // ---- League data (bound by Attach, or set by hand for a game made up in code; never
    // owned) ----
    LeagueState* m_pLeagueState = nullptr;
    UniverseSettings* m_pUniverseSettings = nullptr;
    LeagueCounts* m_pLeagueCounts = nullptr;
    ColorScheme* m_pColorScheme = nullptr;
    PlayerRecord* m_pPlayers = nullptr;
    QuarterbackRecord* m_pQuarterbacks = nullptr;
    PlayerSeasonLine* m_pSeasonLines = nullptr;
    SeasonHistoryRecord* m_pSeasonHistories = nullptr;
    TeamRecord* m_pTeams = nullptr;
    LastNameSlot* m_pLastNames = nullptr;
    FirstNameSlot* m_pFirstNames = nullptr;
    ScheduleEntry* m_pSchedule = nullptr;
    ScoutRecord* m_pScouts = nullptr;
    CoachRecord* m_pCoaches = nullptr;
    InjuryType* m_pInjuryTypes = nullptr;
    CityRecord* m_pCities = nullptr;
    RecordBook* m_pRecordBook[7] = {};
    WeekPerformanceEntry* m_pWeekPerformance = nullptr;
    PlayCall* m_pPlayCalls = nullptr;

    CLeagueLogic m_logic;
    CGameWindowHooks* m_hooks = nullptr;  // null: the no-op hooks of a quick game

    // ---- Set-up members ----
    int m_timerMs = 1000;
    int m_watched = 0;
    int m_sideCoach[2] = {};
    int m_sideTeam[2] = {};
    char m_sideName[2][30] = {};
    char m_sideAbbrev[2][5] = {};
    char m_sideNickname[2][30] = {};
    char m_location[80] = {};
    char m_weekLabel[82] = {};
    int m_writeLog = 0, m_writeBox = 0;
    int m_logNumber = 0, m_boxNumber = 0;
    GameRosterEntry m_roster[92] = {};
    int m_depth[2][84] = {};
    // Game-day figures, 19 words in the caller's order.
    int m_totalAttendance = 0;
    int m_gameDayUnused0 = 0;
    int m_seatTiers[6][2] = {};
    int m_gameDayUnused1[2] = {};
    int m_temperature = 60;
    int m_weather = 0;
    int m_totalCapacity = 0;
    int m_neutralSite = 0;

    // ---- Results ----
    int m_score[2] = {};
    int m_exitRequested = 0;
    int m_gameMvp = -1;
    char m_logNumberText[10] = {};
    char m_boxNumberText[10] = {};

    // ---- Situation ----
    int m_period = 1;
    int m_periodPoints[2][11] = {};
    int m_timeOuts[2] = {3, 3};
    int m_minutes = 15, m_seconds = 0;
    int m_down = 1, m_toGo = 10;
    int m_ballSpot = 0, m_foulSpot = 0;
    int m_possession = 0;
    int m_tossSide = 0;

    // ---- Play call ----
    int m_passCall = 0, m_playType = 0, m_formation = 0, m_strengthRight = 0;
    int m_finesseRunPercent = 0, m_finesseRun = 0, m_obviousPass = 0;
    int m_runPercent = 0, m_goForItPercent = 0, m_fullbackRunPercent = 0, m_reversePercent = 0;
    int m_playKind = 0, m_kickoffPending = 0, m_hurryUp = 0, m_shotgun = 0;
    // Defensive call.
    int m_fourThreeFront = 1, m_personnel = 0, m_coverage = 0, m_defensiveEmphasis = 0;
    int m_runAggressive = 0, m_passAggressive = 0;
    int m_blitzer[10] = {};
    int m_blitzCount = 0, m_doubleTeam = 0, m_doubleTeamSlot = 0;
    int m_defenseRead = 0;
    int m_coachingEdge[2] = {};

    // ---- Clock control ----
    int m_pendingRunoff = 0;
    int m_timeOutWanted[2] = {};
    int m_applyingRunoff = 0, m_clockEvent = 0, m_clockStopped = 0, m_untimedDown = 0;
    // 1 while the clock shows the 0:01 an untimed down put back: that second is no game time,
    // so the play that runs it off charges it to nobody's time of possession.
    int m_untimedSecond = 0;
    int m_homeEdge = 7;

    // ---- Drive chart ----
    static constexpr int kMaxDrives = 60;
    int m_driveCount[2] = {};
    int m_drives[kMaxDrives][10][2] = {};
    int m_driveResult = 12, m_driveSide = 0, m_drivePlays = 0, m_driveYards = 0;
    int m_redZoneVisited = 0;

    // ---- Per-play blocks and flags ----
    RunResult m_runResult = {};
    PassResult m_passResult = {};
    KickoffResult m_kickoffResult = {};
    OnsideKickResult m_onsideResult = {};
    PuntResult m_puntResult = {};
    FieldGoalResult m_fieldGoalResult = {};
    PendingPenalty m_pendingPenalty = {};
    int m_seriesMark = 0;
    int m_penaltyPending = 0;
    int m_coldGame = 0, m_hotGame = 0, m_rainGame = 0, m_stormGame = 0, m_snowGame = 0;
    int m_coldEffect = 0, m_heatEffect = 0, m_rainEffect = 0, m_windEffect = 0, m_snowEffect = 0;
    int m_defensePrepared = 0, m_keyLevel = 0, m_likelyTackler = 0;
    int m_fakeKick = 0, m_expectOnside = 0, m_onsideOutOfBounds = 0, m_throwAwayForSafety = 0;
    int m_kickedOff = 0;
    int m_keyBlockerIndex = 0;  // blocker index 0-6 of the last run's key blocker

    // ---- User play calling ----
    int m_userCallsPlays = 0, m_userTeamIsSide0 = 0, m_userTeamIsSide1 = 0;
    int m_waitingForCall = 0, m_userCallPending = 0, m_userTryPending = 0;
    int m_userCallThisPlay = 0, m_userCalledOffense = 0, m_userCalledDefense = 0;
    int m_callRunner = 1;  // the user's ball carrier: offensive lineup slot 0-5
    int m_userKickType = 0, m_userReturnType = 0;  // 0 deep kick / normal return, 1 onside
    // The user's last own calls, offered again by the next screen: zero at kickoff, so the first
    // offence opens on the I-formation, a run, strength left, huddle; the first defence on
    // regular personnel, run emphasis, no blitz, loose man-to-man.
    int m_lastUserFormation = 0, m_lastUserPassCall = 0, m_lastUserPlayType = 0;
    int m_lastUserHurryUp = 0, m_lastUserStrength = 0;
    int m_lastUserSkillPlayers[6] = {-1, -1, -1, -1, -1, -1};  // offensive lineup slots 0-5
    int m_lastUserBlitzCount = 0, m_lastUserPersonnel = 0, m_lastUserCoverage = 0;
    int m_lastUserDoubleTeam = 0, m_lastUserDoubleTeamSlot = 0;
    int m_lastUserRunAggressive = 0, m_lastUserPassAggressive = 0, m_lastUserEmphasis = 0;

    // ---- Rating modifiers ----
    int m_unitChemistry[2][6] = {};
    int m_firstSnapPending[2] = {1, 1};
    int m_firstSnapTaken[2] = {};
    int m_firstSnapQuarterback[2] = {-1, -1};

    // ---- Playing time ----
    int m_starterShare = 82, m_backupShare = 35;
    int m_offenseFatigueLimit = 1, m_defenseFatigueLimit = 1;
    int m_trailed[2] = {};
    int m_quarterbackFlags[2][3] = {};

    // ---- Usage counters (read by the defensive read) ----
    int m_runDirectionUses[2][8] = {};
    int m_finesseOutsideRuns[2] = {}, m_finesseInsideRuns[2] = {};
    int m_formationUses[2][18] = {};
    int m_passDistanceUses[2][8] = {};
    int m_backPasses[2] = {};
    int m_rushByDirection[2][4][2] = {};  // side, left/middle/right/none, rushes/yards
    int m_passByDistance[2][8][3] = {};

    // ---- Lineups and totals ----
    int m_offenseLineup[11] = {};
    int m_defenseLineup[11] = {};
    int m_totals[2][24] = {};

    // ---- Text buffers (appends are bounded; an over-long text is cut, never overrun) ----
    // True while somebody reads the game's play-by-play: a watched window shows it, the log
    // writes it. The window sets it when it starts; a quick game with no log builds no
    // play-by-play (the box score's scoring lines are built while it is written). The draws
    // that choose the words are made either way, so that the game is the same game with or
    // without its text.
    bool m_buildText = true;
    // True while the window shows the play text and the scoreboard messages: a watched game.
    // The files take neither, so a game that only writes them builds neither.
    bool m_showText = true;
    char m_playText[1000] = {};
    char m_logLine[500] = {};
    char m_introText[500] = {};
    char m_logPath[256] = {};
    char m_boxPath[256] = {};
    char m_marqueeHead[40] = {};
    char m_marqueeBody[40] = {};
    char m_penaltyText[260] = {};
    char m_marqueeLine[31] = {};
    std::FILE* m_logFile = nullptr;
    std::FILE* m_boxFile = nullptr;

    // ---- Window control ----
    int m_phase = 0, m_gameFinished = 0, m_paused = 0, m_introPending = 1;
    int m_stadiumPicture = 0, m_marqueeShown = 0;
    int m_scoreboardColor[18] = {};
    int m_overtimePeriodsPlayed = 0;
    int m_playsThisPeriod = 0;

    // ---- What the lineup, call and injury rules work out once a game ----
    // Each holds still while a game is played; ResetGameState drops them all.
    // Each side's dressed entries by position group, as bits of the side's 46 entries (bit i:
    // entry 46 * side + i), for the substitute pickers: taken on first use in a game.
    std::uint64_t m_groupEntries[2][17] = {};
    bool m_groupEntriesTaken = false;
    // Each side's entries the pickers found started, as bits: a started mark is only ever set
    // while a game is played, so a man found started once is passed over without a look.
    std::uint64_t m_startedEntries[2] = {};
    // ---- The lineup rules' reading of each side's depth chart (Lineups.cpp, PlayingTime.cpp) ----
    // A role's player, his endurance terms and where his condition and on-field mark live, kept
    // with the chart word they were read from and read again when that word changes (the watched
    // game's screens edit the chart between plays). A player's endurance holds through a game.
    // Every role is unread when the group entries are taken, at the first unit or substitute
    // chosen in a game.
    static constexpr int kLineupRoleUnread = -0x7fffffff;
    static constexpr std::int32_t kNobodysCondition = INT32_MIN;  // never above a fatigue limit
    struct LineupRole {
        int depth = kLineupRoleUnread;  // the chart word read
        int entry = -1;  // Depth(side, role)
        int bonus = 0;  // EnduranceBonus(entry)
        int backEndurance = (0 - 375) / 7;  // his endurance above 375 in sevenths, as the back slot reads it
        const std::int32_t* condition = &kNobodysCondition;  // his roster word
        std::uint8_t* onField = nullptr;  // his mark (see OnField); null for nobody, who is never fresh
    };
    LineupRole m_lineupRoles[2][84] = {};
    LineupRole m_entryRoles[92] = {};  // each entry as read for a role (entry -1: not yet)
    // The defence's slot rules of a front, package and down as a side last worked them out
    // (Lineups.cpp): each starter's share of the plays, and his chart word, entry, condition and
    // on-field mark as his role reads them. Kept while the starters' share and the team's
    // defensive playing-time words hold, a slot's own part while its starter's chart word holds;
    // forgotten when the group entries are taken.
    struct KeptDefensiveSlot {
        const std::int32_t* condition;
        std::uint8_t* onField;
        int share, word, entry;
    };
    struct KeptDefensivePlan {
        int starterShare = INT_MIN;  // INT_MIN: not worked out
        const std::int32_t* teamWords = nullptr;
        std::int32_t playingTime[12] = {};  // the team's words PlayingTime(11-22)
        KeptDefensiveSlot slots[11] = {};
    };
    KeptDefensivePlan m_keptDefensivePlans[2][24] = {};
    void TakeLineupFacts();  // the group entries, and every role and entry unread
    // An entry as a role's player is read, once a game; depth unread. Nobody for no entry.
    const LineupRole& LineupEntry(int entry);
    // What RandomRange(0, 99) makes of a draw of 0-32767, min(99, draw * 100 / 32767), by one
    // multiply in place of the range's division and clamps: the slot rules take some twenty a play.
    static int PercentOfDraw(int draw) {
        return static_cast<int>((static_cast<std::uint64_t>(draw) * 819225u) >> 28);
    }
    // The computer's formation odds of each side by run-percent band, running totals of the
    // formations its passer may line up in; worked out again when the passer changes.
    struct FormationOdds {
        int passer = -2;  // the player and team they were worked out for; passer -2: none yet
        int team = -1;
        int total = 0;
        int runningTotal[18] = {};
    };
    FormationOdds m_formationOdds[2][6] = {};
    // At least the largest injury word of the game's players; -1 until worked out. An injury (the
    // one place a game changes a player record) raises it to the hurt man's new word if larger.
    int m_injuryWordBound = -1;
    int LargestInjuryWord() const;

    // ==== Window ====
    virtual int OnInitDialog();
    void PlayQuickGame();
    void ResetGameState();
    // Hands the rules object every block the window holds (for a window bound by hand; after
    // Attach the two already agree).
    void CopyPointersToLogic();

    // ==== Game flow ====
    void CoinToss();
    void AdvancePeriod();
    void BeginPeriod();
    void RunPlay();
    void ContinueScrimmageAfterCall();
    void ContinueKickoffAfterCall();
    void SetUpSafetyKick();
    void SetUpKickoff();
    void FinishPlay();  // time-out report, participation, injuries, end of period
    bool UserCallsPlaysNow() const;
    void CheckEndOfPeriod();

    // ==== Tries ====
    int ComputerGoesForTwo();
    void RunConversion();
    void ContinueConversionAfterCall();

    // ==== Clock and drives ====
    void RunClock(int seconds);
    void ReportTimeOut();
    void TrackDrive();
    void CloseDrive();
    void FormatPlayHeader();
    void FormatPeriodClock(char* out) const;  // at least 11 characters
    void FormatGameClock(char* out) const;  // at least 9 characters
    void FormatFieldSpot(int spot, char* out) const;  // at least 6 characters

    // ==== Effective ratings ====
    // The rating facts of a roster entry, taken on first use in a game (see EntryFacts).
    const EntryFacts& Facts(int entry) const {
        return ValidEntry(entry) && m_facts[entry].taken ? m_facts[entry] : TakeFacts(entry);
    }
    void ForgetFacts();  // all entries: the game starts, or the records changed under it
    // Inline: the plays ask for thousands of ratings a game.
    int GetEffectiveRating(int row, int slot, int attribute) { return RateSlot(row, slot).Rate(attribute); }
    RatedSlot RateSlot(int row, int slot) const {  // row 0 offence, 1 defence; slot 0-10
        RatedSlot r;
        if (row < 0 || row > 1 || slot < 0 || slot > 10) return r;
        const int e = row == 0 ? m_offenseLineup[slot] : m_defenseLineup[slot];
        if (!ValidEntry(e)) return r;
        EntryFacts& f = m_facts[e];
        if (!f.taken) TakeFacts(e);
        if (!f.player) return r;
        r.facts = &f;
        const int side = m_possession == row ? 0 : 1;
        const int chem = f.unit >= 0 ? m_unitChemistry[side][f.unit] : 0;
        r.sideTerms = (side == 0 ? m_homeEdge : -m_homeEdge) + m_coachingEdge[side] + chem;
        if (f.quarterback && m_period == 4 && m_score[side] < m_score[1 - side]) r.comeback = 2 * f.quarterback[13];
        return r;
    }
    // The eleven slots of a row rated at once: the side's terms are worked out once, and each
    // player's facts are set to them, so that his EntryFacts::Rated gives what RateSlot would
    // until the score, the lineup or the quarter moves. An empty slot, or a player without a
    // record, has the facts of nobody. Gives the row's summed talent (they bring none).
    int RateLineup(int row, EntryFacts* out[11]) const;
    // The edge of the offence's summed talent over the defence's.
    static int TalentEdge(int offenceTalent, int defenceTalent);
    int ComputeCoverageEdge();
    int ComputeSpecialTeamsEdge(int row);
    void ComputeUnitChemistry();
    void MarkGameParticipants();
    void MarkChanged(const int* lineup, int* marked, unsigned changed);  // bit s: slot s
    void MarkScrimmageParticipants();

    // ==== Run plays ====
    void ResolveRun();
    // The steps of ResolveRun, in the order of their draws; the bool steps are true when the
    // play ends there.
    void RateRunDefenders(RunWork& w);
    void RateRunBlockers(RunWork& w);
    void ChooseBallCarrier(RunWork& w);
    void KeyOnCarrier(RunWork& w);
    void RateBallCarrier(RunWork& w);
    void ScoreRunBlocking(RunWork& w);
    void ScoreRunDefence(RunWork& w);
    void CarrierAndLineTerms(RunWork& w);
    void DrawRunDefenders(RunWork& w);
    void RoomToRun(RunWork& w);
    void FormationAndCallTerms(RunWork& w);
    void RunContests(RunWork& w);
    void RunMeanAndSpread(RunWork& w);
    bool DrawRunPenalty(RunWork& w);
    void DrawRunYards(RunWork& w);
    bool SettleGoalLines(RunWork& w);
    bool DrawRunFumble(RunWork& w);
    void PlayRun();
    void ExecuteRunPlay();
    void ResumeRunAfterPenalty();
    void ApplyRunResult();

    // ==== Injuries ====
    void CheckInjuries();

    // ==== Penalties ====
    void AssessPenalty(int side, int code);
    int GetPenaltyClass(int code) const;
    void StagePendingPenalty(int kind);
    void DecidePenalty(int kind);
    void PrintPenaltyDecision(int decision);
    void EnforcePenalty();
    bool PenaltyBranch(int kind);  // false when the engine stopped for the user's choice
    void FinishAfterPenaltyChoice();
    int* PenaltyWord(int kind);
    int SnapSide(int kind) const;

    // ==== Situations and the computer's offensive call ====
    int GetOffensiveSituation();
    int GetDefensiveSituation();
    // The tendency and the play type of a situation the caller has already classified.
    int LookUpOffensiveTendency(int situation);
    void CallOffensivePlay();
    void ChooseFormation();
    void ChooseRunType();
    void ChoosePassType();
    void ChooseRunType(int situation);
    void ChoosePassType(int situation);
    char* LogOffensiveCall();

    // ==== Playing time and substitutes ====
    void SetPlayingTimePolicy();
    void ApplyQuarterbackPolicy();
    int EnduranceBonus(int entry) const { return Facts(entry).enduranceBonus; }  // 0-30
    int PickBackSubstitute();
    int PickReceiverSubstitute();
    int PickReturnerSubstitute();
    int PickLinemanSubstitute();
    int PickPunter();
    int PickKicker();
    int PickDefensiveLineSubstitute();
    int PickLinebackerSubstitute();
    int PickDefensiveBackSubstitute();
    int CurrentPasser();

    // ==== Lineups and calls ====
    void AssignOffensivePersonnel();
    void AssignOffense();
    void AssignDefenders();
    void AssignDefensivePersonnel();
    void CallDefensivePlay();
    void CompleteUserDefense();
    void DrawBlitzers(int count);
    void ComputeDefensiveRead();
    void ApplyOffensiveCoaching();
    char* LogDefensiveCall();

    // ==== Special teams ====
    void AssignPuntUnit();
    void AssignFieldGoalUnit();
    void AssignKickoffUnit();
    void AssignKickReturnUnit();
    void AssignPuntReturnUnit();

    // ==== Passing plays and kicks (built separately) ====
    void ExecutePassPlay();
    void ResolvePass();
    void ExecutePunt();
    void ExecuteFieldGoal();
    void ExecuteKickoff();
    void ResumePassAfterPenalty();
    void ResumePuntAfterPenalty();
    void ResumeFieldGoalAfterPenalty();
    void ResumeKickoffAfterPenalty();
    void ResumeOnsideKickAfterPenalty();

    // Passing plays and kicks
    int m_passDepthClass = 0;  // depth class 0-4 of the last throw
    // The user's pass call (written by the play-calling screens): receivers are offensive
    // lineup slots 1-5, routes 1 curl, 2 crossing, 3 out, 4 slant/post, 5 fly (0 none).
    int m_callPrimaryReceiver = 0, m_callPrimaryRoute = 0;
    int m_callSecondaryReceiver = 0, m_callSecondaryPassType = 0, m_callSecondaryRoute = 0;
    void PlayPass();
    void ApplyPassResult();
    void PlayKickoff();
    void ApplyKickoffResult();
    void ExecuteOnsideKick();
    void PlayOnsideKick();
    void ApplyOnsideKickResult();
    void PlayPunt();
    void ApplyPuntResult();
    void PlayFieldGoal();
    void ApplyFieldGoalResult();
    // Headless modal run: a quick game (m_watched 0) is played to its end before this returns.
    int DoModal() { return OnInitDialog(); }
    // End of passing plays and kicks

    // ==== Record access (the one place that knows the league's record layouts) ====
    // The readers the plays call hundreds of times are defined inline here; each keeps its
    // range check, since player and team numbers come from the league's data.
    bool ValidPlayer(int player) const { return m_pPlayers && player >= 0 && player < PlayerCount(); }
    int PW(int player, int word) const { return ValidPlayer(player) ? m_pPlayers[player].w[word] : 0; }
    void SetPW(int player, int word, int value);
    int QW(int player, int word) const;  // his quarterback record's word; -1 without one
    bool HasQuarterbackRecord(int player) const;
    int TW(int team, int word) const { return m_pTeams && team >= 0 ? m_pTeams[team].w[word] : 0; }
    // A team's words to read in place, as TW reads them: without a team record every word reads 0.
    static constexpr std::int32_t kNoTeamWords[TeamRecord::kWords] = {};
    const std::int32_t* TeamWords(int team) const { return m_pTeams && team >= 0 ? m_pTeams[team].w : kNoTeamWords; }
    int CW(int coach, int word) const;
    int IW(int type, int word) const;  // injury types numbered from 1
    int InjuryTypeCount() const;
    int PlayerCount() const { return m_pLeagueCounts ? m_pLeagueCounts->w[1] : 0; }
    int SeasonStage() const;
    int UserTeam() const;
    int ChemistryOption() const;
    const char* LastName(int player, char* out) const;  // out: at least 21 characters
    const char* FirstName(int player, char* out) const;  // out: at least 19 characters
    int PlayingCondition(int player) const { return m_logic.PlayingCondition(player); }
    int FindUnitLeader(int team, int group) const;
    int PlayerCompatibility(int a, int b) const;

    // ==== Roster helpers ====
    static bool ValidEntry(int e) { return e >= 0 && e < 92; }
    GameRosterEntry& Entry(int e);  // an invalid entry reads and writes a scratch record
    int EntrySide(int e) const { return e >= 46 ? 1 : 0; }
    int Depth(int side, int role) const {  // -1 unless the role holds a dressed player of the side
        if (role < 0 || role >= 84) return -1;
        int e = m_depth[side][role];
        return ValidEntry(e) && EntrySide(e) == side && m_roster[e][kPlayer] >= 0 ? e : -1;
    }
    int Condition(int e) const { return ValidEntry(e) && m_roster[e][kPlayer] >= 0 ? m_roster[e][kCondition] : 0; }
    int Group(int e) const { return ValidEntry(e) ? m_roster[e][kPositionGroup] : 0; }
    int Position(int e) const { return ValidEntry(e) ? m_roster[e][kPosition] : 0; }
    // Who is on the field for the play being set up, by entry: a side's marks are set as its
    // unit is chosen and wiped together when the next unit of that side is chosen.
    int OnField(int e) const { return ValidEntry(e) ? m_onField[e] : 0; }
    void SetOnField(int e) {
        if (ValidEntry(e)) m_onField[e] = 1;
    }
    void ClearOnField(int side) { std::memset(m_onField + (side == 1 ? 46 : 0), 0, 46); }
    // The side's entries off the field, as bits of its 46 entries (bit i: entry 46 * side + i),
    // for the substitute pickers to walk only the men they may place.
    std::uint64_t OffFieldBits(int side) const {
        const std::uint8_t* m = m_onField + (side == 1 ? 46 : 0);
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        auto off = [m, zero](int at) -> std::uint64_t {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + at));
            return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, zero)));
        };
        return off(0) | off(16) << 16 | off(30) << 30;  // the last sixteen overlap two
#else
        std::uint64_t bits = 0;
        for (int i = 0; i < 46; ++i) bits |= std::uint64_t{m[i] == 0} << i;
        return bits;
#endif
    }
    // The marks are kept off the roster while a game is played; when it ends, each entry's
    // on-field word takes its mark from the last play.
    void MarkLastPlayOnField();
    int DefenseTeam() const { return m_sideTeam[1 - m_possession]; }
    int OffenseTeam() const { return m_sideTeam[m_possession]; }
    int GoalDistance() const { return m_possession == 0 ? m_ballSpot : 100 - m_ballSpot; }
    // The yards to go as the coaches' tables bucket them: 0 short of 3, 1 to 7, 2 to 10, 3 beyond.
    // Counted, not tested in turn: the distance changes from play to play.
    static int DistanceBucket(int toGo) { return (toGo >= 3) + (toGo >= 8) + (toGo >= 11); }

    // ==== Text helpers ====
    static void AppendText(char* buf, size_t size, const char* text);
    static void AppendInt(char* buf, size_t size, int value);
    static void SetText(char* buf, size_t size, const char* text);
    void AppendTag(char* buf, size_t size, int side, int entry) const;
    void WriteLogLine();  // the play-by-play file, then empties m_logLine
    void WriteBoxLine(const char* line);
    void AppendYards(char* buf, size_t size, int yards);

    // ---- Post-game work (defined by the game-day library) ----
    void ChooseGameMvp();
    void UpdateLeagueAfterGame();
    void AwardPositionExperience();
    void WriteBoxScore();
    void WriteBoxScoreBreakdowns();
    // ---- End of post-game work ----

    // Hooks.
    CGameWindowHooks& Hooks();

private:
    std::uint8_t m_onField[92] = {};  // 1: the entry is on the field (see OnField)
    GameRosterEntry m_scratch = {};
    mutable EntryFacts m_facts[92];
    const EntryFacts& TakeFacts(int entry) const;
    // ---- The lineup raters' view of the facts (EffectiveRatings.cpp) ----
    // Each entry's facts once RateLineup has taken them, for it to read with one test: null
    // until then, the facts of nobody for an entry without a player. Dropped wherever the facts
    // are (ForgetFacts, an injury).
    mutable EntryFacts* m_takenFacts[92] = {};
    // ---- Play-resolution caches ----
    // The lineups whose players were last marked as having appeared: the marks are asked for
    // several times a play and only ever set, so the same lineups need no second pass.
    int m_markedLineups[2][11] = {};
    bool m_lineupsMarked = false;  // false: none marked since the game started
};

#define APPEND(buf, text) CGameWindowDlg::AppendText(buf, sizeof(buf), text)
#define APPEND_INT(buf, v) CGameWindowDlg::AppendInt(buf, sizeof(buf), v)
#define SET_TEXT(buf, text) CGameWindowDlg::SetText(buf, sizeof(buf), text)
