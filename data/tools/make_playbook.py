#!/usr/bin/env python3
"""Generate data/playbook.csv, the play book of the user's play calling. Designed by us.

Run:  python3 data/tools/make_playbook.py     (the build reads only playbook.csv)

Lineup slots: 0 quarterback; 1-5 the skill players of the formation (by default
RB, FB, TE, FL, SE; formations 12-16 put receivers in slots 1-3 and the goal-line
formation 17 a third and second tight end in slots 4 and 5).
Holes 0-7 run from the left end to the right end. A run with the strength to the
left is keyed by the formation (0-17), one with the strength to the right by the
formation + 18 and runs mirrored to the other side. Passes are keyed by the
formation alone and serve both strengths.
Routes: 1 curl, 2 cross, 3 out, 4 slant, 5 fly, 6 screen right, 7 screen left.
Pass types (depth): 0 screen, 1 up to 4 yards, 2 5-8, 3 9-12, 4 13-18, 5 19-26,
6 27-39, 7 as deep as possible; 0-2 are the short passes.
"""
import csv
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

FORMATIONS = 18
# Which slots hold backs (can carry on a hand-off) and which tight ends.
def backs(f):
    if f == 16:
        return []
    if f <= 11 or f == 17:
        return [1, 2]
    return [1]


def tight_ends(f):
    return {1: [3, 5], 4: [3, 5], 7: [3, 5], 10: [3, 5], 13: [2, 3],
            17: [3, 4, 5]}.get(f, [] if f in (8, 11, 15, 16) else [3])


def wideouts(f):
    return [s for s in range(1, 6) if s not in backs(f) and s not in tight_ends(f)]


def shotgun_ok(f):
    return f in (12, 14, 15, 16)


def runs(f):
    """Runs with the strength to the left: (hole, carrier slot, finesse)."""
    b = backs(f)
    out = []
    if f == 16:
        out += [(4, 0, 1), (3, 1, 1), (7, 1, 1), (2, 0, 0)]
        return out
    rb = b[0]
    out += [(0, rb, 0), (1, rb, 0), (2, rb, 0), (3, rb, 0), (4, rb, 0), (6, rb, 0), (7, rb, 0)]
    out += [(3, rb, 1), (5, rb, 1), (1, rb, 1)]           # draw, counter, trap
    if len(b) > 1:
        out += [(3, b[1], 0), (4, b[1], 0), (2, b[1], 1)]
    wr = wideouts(f)
    if wr and f != 17:
        out.append((7, wr[0], 1))                             # end-around reverse
    if f == 17 or f in (0, 4, 10):
        out.append((3, 0, 0))                                 # quarterback sneak
    out.append((5, rb, 0))
    return out


def receivers(f):
    """The formation's receivers by role: the flanker's slot 4 and the split end's slot 5 (tight
    ends in the goal-line and two-tight-end sets), the inside man in slot 3 (a tight end or a slot
    receiver), the back the ball is dumped to (the fifth receiver of the spread), and the others."""
    b = backs(f)
    back = b[0] if b else 1
    others = [s for s in (1, 2) if s not in b and s != back]
    return 4, 5, 3, back, others


def passes(f):
    """(type, primary slot, route, secondary type, secondary slot, secondary route)."""
    b = backs(f)
    fl, se, tight, back, others = receivers(f)
    out = [
        (0, back, 6, 0, 0, 0),                 # screen right
        (0, back, 7, 0, 0, 0),                 # screen left
        (1, back, 1, 2, tight, 1),             # checkdown, the inside man curling behind him
        (1, tight, 2, 0, 0, 0),                # the inside man's shallow cross
        (1, se, 4, 2, fl, 4),                  # quick slants from both sides
        (2, fl, 4, 1, back, 1),                # the flanker's slant, the back checking down
        (2, se, 3, 2, tight, 2),               # quick out, the inside man crossing under
        (2, tight, 1, 0, 0, 0),                # the inside man's hook
        (3, fl, 3, 2, back, 1),                # flanker out
        (3, se, 1, 0, 0, 0),                   # split end curl
        (4, tight, 2, 3, fl, 3),               # deep cross, the flanker out
        (4, fl, 4, 2, se, 1),                  # flanker post, the split end curling
        (5, tight, 4, 2, back, 1),             # the inside man up the seam
        (5, se, 5, 3, tight, 1),               # split end go
        (6, fl, 5, 4, se, 4),                  # flanker go, split end post
        (7, se, 5, 5, fl, 5),                  # both deep
    ]
    if len(b) > 1:
        out.append((1, b[1], 3, 2, tight, 2))  # the fullback in the flat
        out.append((3, b[0], 2, 1, b[1], 3))   # the back on a wheel-like cross, the fullback out
    for r in others:
        out.append((3, r, 4, 1, back, 1))
        out.append((6, r, 5, 0, 0, 0))
    return out


def main():
    rows = []
    for f in range(FORMATIONS):
        for right in (0, 1):
            for hole, slot, finesse in runs(f):
                h = 7 - hole if right else hole
                rows.append([f + 18 * right, 0, h, slot, 0, 0, 0, 0, finesse, 0, 0])
                if shotgun_ok(f) and finesse:
                    rows.append([f + 18 * right, 0, h, slot, 0, 0, 0, 0, finesse, 1, 0])
        for ptype, slot, route, stype, sslot, sroute in passes(f):
            if sslot == slot:       # formations short of receivers: no second option
                stype = sslot = sroute = 0
            rows.append([f, 1, ptype, slot, route, stype, sslot, sroute, 0, 0, 0])
            if shotgun_ok(f):
                rows.append([f, 1, ptype, slot, route, stype, sslot, sroute, 0, 1, 0])
    with open(os.path.join(DATA, "playbook.csv"), "w", newline="") as fh:
        w = csv.writer(fh, lineterminator="\n")
        w.writerow(["key", "pass", "kind", "primary_slot", "primary_route",
                    "secondary_type", "secondary_slot", "secondary_route",
                    "finesse", "shotgun", "reserved"])
        w.writerows(rows)
    print(len(rows))


if __name__ == "__main__":
    main()
