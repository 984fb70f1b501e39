#!/usr/bin/env python3
"""Plays the whole game as a thrifty player would and writes what it earned, day by day. See docs/economy.md.

The player starts from a fresh install and plays an hour a day: the levels in map order with the bot, and every free
thing the game offers on the way (the daily bonus, the wheel's free spins, the map's gifts, the relics, the island and
its slot machine). It buys nothing and watches no video. Gold goes on a continue when a level is nearly won, and on
the island. Everything happens through playtest's taps on the real game, so its tables and rules are the ones shipped.
"""
import argparse
import json
import sqlite3
import subprocess
import tempfile
import sys
from contextlib import closing
from datetime import datetime, timedelta
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLAYTEST = ROOT / "build" / "release" / "bin" / "playtest"
LAST_LEVEL = 300
NODES = {}
for node in sorted(json.loads((ROOT / "assets" / "Json" / "cf_mapNodeInfo.json").read_text()), key=lambda n: n["nodeValue"]):
    NODES[node["nodeValue"]] = (node["pageId"], sum(page == node["pageId"] for page, _ in NODES.values()) + 1)
RELIC_PIECES = {row["id"]: row["chipCount"] for row in json.loads((ROOT / "assets" / "Json" / "cf_ancient.json").read_text())}
TUNING = json.loads((ROOT / "assets" / "Json" / "Configurer.json").read_text())
BUILDINGS = json.loads((ROOT / "assets" / "Json" / "cf_island_building.json").read_text())
ISLAND_PRIZES = {row["islandId"]: row["reward"] for row in
                 json.loads((ROOT / "assets" / "Json" / "cf_hmld_island.json").read_text())}
HOUR = 3600
FIRST_MORNING = datetime(2027, 3, 1, 18, 0, 0)
# The bot shoots as soon as the board is still; a person takes a few seconds to aim, and each shot lets this much more
# of the day's hour pass.
AIM_SECONDS = 4
# The player looks round the main screen, the relics and the island after so many new levels, and at both ends of the
# day.
CHORES_EVERY = 5
# A lost level is worth a continue for gold when this much of its goal is done.
NEARLY_DONE = 0.9
# The gold that building on the island leaves for continues.
ISLAND_RESERVE = 300
# Buttons that take a prize, in the order they are tried.
TAKING = ["Claim", "Collect", "Confirm", "OK", "Ok", "Great!", "Got it", "Next"]
# How each feature shows itself first: a popup or the last part of a button's path.
FEATURES = {
    "bomb": {"BombButton"}, "rainbow": {"RainbowButton"}, "lightning": {"LightingButton"},
    "rocket meter": {"ButtonRocket"},
    "daily bonus": {"DailyBonusDialog"}, "lucky wheel": {"ButtonLuck"}, "free gold": {"ButtonFree"},
    "piggy bank": {"ButtonPig", "PigBankDialog"}, "relics": {"Anicent_Building(Clone)"},
    "tournament": {"Tournament", "ActivityBubbleCollect"}, "flower event": {"Flower", "FlowerHelp"},
    "bonus level": {"StartPanelRewardLevel"}, "help items": {"HelpAd"}, "extra moves": {"PreFailedPanel"},
    "gift box": {"MapGiftBox(Clone)"}, "decorations": {"MapElement(Clone)"}, "slot machine": {"SlotGame"},
    "random item": {"RandomItemDialog"}, "give-up offer": {"GiftPopNoGiveUp"}, "gift pack": {"GiftPop"},
}


# What a fresh install holds before anything is saved.
DEFAULTS = {"Other.maxLevel": 1, "User.items.Gold": 300, "User.items.Slot": 10, "User.items.Bomb": 3,
            "User.items.Rainbow": 3, "User.items.Lighting": 3}


class Stuck(Exception):
    pass


class Game:
    """One run of playtest, spoken to a line at a time."""

    def __init__(self, data, seed, clock, uptime, log):
        self.log = log
        self.process = subprocess.Popen(
            [str(PLAYTEST), "--data", str(data), "--seed", str(seed), "--clock", clock.strftime("%Y-%m-%d %H:%M:%S"),
             "--uptime", str(int(uptime))], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log or subprocess.DEVNULL,
            text=True, bufsize=1)
        self.events = []

    def __call__(self, line, must=True):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')
        if self.log:
            print(f"> {line}\n  {json.dumps(answer)}", file=self.log)
        if must and not answer["ok"]:
            raise Stuck(f"{line}: {answer.get('error')}")
        return answer

    def get(self, field):
        value = self(f"get {field}")["value"]
        return DEFAULTS.get(field) if value is None else value

    def take_events(self):
        self.events += self("events")["events"]

    def close(self):
        self("quit", must=False)
        self.process.wait()


def clock_of(game):
    return datetime.strptime(game.get("clock"), "%Y-%m-%d %H:%M:%S")


def labels(state):
    return {button["label"] for button in state.get("buttons", [])}


def tap_any(game, state, names):
    """Taps the first of the names that a reachable button has as its label or the end of its path."""
    for name in names:
        for button in state.get("buttons", []):
            if button["label"] == name or button["path"].endswith("/" + name):
                if game(f'tap "{button["path"]}"', must=False)["ok"]:
                    game("wait 1")
                    return True
    return False


class Player:
    def __init__(self, data, seed, log):
        self.data, self.seed, self.log = data, seed, log
        self.uptime = 1000.0
        self.day_stats = []
        self.unlocks = {}
        self.popups_seen = set()
        self.gold = DEFAULTS["User.items.Gold"]
        self.islands = 0
        self.finished = False
        self.told = set()

    # The day.

    def play_day(self, day):
        morning = FIRST_MORNING + timedelta(days=day - 1)
        game = Game(self.data, self.seed + day, morning, self.uptime, self.log)
        self.game = game
        self.stats = {"day": day, "wins": 0, "losses": 0, "waits": 0, "continues": 0, "interstitials": 0,
                      "gold_in": 0, "gold_out": 0}
        if day == 1:
            game("skip-guides")
        game("launch main")
        game("wait 3")
        played = 0.0
        start = clock_of(game)
        try:
            self.chores()
            last_chores = self.max_level()
            while played < HOUR and not self.has_finished():
                before = clock_of(game)
                if self.max_level() >= last_chores + CHORES_EVERY:
                    last_chores = self.max_level()
                    self.chores()
                self.step()
                after = clock_of(game)
                played += (after - before).total_seconds() - self.waited
                self.waited = 0
            self.chores()
        finally:
            self.count_events()
            end = clock_of(game)
            game.close()
            self.uptime += (end - start).total_seconds()
        self.stats |= self.figures()
        # The island pays its prizes without a receipt, so what went out is reckoned from what is left.
        for number in range(self.islands + 1, self.stats["islands"] + 1):
            self.stats["gold_in"] += ISLAND_PRIZES[number]
        self.islands = self.stats["islands"]
        self.stats["gold_out"] = self.gold + self.stats["gold_in"] - self.stats["gold"]
        self.gold = self.stats["gold"]
        self.stats["unlocked"] = ", ".join(f"{name} ({level})" for name, level in self.unlocks.items()
                                           if name not in self.told)
        self.told |= set(self.unlocks)
        self.day_stats.append(self.stats)
        return self.stats

    waited = 0
    in_chores = False
    patience = 5

    def has_finished(self):
        if self.max_level() < LAST_LEVEL:
            return False
        levels = json.loads(self.game.get("Level.levelInfoData") or "{}")
        self.finished = levels.get(f"l{LAST_LEVEL}", {}).get("starCount", -1) > 0
        return self.finished

    def max_level(self):
        return int(self.game.get("Other.maxLevel") or 1)

    def step(self):
        game = self.game
        state = game("state")
        self.note_features(state)
        if state["popups"]:
            return self.answer_popup(state["popups"][-1], state)
        if state["scene"] == "game":
            return self.play_level(state)
        if state["scene"] == "main":
            return self.on_map(state)
        game("wait 1")

    # The free things away from the levels.

    def to_map(self):
        """Answers what is open until the map shows by itself."""
        game = self.game
        for _ in range(30):
            state = game("state")
            self.note_features(state)
            if state["scene"] == "main" and not state["popups"]:
                if any(b["path"].endswith("ButtonHome") for b in state["buttons"]):
                    return state
                if len(state["buttons"]) == 1:
                    # A guide dims the screen around the one button it points at.
                    game(f'tap "{state["buttons"][0]["path"]}"')
                    game("wait 2")
                    continue
            if state["popups"]:
                self.answer_popup(state["popups"][-1], state)
            elif state["scene"] == "game":
                self.play_level(state)
            else:
                game("wait 1")
        raise Stuck("the map does not come back")

    def chores(self):
        self.in_chores = True
        try:
            self.do_chores()
        finally:
            self.in_chores = False

    def do_chores(self):
        state = self.to_map()
        for _ in range(4):
            if not tap_any(self.game, state, ["ButtonLuck"]):
                break
            self.wheel()
            state = self.to_map()
        self.relics()
        self.island()
        self.game("tap ButtonHome")
        self.game("wait 1")
        self.to_map()

    def wheel(self):
        game = self.game
        state = game("state")
        if tap_any(game, state, ["Free"]):
            game("wait 8")
            state = game("state")
            tap_any(game, state, TAKING)
        game("back")
        game("wait 1")

    def relics(self):
        game = self.game
        state = self.to_map()
        if not tap_any(game, state, ["ButtonAncien"]):
            return
        state = game("state")
        if not any("Anicent_Building" in b["path"] for b in state["buttons"]):
            return
        count = sum("Anicent_Building" in b["path"] for b in state["buttons"])
        for index in range(count):
            state = game("state")
            buildings = [b["path"] for b in state["buttons"] if "Anicent_Building" in b["path"]]
            if index >= len(buildings):
                break
            game(f'tap "{buildings[index]}"')
            game("wait 1")
            state = game("state")
            if "AncientChipDetail" in state["popups"] and "Charge" in labels(state):
                tap_any(game, state, ["Charge"])
                game("wait 3")
            self.settle_popups()
        # A bonus level that is ready is played.
        for button in game("state")["buttons"]:
            if button["path"].endswith("/Bonus") and button["label"] == "Ready":
                game(f'tap "{button["path"]}"')
                game("wait 1")
                return self.bonus_level(game("state"))

    def bonus_level(self, state):
        game = self.game
        tap_any(game, state, ["Bonus Level"])
        game("wait 1")
        state = game("state")
        self.note_features(state)
        if "StartPanelRewardLevel" in state["popups"] and tap_any(game, state, ["Start"]):
            self.stats["bonus_levels"] = self.stats.get("bonus_levels", 0) + 1
            game("wait 3")
            game("bot", must=False)
            game("wait 2")
        self.to_map()

    def settle_popups(self):
        game = self.game
        for _ in range(10):
            state = game("state")
            if not state["popups"]:
                return
            self.answer_popup(state["popups"][-1], state)

    def island(self):
        game = self.game
        state = self.to_map()
        if not tap_any(game, state, ["ButtonIsland"]):
            return
        game("wait 1")
        self.build()
        state = game("state")
        if tap_any(game, state, ["slotBtn"]):
            self.slot()
            self.build()

    def build(self):
        game = self.game
        for _ in range(40):
            state = game("state")
            gold = int(game.get("User.items.Gold") or 0)
            offers = sorted((int(b["label"]), b["path"]) for b in state["buttons"]
                            if b["path"].endswith(("/buildBtn", "/repairBtn")) and b["label"].isdigit())
            offers = [(price, path) for price, path in offers if gold - price >= ISLAND_RESERVE]
            if not offers:
                return
            price, path = offers[0]
            game(f'tap "{path}"')
            game("wait 1")
            state = game("state")
            if not tap_any(game, state, ["Build", "Repair"]):
                game("back")
            game("wait 4")
            self.settle_popups()
            if not any(b["path"].endswith("ButtonHome") for b in game("state")["buttons"]):
                game("wait 2")

    def slot(self):
        game = self.game
        for _ in range(60):
            game("wait 1")
            state = game("state")
            self.note_features(state)
            if "SlotGame" not in state["popups"]:
                self.raid(state)
                continue
            if int(game.get("User.items.Slot") or 0) <= 0:
                break
            if not tap_any(game, state, ["Spin", "SPIN"]):
                break
            game("wait 4")
            state = game("state")
            if "SlotGame" not in state["popups"]:
                self.raid(state)
        state = game("state")
        tap_any(game, state, ["Close"])
        game("wait 1")

    def raid(self, state):
        game = self.game
        game("wait 1")
        state = game("state")
        attacks = [b["path"] for b in state["buttons"] if b["path"].endswith("attackBtn") and "/p" in b["path"]]
        if attacks:
            self.stats["raids"] = self.stats.get("raids", 0) + 1
            game(f'tap "{attacks[0]}"', must=False)
            game("wait 2")
            tap_any(game, game("state"), ["attackBtn"])
            game("wait 3")
            return
        for _ in range(3):
            if not tap_any(game, game("state"), ["findBtn"]):
                break
        game("wait 3")
        if state["popups"]:
            self.answer_popup(state["popups"][-1], state)

    def note_features(self, state):
        """The first best level at which each feature shows itself."""
        shown = set(state["popups"]) | {b["path"].rsplit("/", 1)[-1] for b in state.get("buttons", [])}
        self.popups_seen |= set(state["popups"])
        level = None
        for name, marks in FEATURES.items():
            if name not in self.unlocks and shown & marks:
                level = level or self.max_level()
                self.unlocks[name] = level

    # The screens.

    def answer_popup(self, popup, state):
        game = self.game
        if popup == "StartPanel" and not self.in_chores:
            if tap_any(game, state, ["Play"]):
                game("wait 2")
                return
        if popup == "DailyBonusDialog":
            if tap_any(game, state, ["Box1"]):
                game("wait 1.5")
                tap_any(game, game("state"), ["Claim"])
                return
        if popup == "TurntableDialog":
            if tap_any(game, state, ["Free"]):
                game("wait 8")
                return
        if popup == "BuyLifePanel":
            game("back")
            game("wait 1")
            return self.wait_for_lives()
        if popup == "ActivityBubbleCollect" and tap_any(game, state, ["Ok"]):
            return
        if popup == "EditorUserName":
            game("type Robin")
            game("back")
            game("wait 1")
            return
        if popup in ("QuitPanel", "QuitPanelCollectBubbles") and game("get status")["value"] != "Playing":
            # Giving up a lost level, though it costs the tournament's bubbles.
            tap_any(game, state, ["Quit"])
            game("wait 1")
            return
        if popup == "PreFailedPanel":
            return self.fail(state)
        if popup in ("WinPanel", "WinPanelBonus"):
            # With gold for a video on offer, the big button plays the video, and the small one that declines comes
            # a little later.
            offered = f"+{TUNING['nGetGoldCount']}" in state["texts"]
            for _ in range(5 if offered else 0):
                if "BottomNext" in {b["path"].rsplit("/", 1)[-1] for b in state["buttons"]}:
                    break
                game("wait 1")
                state = game("state")
            tap_any(game, state, ["BottomNext", "Next", "Collect"])
            game("wait 2")
            return
        if popup in ("ShowGetItem", "ShowGetItemChip", "ShowGetItemEquip", "TutorialPanel", "MessagePanel"):
            if tap_any(game, state, TAKING):
                return
            if not state["buttons"] and self.patience > 0:
                # The prize is still flying in.
                self.patience -= 1
                game("wait 1")
                return
        self.patience = 5
        if not tap_any(game, state, ["Close", "closeBtn"]):
            game("back")
        game("wait 1")

    def fail(self, state):
        game = self.game
        gold = int(game.get("User.items.Gold") or 0)
        goal = state.get("goal") or [0, 1]
        price = self.continue_price(state)
        nearly_done = goal[1] and goal[0] / goal[1] >= NEARLY_DONE
        if price == 0 or price and gold >= price and nearly_done:
            if tap_any(game, state, ["Buy"]):
                self.stats["continues"] += 1
                game("wait 2")
                return self.play_level(game("state"))
        tap_any(game, state, ["Close"])
        game("wait 2")

    def continue_price(self, state):
        for button in state.get("buttons", []):
            if button["path"].endswith("/Buy") and button["label"].isdigit():
                return int(button["label"])
            if button["path"].endswith("/Buy") and button["label"] == "Free":
                return 0
        return None

    def play_level(self, state):
        game = self.game
        if state.get("status") in ("Playing", "BlockedGame", "PrePlayBanner", "WaitForPopup", "Tutorial",
                                   "WaitAfterClose", "ShowHelp", "Revive"):
            if game("until settled true", must=False)["ok"]:
                self.note_features(game("state"))
            result = game("bot", must=False)
            if result["ok"]:
                # The time a person would have spent aiming passes after the level, before its panel is answered.
                game(f"wait {AIM_SECONDS * result['shots']}")
            game("wait 2")
            return
        game("wait 1")

    def on_map(self, state):
        game = self.game
        for button in state["buttons"]:
            if "MapElement" in button["path"] or "GiftBox" in button["path"]:
                if game(f'tap "{button["path"]}"', must=False)["ok"]:
                    game("wait 2")
                    return
        level = self.max_level()
        if tap_any(game, state, [str(level)]) or self.tap_node(state, level):
            return
        if not any(b["path"].endswith("ButtonHome") for b in state["buttons"]):
            # A guide points at one button: follow it, then come home.
            if state["buttons"]:
                game(f'tap "{state["buttons"][0]["path"]}"')
                game("wait 2")
                self.settle_popups()
            game("tap ButtonHome", must=False)
        elif not any(b["path"].endswith("ButtonHome") and b["label"] == "Map" for b in state["buttons"]) or True:
            game("tap ButtonHome", must=False)
        game("wait 1")

    def tap_node(self, state, level):
        """Hard levels and bosses show a picture instead of their number: their node is found by its page."""
        page, index = NODES[level]
        for button in state["buttons"]:
            if f"/Cell{page}/" in button["path"] and f"/levelNodes/{index}/" in button["path"]:
                self.game(f'tap "{button["path"]}"')
                self.game("wait 1")
                return True
        return False

    def wait_for_lives(self):
        """Out of lives: the player puts the phone down until one has grown back."""
        game = self.game
        self.stats["waits"] += 1
        before = clock_of(game)
        game("pause 1800")
        game("wait 2")
        self.waited += (clock_of(game) - before).total_seconds()

    # The figures.

    def count_events(self):
        self.game.take_events()
        for event in self.game.events:
            if event["service"] != "product":
                continue
            name, props = event["name"], event["properties"]
            if name == "Gold_Get":
                self.stats["gold_in"] += props["Num"]
            elif name == "Gold_Use":
                self.stats["gold_out"] += props["Num"]
            elif name == "Level_End":
                self.stats["wins" if props.get("EndType") == "suc" else "losses"] += 1
            elif name == "Ads_Interstitial":
                self.stats["interstitials"] += 1
                self.unlocks.setdefault("interstitials", int(props["LevelId"]))
        self.game.events = []

    def figures(self):
        """What the saved game holds at the end of the day."""
        # Closed at once, not when the collector gets round to it: while a reader holds the save open, the next day's
        # game cannot write to it, and loses all of that day when it quits.
        with closing(sqlite3.connect(self.data / "save.db")) as save:
            saved = dict(save.execute("select key, value from prefs"))
        item = lambda name: int(saved.get(f"User.items.{name}", DEFAULTS.get(f"User.items.{name}", 0)))
        levels = json.loads(saved.get("Level.levelInfoData", "{}"))
        relics = json.loads(saved.get("Ancient.datas", "{}")).values()
        islands = json.loads(saved.get("KEY_ISLAND", "{}")).get("islandDataDic", {})
        complete = sum(self.island_is_complete(int(key[1:]), island) for key, island in islands.items())
        self.finished = levels.get(f"l{LAST_LEVEL}", {}).get("starCount", -1) > 0
        return {"level": int(saved.get("Other.maxLevel", 1)),
                "stars": sum(max(0, info.get("starCount", -1)) for key, info in levels.items()),
                "gold": item("Gold"), "boosters": sum(item(name) for name in ("Bomb", "Rainbow", "Lighting")),
                # A complete relic's surplus pieces may be spent, so it counts as all its pieces.
                "pieces": sum(RELIC_PIECES[relic["id"]] if relic["isChipFinish"] else
                              sum(count > 0 for count in relic["chips"].values()) for relic in relics),
                "relics": sum(bool(relic["isChipFinish"]) for relic in relics),
                "relics_charged": sum(bool(relic["rewardLevelUnlock"]) for relic in relics),
                "islands": complete}

    def island_is_complete(self, number, island):
        top = {row["buildingId"]: row["maxLv"] for row in BUILDINGS if row["islandId"] == number}
        standing = {b["id"]: b["level"] for b in island["buildingDatas"] if b["state"] == 1}
        return all(standing.get(building, 0) >= level for building, level in top.items())


COLUMNS = [("day", "day"), ("level", "best level"), ("stars", "stars"), ("wins", "won"), ("losses", "lost"),
           ("gold_in", "gold earned"), ("gold_out", "gold spent"), ("gold", "gold held"), ("waits", "lives waits"),
           ("continues", "continues"), ("boosters", "boosters held"), ("pieces", "relic pieces"),
           ("relics", "relics complete"), ("relics_charged", "bonus levels open"), ("islands", "islands complete"),
           ("interstitials", "interstitials"), ("unlocked", "unlocked (at best level)")]


def table(days):
    lines = ["| " + " | ".join(title for _, title in COLUMNS) + " |", "|" + "---|" * len(COLUMNS)]
    for day in days:
        lines.append("| " + " | ".join(str(day.get(key, 0)) for key, _ in COLUMNS) + " |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--days", type=int, default=60, help="the most days to play")
    parser.add_argument("--data", type=Path, help="the data folder; a fresh temporary one if not given")
    parser.add_argument("--log", type=argparse.FileType("w"), help="a file for every command and answer")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="economy") as scratch:
        player = Player(args.data or Path(scratch), args.seed, args.log)
        for day in range(1, args.days + 1):
            stats = player.play_day(day)
            print(f"day {day}: level {stats['level']}, gold {stats['gold']}", file=sys.stderr, flush=True)
            if player.finished:
                break
    print(table(player.day_stats))
    if not player.finished:
        sys.exit(f"level {LAST_LEVEL} was not won in {args.days} days")


if __name__ == "__main__":
    main()
