#!/usr/bin/env python3
"""Checks that each folder under src/ includes only folders listed before it, that nothing under src/ includes a file of
the server, the tools, the tests or the benchmarks, and that the server keeps to its own limits. Prints every offending
include with its file and line."""
import pathlib
import re
import sys

LAYERS = ["core", "platform", "engine", "protocol", "framework", "data", "ui", "shell", "battle", "game", "app"]
# Inside engine/ and battle/ the parts have an order of their own: the simulation comes before its views, which
# come before the flow.
ENGINE = ["scene", "statemachine", "render", "canvas", "text", "input", "animation", "audio", "video", "assets", "scenario", "host"]
BATTLE = ["lockstep", "units", "skills", "passive", "enemies", "view", "flow", "sample"]
INNER = {"engine": ENGINE, "battle": BATTLE}
SERVER_ALLOWED = {"core", "platform", "protocol", "server"}
# The folders built on top of src/: the game never includes their files.
ABOVE_SRC = ["server", "tools", "tests", "bench"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(parts):
    """The rank of a path below src/ (as a list of parts), or None for a path outside the layers."""
    if not parts or parts[0] not in LAYERS:
        return None
    rank = LAYERS.index(parts[0]) * 100
    inner = INNER.get(parts[0], [])
    if len(parts) > 1 and parts[1] in inner:
        rank += 1 + inner.index(parts[1])
    return rank


def names_above_src(top):
    """Every name by which a file of the folders above src/ can be included ("sample/BattleRun.h",
    "battle/sample/BattleRun.h", ...), with the file it names."""
    names = {}
    for folder in ABOVE_SRC:
        for path in sorted((top / folder).rglob("*.h")):
            parts = path.relative_to(top).parts
            for start in range(1, len(parts)):
                names.setdefault("/".join(parts[start:]), "/".join(parts))
    return names


def main(roots):
    failures = []
    top = pathlib.Path(__file__).resolve().parent.parent
    above = names_above_src(top)
    for root in roots:
        for path in sorted((top / root).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            rel = path.relative_to(top).parts
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1).split("/")
                if rel[0] == "src":
                    own, other = layer_of(list(rel[1:])), layer_of(target)
                    if own is not None and other is not None and other > own:
                        failures.append(f"{'/'.join(rel)}:{number}: {match.group(1)} lies in a later folder")
                    name = match.group(1)
                    inside = (top / "src" / name).exists() or (path.parent / name).exists()
                    if not inside and name in above:
                        failures.append(f"{'/'.join(rel)}:{number}: {name} is {above[name]}, above src/")
                elif rel[0] == "server":
                    if len(target) > 1 and target[0] not in SERVER_ALLOWED:
                        failures.append(f"{'/'.join(rel)}:{number}: the server may not include {match.group(1)}")
    for failure in failures:
        print(failure)
    if failures:
        print(f"check_layers: {len(failures)} include(s) against the folder order")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src", "server"]))
