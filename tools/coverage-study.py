#!/usr/bin/python3
"""How often the arena's 95% intervals hold the truth, from simulated studies.

Usage:
  tools/coverage-study.py [--arena PATH] [--studies N] [--games N] [--mode singles|doubles]
                          [--strengths P,Y,G,B] [--seats S1,S2,S3,S4] [--jobs N] [--seed S]
  tools/coverage-study.py --sweeps [--arena PATH] [--studies N] [--seed S]

Each study draws --games rotated games (the seating of korvani-arena --rotate) from known Elo
strengths of pink, yellow, yellow-green and blue and known seat effects: in singles the places
follow Plackett-Luce on 10^((strength + seat) / 400), in doubles the team of seats 1 and 3 wins
with the Bradley-Terry chance of the difference of the teams' sums. The games are written as
record files and read back through `korvani-arena --summarize`; the tool prints, for every
strength, seat (in doubles the seats 1+3 against 2+4) and head-to-head pair, the truth
(strengths and seats relative to their means), the mean estimate, the mean width of its
interval, and how often the interval held the truth (with the misses below and above it).
A one-sided bound holds the truth when the truth lies on its side; a dash claims nothing and is
counted apart.

--sweeps checks the one-sided bound of a clean sweep at 1, 2, 3, 4, 8 and 24 games: it reads
the bound --summarize prints for blue first in every game, then draws --studies studies of that
many games with blue's true lead at that bound and counts how often blue is first every time
(the bound's defining chance, 2.5%).

Only Python's standard library: run it with Debian's /usr/bin/python3.
"""

import argparse
import concurrent.futures
import math
import os
import random
import re
import subprocess
import sys
import tempfile

STRENGTHS = ["pink", "yellow", "yellow-green", "blue"]
ROWS = ["pink (2)", "yellow (3)", "yellow-green (4)", "blue (5)"]
SEAT_ROWS = ["1 (bottom)", "2 (left)", "3 (top)", "4 (right)"]
# The arena's rotation: six orders round the table, each turned through its four seats.
TABLE_ORDERS = [[0, 1, 2, 3], [0, 2, 3, 1], [0, 3, 1, 2], [0, 1, 3, 2], [0, 3, 2, 1], [0, 2, 1, 3]]
POINT = re.compile(r"(?<![\d.])([+-]\d+) \[([+-]\d+), ([+-]\d+)\]")
ONE_SIDED = re.compile(r"(?<![\d.])([<>]) ([+-]\d+)")


def seating(game):
    """The strengths (0..3) of seats 1..4 in rotated game `game` (from 0)."""
    order = TABLE_ORDERS[(game // 4) % 6]
    return [order[(seat + game) % 4] for seat in range(4)]


def play(rng, mode, strengths, seats, types):
    """The standing (seats 1..4 in place order) of one game."""
    weight = [10 ** ((strengths[types[s]] + seats[s]) / 400) for s in range(4)]
    if mode == "doubles":
        odd, even = weight[0] * weight[2], weight[1] * weight[3]
        return [1, 3, 2, 4] if rng.random() * (odd + even) < odd else [2, 4, 1, 3]
    left = [0, 1, 2, 3]
    standing = []
    while left:
        pick = rng.random() * sum(weight[s] for s in left)
        for s in left:
            pick -= weight[s]
            if pick < 0:
                break
        left.remove(s)
        standing.append(s + 1)
    return standing


def record(seed, mode, types, standing):
    mode_number = 2 if mode == "doubles" else 1
    kinds = " ".join(str(t + 2) for t in types)
    return "game %d %d %s\nfirst 1\nend %s\n" % (
        seed, mode_number, kinds, " ".join(map(str, standing)))


def summarize(arena, text):
    """The tables --summarize prints for the records `text`."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
        name = f.name
    try:
        run = subprocess.run([arena, "--summarize", name, "--jobs", "1"], capture_output=True,
                             text=True, check=False)
    finally:
        os.unlink(name)
    if run.returncode != 0:
        sys.exit("coverage-study: %s --summarize failed (%d): %s" % (arena, run.returncode,
                                                                      run.stderr.strip()))
    return run.stdout


def elo_cell(line):
    """('point', estimate, low, high), ('>', bound), ('<', bound) or ('-',) of a row."""
    points = POINT.findall(line)
    if points:
        elo, low, high = map(int, points[-1])
        return ("point", elo, low, high)
    sided = ONE_SIDED.findall(line)
    if sided:
        return (sided[-1][0], int(sided[-1][1]))
    return ("-",)


def reversed_cell(cell):
    """The cell of the other way round: the lead negated, bounds swapped."""
    if cell[0] == "point":
        return ("point", -cell[1], -cell[3], -cell[2])
    if cell[0] == "-":
        return cell
    return ("<" if cell[0] == ">" else ">", -cell[1])


def row(table, name):
    for line in table.splitlines():
        if line.startswith(name + " ") or line == name:
            return line
    return None


def cells(table, mode):
    """Every rated number of a table by name: strengths, seats, head-to-head pairs."""
    found = {}
    for s, name in enumerate(ROWS):
        line = row(table, name)
        if line:
            found[STRENGTHS[s]] = elo_cell(line)
    if mode == "doubles":
        line = row(table, "seats 1+3 vs 2+4")
        if line:
            found["seats 1+3 vs 2+4"] = elo_cell(line)
    else:
        for s, name in enumerate(SEAT_ROWS):
            line = row(table, name)
            if line:
                found["seat " + name] = elo_cell(line)
    in_pairs = False
    for line in table.splitlines():
        if line.startswith("head to head"):
            in_pairs = True
            continue
        if in_pairs and " vs " in line:
            # A row names the stronger by the fit first, its lead positive; a pair is kept here
            # as the later strength (pink, yellow, yellow-green, blue) against the earlier,
            # the row's numbers turned round where the fit named them the other way.
            for a in range(4):
                for b in range(4):
                    if a != b and line.startswith("%s vs %s " % (STRENGTHS[a], STRENGTHS[b])):
                        cell = elo_cell(line)
                        if a < b:
                            cell = reversed_cell(cell)
                        later, earlier = max(a, b), min(a, b)
                        found["%s vs %s" % (STRENGTHS[later], STRENGTHS[earlier])] = cell
        elif in_pairs:
            in_pairs = False
    return found


def truths(strengths, seats, mode):
    mean = sum(strengths) / 4
    seat_mean = sum(seats) / 4
    truth = {STRENGTHS[s]: strengths[s] - mean for s in range(4)}
    if mode == "doubles":
        truth["seats 1+3 vs 2+4"] = seats[0] + seats[2] - seats[1] - seats[3]
    else:
        for s, name in enumerate(SEAT_ROWS):
            truth["seat " + name] = seats[s] - seat_mean
    for a in range(4):
        for b in range(4):
            if a != b:
                truth["%s vs %s" % (STRENGTHS[a], STRENGTHS[b])] = strengths[a] - strengths[b]
    return truth


def one_study(args, study):
    rng = random.Random(args.seed * 1000003 + study)
    text = []
    for game in range(args.games):
        types = seating(game)
        standing = play(rng, args.mode, args.strengths, args.seats, types)
        text.append(record(1 + game, args.mode, types, standing))
    return cells(summarize(args.arena, "".join(text)), args.mode)


def coverage(args):
    truth = truths(args.strengths, args.seats, args.mode)
    tallies = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for found in pool.map(lambda study: one_study(args, study), range(args.studies)):
            for name, cell in found.items():
                t = tallies.setdefault(name, {"held": 0, "below": 0, "above": 0, "bounds": 0,
                                               "dashes": 0, "sum": 0.0, "width": 0.0,
                                               "points": 0})
                value = truth[name]
                if cell[0] == "point":
                    _, elo, low, high = cell
                    t["points"] += 1
                    t["sum"] += elo
                    t["width"] += high - low
                    if value < low:
                        t["below"] += 1  # the truth lies below the interval
                    elif value > high:
                        t["above"] += 1
                    else:
                        t["held"] += 1
                elif cell[0] == "-":
                    t["dashes"] += 1
                else:
                    t["bounds"] += 1
                    holds = value >= cell[1] if cell[0] == ">" else value <= cell[1]
                    if holds:
                        t["held"] += 1
                    else:
                        t["below" if cell[0] == ">" else "above"] += 1
    print("%d studies of %d rotated %s games; strengths %s, seats %s (Elo)" % (
        args.studies, args.games, args.mode, ",".join("%+g" % e for e in args.strengths),
        ",".join("%+g" % e for e in args.seats)))
    print("%-28s %7s %8s %7s %8s %7s %7s %7s" % (
        "", "truth", "mean", "width", "held", "below", "above", "no end"))
    order = [n for n in truth if n in tallies]
    order.sort(key=lambda n: (" vs " in n, n.startswith("seat"), list(truth).index(n)))
    for name in order:
        t = tallies[name]
        rated = t["held"] + t["below"] + t["above"]
        if rated == 0:
            continue
        mean = "%+.1f" % (t["sum"] / t["points"]) if t["points"] else "-"
        width = "%.1f" % (t["width"] / t["points"]) if t["points"] else "-"
        print("%-28s %+7.1f %8s %7s %7.1f%% %6.1f%% %6.1f%% %7d" % (
            name, truth[name], mean, width, 100 * t["held"] / rated, 100 * t["below"] / rated,
            100 * t["above"] / rated, t["bounds"] + t["dashes"]))


def sweeps(args):
    """The clean sweep's bound at a few sizes, and its chance at that truth by simulation."""
    print("blue first in every one of n rotated singles games; the others equal, no seat effect")
    print("%6s %14s %14s %14s %16s %18s" % (
        "games", "blue's bound", "blue vs pink", "old formula", "sweeps at bound",
        "sweeps 10 below"))
    for n in [1, 2, 3, 4, 8, 24]:
        text = "".join(
            record(1 + g, "singles", seating(g),
                   [seating(g).index(3) + 1] + [s + 1 for s in range(4) if seating(g)[s] != 3])
            for g in range(n))
        found = cells(summarize(args.arena, text), "singles")
        blue, pair = found["blue"], found["blue vs pink"]
        if blue[0] != ">":
            sys.exit("coverage-study: no bound for blue after a sweep of %d games: %s" % (n, blue))
        z2 = 1.959963984540054 ** 2
        old = 400 * math.log10(n / z2) * 3 / 4
        rng = random.Random(args.seed + n)
        shares = []
        for below in [0, 10]:
            # Blue relative to the mean at the printed bound (or below it): a lead of 4/3 of it.
            lead = (blue[1] - below) * 4 / 3
            strengths = [0, 0, 0, lead]
            swept = 0
            for _ in range(args.studies):
                swept += all(play(rng, "singles", strengths, [0, 0, 0, 0], seating(g))[0] - 1 ==
                             seating(g).index(3) for g in range(n))
            shares.append(100 * swept / args.studies)
        print("%6d %14s %14s %14s %15.2f%% %17.2f%%" % (
            n, "> %+d" % blue[1], "> %+d" % pair[1], "> %+.0f" % old, shares[0], shares[1]))


def elo_list(text):
    values = [float(v) for v in text.split(",")]
    if len(values) != 4:
        raise argparse.ArgumentTypeError("four Elo values, like -60,-20,20,60")
    return values


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--arena", default=os.path.join(root, "build/tools/arena/korvani-arena"))
    parser.add_argument("--studies", type=int, default=1000)
    parser.add_argument("--games", type=int, default=1000)
    parser.add_argument("--mode", choices=["singles", "doubles"], default="singles")
    parser.add_argument("--strengths", type=elo_list, default=elo_list("-210,-40,150,100"))
    parser.add_argument("--seats", type=elo_list, default=elo_list("-60,-20,20,60"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--sweeps", action="store_true")
    args = parser.parse_args()
    if not os.access(args.arena, os.X_OK):
        sys.exit("coverage-study: no korvani-arena at %s (give --arena)" % args.arena)
    if args.sweeps:
        sweeps(args)
    else:
        coverage(args)


if __name__ == "__main__":
    main()
