#!/usr/bin/env python3
"""Makes, tunes, proves and checks the levels. See docs/levels.md."""
import argparse
import csv
import json
import math
import statistics
import sys
from dataclasses import replace

import checks
import pictures
import plan
from generator import generate
from grid import *
from play import SEEDS, each, play

RECORDS = ROOT / "docs" / "levels.csv"
FIELDS = ["level", "goal", "draw", "moves", "win_rate", "mean_shots", "mean_stars", "best_stars", "winning_seed"]
ALL = range(1, plan.LAST_LEVEL + 1)
# A drawn level is kept if it can be given its win rate with a limit in this range.
FEWEST_MOVES, MOST_MOVES = 14, 42
AMPLE_MOVES = 60
SCREENING_GAMES = 3


def load_records():
    with RECORDS.open() as file:
        return {int(row["level"]): {key: value if key == "goal" else json.loads(value) for key, value in row.items()}
                for row in csv.DictReader(file)}


def save_records(records):
    with RECORDS.open("w") as file:
        writer = csv.DictWriter(file, FIELDS, lineterminator="\n")
        writer.writeheader()
        writer.writerows(records[number] for number in sorted(records))
    (ROOT / "docs" / "images" / "difficulty.svg").write_text(pictures.curve([records[n] for n in sorted(records)]))


def save_table():
    rows = []
    for number in ALL:
        level, offer = read(number), plan.help_items(number)
        rows.append({"level": number, "shape": number, "step": level.moves, "star1": 0, "star2": 0, "star3": 0,
                     "target": TABLE_TARGET[level.goal], "isHelp": int(bool(offer)), "helpItems": offer})
    text = "[\n" + ",\n".join("  " + json.dumps(row) for row in rows) + "\n]\n"
    (ROOT / "assets" / "Json" / "LevelCfgData.json").write_text(text)


def shots_needed(playtest, number, level, seeds):
    games = (play(playtest, number, replace(level, moves=AMPLE_MOVES), seed) for seed in seeds)
    return sorted(game["shots"] if game["won"] else math.inf for game in games)


def fitting_limit(playtest, number, level):
    """The moves with which the bot wins as often as the plan wants; none for a drawn level that would take too many or few."""
    is_drawn = number > plan.LAST_HANDMADE
    shots = shots_needed(playtest, number, level, SEEDS[:SCREENING_GAMES])
    if is_drawn and not FEWEST_MOVES - 1 <= statistics.median(shots) <= MOST_MOVES - 4:
        return None
    shots = sorted(shots + shots_needed(playtest, number, level, SEEDS[SCREENING_GAMES:]))
    limit = shots[math.ceil(plan.wanted_win_rate(number) * len(shots) - 1e-9) - 1] + plan.spare_moves(number)
    if not is_drawn:
        return max(FEWEST_MOVES, min(limit, AMPLE_MOVES))
    return limit if FEWEST_MOVES <= limit <= MOST_MOVES else None


def tune(options):
    """Sets move limits by play, drawing a level anew until it fits."""
    records = load_records()
    levels = {number: read(number) for number in ALL if path_of(number).exists() and number not in options.levels}

    def tune_one(number):
        draw = records.get(number, {}).get("draw", 0) + options.redraw
        while True:
            level = generate(number, draw) if number > plan.LAST_HANDMADE else read(number)
            is_fresh = number <= plan.LAST_HANDMADE or not checks.lookalike(level, dict(levels))
            if is_fresh and (limit := fitting_limit(options.playtest, number, level)):
                levels[number] = replace(level, moves=limit)
                path_of(number).write_text(levels[number].text())
                return record_of(options.playtest, number, draw)
            draw += 1

    save_records(records | {row["level"]: row for row in each(tune_one, options.levels, "tuning")})
    save_table()


def record_of(playtest, number, draw):
    level = read(number)
    games = {seed: play(playtest, number, level, seed) for seed in SEEDS}
    wins = {seed: game for seed, game in games.items() if game["won"]}
    stars = [game["stars"] for game in wins.values()] or [0]
    return {"level": number, "goal": GOAL_NAMES[level.goal], "draw": draw, "moves": level.moves,
            "win_rate": len(wins) / len(games), "mean_shots": round(statistics.mean(g["shots"] for g in games.values()), 1),
            "mean_stars": round(statistics.mean(stars), 2), "best_stars": max(stars),
            "winning_seed": min(wins, key=lambda seed: wins[seed]["shots"], default=0)}


def prove(options):
    """Plays the levels as they are over all seeds, and writes the figures and the curve."""
    records = load_records()
    rows = each(lambda number: record_of(options.playtest, number, records[number]["draw"]), options.levels, "playing")
    save_records(records | {row["level"]: row for row in rows})
    return check(options)


def replay(options):
    """Plays each level with its known winning seed."""
    records = load_records()
    games = each(lambda n: play(options.playtest, n, read(n), records[n]["winning_seed"]), options.levels, "replaying")
    return [f"level {n} is no longer won with its seed" for n, game in zip(options.levels, games) if not game["won"]]


def check(_):
    """Checks the files, the tables and the recorded figures, without playing."""
    return list(checks.check_all({number: read(number) for number in ALL}, load_records()))


def sheet(options):
    """Prints a contact sheet of the layouts, as SVG."""
    print(pictures.sheet({number: read(number) for number in options.levels}))


def level_numbers(text):
    spans = [[int(end) for end in span.split("-")] for span in text.split(",")]
    return [number for span in spans for number in range(span[0], span[-1] + 1)]


def main():
    commands = {command.__name__: command for command in (tune, prove, replay, check, sheet)}
    parser = argparse.ArgumentParser(formatter_class=argparse.RawDescriptionHelpFormatter,
                                     epilog="\n".join(f"{name:8}{command.__doc__}" for name, command in commands.items()))
    parser.add_argument("command", choices=commands)
    parser.add_argument("levels", nargs="?", type=level_numbers, default=list(ALL), help="such as 31-40,56; all if not given")
    parser.add_argument("--playtest", default=ROOT / "build" / "release" / "bin" / "playtest")
    parser.add_argument("--redraw", action="store_true", help="tune: do not keep the present layout")
    options = parser.parse_args()
    sys.exit("\n".join(commands[options.command](options) or []) or 0)


if __name__ == "__main__":
    main()
