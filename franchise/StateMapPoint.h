#pragma once
// Where a place falls on its state's picture (422 x 359 pixels). Each state carries two
// reference latitudes with the picture rows they are drawn on, and two reference longitudes
// with their columns; a place is put between them in proportion, and then spread out from the
// picture's middle column, the more the lower it lies, as meridians spread toward the south on
// a conic map. The state pictures are drawn with this same rule, so a marker placed by it sits
// on its place. Whole-number arithmetic, divisions truncating toward zero.
//
// Kept free of the league's headers: the picture tool draws with it too.
#include <cmath>
#include <cstdlib>
#include <cstring>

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

// The same rule without its whole-number steps, for drawing outlines finer than a hundredth of
// a degree: a point lands within a pixel of where PlaceOnStateMap puts it.
struct StateMapSpot {
    double row = 0, column = 0;
};
inline StateMapSpot PlaceOnStateMapSmoothly(const StateMapCalibration& s, double latitude, double longitude) {
    StateMapSpot p;
    const double latSpan = static_cast<double>(s.northLatitude) - s.southLatitude;
    const double lonSpan = static_cast<double>(s.eastLongitude) - s.westLongitude;
    if (latSpan == 0 || lonSpan == 0) return p;
    p.row = s.southRow - (latitude - s.southLatitude) / latSpan * (s.southRow - s.northRow);
    const double col = s.westColumn - (longitude - s.westLongitude) / lonSpan * (s.westColumn - s.eastColumn);
    const double k = std::fabs(col - kStatePictureMiddle) * 100 / 13.1 * p.row / 35900;
    p.column = col < kStatePictureMiddle ? col - k : col + k;
    return p;
}

// The picture file of a state, by its postal abbreviation ("alab.bmp" for AL, "dcol.bmp" for the
// District); a state the table does not know takes "nham.bmp". The pictures are found by the
// state itself, not by its place in the state file, which orders the District among the D's.
struct StatePicture {
    const char* abbreviation;
    const char* file;
};
constexpr StatePicture kStatePictures[51] = {
    {"AL", "alab.bmp"}, {"AK", "alas.bmp"}, {"AZ", "ariz.bmp"}, {"AR", "arka.bmp"}, {"CA", "cali.bmp"},
    {"CO", "colo.bmp"}, {"CT", "conn.bmp"}, {"DE", "dela.bmp"}, {"FL", "flor.bmp"}, {"GA", "geor.bmp"},
    {"HI", "hawa.bmp"}, {"ID", "idah.bmp"}, {"IL", "illi.bmp"}, {"IN", "indi.bmp"}, {"IA", "iowa.bmp"},
    {"KS", "kans.bmp"}, {"KY", "kent.bmp"}, {"LA", "loui.bmp"}, {"ME", "main.bmp"}, {"MD", "mary.bmp"},
    {"MA", "mass.bmp"}, {"MI", "mich.bmp"}, {"MN", "minn.bmp"}, {"MS", "miss.bmp"}, {"MO", "mizz.bmp"},
    {"MT", "mont.bmp"}, {"NE", "nebr.bmp"}, {"NV", "neva.bmp"}, {"NH", "nham.bmp"}, {"NJ", "njer.bmp"},
    {"NM", "nmex.bmp"}, {"NY", "nyor.bmp"}, {"NC", "ncar.bmp"}, {"ND", "ndak.bmp"}, {"OH", "ohio.bmp"},
    {"OK", "okla.bmp"}, {"OR", "oreg.bmp"}, {"PA", "penn.bmp"}, {"RI", "rhod.bmp"}, {"SC", "scar.bmp"},
    {"SD", "sdak.bmp"}, {"TN", "tenn.bmp"}, {"TX", "texa.bmp"}, {"UT", "utah.bmp"}, {"VT", "verm.bmp"},
    {"VA", "virg.bmp"}, {"WA", "wash.bmp"}, {"WV", "wvir.bmp"}, {"WI", "wisc.bmp"}, {"WY", "wyom.bmp"},
    {"DC", "dcol.bmp"}};

inline const char* StatePictureFile(const char* abbreviation) {
    for (const StatePicture& p : kStatePictures)
        if (abbreviation && std::strcmp(p.abbreviation, abbreviation) == 0) return p.file;
    return "nham.bmp";
}
