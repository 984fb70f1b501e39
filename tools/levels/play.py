"""Plays levels with playtest's bot, on all cores."""
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

from grid import Path

SEEDS = range(1, 21)


def play(playtest, number, level, seed):
    """One game of a level as given. Answers the bot's report with the `stars` reached."""
    with tempfile.TemporaryDirectory() as overlay:
        files = {f"Levels/{number}.txt": level.text(), "Json/LevelCfgData.json": "[]", "Json/TutorialData.json": "[]"}
        for name, text in files.items():
            (Path(overlay) / name).parent.mkdir(exist_ok=True)
            (Path(overlay) / name).write_text(text)
        run = subprocess.run([playtest, "--seed", str(seed), "--overlay", overlay], capture_output=True, text=True,
                             input=f"set Other.openLevel {number}\nlaunch game\nbot\nstate\n")
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    if run.returncode or len(answers) != 4 or not answers[2]["ok"] or answers[3]["errors"]:
        reason = answers[2].get("error") or answers[3]["errors"] if len(answers) == 4 else run.stderr
        print(f"\nlevel {number}, seed {seed}: {reason}", file=sys.stderr)
        return {"won": False, "shots": level.moves, "stars": 0, "faulty": True}
    return answers[2] | {"stars": answers[3]["stars"]}


def each(function, items, title):
    """Like map, side by side and with a progress bar."""
    items, results = list(items), []
    with ThreadPoolExecutor(int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        for result in pool.map(function, items):
            results.append(result)
            done = 40 * len(results) // len(items)
            print(f"\r{title} [{'#' * done:.<40}] {len(results)}/{len(items)}", end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)
    return results
