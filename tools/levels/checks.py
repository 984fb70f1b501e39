"""What every level file and the tables around it must satisfy. Each check yields what is wrong."""
import json

import plan
from generator import generate
from grid import *

MOST_ALIKE = 0.8
NODE_TYPES = {"normal": 1, "hard": 2, "boss": 3}


def table(name):
    return json.loads((ROOT / "assets" / "Json" / f"{name}.json").read_text())


def check_file(number, level):
    kinds = list(level.board.values())
    count = lambda wanted: sum(kind in wanted for kind in kinds)
    if path_of(number).read_text() != level.text():
        yield "is not complete and in the usual form"
    if any(row % 2 and col == COLUMNS - 1 for row, col in level.board) or not all(0 < kind <= COBWEB for kind in kinds):
        yield "has a bubble outside the grid or the palette"
    if fallen := loose(level.board, level.goal):
        yield f"has loose bubbles: {sorted(fallen)}"
    for goal, wanted in ((ROUND, CENTRE), (BOSS, BOSS_KIND), (CLIMB, CLIMBER)):
        if count([wanted]) != (level.goal == goal):
            yield f"has {count([wanted])} of kind {wanted}"
    if (count(PET.values()) > 0) != (level.goal == PETS):
        yield "has pets without the goal, or the goal without pets"
    if level.goal == ROUND and (level.board.get(PIVOT) != CENTRE or any(steps(cell, PIVOT) > 4 for cell in level.board)):
        yield "is no wheel of at most four rings"
    if level.goal == BOSS and not 7 <= count(GHOST.values()) <= 11:
        yield "does not have about nine ghosts"
    if level.goal == CLIMB and highest_free_row(level.board) == 0:
        yield "is open to the top"


def check_tables(levels):
    rows = {row["level"]: row for row in table("LevelCfgData")}
    nodes = {row["nodeValue"]: row["nodeType"] for row in table("cf_mapNodeInfo")}
    with_free_items = {row["level"] for row in table("LevelFreeItemData")}
    for number, level in levels.items():
        row = rows[number]
        if (row["shape"], row["target"], row["step"]) != (number, TABLE_TARGET[level.goal], level.moves):
            yield f"level {number} differs from its row"
        if row["isHelp"] and number in with_free_items:
            yield f"level {number} offers help on top of free items"
        sort = "boss" if level.goal == BOSS else "hard" if plan.is_hard(number) else "normal"
        if nodes[number] != NODE_TYPES[sort]:
            yield f"level {number} does not stand on a {sort} node"


def check_variety(levels, records):
    goals = [level.goal for level in levels.values()]
    for index in range(len(goals) - 3):
        if len(set(goals[index:index + 4])) == 1:
            yield f"level {index + 1} starts a run of four with one goal"
    for first in range(1, plan.LAST_LEVEL, 60):
        seen = {kind for number in range(first, first + 60) for kind in levels[number].board.values()}
        wanted = set(range(1, COBWEB + 1)) - (set() if first == 1 else {*PAIR.values(), *GHOST.values(), *PET.values()})
        if wanted - seen:
            yield f"levels {first} to {first + 59} lack the kinds {sorted(wanted - seen)}"
    for number, level in levels.items():
        if twin := lookalike(level, {n: levels[n] for n in range(1, number)}):
            yield f"level {number} looks like level {twin}"
        if number > plan.LAST_HANDMADE and generate(number, records[number]["draw"]).board != level.board:
            yield f"level {number} is not what the generator draws"


def lookalike(level, others):
    for number, other in others.items():
        shared = len(level.board.keys() & other.board.keys())
        if shared > MOST_ALIKE * max(len(level.board), len(other.board)) and likeness(level.board, other.board) > MOST_ALIKE:
            return number
    return None


def check_difficulty(levels, records):
    for number, row in records.items():
        if row["moves"] != levels[number].moves:
            yield f"level {number} was last played with other moves"
        if row["win_rate"] < (0.9 if number <= 20 else 0.25):
            yield f"level {number} is won too seldom"
        if plan.is_breather(number) and row["win_rate"] <= records[number - 1]["win_rate"] < 1:
            yield f"level {number} is no easier than the one before"
    if sum(row["best_stars"] == 3 for row in records.values()) < 0.9 * len(records):
        yield "three stars are out of reach on too many levels"


def check_all(levels, records):
    for number, level in (levels | {shape: read(shape) for shape in plan.BONUS_SHAPES}).items():
        yield from (f"level {number} {fault}" for fault in check_file(number, level))
    yield from check_tables(levels)
    yield from check_variety(levels, records)
    yield from check_difficulty(levels, records)
