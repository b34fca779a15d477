#pragma once
// The rules object: copies of the league's block pointers, the position, group and formation
// name tables, result and compose buffers, and the operations every part of the game shares
// (file primitives, random numbers, message box, money text, uniform numbers, mail, colours).
// The view embeds one and so do most screens; the owner copies the block pointers in (Attach)
// before calling anything that reads data. Constructing one does not reseed the generator.
#include <cstdio>
#include <cstdint>
#include <string>
#include "controls/ColorScheme.h"
#include "platform/Types.h"
#include "league/InstallRecords.h"
#include "league/LeagueCounts.h"
#include "league/LeagueState.h"
#include "league/PlayerRecord.h"
#include "league/SeasonHistoryRecord.h"
#include "league/StaffRecords.h"
#include "league/TeamRecord.h"
#include "league/TextSlot.h"
#include "league/UniverseSettings.h"

struct LeagueBlocks;

// The plain system message box that the disk-full warning uses (it must work even when the
// program's own dialog cannot be drawn). The application installs the real one.
using SystemMessageBoxFn = void (*)(const char* text, const char* title);
void SetSystemMessageBox(SystemMessageBoxFn fn);
void ShowSystemMessageBox(const char* text, const char* title);

class CLeagueLogic {
public:
    CLeagueLogic();

    // Copies every block pointer from the view's blocks (again after any block is rebuilt).
    void Attach(LeagueBlocks& blocks);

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
    static void ShortToBytes(int value, int& low, int& high);

    void PutWord(int value, FILE* file);
    void PutWide(int32_t value, FILE* file);
    void PutConditionalWide(int32_t value, FILE* file);
    void PutHighFirst(int32_t value, FILE* file);
    void PutSignature(const char* signature, FILE* file);   // exactly 16 characters
    void PutChars(const char* text, int n, FILE* file);
    void PutCountedText(const char* text, int n, FILE* file);
    // Shows the disk-full box unless this object already did, and sets the flag.
    void ReportWriteFailure();
    BOOL DiskFull() const { return m_bDiskFull; }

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
    void ComposeMail(const std::string& sender, const std::string& subject,
                     const std::string& body, const std::string& caption = "",
                     const int* values = nullptr);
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

private:
    BOOL m_bDiskFull = FALSE;
    char m_szMoney[32] = {};
    bool WriteUniverseFile(const char* path, void (CLeagueLogic::*body)(FILE*));
    void PutGmRecords(FILE* file);
    void PutNicknames(FILE* file);
    void PutCityNames(FILE* file);
};
