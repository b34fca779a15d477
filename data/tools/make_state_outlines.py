#!/usr/bin/env python3
"""Generate data/state_outlines.csv and the map calibration of data/states.csv.

The state pictures of the home-town screen are drawn at build time from these
outlines (tools/pictures/franchise). Sources, both public domain data in npm
packages (ISC licence for the packaging):

- the US Census Bureau's cartographic state boundaries, 2017 edition, as
  packed in `us-atlas` 3.0.1 (states-10m.json);
- Natural Earth's countries at 1:50m, version 4.1.0, as packed in
  `world-atlas` 2.0.2 (countries-50m.json), for Canada and Mexico around the
  border states.

Fetch them with `npm pack us-atlas@3.0.1 world-atlas@2.0.2`, unpack both and
pass the two JSON files:

    python3 data/tools/make_state_outlines.py states-10m.json countries-50m.json

Outlines are written one ring a line, "region,ring,points", the points as
"lat lon" pairs in thousandths of a degree (longitude positive west) joined by
";". The region is a state's postal abbreviation, or CAN or MEX.

The calibration of each state's picture (422 x 359 pixels) is written into the
map_* and pic_* columns of states.csv: the state's extent, widened to take in
the league cities placed on its map (cities.csv, the Canadian and Mexican ones
too), is fitted into the picture with east-west degrees shortened by the cosine
of the middle latitude, then shrunk until the spread of the picture's columns
toward its foot (the same rule the screen places its marker with) keeps every
point of the state inside the picture.
"""
import csv
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

WIDTH, HEIGHT, MIDDLE = 422, 359, 211
MARGIN_X, MARGIN_Y = 14, 12
CITY_MARGIN = 0.25  # degrees around a league city taken into a map's extent

# Islands far from the rest of their state are left off its picture: Alaska's
# beyond the 180th meridian and Hawaii's north-western chain.
KEEP = {
    "AK": lambda lat, lon: lon <= 180.0,
    "HI": lambda lat, lon: lon <= 161.0,
}

CENSUS_NAMES = {"District of Columbia": "Dist. of Columbia"}


def decode_arcs(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        points = []
        for dx, dy in arc:
            x += dx
            y += dy
            points.append((y * sy + ty, x * sx + tx))  # (lat, lon east)
        arcs.append(points)
    return arcs


def ring_points(arcs, indexes):
    points = []
    for i in indexes:
        arc = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
        points.extend(arc if not points else arc[1:])
    return points


def polygons(arcs, geometry):
    if geometry["type"] == "Polygon":
        return [[ring_points(arcs, r) for r in geometry["arcs"]]]
    if geometry["type"] == "MultiPolygon":
        return [[ring_points(arcs, r) for r in p] for p in geometry["arcs"]]
    return []


def west(lon_east):
    """Longitude positive west, Alaska's islands past 180 degrees counted on westward."""
    w = -lon_east
    return w + 360.0 if w < -90.0 else w


def simplify(points, tolerance):
    """Douglas-Peucker on (lat, lon) pairs; rings keep their closing point."""
    if tolerance <= 0 or len(points) < 4:
        return points

    def dp(lo, hi, out):
        a, b = points[lo], points[hi]
        best, at = -1.0, -1
        for i in range(lo + 1, hi):
            p = points[i]
            dx, dy = b[0] - a[0], b[1] - a[1]
            if dx == 0 and dy == 0:
                d = math.hypot(p[0] - a[0], p[1] - a[1])
            else:
                d = abs(dy * (p[0] - a[0]) - dx * (p[1] - a[1])) / math.hypot(dx, dy)
            if d > best:
                best, at = d, i
        if best > tolerance:
            dp(lo, at, out)
            dp(at, hi, out)
        else:
            out.append(b)

    out = [points[0]]
    middle = len(points) // 2
    dp(0, middle, out)
    dp(middle, len(points) - 1, out)
    return out


def place(cal, lat, lon):
    """The screen's rule (franchise/StateMapPoint.h), on hundredths of a degree."""
    north, south, w, e, n_row, s_row, w_col, e_col = cal
    row = int(s_row - int(int((lat - south) * 1000 / (north - south)) * (s_row - n_row) / 1000))
    col = int(w_col - int(int((lon - w) * 1000 / (e - w)) * (w_col - e_col) / 1000))
    k = int(abs(col - MIDDLE) * 100 / 13.1)
    k = int(k * row / 35900)
    return row, (col - k if col < MIDDLE else col + k)


def calibrate(extent, points):
    north, south, w, e = extent
    mid = math.radians((north + south) / 2 / 100.0)
    width_deg = (w - e) / 100.0 * math.cos(mid)
    height_deg = (north - south) / 100.0
    shrink = 1.0
    while True:
        scale = min((WIDTH - 2 * MARGIN_X) / width_deg, (HEIGHT - 2 * MARGIN_Y) / height_deg) * shrink
        pw, ph = width_deg * scale, height_deg * scale
        x0, y0 = (WIDTH - pw) / 2, (HEIGHT - ph) / 2
        cal = (north, south, w, e, round(y0), round(y0 + ph), round(x0), round(x0 + pw))
        inside = True
        for lat, lon in points:
            row, col = place(cal, lat, lon)
            if row < 1 or row > HEIGHT - 2 or col < 1 or col > WIDTH - 2:
                inside = False
                break
        if inside:
            return cal
        shrink *= 0.97


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    states = json.load(open(sys.argv[1]))
    countries = json.load(open(sys.argv[2]))
    state_rows = list(csv.DictReader(open(os.path.join(DATA, "states.csv"))))
    by_name = {r["name"]: r for r in state_rows}

    outlines = {}  # region -> list of rings of (lat, lon west)
    arcs = decode_arcs(states)
    for g in states["objects"]["states"]["geometries"]:
        name = CENSUS_NAMES.get(g["properties"]["name"], g["properties"]["name"])
        if name not in by_name:
            continue
        abbr = by_name[name]["abbr"]
        keep = KEEP.get(abbr, lambda lat, lon: True)
        rings = []
        for poly in polygons(arcs, g):
            shell = [(lat, west(lon)) for lat, lon in poly[0]]
            if not all(keep(lat, lon) for lat, lon in shell):
                continue
            rings.extend([(lat, west(lon)) for lat, lon in r] for r in poly)
        outlines[abbr] = rings
    arcs = decode_arcs(countries)
    for g in countries["objects"]["countries"]["geometries"]:
        region = {"Canada": "CAN", "Mexico": "MEX"}.get(g["properties"].get("name"))
        if not region:
            continue
        rings = []
        for poly in polygons(arcs, g):
            shell = [(lat, west(lon)) for lat, lon in poly[0]]
            # The Arctic islands lie beyond every map.
            if min(lat for lat, _ in shell) > 62.0:
                continue
            rings.extend(simplify([(lat, west(lon)) for lat, lon in r], 0.03) for r in poly)
        outlines[region] = rings
    missing = [r["abbr"] for r in state_rows if r["abbr"] not in outlines]
    if missing:
        sys.exit("no outline for " + ", ".join(missing))

    with open(os.path.join(DATA, "state_outlines.csv"), "w", newline="") as f:
        f.write("region,ring,points\n")
        for region in [r["abbr"] for r in state_rows] + ["CAN", "MEX"]:
            for i, ring in enumerate(outlines[region]):
                pts = ";".join("%d %d" % (round(lat * 1000), round(lon * 1000)) for lat, lon in ring)
                f.write("%s,%d,%s\n" % (region, i, pts))

    cities = list(csv.DictReader(open(os.path.join(DATA, "cities.csv"))))
    for r in state_rows:
        pts = [(round(lat * 100), round(lon * 100)) for ring in outlines[r["abbr"]] for lat, lon in ring]
        lats = [p[0] for p in pts]
        lons = [p[1] for p in pts]
        for c in cities:
            if c["state"] != r["abbr"]:
                continue
            lat, lon = int(c["lat_centideg"]), int(c["lon_centideg_west"])
            m = round(CITY_MARGIN * 100)
            lats += [lat - m, lat + m]
            lons += [lon - m, lon + m]
            pts.append((lat, lon))
        extent = (max(lats), min(lats), max(lons), min(lons))
        cal = calibrate(extent, pts)
        for key, value in zip(("map_lat_north", "map_lat_south", "map_lon_west", "map_lon_east", "pic_y_north",
                               "pic_y_south", "pic_x_west", "pic_x_east"), cal):
            r[key] = value
    with open(os.path.join(DATA, "states.csv"), "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=list(state_rows[0].keys()), lineterminator="\n")
        w.writeheader()
        w.writerows(state_rows)


if __name__ == "__main__":
    main()
