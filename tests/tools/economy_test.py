#!/usr/bin/env python3
"""The economy's figures of one day must leave the save free for the next day's game.

A reader that holds the save open keeps the game from writing to it: the game then tells the player that the progress
cannot be saved, and a day that ends before the reader lets go is lost whole. Garbage collection is switched off, so that
a connection left for the collector to close stays open here as it did on a short day of play.

    economy_test.py PLAYTEST
"""
import gc
import json
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "economy"))
import economy  # noqa: E402


def play(playtest, data, script):
    answers = subprocess.run([playtest, "--data", str(data)], input=script, capture_output=True, text=True, check=True)
    return [json.loads(line) for line in answers.stdout.splitlines()]


def saved_gold(data):
    with closing(sqlite3.connect(data / "save.db")) as save:
        return dict(save.execute("select key, value from prefs")).get("User.items.Gold")


def main():
    playtest = sys.argv[1]
    gc.disable()
    with tempfile.TemporaryDirectory(prefix="economy_test") as folder:
        data = Path(folder)
        play(playtest, data, "skip-guides\nset User.items.Gold 123\nlaunch main\nwait 1\nquit\n")
        economy.Player(data, 1, None).figures()
        answers = play(playtest, data, "set User.items.Gold 456\nlaunch main\nwait 1\nstate\nquit\n")
        if saved_gold(data) != 456:
            texts = next((answer["texts"] for answer in answers if "texts" in answer), [])
            sys.exit(f"the next day's game could not save: it holds {saved_gold(data)} gold on the disk; it showed {texts}")


if __name__ == "__main__":
    main()
