"""Fails on a sound that the game asks for by name but the build does not make.

Reads every source under src/ for the names it plays: clip paths ("Sound/NAME"), numbered lists of clips
(Numbered("Sound/NAME", COUNT) makes NAME_0 to NAME_{COUNT-1}) and the keys that the keyed sound manager is asked for,
which must be registered with a clip. Each clip must have its recipe or score in assets/sound and a built file.

    played_names.py SOURCE_DIR ASSET_DIR BUILT_DIR
"""
import re
import sys
from pathlib import Path

NUMBERED = re.compile(r'Numbered\(\s*"Sound/(\w+)"\s*,\s*([^)]*)\)')
CLIP = re.compile(r'"Sound/(\w*)')
KEY_ASKED = re.compile(r'\b(?:PlaySound|PlaySoundLoop|PlayMusic)\(\s*"(\w+)"|\bsSoundName\s*=\s*"(\w+)"')
KEY_REGISTERED = re.compile(r'audioInfos\[\s*"(\w+)"\s*\]\s*=\s*\{\s*AudioClip\(\s*"Sound/(\w+)"')


def read_sources(source_dir):
    for path in sorted(source_dir.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path.relative_to(source_dir.parent), path.read_text()


def names_played(sources):
    """Yields (clip, where) for every clip named, then (None, fault) for what cannot be read soundly."""
    registered, asked = {}, []
    for where, text in sources:
        for name, count in NUMBERED.findall(text):
            if not count.strip().isdigit():
                yield None, f"{where}: the list Sound/{name} has a count that is not a plain number: {count}"
                continue
            for index in range(int(count)):
                yield f"{name}_{index}", where
        for name in CLIP.findall(NUMBERED.sub("", text)):
            yield (name, where) if name else (None, f"{where}: a clip path that is built at run time")
        registered.update(KEY_REGISTERED.findall(text))
        asked += [(a or b, where) for a, b in KEY_ASKED.findall(text)]
    for key, where in asked:
        if key not in registered:
            yield None, f"{where}: asks the sound manager for '{key}', which nothing registers"


def main(source_dir, asset_dir, built_dir):
    sources = list(read_sources(Path(source_dir)))
    made = {path.stem: path for path in Path(asset_dir).glob("effects/*.recipe")}
    made |= {f"music_{path.stem}": path for path in Path(asset_dir).glob("music/*.score")}
    built = {path.stem for path in Path(built_dir).iterdir()}
    faults, names = [], set()
    for name, where in names_played(sources):
        if name is None:
            faults.append(where)
            continue
        names.add(name)
        if name not in made:
            faults.append(f"{where}: plays Sound/{name}, which has no recipe or score")
        elif name not in built:
            faults.append(f"{where}: plays Sound/{name}, which the build did not make")
    if not names:
        faults.append(f"found no sound names in {source_dir}")
    print(f"{len(names)} clips played by name; {len(made)} made")
    for fault in faults:
        print("FAULT:", fault)
    return not faults


if __name__ == "__main__":
    sys.exit(0 if main(*sys.argv[1:]) else 1)
