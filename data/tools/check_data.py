#!/usr/bin/env python3
"""Check the invariants of the install-data sources in data/.

Run:  python3 data/tools/check_data.py      (exit 0 and "all checks passed", or a list of faults)

Not part of the build or CI; the C++ readers' tests check the built files.
"""
import csv
import os
import random
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
LEAGUE_START = 2002  # the season every new league begins in
faults = []


def fault(msg):
    faults.append(msg)


def rows(name):
    with open(os.path.join(DATA, name), newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def lines(name):
    with open(os.path.join(DATA, "names", name), encoding="utf-8") as f:
        return [l.rstrip("\n") for l in f]


def text_ok(where, s, limit):
    if not s or len(s) > limit:
        fault("%s: %r is empty or longer than %d characters" % (where, s, limit))
    try:
        s.encode("cp1252")
    except UnicodeEncodeError:
        fault("%s: %r is not representable in Windows-1252" % (where, s))


def short(where, v):
    if not -32768 <= v <= 32767:
        fault("%s: %d does not fit a signed 16-bit value" % (where, v))


def check_cities(states, teams):
    cities = rows("cities.csv")
    n = len(cities)
    if not 169 <= n <= 200:
        fault("cities: %d cities, expected 169-200" % n)
    abbrs = Counter(c["abbr"] for c in cities)
    for a, k in abbrs.items():
        if k > 1:
            fault("cities: abbreviation %s used %d times" % (a, k))
    numeric = ["pop_thousands", "growth", "income_100usd", "poverty_tenths_pct", "entertainment",
               "sep_high_f", "sep_low_f", "sep_humidity_pct", "dec_high_f", "dec_low_f",
               "dec_humidity_pct", "days_90f", "snow_days", "storm_days", "elevation_ft",
               "lat_centideg", "lon_centideg_west", "has_team", "region"]
    team_cities = {int(t["home_city_index"]) for t in teams}
    for i, c in enumerate(cities):
        w = "cities row %d (%s)" % (i, c["name"])
        if int(c["index"]) != i:
            fault("%s: index column says %s" % (w, c["index"]))
        text_ok(w, c["name"], 29)
        if len(c["abbr"]) != 3 or not c["abbr"].isalpha() or not c["abbr"].isupper():
            fault("%s: abbreviation %r is not three capital letters" % (w, c["abbr"]))
        for k in numeric:
            short(w + " " + k, int(c[k]))
        if int(c["pop_thousands"]) < 400:
            fault("%s: fewer than 400,000 people" % w)
        if not 0 <= int(c["region"]) <= 8:
            fault("%s: region out of 0-8" % w)
        if c["state"] not in states:
            fault("%s: unknown state %s" % (w, c["state"]))
        if int(c["sep_low_f"]) > int(c["sep_high_f"]) or int(c["dec_low_f"]) > int(c["dec_high_f"]):
            fault("%s: a low above its high" % w)
        if not 1400 <= int(c["lat_centideg"]) <= 7200 or not 6000 <= int(c["lon_centideg_west"]) <= 17000:
            fault("%s: coordinates outside North America" % w)
        if (int(c["has_team"]) == 1) != (i in team_cities):
            fault("%s: has_team disagrees with nicknames.csv" % w)
    # The neutral site is drawn among the first 169 cities without a team in the
    # region of a team's home city: each such region needs at least one.
    for r in {int(cities[i]["region"]) for i in team_cities}:
        if not any(int(c["region"]) == r and c["has_team"] == "0" for c in cities[:169]):
            fault("cities: region %d has no city without a team among the first 169" % r)
    big_free = [c for c in cities if c["has_team"] == "0" and int(c["pop_thousands"]) >= 1000]
    if len(big_free) < 10:
        fault("cities: only %d cities of a million without a team" % len(big_free))
    return cities


def check_states_and_towns():
    states = rows("states.csv")
    towns = rows("hometowns.csv")
    if len(states) != 51:
        fault("states: %d states, expected 51" % len(states))
    by_abbr = {}
    prev = 0
    owner = {}
    for i, s in enumerate(states):
        w = "state %s" % s["abbr"]
        by_abbr[s["abbr"]] = i + 1
        text_ok(w, s["name"], 19)
        if int(s["id"]) != i + 1 or len(s["abbr"]) != 2:
            fault("%s: bad id or abbreviation" % w)
        share = int(s["cum_share_thousandths"])
        if share < prev:
            fault("%s: cumulative share falls" % w)
        prev = share
        for k in range(1, 4):
            first, count = int(s["range%d_first" % k]), int(s["range%d_count" % k])
            for tid in range(first, first + count):
                if tid in owner:
                    fault("%s: town %d already in the ranges of state %s" % (w, tid, owner[tid]))
                owner[tid] = s["abbr"]
        if int(s["range3_count"]) < 1:
            fault("%s: the third town range is empty (the draw would pick from it)" % w)
        for k in ("map_lat_north", "map_lat_south", "map_lon_west", "map_lon_east",
                  "pic_y_north", "pic_y_south", "pic_x_west", "pic_x_east"):
            if int(s[k]) == 0:
                fault("%s: map calibration %s is 0" % (w, k))
            short(w, int(s[k]))
        if s["map_lat_north"] == s["map_lat_south"] or s["map_lon_west"] == s["map_lon_east"]:
            fault("%s: map calibration pairs coincide" % w)
    if prev != 1000:
        fault("states: cumulative share ends at %d, not 1000" % prev)
    for i, t in enumerate(towns):
        tid = int(t["id"])
        w = "town %d (%s)" % (tid, t["name"])
        if tid != i + 1:
            fault("%s: ids are not 1..N in order" % w)
        text_ok(w, t["name"], 79)
        if owner.get(tid) != t["state"]:
            fault("%s: not inside the ranges of its state %s" % (w, t["state"]))
        if by_abbr.get(t["state"]) != int(t["state_id"]):
            fault("%s: state id disagrees" % w)
        short(w, int(t["lat_centideg"]))
        short(w, int(t["lon_centideg_west"]))
    if set(owner) != set(range(1, len(towns) + 1)):
        fault("states: the ranges name ids that are not towns")
    if len(towns) < 3000:
        fault("hometowns: only %d towns" % len(towns))
    return by_abbr, towns


def check_names():
    given = [lines("given%d.txt" % k) for k in range(1, 5)]
    for k, g in enumerate(given):
        if not 1 <= len(g) <= 998:
            fault("given%d: %d names, expected 1-998" % (k + 1, len(g)))
        for n in g:
            text_ok("given%d" % (k + 1), n, 15)
    s1, s2 = lines("surnames1.txt"), lines("surnames2.txt")
    if not 1 <= len(s1) <= 998:
        fault("surnames1: %d names, expected 1-998" % len(s1))
    if not 1 <= len(s2) <= 8998:
        fault("surnames2: %d names, expected 1-8998 (ids 1001-9998)" % len(s2))
    for n in s1 + s2:
        text_ok("surnames", n, 18)
    colleges = lines("colleges.txt")
    if len(colleges) != 688:
        fault("colleges: %d names, every id 1-688 must be present" % len(colleges))
    for n in colleges:
        text_ok("colleges", n, 79)


def check_nicknames(ncities):
    teams = rows("nicknames.csv")
    if len(teams) != 32:
        fault("nicknames: %d teams, expected 32" % len(teams))
    divisions = Counter()
    homes = Counter()
    for i, t in enumerate(teams):
        w = "team %d (%s)" % (i, t["nickname"])
        text_ok(w, t["nickname"], 29)
        conf, div = int(t["conference"]), int(t["division"])
        if conf not in (1, 2) or div not in (1, 2, 3, 4):
            fault("%s: conference or division out of range" % w)
        divisions[(conf, div)] += 1
        # the schedule templates put team t in division t / 4
        if (conf - 1) * 4 + div - 1 != i // 4:
            fault("%s: not in division %d as the schedules expect" % (w, i // 4))
        if not 0 <= int(t["home_city_index"]) < ncities:
            fault("%s: home city out of range" % w)
        homes[int(t["home_city_index"])] += 1
    if len(divisions) != 8 or any(v != 4 for v in divisions.values()):
        fault("nicknames: not 8 divisions of 4 teams: %s" % dict(divisions))
    if any(v > 1 for v in homes.values()):
        fault("nicknames: two teams share a home city")
    return teams


def check_injuries():
    inj = rows("injuries.csv")
    n = len(inj)
    occ = Counter()
    for i, r in enumerate(inj):
        w = "injury %d (%s)" % (i + 1, r["name"])
        text_ok(w, r["name"], 39)
        if int(r["id"]) != i + 1:
            fault("%s: ids are not 1..N" % w)
        for k, v in r.items():
            if k != "name":
                short(w, int(v))
        occ[int(r["occasion"])] += 1
        lo, hi = int(r["min_weeks"]), int(r["max_weeks"])
        if not 1 <= lo <= hi:
            fault("%s: weeks %d-%d" % (w, lo, hi))
        if not 0 <= int(r["aggravates_to"]) <= n or int(r["aggravates_to"]) == i + 1:
            fault("%s: aggravates to an unknown type" % w)
        if int(r["aggravation_chance"]) * 8 > 100:
            fault("%s: aggravation chance above 100 per cent" % w)
        if not 0 <= int(r["condition_pct"]) <= 100 or not 0 <= int(r["cannot_play_at_or_below"]) <= 100:
            fault("%s: condition out of 0-100" % w)
    for o in range(4):
        if occ[o] == 0:
            fault("injuries: no injury of occasion %d" % o)


def check_schedule(name, placeholders, longest_run=None):
    entries = rows(os.path.join("schedules", name))
    table = {}
    for e in entries:
        t, wk, site, dv, cf, o = (int(e[k]) for k in ("team", "week", "site", "div_game", "conf_game", "opponent"))
        if not 1 <= wk <= 22:
            fault("%s: week %d outside the exhibition and regular season" % (name, wk))
        for v in (t, o):
            ok = 1 <= v <= 32 or (placeholders and 111 <= v - 0 <= 184 and 1 <= v % 10 <= 4)
            if not ok:
                fault("%s: team value %d" % (name, v))
        if site not in (0, 1):
            fault("%s: site %d" % (name, site))
        if (t, wk) in table:
            fault("%s: team %d listed twice in week %d" % (name, t, wk))
        table[(t, wk)] = (site, dv, cf, o)
    for (t, wk), (site, dv, cf, o) in table.items():
        back = table.get((o, wk))
        if back is None or back[3] != t or back[0] != 1 - site or back[1:3] != (dv, cf):
            fault("%s: week %d %d-%d is not listed for both teams with opposite sites" % (name, wk, t, o))
    # Resolve standings places as two different final tables would.
    rng = random.Random(7)
    for trial in range(3):
        place = {}
        for d in range(8):
            order = list(range(4))
            if trial:
                rng.shuffle(order)
            for p, i in enumerate(order):
                place[100 + (d + 1) * 10 + p + 1] = d * 4 + i + 1
        games = defaultdict(list)
        for (t, wk), (site, dv, cf, o) in table.items():
            games[place.get(t, t)].append((wk, place.get(o, o), dv, cf))
        for team in range(1, 33):
            g = games[team]
            weeks = Counter(wk for wk, _, _, _ in g)
            if any(v > 1 for v in weeks.values()):
                fault("%s: team %d plays twice in a week" % (name, team))
            reg = [x for x in g if x[0] >= 6]
            if len(reg) != 16:
                fault("%s: team %d has %d regular-season games" % (name, team, len(reg)))
            if len({wk for wk, _, _, _ in reg}) != 16:
                fault("%s: team %d has no single bye" % (name, team))
            div = (team - 1) // 4
            homes = sum(1 for (t2, wk), e in table.items()
                        if wk >= 6 and e[0] == 0 and place.get(t2, t2) == team)
            if homes != 8:
                fault("%s: team %d has %d regular-season home games" % (name, team, homes))
            legs = Counter((place.get(o2, o2), e[0]) for (t2, wk), e in table.items()
                           for o2 in [e[3]] if wk >= 6 and place.get(t2, t2) == team
                           and (place.get(o2, o2) - 1) // 4 == div)
            if any(v != 1 for v in legs.values()):
                fault("%s: team %d does not meet a division rival once at home and once away" % (name, team))
            rivals = Counter(o for _, o, _, _ in reg if (o - 1) // 4 == div)
            if sorted(rivals.values()) != [2, 2, 2] or len(rivals) != 3:
                fault("%s: team %d does not meet each division rival twice" % (name, team))
            for wk, o, dv, cf in g:
                same_div = (o - 1) // 4 == div
                same_conf = (o - 1) // 16 == (team - 1) // 16
                if wk >= 6 and (dv != int(same_div) or cf != int(same_conf)):
                    fault("%s: team %d week %d flags disagree with the divisions" % (name, team, wk))
                if wk < 6 and (dv or cf):
                    fault("%s: exhibition game with a division or conference flag" % name)
            if longest_run:
                sites = [e[0] for (t2, wk), e in sorted(table.items(), key=lambda x: x[0][1])
                         if wk >= 6 and place.get(t2, t2) == team]
                run = 0
                for i, site in enumerate(sites):
                    run = run + 1 if i and site == sites[i - 1] else 1
                    if run > longest_run:
                        fault("%s: team %d plays more than %d games in a row at home or on the road"
                              % (name, team, longest_run))
                        break
            ex = [x for x in g if x[0] < 6]
            if not 3 <= len(ex) <= 5:
                fault("%s: team %d plays %d exhibition games" % (name, team, len(ex)))
        if not placeholders:
            break


def check_prefs():
    prefs = rows("prefs.csv")
    if len(prefs) != 32 or len(prefs[0]) != 121:
        fault("prefs: expected 32 teams of 120 values")
    for p in prefs:
        w = "prefs team %s" % p["team"]
        for k, v in p.items():
            v = int(v)
            short(w, v)
            if k.startswith(("off_", "def_")) and k != "def_front_43" and not 0 <= v <= 100:
                fault("%s: %s = %d outside 0-100" % (w, k, v))
        if not 0 <= int(p["boxes"]) <= 399 or not 0 <= int(p["plan_boxes"]) <= 399:
            fault("%s: luxury boxes above 399" % w)
        if int(p["stadium_type"]) not in range(4) or int(p["def_front_43"]) not in (0, 1):
            fault("%s: stadium type or front out of range" % w)
        if int(p["plan"]) not in (0, 1, 2) or not 0 <= int(p["turf_raw"]) <= 11:
            fault("%s: plan or turf out of range" % w)
        if any(int(p["qb_style_%d" % k]) not in (0, 1, 2) for k in range(4)):
            fault("%s: quarterback style out of 0-2" % w)
        # Every league starts in 2002: no stadium from a later year, and a plan completes
        # within the league years a career plays (a submitted one always fails its vote).
        if int(p["stadium_year"]) > LEAGUE_START:
            fault("%s: stadium opened in %s, after %d" % (w, p["stadium_year"], LEAGUE_START))
        plan = [int(p[k]) for k in ("plan_year", "plan_kind", "plan_seats_100", "plan_boxes",
                                     "plan_club_100", "plan_type", "plan_contribution")]
        if int(p["plan"]) == 0 and any(plan):
            fault("%s: plan columns set without a plan" % w)
        if int(p["plan"]) == 2:
            fault("%s: a submitted plan cannot be approved" % w)
        if int(p["plan"]) == 1:
            year, kind, seats, boxes, club, kind_type, contribution = plan
            if not LEAGUE_START < year <= LEAGUE_START + 8 or kind not in (1, 2):
                fault("%s: plan completes in %d (kind %d)" % (w, year, kind))
            if seats <= 0 or kind_type not in range(4) or contribution <= 0:
                fault("%s: planned stadium without seats, type or contribution" % w)
    for k in ("stadium_type", "def_front_43", "fan_loyalty", "qb_style_1"):
        if len({p[k] for p in prefs}) < 2:
            fault("prefs: every team has the same %s" % k)


def check_playbook():
    plays = rows("playbook.csv")
    seen_run, seen_pass = set(), set()
    by_key = defaultdict(set)
    for i, p in enumerate(plays):
        v = {k: int(x) for k, x in p.items()}
        w = "play %d" % i
        if v["pass"] == 0:
            if not 0 <= v["key"] <= 35:
                fault("%s: run key %d" % (w, v["key"]))
            if any(v[k] for k in ("primary_route", "secondary_type", "secondary_slot", "secondary_route")):
                fault("%s: a run with pass details" % w)
            seen_run.add(v["kind"])
            by_key[v["key"]].add("run")
        else:
            if not 0 <= v["key"] <= 17:
                fault("%s: pass key %d" % (w, v["key"]))
            if not 1 <= v["primary_route"] <= 7 or not 1 <= v["primary_slot"] <= 5:
                fault("%s: primary receiver or route" % w)
            if (v["secondary_slot"] == 0) != (v["secondary_route"] == 0):
                fault("%s: secondary receiver without route or the reverse" % w)
            if v["secondary_slot"] and v["secondary_slot"] == v["primary_slot"]:
                fault("%s: one receiver is both primary and secondary" % w)
            if v["finesse"]:
                fault("%s: finesse flag on a pass" % w)
            seen_pass.add(v["kind"])
            by_key[v["key"]].add("short" if v["kind"] < 3 else "long")
        if not 0 <= v["kind"] <= 7 or not 0 <= v["primary_slot"] <= 5 or v["shotgun"] not in (0, 1):
            fault("%s: kind, slot or shotgun out of range" % w)
    for f in range(18):
        if by_key[f] != {"run", "short", "long"} or by_key[f + 18] != {"run"}:
            fault("playbook: formation %d lacks runs to both sides or passes of both depths" % f)
    if seen_run != set(range(8)) or seen_pass != set(range(8)):
        fault("playbook: not every run and pass kind is present")


def main():
    by_abbr, towns = check_states_and_towns()
    cities_n = len(rows("cities.csv"))
    teams = check_nicknames(cities_n)
    check_cities(by_abbr, teams)
    check_names()
    check_injuries()
    check_schedule("schedu.csv", placeholders=False)
    # The first yearly template keeps the week order the recorded seasons were played with.
    for nn in range(1, 13):
        check_schedule("sched%02d.csv" % nn, placeholders=True, longest_run=None if nn == 1 else 3)
    check_prefs()
    check_playbook()
    if faults:
        for f in faults:
            print(f)
        print("%d faults" % len(faults))
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
