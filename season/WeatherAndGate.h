#pragma once
// Weather, crowd and gate of the scheduled games. Every game gets its weather when its stage
// comes up (with the week's power ratings); its crowd by seating tier and its gate money when
// it is about to be played. The money is worked out with the crowd but booked into the season
// history only once the game counts (BookGate), so a game that is refused and tried again is
// never paid twice.
#include "league/LeagueLogic.h"
#include "league/WordRecord.h"

class TeamPlayers;

// The day's figures handed to the game window: attendance and capacity of the six seating
// tiers in hundreds, temperature, weather kind and the stadium's capacity.
struct GameDayConditions : WordRecord<19> {
    static constexpr int kTiers = 6;  // Upper Deck, End Zone, Mezzanine, Sidelines, Club, Boxes
    QRV_WORD(Attendance, 0)
    int32_t TierAttendance(int k) const { return w[2 + 2 * k]; }
    int32_t TierCapacity(int k) const { return w[3 + 2 * k]; }
    QRV_WORD(Temperature, 16)
    QRV_WORD(WeatherKind, 17)  // 0 fair, 1 rain, 2 stormy, 3 snow
    QRV_WORD(Capacity, 18)
};

class CWeatherAndGate {
public:
    explicit CWeatherAndGate(CLeagueLogic& logic) : m_logic(logic) { m_conditions.Clear(); }

    // The cities a draw or a market comparison looks at.
    static constexpr int kComparedCities = 169;

    GameDayConditions m_conditions;

    // Refreshes every team's power rating and draws the weather of every game of the current
    // stage into both teams' cells.
    void PrepareNextWeek();
    // Weather of a team's home city (neutral 0) or of a city (neutral 1) into the conditions.
    void MakeWeather(int where, int neutral);
    // The crowd of a game at the home team's stadium or at a neutral site; the money waits for
    // BookGate. The weather is read from the visitor's cell of the stage.
    // The home side's popular players are counted from `lists` (home's, then the visitor's,
    // TeamPlayers) when given, else by a walk over the league.
    void ComputeHomeGate(int home, int visitor, int cell, const TeamPlayers* lists = nullptr);
    void ComputeNeutralGate(int home, int visitor, int cell);
    // Books the money of the last gate worked out, once.
    void BookGate();
    // A city without a team in the region, at random; when the region has none, any city
    // without a team; -1 when there is none at all.
    int PickNeutralCity(int region);

    // Money of the last gate, not yet booked: team, ticket receipts, box receipts per side.
    struct PendingMoney {
        int team = -1;
        long long tickets = 0;
        long long boxes = 0;
    };
    PendingMoney m_pending[2];

private:
    int ComparedCities() const;
    int TeamCount() const;
    // Tier capacities in hundreds for a stadium: Upper Deck takes the rounding difference.
    static void SplitSeats(int seats, int boxes, int clubSeats, int* hundreds);
    void FinishConditions(const long long* attendance, const long long* capacity);
    void ReadWeather(int visitor, int cell);

    CLeagueLogic& m_logic;
};
