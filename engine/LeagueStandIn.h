#pragma once
// Temporary stand-ins for the league model's records and rules object, used until the
// league library is on main. The engine reaches record words only through the accessors
// of CGameWindowDlg (RecordAccess.cpp), so replacing this file touches nothing else.
#include <cstdint>
#include <cstdio>

struct PlayerRecord { std::int32_t w[276]; };
struct QuarterbackRecord { std::int32_t w[40]; };
struct TeamRecord { std::int32_t w[1297]; };
struct CoachRecord { std::int32_t w[40]; };
struct InjuryType { std::int32_t w[10]; };
struct LeagueState { std::int32_t w[64]; };
struct LeagueCounts { std::int32_t w[16]; };
struct ScheduleEntry { std::int32_t w[12]; };
struct PlayCall { std::int32_t w[11]; };
struct UniverseSettings;
struct ColorScheme;
struct PlayerSeasonLine;
struct SeasonHistoryRecord;
struct ScoutRecord;
struct CityRecord;
struct RecordBook;
struct WeekPerformanceEntry;

void SeedRandomGenerator(std::uint32_t seed);

class CLeagueLogic {
public:
    PlayerRecord* m_pPlayers = nullptr;
    InjuryType* m_pInjuryTypes = nullptr;
    LeagueCounts* m_pLeagueCounts = nullptr;

    int RandomRange(int lo, int hi);
    int RandomPowerRising(int lo, int hi, int shape, int spread);
    int RandomPowerFalling(int lo, int hi, int shape, int spread);
    int RandomLongUpperTail(int mean, int spread);
    int RandomTriangular(int lo, int hi);
    int RandomBell(int mean, int spread, int lowCap, int highCap);
    int RandomHeavyTail(int mean, int spread, int lowAdjust, int highAdjust);
    int PlayingCondition(int player) const;
    void PutString(const char* text, std::FILE* file);
    void FlushFile(std::FILE* file);

private:
    int PowerDraw(int lo, int hi, int shape, int spread);
    bool m_diskFull = false;
};
