#pragma once
// Where a place falls on its state's picture (422 x 359 pixels). Each state carries two
// reference latitudes with the picture rows they are drawn on, and two reference longitudes
// with their columns; a place is put between them in proportion, and then spread out from the
// picture's middle column, the more the lower it lies, as meridians spread toward the south on
// a conic map. The state pictures are drawn with this same rule, so a marker placed by it sits
// on its place. Whole-number arithmetic, divisions truncating toward zero.
//
// Kept free of the league's headers: the picture tool draws with it too.
#include <cstdlib>

struct StateMapCalibration {
    int northLatitude = 0;  // hundredths of a degree, drawn on row northRow
    int southLatitude = 0;  // ... on row southRow
    int westLongitude = 0;  // hundredths of a degree west, drawn on column westColumn
    int eastLongitude = 0;  // ... on column eastColumn
    int northRow = 0, southRow = 0, westColumn = 0, eastColumn = 0;
};

struct StateMapPoint {
    bool placed = false;  // false when a reference span is 0: the place cannot be put anywhere
    int row = 0;
    int column = 0;
};

constexpr int kStatePictureWidth = 422;
constexpr int kStatePictureHeight = 359;
constexpr int kStatePictureMiddle = 211;

inline StateMapPoint PlaceOnStateMap(const StateMapCalibration& s, int latitude, int longitude) {
    StateMapPoint p;
    const long long latSpan = static_cast<long long>(s.northLatitude) - s.southLatitude;
    const long long lonSpan = static_cast<long long>(s.eastLongitude) - s.westLongitude;
    if (latSpan == 0 || lonSpan == 0) return p;
    p.row = static_cast<int>(s.southRow -
                             ((latitude - s.southLatitude) * 1000LL / latSpan) * (s.southRow - s.northRow) / 1000);
    int col = static_cast<int>(
        s.westColumn - ((longitude - s.westLongitude) * 1000LL / lonSpan) * (s.westColumn - s.eastColumn) / 1000);
    long long k = static_cast<long long>(std::abs(col - kStatePictureMiddle) * 100 / 13.1);
    k = k * p.row / 35900;
    p.column = col < kStatePictureMiddle ? col - static_cast<int>(k) : col + static_cast<int>(k);
    p.placed = true;
    return p;
}
