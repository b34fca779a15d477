#!/usr/bin/env python3
"""Generate data/prefs.csv, the 32 teams' starting preferences. Designed by us.

Run:  python3 data/tools/make_prefs.py     (the build reads only prefs.csv)

Every team starts from one league-wide table of run percentages by down and
distance and leans towards the run or the pass by its own style; a lead makes
every team run more, a deficit less. The stadiums are invented, chosen to suit
each home city's climate (domes where winters are cold or summers very hot).
"""
import csv
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

# Run percentage by down (rows 1-4) and yards to go (1-2, 3-7, 8-10, 11+).
BASE_RUN = [
    [72, 60, 52, 40],
    [68, 55, 42, 30],
    [62, 28, 14, 8],
    [66, 24, 10, 5],
]
SITUATIONS = [(0, "normal", 0), (1, "lead", 9), (4, "deficit", -11)]

# team: (stadium type, year opened, seats/100, boxes, club seats/100, turf 0-11,
#        loyalty, support, plan, completion year, plan kind, planned seats/100,
#        planned boxes, planned club/100, planned type, club's contribution)
# types: 0 outdoor grass, 1 outdoor artificial turf, 2 dome, 3 retractable roof
# plan: 0 none, 1 approved; kinds: 1 renovation, 2 new stadium.
# Every league starts in 2002: each club plays in the stadium it had then (opened in 2002 or
# before), and a club whose new building or renovation was already under way has an approved
# plan completing in 2003-2010, the new size and type with it. The last value is the club's
# own share of the cost in $100,000 (the game's own plans put up to 40%); see contribution().
STADIUMS = [
    (0, 2002, 688, 87, 65, 10, 90, 70, 0, 0, 0, 0, 0, 0, 0, 0),     # Boston
    (0, 1973, 712, 164, 70, 6, 92, 55, 0, 0, 0, 0, 0, 0, 0, 0),     # Buffalo
    (0, 1987, 654, 216, 100, 9, 60, 45, 0, 0, 0, 0, 0, 0, 0, 0),    # Miami
    (1, 1976, 802, 117, 30, 6, 85, 60, 1, 2010, 2, 825, 218, 100, 1, 940),  # New York
    (0, 1998, 710, 128, 79, 9, 88, 72, 0, 0, 0, 0, 0, 0, 0, 0),     # Baltimore
    (0, 2001, 685, 129, 66, 9, 95, 75, 0, 0, 0, 0, 0, 0, 0, 0),     # Pittsburgh
    (0, 1999, 677, 147, 88, 5, 93, 50, 0, 0, 0, 0, 0, 0, 0, 0),     # Cleveland
    (1, 2000, 655, 132, 70, 8, 70, 52, 0, 0, 0, 0, 0, 0, 0, 0),     # Cincinnati
    (3, 2002, 715, 185, 86, 10, 72, 65, 0, 0, 0, 0, 0, 0, 0, 0),    # Houston
    (2, 1984, 567, 104, 25, 7, 78, 80, 1, 2008, 2, 630, 137, 70, 3, 310),  # Indianapolis
    (0, 1995, 675, 88, 110, 8, 55, 58, 0, 0, 0, 0, 0, 0, 0, 0),     # Jacksonville
    (0, 1999, 690, 177, 59, 8, 74, 68, 0, 0, 0, 0, 0, 0, 0, 0),     # Nashville
    (0, 2001, 765, 132, 87, 10, 90, 78, 0, 0, 0, 0, 0, 0, 0, 0),    # Denver
    (0, 1972, 765, 80, 100, 7, 91, 66, 0, 0, 0, 0, 0, 0, 0, 0),     # Kansas City
    (0, 1971, 400, 20, 10, 8, 62, 75, 1, 2004, 2, 650, 127, 80, 2, 400),  # Las Vegas
    (0, 1967, 710, 113, 70, 4, 58, 30, 0, 0, 0, 0, 0, 0, 0, 0),     # San Diego
    (1, 1971, 658, 90, 25, 3, 92, 70, 1, 2003, 2, 695, 172, 100, 0, 760),  # Philadelphia
    (0, 1997, 820, 243, 150, 6, 80, 42, 0, 0, 0, 0, 0, 0, 0, 0),    # Washington
    (0, 1996, 745, 151, 110, 9, 68, 64, 0, 0, 0, 0, 0, 0, 0, 0),    # Charlotte
    (2, 1992, 715, 171, 56, 8, 66, 70, 1, 2007, 2, 710, 190, 75, 3, 680),  # Atlanta
    (0, 1924, 665, 116, 30, 5, 94, 48, 1, 2003, 1, 616, 133, 70, 0, 100),  # Chicago
    (2, 2002, 650, 132, 70, 10, 82, 62, 0, 0, 0, 0, 0, 0, 0, 0),    # Detroit
    (0, 1957, 640, 90, 60, 7, 96, 85, 0, 0, 0, 0, 0, 0, 0, 0),      # Milwaukee
    (2, 1982, 641, 115, 20, 5, 84, 67, 1, 2005, 2, 665, 131, 80, 2, 390),  # Minneapolis
    (1, 1971, 650, 260, 30, 6, 87, 73, 1, 2009, 2, 800, 300, 150, 3, 1130),  # Dallas
    (2, 1975, 730, 153, 110, 8, 86, 60, 0, 0, 0, 0, 0, 0, 0, 0),    # New Orleans
    (0, 1998, 655, 195, 120, 9, 64, 68, 0, 0, 0, 0, 0, 0, 0, 0),    # Tampa
    (2, 1995, 660, 124, 65, 6, 57, 38, 0, 0, 0, 0, 0, 0, 0, 0),     # St. Louis
    (0, 1923, 780, 60, 40, 6, 63, 44, 0, 0, 0, 0, 0, 0, 0, 0),      # Los Angeles
    (0, 1960, 695, 94, 15, 5, 83, 71, 1, 2007, 2, 685, 165, 90, 0, 990),  # San Francisco
    (1, 2002, 680, 82, 70, 11, 89, 76, 0, 0, 0, 0, 0, 0, 0, 0),     # Seattle
    (0, 1958, 735, 60, 15, 8, 61, 63, 1, 2006, 2, 632, 88, 75, 3, 390),  # Phoenix
]


LEAGUE_START = 2002
BUILD_SEASONS = {1: 3, 2: 5}  # a renovation, a new stadium: the game's own plans take this long


def contribution(kind, year, share):
    """The plan's contribution word. Each season until completion the club pays a fifth of a new
    stadium's contribution (a third of a renovation's), so a plan built longer than the game's
    own plans would pay more than its share: its contribution is spread over its seasons."""
    seasons = year - LEAGUE_START
    return share if seasons <= BUILD_SEASONS[kind] else share * BUILD_SEASONS[kind] // seasons


def clamp(v, lo=0, hi=100):
    return max(lo, min(hi, v))


def main():
    rng = random.Random(2024)
    header = ["team"]
    for s, name, _ in SITUATIONS:
        header += ["off_%s_run_d%d_%s" % (name, d, b) for d in range(1, 5)
                   for b in ("1_2", "3_7", "8_10", "11p")]
        header.append("off_%s_fourth_down_go" % name)
    for s, name, _ in SITUATIONS:
        header += ["def_%s_run_d%d_%s" % (name, d, b) for d in range(1, 5)
                   for b in ("1_2", "3_7", "8_10", "11p")]
    header += ["def_front_43", "stadium_type", "stadium_year", "seats_100", "boxes",
               "club_seats_100", "turf_raw", "fan_loyalty", "public_support",
               "plan", "plan_year", "plan_kind", "plan_seats_100", "plan_boxes",
               "plan_club_100", "plan_type", "plan_contribution",
               "qb_style_0", "qb_style_1", "qb_style_2", "qb_style_3"]
    rows = []
    for t in range(32):
        lean = rng.randint(-8, 8)          # this coach's taste for the run
        gamble = rng.randint(30, 72)        # fourth-down aggressiveness, 50 = average
        row = [t]
        for _, _, shift in SITUATIONS:
            for d in range(4):
                for b in range(4):
                    row.append(clamp(BASE_RUN[d][b] + lean + shift + rng.randint(-3, 3)))
            row.append(clamp(gamble + (-8 if shift > 0 else 10 if shift < 0 else 0)))
        read = rng.randint(-4, 4)           # how much run the defence expects
        for _, _, shift in SITUATIONS:
            for d in range(4):
                for b in range(4):
                    # a team that leads expects its trailing opponent to pass more
                    row.append(clamp(BASE_RUN[d][b] + read - shift + rng.randint(-2, 2)))
        row.append(1 if rng.random() < 0.6 else 0)
        stadium = list(STADIUMS[t])
        if stadium[8]:
            stadium[15] = contribution(stadium[10], stadium[9], stadium[15])
        row += stadium
        row += [rng.randint(0, 2) for _ in range(4)]
        assert len(row) == 121
        rows.append(row)
    with open(os.path.join(DATA, "prefs.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        w.writerows(rows)


if __name__ == "__main__":
    main()
