#!/usr/bin/env python3
"""Writes the level map's four tables into assets/Json. Run it after changing the plan below, and commit the result.

The page templates are in src/content/map/pages.cpp, and the reward boxes in assets/Json/cf_rewardBox.json.
"""

import itertools
import json
from pathlib import Path

# For each island layout: its level slots, and the one beside which its gift box stands.
LAYOUTS = {"bay": (6, 5), "ridge": (8, 3)}

# For each chapter: its scenery, its last level, its pages (b is a bay, r a ridge) and its decorations.
CHAPTERS = [
    ("beach", 42, "brbrbr", "parasol ball surfboard cocktail sandcastle boat lifebuoy pineapple clam"),
    ("jungle", 114, "brbrrbrbrr", "toadstool totem tent drum pineapple flower campfire"),
    ("cliffs", 146, "bbrbb", "windmill lantern boat tent flower lifebuoy campfire"),
    ("lagoon", 253, "brbrrbrbrrbrrbr", "clam coral cocktail boat parasol sandcastle surfboard ball lifebuoy"),
    ("volcano", 300, "brbrbbr", "crystal campfire totem lantern drum toadstool tent"),
]
LAST_LEVEL = CHAPTERS[-1][1]

NORMAL, HARD, BOSS = 1, 2, 3
EMOJIS = 6

# Reward boxes. Decorations pay a little gold; level 5's pays more, because the player is shown how to claim it.
SMALL_GOLD, LARGER_GOLD, FIRST_CLAIM_GOLD = 4001, 4002, 4003
FIRST_CLAIM_LEVEL = 5
# Heads, costumes and launchers come first, one to a box, and then the boxes of boosters take turns.
GIFTS = itertools.chain(range(4101, 4114), itertools.cycle(range(4121, 4125)))


def node_type(level):
    if level >= 20 and level % 10 == 0:
        return BOSS
    return HARD if level >= 16 and level % 10 == 6 else NORMAL


def decoration_reward(level):
    if level == LAST_LEVEL:
        return 0
    if level == FIRST_CLAIM_LEVEL:
        return FIRST_CLAIM_GOLD
    return SMALL_GOLD if node_type(level) == NORMAL else LARGER_GOLD


def row_id(table, load_path):
    """The id of the row with that path, which is added if it is new."""
    for row in table:
        if row["loadPath"] == load_path:
            return row["id"]
    table.append({"id": len(table) + 1, "loadPath": load_path})
    return len(table)


def page_templates(scenery, plan):
    """Yields each page's layout and template. Every second use of a layout is mirrored."""
    variations = {layout: itertools.cycle(["", "-mirrored"]) for layout in LAYOUTS}
    for index, letter in enumerate(plan):
        layout = "bay" if letter == "b" else "ridge"
        variation = next(variations[layout])
        if index == 0:
            variation = "-first"
        elif scenery == CHAPTERS[-1][0] and index == len(plan) - 1:
            variation = "-last"
        yield layout, f"MapPage/{scenery}_{layout}{variation}"


def build_tables():
    maps, pages, nodes, elements = [], [], [], []
    for chapter, (scenery, last_level, plan, decorations) in enumerate(CHAPTERS, 1):
        decoration = itertools.cycle(decorations.split())
        for layout, template in page_templates(scenery, plan):
            pages.append({"id": len(pages) + 1, "mapId": row_id(maps, template)})
            slots, box_slot = LAYOUTS[layout]
            for slot in range(min(slots, last_level - len(nodes))):
                level = len(nodes) + 1
                has_box = slot == box_slot and level != LAST_LEVEL
                nodes.append({
                    "id": level,
                    "nodeType": node_type(level),
                    "bossIcon": f"crab_{chapter}" if node_type(level) == BOSS else "",
                    "nodeValue": level,
                    "pageId": len(pages),
                    "elementId": row_id(elements, f"MapElement/{next(decoration)}"),
                    "rewardId": decoration_reward(level),
                    "isHaveBox": int(has_box),
                    "boxRewardId": next(GIFTS) if has_box else 0,
                    "isShowEmoji": level // 3 % EMOJIS + 1 if level % 3 == 1 else 0,
                })
        assert len(nodes) == last_level, f"the pages of {scenery} have too few slots"
    return {"cf_map": maps, "cf_mapPage": pages, "cf_mapNodeInfo": nodes, "cf_mapElement": elements}


if __name__ == "__main__":
    folder = Path(__file__).resolve().parent.parent / "assets" / "Json"
    for name, rows in build_tables().items():
        lines = ",\n".join("  " + json.dumps(row) for row in rows)
        (folder / f"{name}.json").write_text(f"[\n{lines}\n]\n")
