#pragma once
// The rules object: copies of the league's block pointers, the position, group and formation
// name tables, result and compose buffers, and the operations every part of the game shares
// (file primitives, random numbers, message box, money text, uniform numbers, mail, colours).
// The view embeds one and so do most screens; the owner copies the block pointers in (Attach)
// before calling anything that reads data. Constructing one does not reseed the generator.
#include <cstdio>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "controls/ColorScheme.h"
#include "platform/Types.h"
#include "league/InstallRecords.h"
#include "league/LeagueCounts.h"
#include "league/LeagueState.h"
#include "league/PlayerRecord.h"
#include "league/Random.h"
#include "league/SeasonHistoryRecord.h"
#include "league/StaffRecords.h"
#include "league/TeamRecord.h"
#include "league/TextSlot.h"
#include "league/UniverseSettings.h"

struct ScoutedMemo;

struct LeagueBlocks;

// A player's status for the next game (CLeagueLogic::InjuryStatus), by the condition his
// injury costs him: probable, questionable, doubtful, up to out when he cannot play.
enum InjuryGameStatus { kStatusHealthy, kStatusProbable, kStatusQuestionable, kStatusDoubtful, kStatusOut };

class CLeagueLogic {
public:
    CLeagueLogic();

    // Copies every block pointer from the view's blocks (again after any block is rebuilt).
    void Attach(LeagueBlocks& blocks);
    // The blocks of the last Attach (null when bound by hand): a holder that binds others, as
    // the week driver binds each game window, binds them from here.
    LeagueBlocks* m_pBlocks = nullptr;

    // --- Block pointers (copies; never freed here) ---
    UniverseSettings* m_pSettings = nullptr;
    ColorScheme* m_pColors = nullptr;
    LeagueState* m_pLeagueState = nullptr;
    LeagueCounts* m_pCounts = nullptr;
    PlayerRecord* m_pPlayers = nullptr;
    QuarterbackRecord* m_pQuarterbacks = nullptr;
    PlayerSeasonLine* m_pSeasonLines = nullptr;
    SeasonHistoryRecord* m_pSeasonHistories = nullptr;
    ScoutRecord* m_pScouts = nullptr;
    CoachRecord* m_pCoaches = nullptr;
    AgentRecord* m_pAgents = nullptr;
    InjuryType* m_pInjuryTypes = nullptr;
    StateRecord* m_pStates = nullptr;
    TeamRecord* m_pTeams = nullptr;
    ScheduleEntry* m_pSchedule = nullptr;
    CityRecord* m_pCities = nullptr;
    CityNameSlot* m_pCityNames = nullptr;
    CityAbbrevSlot* m_pCityAbbrevs = nullptr;
    LastNameSlot* m_pLastNames = nullptr;
    FirstNameSlot* m_pFirstNames = nullptr;
    InjuryNameSlot* m_pInjuryNames = nullptr;

    // Name-library counts: first-name lists 0-3, last-name lists 0-1.
    int m_nFirstNameCount[4] = {};
    int m_nLastNameCount[2] = {};

    // Team t's scaled roster strength 0-100 and the stages whose weekly reports were mailed.
    int m_nRosterStrength[32] = {};
    int m_nWeeklyReportSent[28] = {};

    // --- Name tables ---
    static constexpr int kPositions = 27;
    static constexpr int kGroups = 16;
    static constexpr int kFormations = 18;
    // Position code 1-27, group 0-16 (group 0 is "--"), formation 0-17; "" outside.
    static const char* PositionAbbrev(int code);
    static const char* PositionName(int code);
    static const char* GroupAbbrev(int group);
    static const char* GroupName(int group);
    static const char* FormationName(int formation);

    // Pixel width of a list column that takes num/den of the list's client width.
    static int ColumnWidth(int num, int den, const CRect& client, BOOL subtractScrollBar);
    static constexpr int kVerticalScrollBarWidth = 17;

    // --- Binary file primitives ---
    // Each write failure shows the disk-full box once per object and sets the flag; writing
    // goes on. Writers learn of the failure through the stream (CAtomicFile::Commit).
    void PutByte(int value, FILE* file);
    void PutString(const char* text, FILE* file);
    bool FlushFile(FILE* file);
    static int BytesToShort(int low, int high);
    static void ShortToBytes(int value, int& low, int& high) {
        const int u = value < 0 ? value + 65536 : value;
        high = u / 256;
        low = u - high * 256;
    }
    // The two bytes PutWord writes for value, at `at`: records are encoded whole, then written
    // with PutBytes in one write.
    static void WordBytes(int value, unsigned char* at) {
        int low = 0, high = 0;
        ShortToBytes(value, low, high);
        at[0] = static_cast<unsigned char>(low & 0xFF);
        at[1] = static_cast<unsigned char>(high & 0xFF);
    }
    // The four bytes PutWide writes.
    static void WideBytes(int32_t value, unsigned char* at) {
        WordBytes(value % 32768, at);
        WordBytes(value / 32768, at + 2);
    }
    void PutBytes(const unsigned char* bytes, size_t n, FILE* file);

    void PutWord(int value, FILE* file);
    // n words as PutWord writes each, in one write.
    void PutWords(const int32_t* words, int n, FILE* file);
    void PutWide(int32_t value, FILE* file);
    void PutConditionalWide(int32_t value, FILE* file);
    void PutHighFirst(int32_t value, FILE* file);
    void PutSignature(const char* signature, FILE* file);  // exactly 16 characters
    void PutChars(const char* text, int n, FILE* file);
    void PutCountedText(const char* text, int n, FILE* file);
    // Sets the flag and shows the disk-full box, unless this object (or the one whose warning
    // it shares) already did.
    void ReportWriteFailure();
    BOOL DiskFull() const { return m_bDiskFull; }
    // Rules objects that write one after another for one job (the games of a run, each in its
    // own game window) share one disk-full box: each points at the object of the job.
    CLeagueLogic* m_pDiskFullWarning = nullptr;

    // --- Random numbers (one generator for the whole program, see Random.h) ---
    static int RandomRange(int lo, int hi);
    static int RandomTriangular(int lo, int hi);
    static int RandomPowerRising(int lo, int hi, int shape, int spread);
    static int RandomPowerFalling(int lo, int hi, int shape, int spread);
    static int RandomBell(int mean, int spread, int lowMode, int highMode);
    static int RandomLongUpperTail(int mean, int spread);
    static int RandomHeavyTail(int mean, int spread, int lowAdjust, int highAdjust);
    static int RandomPeaked(int lo, int hi, int mid, int percentBelow, int shapeBelow, int shapeAbove);

    // --- Message box, money text, uniform numbers ---
    // Runs the message dialog: yesNo 0 the OK form, 1 Yes/No. Returns 0 OK, 1 Yes, 2 No.
    int ShowMessage(const char* text, const char* title, int yesNo);
    // Formats an amount in $10,000 into the money buffer, e.g. 150 -> "$1,500,000".
    const char* FormatMoney(int amount);
    int PickUniformNumber(int group, int team);

    // --- Mail ---
    char m_szMailBody[2000] = {};
    char m_szMailSender[40] = {};
    char m_szMailSubject[80] = {};
    char m_szMailCaption[40] = {};
    int m_nMailValue[7] = {};
    // Fills the compose buffers (texts cut to the buffers; values all 0 when none given).
    void ComposeMail(const std::string& sender, const std::string& subject, const std::string& body,
                     const std::string& caption = "", const int* values = nullptr);
    int PostMail();
    int NextMailSlot() const;
    int PrevMailSlot() const;
    void DeleteMail(int slot);
    void ClearMail();

    // --- Colour schemes ---
    static constexpr int kSchemes = 15;
    static constexpr int kCustomScheme = 14;
    static const char* SchemeName(int scheme);
    void ApplyColorScheme();

    // --- Universe files (written beside the old copy, then renamed over it) ---
    bool WriteGmRecordsFile();
    bool WriteNicknameFile();
    bool WriteCityNameFile();

    // ===== League rules (injuries, contracts, cap, generation, ratings, cohesion) =====
    // Declared here in one block per rule family; each family's definitions are in its own
    // league/<Family>.cpp.
    // ---- Rules: injuries, depth slots, roster strength, weekly reports ----
    // (league/Injuries.cpp, league/RosterStrength.cpp, league/WeeklyReports.cpp)
    int InjuryStatus(int player) const;
    int PlayingCondition(int player) const;
    int CanFillSlot(int kind, int group) const;
    int IsNaturalForSlot(int kind, int group) const;
    // The same two rules for every group at once: bit g set for each group g that passes (0
    // for a kind outside 1-18).
    static unsigned SlotFillerGroups(int kind);
    static unsigned NaturalSlotGroups(int kind);
    int LetterIndex(char c) const;
    int RosterStrength(int team) const;
    void ComputeRosterStrengths();
    void SendWeeklyStaffReports();
    std::string PlayerDisplayName(int player) const;

private:
    const InjuryType* InjuryTypeOf(int player) const;
    int InjuryConditionLoss(int player, int weeksLeft) const;
    void PostStaffReport(const char* sender, const char* subject, const std::string& body);

public:
    // ---- end rules: injuries, depth slots, roster strength, weekly reports ----

    // ---- Rules: unit leaders, compatibility, draft-pick points (league/UnitLeaders.cpp) ----
    int SharedUnit(int groupA, int groupB) const;
    int FindUnitLeader(int team, int group) const;
    // FindUnitLeader of every group 0-16 at once, in one walk over the league, or over `listed`
    // when given: players in table order holding every player of the team (others and repeats
    // are passed over), so that ties fall as in the league walk.
    void FindUnitLeaders(int team, int leaders[17], const std::vector<int>* listed = nullptr) const;
    int PlayerCompatibility(int a, int b) const;
    int DraftPickPoints(int team, int pickOut, int pickIn) const;
    // A pick's points by round (1-7) and place in the draft order (1-32): its rookie's expected
    // cap cost in minimum-salary units.
    static int PickPointsAt(int round, int slot);
    // ---- end rules: unit leaders ----

    // ---- Rules: salary-cap room and minimum salaries (league/CapRoom.cpp) ----
    int MinSalary(int experience) const;
    int CapRoom(int team);
    // CapRoom counted over a list of players in table order that holds every player of the team
    // (null: the first `count` players of the table).
    int CapRoomAmong(int team, const int* players, int count);
    int NextYearCapTotal(int team) const;
    int CapRoomAfterTrade(int team, int out1, int out2, int out3, int out4, int out5, int in1, int in2, int in3,
                          int in4, int in5);
    int CapRoomWithContract(int team, int player, int figure);
    // The room for one more signing, set by CapRoom, CapRoomAfterTrade and
    // CapRoomWithContract; the contract fields follow it.
    int RoomForSigning = 0;

private:
    int CapMoney() const;
    int SettleRoom(int team, long long total, long long extraDead, int taken, int lastFigure);

public:
    // ---- end rules: salary-cap room ----

    // ---- Rules: contract demands and offers (league/ContractRules.cpp) ----
    int DemandSalary[7] = {};
    int DemandBonus = 0;
    int DemandFirstYearCost = 0;
    int DemandRivals = 0;
    int DemandFreeAgentRivals = 0;
    int DemandTeamRivals = 0;
    int DemandTeamPeers = 0;
    int DemandFirstYearCapCost = 0;
    int DemandIncentive = 0;  // the team offer's incentive index 0-24 (0 none)
    void ComputeContractDemand(int player);
    // The same where the caller already holds every player of his position group: `mates` lists
    // their indexes in player order (he may be among them), so the league is not searched.
    void ComputeContractDemand(int player, const int* mates, int mateCount);
    void ComputeTeamOffer(int team, int player);
    // Number of contract years in DemandSalary (its positive values).
    int DemandYears() const;

private:
    void ClearContractFields();
    void CountDemandRivals(int player, int perceived, const int* mates, int mateCount);

public:
    // ---- end rules: contract demands and offers ----

    // ---- Rules: overall rating, personality, signs and dates (league/OverallRating.cpp) ----
    int OverallRating(int player, int future) const;
    int ZodiacSign(int date) const;
    int MoonSign(int birthday, int birthYear, int zodiac) const;
    int NextDayOfMonth(int month, int day, int year) const;
    int IsLeapYear(int year) const;
    void GeneratePersonality(int player);
    int ExperienceScaledValue(int player) const;
    // Rated value 0-49 of the overall-rating table (raw 375-625 word).
    int RatedValue(int player, int value) const;
    int QuarterbackStyle(int player) const;
    // ---- end rules: overall rating ----

    // ---- Rules: scouted ratings (league/ScoutedRatings.cpp) ----
    int ScoutedAttribute(int team, int player, int attribute) const;
    int ScoutedFutureAttribute(int team, int player, int attribute) const;
    int ComputeScoutedOverall(int team, int player, int future) const;
    int ScoutedRating(int team, int player) const;
    int ScoutedFutureRating(int team, int player) const;
    int ScoutedRatingById(int team, int id) const;
    int ScoutedAttributeById(int team, int id, int attribute) const;
    int PlayerIndexById(int id) const;

    // Scouted overall ratings remembered between calls, each with everything it was worked
    // out from (league/ScoutedRatings.cpp); copies of the rules object share them.
    mutable std::shared_ptr<ScoutedMemo> m_pScoutedMemo;

private:
    int TeamScout(int team) const;
    int ScoutSkill(int team, int player) const;
    int ScoutErrorCentre(int player, double factor) const;
    int AttributeValue(int player, int attribute) const;

public:
    // ---- end rules: scouted ratings ----

    // ---- Rules: city distances and free-agent preference (league/CityDistance.cpp) ----
    int CityDistance(int city, int a, int b) const;
    int DistancePreference(int team, int a, int b) const;
    // ---- end rules: city distances ----

    // ---- Rules: contract restructuring and trade values (league/TradeValues.cpp) ----
    void RestructureComputerContracts();
    int PlayerTradeValue(int team, int player) const;
    int PickTradeValue(int code) const;
    // ---- end rules: trade values ----

    // ---- Rules: team cohesion (league/Cohesion.cpp) ----
    void UpdateTeamCohesion();
    // ---- end rules: team cohesion ----

    // ---- Rules: new player identity (league/PlayerIdentity.cpp) ----
    int RandomHeight(int index, int byPosition);
    int RandomWeight(int index, int byPosition, int height);
    int RandomLastName();
    int RandomFirstName(int kind);
    int RandomCollege();
    int RandomBirthday(int birthYear);
    int RandomHomeState();
    int RandomHomeTown(int state);
    // ---- end rules: new player identity ----

    // ---- Rules: rating development (league/RatingDevelopment.cpp) ----
    void RatePlayerAttributes(int player, int keep);
    int ScaleRating(int rating, int pct) const;
    int RatingFromBand(int tier, int group, int band);
    int RatingFromBandUniform(int band);
    int RatingFromBandTiers(int tier, int group, int band);

private:
    void RateQuarterbackRecord(int player, int keep);

public:
    // ---- end rules: rating development ----

    // ---- Rules: staff and agent generation (league/StaffGeneration.cpp) ----
    void GenerateScouts(int first, int count);
    void GenerateCoaches(int first, int count);
    void GenerateAgents(int first, int count);
    int RandomAgent();
    void CountAgentClients();
    int AgentTeamFactor(int player, int team) const;
    // ---- end rules: staff and agent generation ----
    // ===== end of league rules =====

private:
    BOOL m_bDiskFull = FALSE;
    bool m_bDiskFullShown = false;
    char m_szMoney[32] = {};
    bool WriteUniverseFile(const char* path, void (CLeagueLogic::*body)(FILE*));
    void PutGmRecords(FILE* file);
    void PutNicknames(FILE* file);
    void PutCityNames(FILE* file);
};

// A uniform draw lo..hi (lo when the band is reversed). Inline: the plays of a game make
// thousands of them.
inline int CLeagueLogic::RandomRange(int lo, int hi) {
    const int64_t r = RandomDraw();
    int64_t v = lo + r * (static_cast<int64_t>(hi) + 1 - lo) / 32767;
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return static_cast<int>(v);
}
