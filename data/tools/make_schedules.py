#!/usr/bin/env python3
"""Generate the schedule templates data/schedules/schedu.csv and sched01.csv .. sched12.csv.

Designed by us. Run from anywhere:  python3 data/tools/make_schedules.py
The build never runs this script; it reads only the CSV files it writes.

Teams 1-32 (team index + 1); team index t plays in division t / 4 (0-7), and
divisions 0-3 make conference 1, 4-7 conference 2 (data/nicknames.csv).

Each season a team plays 16 games in 17 regular-season weeks (one bye):
  6  against its division rivals, home and away;
  4  against every team of another division of its conference (rotating, 3-year cycle);
  4  against every team of a division of the other conference (rotating, 4-year cycle);
  2  against the teams that finished in its own place last season in the two other
     divisions of its conference.
The weeks are ordered with the byes in weeks 4-11, a division week last and the two
meetings of division rivals three weeks apart; from sched02 on, no team plays more than
three games in a row at home or on the road, wherever it finished last season.
The two cycles repeat every 12 years, hence twelve yearly templates. The yearly
templates name the last two games by standings place (100 + (division + 1) x 10 +
place); the new-game template (schedu) has no standings yet and uses the team's
place in the division order instead.

Exhibition weeks 1-5: one opening game of two teams in week 1, then every team plays
once a week in weeks 2-5 against nearby teams outside its division. Exhibition games
carry no division or conference flag.
"""
import csv
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)
OUT = os.path.join(DATA, "schedules")
TEAMS = 32
EXHIBITION_WEEKS = 5
# Most regular-season games a team plays in a row at home or on the road (a bye does not
# break the run): a real league sends no team on a longer road trip.
LONGEST_RUN = 3


def div_of(t):
    return t // 4


def conf_of(t):
    return t // 16


def load_positions():
    cities = {r["index"]: r for r in csv.DictReader(open(os.path.join(DATA, "cities.csv")))}
    pos = []
    for r in csv.DictReader(open(os.path.join(DATA, "nicknames.csv"))):
        c = cities[r["home_city_index"]]
        pos.append((int(c["lat_centideg"]) / 100.0, int(c["lon_centideg_west"]) / 100.0))
    return pos


def miles(a, b):
    dy = (a[0] - b[0]) * 69.0
    dx = (a[1] - b[1]) * 69.0 * math.cos(math.radians((a[0] + b[0]) / 2))
    return math.hypot(dx, dy)


def team(div, place):
    return div * 4 + place


def regular_rounds(k):
    """16 rounds, each a list of games (home, away, kind) covering all 32 teams once.
    kind: 'div', 'intra', 'inter' or 'place'."""
    rounds = []
    rr = [((0, 1), (2, 3)), ((0, 2), (1, 3)), ((0, 3), (1, 2))]
    for leg in range(2):
        for pairs in rr:
            games = []
            for d in range(8):
                for (a, b) in pairs:
                    h, v = (a, b) if (a + b + d) % 2 == 0 else (b, a)
                    if leg == 1:
                        h, v = v, h
                    games.append((team(d, h), team(d, v), "div"))
            rounds.append(games)
    s = k % 3 + 1
    intra_pairs = []
    for c in range(2):
        for a in range(4):
            if a < a ^ s:
                intra_pairs.append((c * 4 + a, c * 4 + (a ^ s)))
    inter_pairs = [(a, 4 + (a + k) % 4) for a in range(4)]
    for kind, pairs in (("intra", intra_pairs), ("inter", inter_pairs)):
        for r in range(4):
            games = []
            for (da, db) in pairs:
                for i in range(4):
                    a, b = team(da, i), team(db, i ^ r)
                    games.append((a, b, kind) if (r < 2) == (k % 2 == 0) else (b, a, kind))
            rounds.append(games)
    others = [t for t in (1, 2, 3) if t != s]
    # Each place forms a 4-cycle over a conference's divisions; orienting it
    # gives every team one home and one away game.
    cyc = [0, others[0], others[0] ^ others[1], others[1]]
    place_rounds = [[], []]
    for c in range(2):
        for p in range(4):
            for j in range(4):
                da, db = c * 4 + cyc[j], c * 4 + cyc[(j + 1) % 4]
                h, v = (team(da, p), team(db, p)) if k % 2 == 0 else (team(db, p), team(da, p))
                # edges j = 0, 2 use one "other" division link, 1, 3 the second
                place_rounds[j % 2].append((h, v, "place"))
    rounds += place_rounds
    return rounds


def sites_by_round(rounds):
    """For each round: each team's site (0 home, 1 away) in its game of that round other
    than a standings-place game, and each team's site in its standings-place game."""
    own, place = [], []
    for games in rounds:
        o, p = {}, {}
        for h, v, kind in games:
            (p if kind == "place" else o).update({h: 0, v: 1})
        own.append(o)
        place.append(p)
    return own, place


def streak_excess(order, own, place, longest, placeholders):
    """How far the runs of home or of road games pass `longest`, summed over every team and,
    in a yearly template, over every place it may have finished in (its two place games
    are those of that place)."""
    excess = 0
    for t in range(TEAMS):
        slots = [div_of(t) * 4 + q for q in range(4)] if placeholders else [t]
        for s in slots:
            last, run = None, 0
            for r in order:
                site = own[r].get(t)
                if site is None:
                    site = place[r].get(s)
                if site is None:
                    continue  # the bye
                run = run + 1 if site == last else 1
                last = site
                if run > longest:
                    excess += 1
    return excess


def spread_home_and_road(order, rounds, rng, longest, placeholders):
    """Reorders the weeks, keeping the byes in weeks 4-11, the closing division week and the
    rivals' meetings three weeks apart, until no team plays more than `longest` games in a
    row at home or on the road."""
    own, place = sites_by_round(rounds)

    def cost(o):
        week_of = {r: w for w, r in enumerate(o)}
        apart = sum(1 for j in range(3) if abs(week_of[j] - week_of[j + 3]) < 3)
        return 100 * apart + streak_excess(o, own, place, longest, placeholders)

    order = list(order)
    best = cost(order)
    groups = [[0, 1, 2] + list(range(11, 16)), list(range(3, 11))]
    for _step in range(200000):
        if best == 0:
            break
        g = groups[rng.randrange(2)]
        a, b = rng.sample(g, 2)
        order[a], order[b] = order[b], order[a]
        c = cost(order)
        if c <= best:
            best = c
        else:
            order[a], order[b] = order[b], order[a]
    assert best == 0, "no order keeps the home and road runs short"
    return order


def build_weeks(k, rng, longest=None, placeholders=True):
    rounds = regular_rounds(k)
    div_rounds, intra_rounds = list(range(6)), list(range(6, 10))
    # Bye groups of four teams: one conference takes its groups from the intra-conference
    # rounds, the other from the division rounds; the year decides which.
    bye_conf_intra = k % 2
    moved = []   # (round index, game)
    for c in range(2):
        divs = [c * 4 + a for a in range(4)]
        if c == bye_conf_intra:
            s = k % 3 + 1
            pairs = [(a, a ^ s) for a in range(4) if a < a ^ s]
            # Both halves of a division pair must come from rounds of one class
            # ({0, 1} or {2, 3}), or the two groups would share opponents.
            classes = [[0, 1], [2, 3]]
            rng.shuffle(classes)
            for cl in classes:
                rng.shuffle(cl)
            choice = classes[0] + classes[1]
            n = 0
            for (a, b) in pairs:
                da, db = c * 4 + a, c * 4 + b
                for half in range(2):
                    r = choice[n]
                    n += 1
                    lo = {0, 1} if half == 0 else {2, 3}
                    for g in rounds[intra_rounds[r]]:
                        if div_of(g[0]) in (da, db) and div_of(g[1]) in (da, db):
                            ta = g[0] if div_of(g[0]) == da else g[1]
                            if ta % 4 in lo:
                                moved.append((intra_rounds[r], g))
        else:
            picks = rng.sample(div_rounds, 4)
            for d, r in zip(divs, picks):
                for g in rounds[r]:
                    if div_of(g[0]) == d:
                        moved.append((r, g))
    assert len(moved) == 16
    bye_rounds = sorted({r for r, _ in moved})
    assert len(bye_rounds) == 8
    for r, g in moved:
        rounds[r] = [x for x in rounds[r] if x != g]
    rounds.append([g for _, g in moved])       # the extra week: a full matching
    # Order the 17 weeks: byes in weeks 4-11, a division week to close the season.
    free_div = [r for r in div_rounds if r not in bye_rounds]
    last = rng.choice(free_div)
    rest = [r for r in range(17) if r not in bye_rounds and r != last]
    for _attempt in range(10000):
        rng.shuffle(rest)
        order = rest[:3] + rng.sample(bye_rounds, 8) + rest[3:] + [last]
        # the two meetings of division rivals stay at least three weeks apart
        week_of = {r: w for w, r in enumerate(order)}
        if all(abs(week_of[j] - week_of[j + 3]) >= 3 for j in range(3)):
            break
    assert len(order) == 17
    if longest is not None:
        order = spread_home_and_road(order, rounds, rng, longest, placeholders)
    return [rounds[r] for r in order]


def exhibition(k, rng, pos):
    weeks = []
    played = set()
    homes = [0] * TEAMS
    a = rng.randrange(16)
    b = 16 + rng.randrange(16)
    weeks.append([(a, b)])
    played.add(frozenset((a, b)))
    homes[a] += 1
    for _ in range(EXHIBITION_WEEKS - 1):
        for _attempt in range(1000):
            order = list(range(TEAMS))
            rng.shuffle(order)
            free = set(order)
            games = []
            ok = True
            for t in order:
                if t not in free:
                    continue
                free.discard(t)
                cands = [o for o in free if div_of(o) != div_of(t) and frozenset((t, o)) not in played]
                if not cands:
                    ok = False
                    break
                cands.sort(key=lambda o: miles(pos[t], pos[o]))
                o = rng.choice(cands[:3])
                free.discard(o)
                h, v = (t, o) if homes[t] <= homes[o] else (o, t)
                games.append((h, v))
            if ok:
                break
        for h, v in games:
            homes[h] += 1
            played.add(frozenset((h, v)))
        weeks.append(games)
    return weeks


def code(t):
    return 100 + (div_of(t) + 1) * 10 + t % 4 + 1


def write(name, k, rng, pos, placeholders, longest=None):
    rows = []
    for w, games in enumerate(exhibition(k, rng, pos)):
        for h, v in games:
            rows.append((h + 1, w + 1, 0, 0, 0, v + 1))
            rows.append((v + 1, w + 1, 1, 0, 0, h + 1))
    for w, games in enumerate(build_weeks(k, rng, longest, placeholders)):
        week = EXHIBITION_WEEKS + 1 + w
        for h, v, kind in games:
            div = 1 if kind == "div" else 0
            conf = 1 if conf_of(h) == conf_of(v) else 0
            if placeholders and kind == "place":
                a, b = code(h), code(v)
            else:
                a, b = h + 1, v + 1
            rows.append((a, week, 0, div, conf, b))
            rows.append((b, week, 1, div, conf, a))
    rows.sort(key=lambda r: (r[0], r[1]))
    with open(os.path.join(OUT, name), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["team", "week", "site", "div_game", "conf_game", "opponent"])
        w.writerows(rows)


def main():
    os.makedirs(OUT, exist_ok=True)
    pos = load_positions()
    # The new game's schedule and the first yearly template keep the week orders the
    # recorded seasons of the tests were played with; every later template spreads each
    # team's home and road games over the season.
    write("schedu.csv", 0, random.Random(1000), pos, placeholders=False)
    for nn in range(1, 13):
        longest = None if nn == 1 else LONGEST_RUN
        write("sched%02d.csv" % nn, nn - 1, random.Random(nn), pos, placeholders=True, longest=longest)


if __name__ == "__main__":
    main()
