// Draws the franchise screens' pictures (our own art): the 51 state maps of the home-town screen,
// drawn from public boundary outlines (data/state_outlines.csv) with each state's calibration
// (data/states.csv) by the very rule the screen places its marker with, and the strip of the
// four markers (a red house, a cream house, a football helmet and a push-pin).
//
//   qrv_franchise_pictures <pictures folder> <states.csv> <state_outlines.csv>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "franchise/StateMapPoint.h"
#include "platform/Types.h"
#include "tools/pictures/canvas/Picture.h"

namespace {

constexpr const char* kTool = "qrv_franchise_pictures";

const COLORREF kWater = RGB(198, 219, 234);
const COLORREF kNeighbour = RGB(234, 228, 208);
const COLORREF kNeighbourBorder = RGB(168, 158, 136);
const COLORREF kForeign = RGB(222, 218, 204);
const COLORREF kLand = RGB(151, 192, 120);
const COLORREF kLandBorder = RGB(52, 84, 44);
const COLORREF kGraticule = RGB(184, 204, 220);

using Ring = std::vector<std::pair<double, double>>;  // (lat, lon west) in degrees

// Empty cells in the middle are kept but one at the very end is lost: "a,,b" gives three parts,
// "a,b," gives two, and an empty line gives none. The cell counts checked by the two readers below
// depend on this.
std::vector<std::string> Split(const std::string& line, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Reads one ring per row: the region in the first cell and its points in the third, as "lat lon"
// pairs parted by semicolons. The heading row is skipped unread. On a false return the map may
// already hold the rows before the bad one.
bool ReadOutlines(const std::string& path, std::map<std::string, std::vector<Ring>>& out) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = Split(line, ',');
        // A blank line splits into no cells, so it fails the whole file too.
        if (cells.size() != 3) return false;
        Ring ring;
        for (const std::string& pair : Split(cells[2], ';')) {
            double lat = 0, lon = 0;
            if (std::sscanf(pair.c_str(), "%lf %lf", &lat, &lon) != 2) return false;
            // The file holds thousandths of a degree: "41500 87250" becomes (41.5, 87.25).
            ring.emplace_back(lat / 1000.0, lon / 1000.0);
        }
        // A region with several rows, such as one with islands or holes, gathers all its rings
        // under one key.
        out[cells[0]].push_back(ring);
    }
    return !out.empty();
}

// Finds its columns by their headings, so their order in the file does not matter and other
// columns may stand between them.
bool ReadCalibrations(const std::string& path, std::map<std::string, StateMapCalibration>& out) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line)) return false;
    // Without this the last heading would keep its carriage return and not match its name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> header = Split(line, ',');
    auto column = [&header](const char* name) {
        return static_cast<int>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const int abbr = column("abbr");
    // The order here is the order in which v is handed to the calibration below; change both
    // together.
    const int cols[8] = {column("map_lat_north"), column("map_lat_south"), column("map_lon_west"),
                         column("map_lon_east"),  column("pic_y_north"),   column("pic_y_south"),
                         column("pic_x_west"),    column("pic_x_east")};
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = Split(line, ',');
        // Positions found in the heading row are used on each row, so the cell counts have to
        // agree.
        if (static_cast<int>(cells.size()) != static_cast<int>(header.size())) return false;
        int v[8];
        for (int k = 0; k < 8; ++k) v[k] = std::atoi(cells[static_cast<size_t>(cols[k])].c_str());
        StateMapCalibration c;
        c.northLatitude = v[0], c.southLatitude = v[1], c.westLongitude = v[2], c.eastLongitude = v[3];
        c.northRow = v[4], c.southRow = v[5], c.westColumn = v[6], c.eastColumn = v[7];
        out[cells[static_cast<size_t>(abbr)]] = c;
    }
    // Counts distinct abbreviations: a repeated one overwrites its earlier entry and leaves the
    // total unchanged.
    return out.size() == 51;
}

// Every ring of a region in picture pixels.
std::vector<std::vector<StateMapSpot>> Project(const StateMapCalibration& c, const std::vector<Ring>& rings) {
    std::vector<std::vector<StateMapSpot>> out;
    for (const Ring& ring : rings) {
        std::vector<StateMapSpot> spots;
        // Rings are in degrees while the calibration works in hundredths of a degree, hence the
        // factor 100. The results keep their fractions and may lie outside the picture; the
        // drawing functions clip them.
        for (const auto& [lat, lon] : ring) spots.push_back(PlaceOnStateMapSmoothly(c, lat * 100, lon * 100));
        out.push_back(std::move(spots));
    }
    return out;
}

// Fills the inside of the rings (even-odd, so holes stay open) row by row.
void FillRings(Picture& p, const std::vector<std::vector<StateMapSpot>>& rings, COLORREF c) {
    for (int y = 0; y < p.height; ++y) {
        // Each row is sampled along the middle of its pixels.
        const double at = y + 0.5;
        // The crossings of all rings go into one list per row. Filling ring by ring instead would
        // paint over the holes.
        std::vector<double> crossings;
        for (const auto& ring : rings)
            for (size_t i = 0; i + 1 < ring.size() + 1 && ring.size() > 1; ++i) {
                const StateMapSpot& a = ring[i];
                const StateMapSpot& b = ring[(i + 1) % ring.size()];
                // An edge counts only if exactly one of its ends is at or above the sample line. A
                // corner lying on the line is thus not counted twice where the outline passes
                // through it, each closed ring gives an even number of crossings, and level edges
                // drop out before the division by their height.
                if ((a.row <= at) == (b.row <= at)) continue;
                // An edge from row 2, column 10 to row 6, column 18 meets the line at 4.5 in
                // column 10 + 2.5 / 4 * 8 = 15.
                crossings.push_back(a.column + (at - a.row) / (b.row - a.row) * (b.column - a.column));
            }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Takes the pixels whose centres lie between the two crossings: 2.3 and 5.7 give 2 to
            // 5. A span holding no centre gives from > to and draws nothing.
            const int from = static_cast<int>(std::ceil(crossings[k] - 0.5));
            const int to = static_cast<int>(std::floor(crossings[k + 1] - 0.5));
            // Set would drop the outside pixels anyway; the limits save walking along regions that
            // reach far beyond the picture.
            for (int x = std::max(from, 0); x <= std::min(to, p.width - 1); ++x) p.Set(x, y, c);
        }
    }
}

// Joins each point to the next and the last back to the first. The heavy line is the same line
// drawn again one pixel to the right and one pixel down.
void DrawRings(Picture& p, const std::vector<std::vector<StateMapSpot>>& rings, COLORREF c, bool heavy) {
    for (const auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            const StateMapSpot& a = ring[i];
            const StateMapSpot& b = ring[(i + 1) % ring.size()];
            // floor and not a plain cast, because points left of or above the picture are
            // negative: -0.4 has to become -1, outside, where a cast would give 0 and mark the
            // edge.
            const int x0 = static_cast<int>(std::floor(a.column)), y0 = static_cast<int>(std::floor(a.row));
            const int x1 = static_cast<int>(std::floor(b.column)), y1 = static_cast<int>(std::floor(b.row));
            p.Line(x0, y0, x1, y1, c);
            if (heavy) p.Line(x0 + 1, y0, x1 + 1, y1, c), p.Line(x0, y0 + 1, x1, y1 + 1, c);
        }
}

// Faint lines of latitude and longitude, every degree on a small map, every two or five on
// larger ones.
void DrawGraticule(Picture& p, const StateMapCalibration& c) {
    // West longitudes are positive, so west minus east is the width. Latitudes 4250 to 3700 with
    // longitudes 9150 to 8750 span 5.5 and 4 degrees; the larger is under 6, so the step is 1.
    const double span = std::max(c.northLatitude - c.southLatitude, c.westLongitude - c.eastLongitude) / 100.0;
    const int step = span < 6 ? 1 : span < 14 ? 2 : 5;
    for (int lat = -90; lat <= 90; lat += step)
        for (double lon = c.eastLongitude / 100.0 - 20; lon < c.westLongitude / 100.0 + 20; lon += 0.05) {
            const StateMapSpot s = PlaceOnStateMapSmoothly(c, lat * 100.0, lon * 100);
            p.Set(static_cast<int>(s.column), static_cast<int>(s.row), kGraticule);
        }
    for (int lon = 0; lon <= 200; lon += step)
        for (double lat = c.southLatitude / 100.0 - 20; lat < c.northLatitude / 100.0 + 20; lat += 0.05) {
            const StateMapSpot s = PlaceOnStateMapSmoothly(c, lat * 100, lon * 100.0);
            p.Set(static_cast<int>(s.column), static_cast<int>(s.row), kGraticule);
        }
}

// Paints from back to front: water, graticule, the other regions, the state itself, the frame.
// Needs abbr to be present in outlines, as at() throws otherwise; main checks this first.
Picture StateMap(const std::string& abbr, const StateMapCalibration& c,
                 const std::map<std::string, std::vector<Ring>>& outlines) {
    Picture p(kStatePictureWidth, kStatePictureHeight, kWater);
    DrawGraticule(p, c);
    for (const auto& [region, rings] : outlines) {
        if (region == abbr) continue;
        const bool foreign = region == "CAN" || region == "MEX";
        const auto projected = Project(c, rings);
        FillRings(p, projected, foreign ? kForeign : kNeighbour);
    }
    // A second pass, after all the fills, so that no region's fill covers a border drawn before
    // it.
    for (const auto& [region, rings] : outlines)
        if (region != abbr) DrawRings(p, Project(c, rings), kNeighbourBorder, false);
    // Drawn last so that the state's land and dark border lie over the borders it shares with its
    // neighbours.
    const auto own = Project(c, outlines.at(abbr));
    FillRings(p, own, kLand);
    DrawRings(p, own, kLandBorder, true);
    p.Frame(0, 0, p.width, p.height, RGB(120, 140, 156));
    return p;
}

// A filled triangle (the roofs).
void Triangle(Picture& p, double x0, double y0, double x1, double y1, double x2, double y2, COLORREF c) {
    // Corners go in as y before x, the reverse of the parameters. They may be fractional and run
    // either way round.
    const std::vector<std::vector<StateMapSpot>> ring = {{{y0, x0}, {y1, x1}, {y2, x2}}};
    FillRings(p, ring, c);
}

// The four 20 x 20 markers in a 42 x 42 strip, at (0, 0), (21, 0), (0, 21) and (21, 21).
Picture Markers() {
    Picture p(42, 42, RGB(255, 255, 255));
    const COLORREF chip = RGB(250, 248, 240), rim = RGB(70, 70, 70);
    const int cells[4][2] = {{0, 0}, {21, 0}, {0, 21}, {21, 21}};
    for (const auto& cell : cells) {
        p.Fill(cell[0], cell[1], 20, 20, chip);
        p.Frame(cell[0], cell[1], 20, 20, rim);
    }
    // Houses: walls, a roof, a door and a window.
    const COLORREF walls[2] = {RGB(200, 40, 36), RGB(242, 226, 170)};
    const COLORREF roofs[2] = {RGB(90, 30, 26), RGB(150, 96, 50)};
    // h picks the cell, the roof and the wall colour together, so the first two cells have to stay
    // the houses.
    for (int h = 0; h < 2; ++h) {
        const int x = cells[h][0], y = cells[h][1];
        // The roof's lowest row is y + 9, where it covers x + 3 to x + 16. The walls start in the
        // row beneath and cover x + 4 to x + 15, which leaves eaves of one pixel on each side.
        Triangle(p, x + 2.5, y + 10, x + 10, y + 3, x + 17.5, y + 10, roofs[h]);
        p.Fill(x + 4, y + 10, 12, 7, walls[h]);
        p.Frame(x + 4, y + 10, 12, 7, RGB(60, 40, 30));
        // Drawn after the wall's frame so that the door breaks its bottom edge.
        p.Fill(x + 8, y + 13, 3, 4, RGB(80, 50, 30));
        p.Fill(x + 12, y + 12, 2, 2, RGB(120, 170, 220));
    }
    // A helmet: the shell, a stripe, the ear hole and the face mask.
    {
        const int x = cells[2][0], y = cells[2][1];
        p.Ellipse(x + 9, y + 10, 7, 6.5, RGB(26, 52, 120));
        // Painting in the cell's ground colour cuts the lower left corner out of the shell, so it
        // has to follow the ellipse.
        p.Fill(x + 2, y + 10, 5, 7, chip);
        p.Line(x + 5, y + 4, x + 14, y + 4, RGB(230, 230, 230));
        p.Disc(x + 8, y + 10, 3, 3, RGB(200, 200, 200));
        for (int k = 0; k < 3; ++k) p.Line(x + 14, y + 10 + 2 * k, x + 18, y + 10 + 2 * k, RGB(120, 120, 120));
        p.Line(x + 17, y + 10, x + 17, y + 15, RGB(120, 120, 120));
    }
    // A push-pin: a red head with its shine and a grey needle down to the place.
    {
        const int x = cells[3][0], y = cells[3][1];
        // The needle comes first because the head then covers its top two pixels.
        p.Line(x + 10, y + 10, x + 10, y + 18, RGB(110, 110, 110));
        p.Disc(x + 5, y + 2, 10, 10, RGB(210, 30, 30));
        p.Disc(x + 7, y + 4, 3, 3, RGB(250, 170, 170));
    }
    return p;
}

}  // namespace

// Returns 2 for a wrong call and 1 for a failure. Both tables are read before anything is written,
// so a bad table leaves the folder untouched.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <pictures folder> <states.csv> <state_outlines.csv>\n", kTool);
        return 2;
    }
    std::map<std::string, StateMapCalibration> calibrations;
    std::map<std::string, std::vector<Ring>> outlines;
    if (!ReadCalibrations(argv[2], calibrations)) {
        std::fprintf(stderr, "%s: cannot read the 51 state calibrations of %s\n", kTool, argv[2]);
        return 1;
    }
    if (!ReadOutlines(argv[3], outlines)) {
        std::fprintf(stderr, "%s: cannot read the outlines of %s\n", kTool, argv[3]);
        return 1;
    }
    const std::string folder = argv[1];
    // Has to run before the maps: WritePictures makes the folder, which WriteBmp does not do.
    if (const int failed = WritePictures(kTool, folder, {{190, Markers()}})) return failed;
    for (const StatePicture& s : kStatePictures) {
        // Guards the at() calls here and in StateMap, which throw on a missing key. The run ends
        // at the first state without data, and the maps already written stay.
        if (!calibrations.count(s.abbreviation) || !outlines.count(s.abbreviation)) {
            std::fprintf(stderr, "%s: no map for %s\n", kTool, s.abbreviation);
            return 1;
        }
        const std::string path = folder + "/" + s.file;
        if (!WriteBmp(path, StateMap(s.abbreviation, calibrations.at(s.abbreviation), outlines))) {
            std::fprintf(stderr, "%s: cannot write %s\n", kTool, path.c_str());
            return 1;
        }
    }
    return 0;
}
