#pragma once
// Records of the install data files, read once at start-up and never changed in play (the city
// records are saved with a game since their market values move).
#include "league/WordRecord.h"

struct InjuryType : WordRecord<10> {
    QRV_WORD(NameLength, 0)
    QRV_WORD(Occasion, 1)  // 0/1 in a game, 2 off-field, 3 spreading illness
    QRV_WORD(MinWeeks, 2)
    QRV_WORD(MaxWeeks, 3)  // 666 or more: a coded length kept as it stands
    QRV_WORD(Frequency, 4)
    QRV_WORD(Condition, 5)
    QRV_WORD(CannotPlayAt, 6)
    QRV_WORD(Severe, 7)
    QRV_WORD(AggravationChance, 8)
    QRV_WORD(AggravatesTo, 9)
};

struct StateRecord : WordRecord<17> {
    static constexpr int kStates = 51;
    QRV_WORD(NameLength, 0)
    QRV_WORD(Population, 1)  // tens of thousands
    QRV_TABLE(TownRange, 2, 2)  // range k (0-2): field 0 first town id, 1 number of towns
    QRV_WORD(CumulativeShare, 8)  // thousandths
    QRV_WORDS(RefLatitude, 9)  // two: north, south (hundredths of a degree)
    QRV_WORDS(RefLongitude, 11)  // two: west, east (hundredths of a degree west)
    QRV_WORDS(PicturePosition, 13)  // four: the picture rows and columns of words 9-12
    QRV_WORD(NorthRow, 13)  // the picture row the north latitude is drawn on
    QRV_WORD(SouthRow, 14)
    QRV_WORD(EastColumn, 15)  // the picture column the east longitude is drawn on
    QRV_WORD(WestColumn, 16)
};

struct CityRecord : WordRecord<23> {
    // The climate figures, in their word order after Competition.
    enum ClimateFigure {
        kSeptemberHigh,
        kSeptemberLow,
        kSeptemberHumidity,
        kDecemberHigh,
        kDecemberLow,
        kDecemberHumidity,
        kHotDays,  // days of 90 degrees and more a year
        kSnowyDays,
        kStormyDays,
    };
    QRV_WORD(Population, 0)  // units of 10,000
    QRV_WORD(Growth, 1)  // 100 = no growth, tenths of a per cent
    QRV_WORD(Income, 2)  // $100
    QRV_WORD(Poverty, 3)
    QRV_WORD(Competition, 4)
    QRV_WORDS(Climate, 5)  // words 5-13, Climate(ClimateFigure)
    QRV_WORD(Elevation, 14)
    QRV_WORD(Latitude, 15)  // hundredths of a degree
    QRV_WORD(Longitude, 16)
    QRV_WORD(VenueClass, 17)
    QRV_WORD(Trend, 18)
    QRV_WORD(Region, 19)  // 0-8
    QRV_WORD(WantsFranchise, 20)
    QRV_WORD(State, 21)  // 1-51
    QRV_WORD(Reserved, 22)
};

struct HomeTownEntry : WordRecord<2> {
    QRV_WORD(Latitude, 0)
    QRV_WORD(Longitude, 1)
};

struct PlayCall : WordRecord<11> {
    QRV_WORD(Formation, 0)  // 0-17; a right-strength run is keyed formation + 18
    QRV_WORD(IsPass, 1)
    QRV_WORD(PlayType, 2)  // run: hole 0-7 from the left end; pass: depth class 0-7
    QRV_WORD(Carrier, 3)  // lineup slot 0-5 of the ball carrier or the primary receiver
    QRV_WORD(PrimaryRoute, 4)  // 1 curl, 2 cross, 3 out, 4 slant, 5 fly, 6 screen right, 7 left
    QRV_WORD(SecondaryPassType, 5)
    QRV_WORD(SecondaryReceiver, 6)  // lineup slot, 0 none
    QRV_WORD(SecondaryRoute, 7)  // 0 no secondary receiver
    QRV_WORD(Finesse, 8)  // a run: draw, trap, counter or reverse
    QRV_WORD(Shotgun, 9)
    QRV_WORD(Word10, 10)
};

static_assert(sizeof(InjuryType) == 10 * 4 && sizeof(StateRecord) == 17 * 4 && sizeof(CityRecord) == 23 * 4 &&
                  sizeof(HomeTownEntry) == 2 * 4 && sizeof(PlayCall) == 11 * 4,
              "install record layouts");
